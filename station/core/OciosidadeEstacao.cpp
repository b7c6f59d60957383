/*
 * Turns operator input into a restartable idle count. AtividadeDoOperador filters events, and
 * TemporizadorQt wraps a single-shot QTimer behind the TemporizadorOcioso callback.
 * OciosidadeEstacao drives that timer through liga, atividade and desliga, emitting ocioso on each
 * expiry and starting it again while m_ligada holds.
 */
#include "station/core/OciosidadeEstacao.h"

namespace vorna::station {

bool AtividadeDoOperador(QEvent::Type tipo, Qt::MouseButtons botao)
{
    switch (tipo) {
    case QEvent::KeyPress:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        // Only the left and right bits are tested, so a middle press alone gives false, while a
        // press reporting left plus middle still counts.
        return (botao & (Qt::LeftButton | Qt::RightButton)) != 0;
    default:
        return false;
    }
}

TemporizadorQt::TemporizadorQt()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (aoExpirar)
            aoExpirar();
    });
}

void TemporizadorQt::inicia(int ms)
{
    m_timer.start(ms);
}

void TemporizadorQt::para()
{
    m_timer.stop();
}

OciosidadeEstacao::OciosidadeEstacao(std::unique_ptr<TemporizadorOcioso> temporizador, QObject* parent)
    : QObject(parent), m_temporizador(temporizador ? std::move(temporizador) : std::make_unique<TemporizadorQt>())
{
    m_temporizador->aoExpirar = [this] {
        emit ocioso();
        // Idle again after the stop was handled (or found no order): the
        // next stop comes one more interval later.
        if (m_ligada)
            m_temporizador->inicia(m_intervalo);
    };
}

OciosidadeEstacao::~OciosidadeEstacao()
{
    // Drops the callback that captures this, so the timer, destroyed with the members afterwards,
    // holds nothing bound to this object.
    m_temporizador->aoExpirar = nullptr;
}

void OciosidadeEstacao::liga()
{
    m_ligada = true;
    m_temporizador->inicia(m_intervalo);
}

void OciosidadeEstacao::desliga()
{
    m_ligada = false;
    m_temporizador->para();
}

void OciosidadeEstacao::atividade()
{
    if (m_ligada)
        m_temporizador->inicia(m_intervalo);
}

} // namespace vorna::station
