#include "automation/core/CortadorRegistros.h"

#include "automation/core/RegistroLeitura.h"

namespace vorna::automation {

void CortadorRegistros::fecha(QStringList& mensagens)
{
    const QString mensagem = aparaControle(m_buffer);
    if (!m_descartando && !mensagem.isEmpty())
        mensagens << mensagem;
    m_buffer.clear();
    m_descartando = false;
}

QStringList CortadorRegistros::feed(const QString& dados)
{
    QStringList mensagens;
    for (const QChar c : dados) {
        if (c == u'\r' || c == u'\n') {
            fecha(mensagens);
            continue;
        }
        if (m_descartando) {
            // Garbage ends where a line or a record would.
            m_descartando = !(m_fimNoGrama && c == u'g');
            continue;
        }
        m_buffer += c;
        if (m_fimNoGrama && c == u'g' && m_buffer.contains(u'%')) {
            // A record's head is the 24 characters before its "%": what
            // came before them is garbage of its own, never glued to it.
            const qsizetype cabeca = m_buffer.indexOf(u'%') - kTamanhoCabeca;
            if (cabeca > 0) {
                const QString resto = m_buffer.mid(cabeca);
                m_buffer.truncate(cabeca);
                fecha(mensagens);
                m_buffer = resto;
            }
            fecha(mensagens);
            continue;
        }
        if (m_buffer.size() > m_capacidade) {
            m_buffer.clear();
            m_descartando = true;
        }
    }
    return mensagens;
}

} // namespace vorna::automation
