/*
 * Runs label jobs through a bounded queue. enfileira appends a job, holds its printer's connection
 * and calls avanca, which drops the jobs that have ended and starts waiting ones until the live
 * limit is reached. A job signals its end from its own thread by posting a call back to the
 * application's thread, and a 5 ms timer also polls while work remains. Once the queue and the
 * live list are both empty, the timer stops, the ports are released and ociosaAgora is emitted.
 */
#include "prelabels/core/FilaEtiquetas.h"

#include "labels/ConexoesImpressora.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

#include <algorithm>

namespace vorna::prelabels {

namespace {
constexpr int kVerificacaoMs = 5;
}

FilaEtiquetas::FilaEtiquetas(int maximoVivas, Inicia inicia, QObject* parent)
    : QObject(parent), m_maximo(std::max(1, maximoVivas)), m_inicia(std::move(inicia))
{
    if (!m_inicia)
        m_inicia = [](const labels::TEtiqueta& e) { return labels::TGeraEtiquetaTesteira::CriarEtq(e, false); };
    // Jobs end on their own threads: each sends a queued notice, and the
    // queue also looks now and then.
    m_verifica.setInterval(kVerificacaoMs);
    connect(&m_verifica, &QTimer::timeout, this, &FilaEtiquetas::avanca);
}

FilaEtiquetas::~FilaEtiquetas()
{
    // Labels still waiting when the queue is destroyed are dropped; only their count is logged.
    if (!m_fila.empty())
        qWarning("label queue: %d label(s) never handed over", aguardando());
    // A job still running keeps its connection until its label is out.
    soltaPortas();
}

void FilaEtiquetas::soltaPortas()
{
    for (const QString& porta : std::as_const(m_portas))
        labels::ConexoesImpressora::solta(porta);
    m_portas.clear();
}

void FilaEtiquetas::enfileira(const labels::TEtiqueta& etiqueta)
{
    m_fila.push_back(etiqueta);
    // A set database name overrides the one each job carries; when it is empty, the job keeps its
    // own.
    if (!m_banco.isEmpty())
        m_fila.back().dataBaseName = m_banco;
    const QString porta = etiqueta.portaImpressora.trimmed();
    if (!m_portas.contains(porta)) {
        m_portas.insert(porta);
        labels::ConexoesImpressora::mantem(porta);
    }
    avanca();
}

void FilaEtiquetas::avanca()
{
    // Ended jobs are removed before counting, so the slots they free are filled in this same pass.
    std::erase_if(m_vivas, [](const auto& t) { return t->FprocessoTerminado(); });
    while (!m_fila.empty() && static_cast<int>(m_vivas.size()) < m_maximo) {
        labels::TEtiqueta proxima = std::move(m_fila.front());
        m_fila.pop_front();
        m_vivas.push_back(m_inicia(proxima));
        // The next label starts as soon as one ends, not at the next look.
        if (auto* app = QCoreApplication::instance())
            m_vivas.back()->aoTerminar([app, viva = std::weak_ptr<char>(m_viva), this] {
                QMetaObject::invokeMethod(
                    app,
                    [viva, this] {
                        if (!viva.expired())
                            avanca();
                    },
                    Qt::QueuedConnection);
            });
        ++m_iniciadas;
        m_maiorVivas = std::max(m_maiorVivas, static_cast<int>(m_vivas.size()));
    }
    // The queue is idle only when nothing is waiting and nothing is alive; otherwise the timer
    // keeps polling.
    if (ociosa()) {
        m_verifica.stop();
        soltaPortas();
        emit ociosaAgora();
    } else if (!m_verifica.isActive()) {
        m_verifica.start();
    }
}

void FilaEtiquetas::aguardaTermino()
{
    // This blocks the caller but keeps events flowing in slices of up to 20 ms, with a 1 ms sleep
    // between passes.
    while (!ociosa()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        avanca();
        QThread::msleep(1);
    }
}

} // namespace vorna::prelabels
