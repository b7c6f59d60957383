/*
 * Adapts ImpressoraTexto to the port interface: abre creates and opens it, escreve decodes the
 * bytes with the given decoder and prints the text, and fecha finishes the job and releases it.
 * m_impressora is null outside abre…fecha, so escreve there fails and fecha succeeds without doing
 * anything.
 */
#include "labels/PortaImpressoraTexto.h"

namespace vorna::labels {

PortaImpressoraTexto::PortaImpressoraTexto(Decodificador decodifica) : m_decodifica(std::move(decodifica))
{}

bool PortaImpressoraTexto::abre()
{
    m_impressora = ImpressoraTexto::cria();
    if (!m_impressora) {
        m_erro = QStringLiteral("no text printer available");
        return false;
    }
    if (!m_impressora->abre()) {
        m_erro = QStringLiteral("no default printer");
        // Released so that a fecha after a failed abre returns true without closing anything.
        m_impressora.reset();
        return false;
    }
    return true;
}

bool PortaImpressoraTexto::escreve(const QByteArray& dados)
{
    if (m_impressora && m_impressora->escreve(m_decodifica(dados)))
        return true;
    m_erro = QStringLiteral("printing the text failed");
    return false;
}

bool PortaImpressoraTexto::fecha()
{
    if (!m_impressora)
        return true;
    const bool ok = m_impressora->fecha();
    // Released whether or not finishing worked, so the job is never finished twice.
    m_impressora.reset();
    if (!ok)
        m_erro = QStringLiteral("the print job could not be finished");
    return ok;
}

} // namespace vorna::labels
