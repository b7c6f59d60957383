#include "station/AvisoEsperaBanco.h"

#include "platform/db/ReconnectPolicy.h"
#include "platform/db/Session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QThread>

namespace vorna::station {

AvisoEsperaBanco::AvisoEsperaBanco(QLabel* aviso, QWidget* confirma, QObject* parent)
    : QObject(parent), m_aviso(aviso), m_confirma(confirma)
{
    if (m_aviso)
        m_aviso->hide();
    if (m_confirma)
        m_confirma->installEventFilter(this);
    m_relogio.setInterval(250);
    connect(&m_relogio, &QTimer::timeout, this, &AvisoEsperaBanco::atualiza);
    m_relogio.start();
    // The newest station's notice is drawn from a wait on its own thread;
    // a wait on any other thread is seen by the clock above.
    Atual& a = atual();
    a.aviso = this;
    a.dono.store(thread());
    vorna::db::ReconnectPolicy::setWaitObserver([] {
        Atual& a = atual();
        if (QThread::currentThread() == a.dono.load() && a.aviso)
            a.aviso->atualiza();
    });
}

AvisoEsperaBanco::~AvisoEsperaBanco()
{
    Atual& a = atual();
    if (a.aviso == this || a.aviso.isNull()) {
        vorna::db::ReconnectPolicy::setWaitObserver({});
        a.dono.store(nullptr);
    }
}

AvisoEsperaBanco::Atual& AvisoEsperaBanco::atual()
{
    static Atual a;
    return a;
}

void AvisoEsperaBanco::atualiza()
{
    const auto espera = vorna::db::Session::longestReconnectWait();
    if (espera) {
        if (!m_esperando) {
            m_esperando = true;
            m_confirmaHabilitado = m_confirma && m_confirma->isEnabled();
            habilitaConfirma(false);
        }
        if (m_aviso) {
            m_aviso->setText(tr("Aguardando o banco de dados… %1 s")
                                 .arg(std::chrono::duration_cast<std::chrono::seconds>(*espera).count()));
            m_aviso->show();
            // The wait may be this thread's own, with no event served.
            if (QThread::currentThread() == thread())
                m_aviso->repaint();
        }
        return;
    }
    if (!m_esperando)
        return;
    m_esperando = false;
    if (m_aviso)
        m_aviso->hide();
    habilitaConfirma(m_confirmaHabilitado);
}

void AvisoEsperaBanco::habilitaConfirma(bool habilitado)
{
    if (!m_confirma)
        return;
    m_mudando = true;
    m_confirma->setEnabled(habilitado);
    m_mudando = false;
}

bool AvisoEsperaBanco::eventFilter(QObject* objeto, QEvent* evento)
{
    // The station lights its confirmation as weights come: while the
    // database is away that is only remembered for afterwards.
    if (objeto == m_confirma && evento->type() == QEvent::EnabledChange && m_esperando && !m_mudando) {
        m_confirmaHabilitado = m_confirma->isEnabled();
        if (m_confirmaHabilitado)
            habilitaConfirma(false);
    }
    return QObject::eventFilter(objeto, evento);
}

} // namespace vorna::station
