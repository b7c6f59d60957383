#pragma once

#include "labels/TEtiqueta.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace vorna::labels {
class TarefaEtiqueta;
}

namespace vorna::prelabels {

// Hands label jobs to the label engine without making the caller wait and
// without one thread per label alive at once: each label is still a job of
// its own, but at most `maximoVivas` run at a time; the rest wait here and
// start, in order, as running ones end. While labels are queued or running,
// their network printers keep one connection for the whole run
// (labels::ConexoesImpressora), closed once the queue is idle. Lives on the
// user-interface thread.
class FilaEtiquetas final : public QObject {
    Q_OBJECT
public:
    using Inicia = std::function<std::shared_ptr<labels::TarefaEtiqueta>(const labels::TEtiqueta&)>;

    static constexpr int kMaximoVivas = 4;

    // inicia: starts one job (the label engine's CriarEtq by default).
    explicit FilaEtiquetas(int maximoVivas = kMaximoVivas, Inicia inicia = {}, QObject* parent = nullptr);
    ~FilaEtiquetas() override;

    // The database the jobs work on (their own connection, so that they never
    // wait on the screen's statements nor the screen on theirs); empty: the
    // name each job carries.
    void setBanco(const QString& banco) { m_banco = banco; }

    void enfileira(const labels::TEtiqueta& etiqueta);

    int aguardando() const { return static_cast<int>(m_fila.size()); }
    int vivas() const { return static_cast<int>(m_vivas.size()); }
    int maiorVivas() const { return m_maiorVivas; } // the most alive at once so far
    qint64 iniciadas() const { return m_iniciadas; }
    bool ociosa() const { return m_fila.empty() && m_vivas.empty(); }

    // Serves the event loop until every job was handed over and has ended.
    void aguardaTermino();

signals:
    void ociosaAgora();

private:
    void avanca();
    void soltaPortas();

    int m_maximo;
    Inicia m_inicia;
    QString m_banco;
    std::deque<labels::TEtiqueta> m_fila;
    QSet<QString> m_portas; // printers held for the run
    std::vector<std::shared_ptr<labels::TarefaEtiqueta>> m_vivas;
    QTimer m_verifica;
    // Alive as long as the queue: a job's end notice, queued to this thread,
    // reaches the queue only while it exists.
    std::shared_ptr<char> m_viva = std::make_shared<char>();
    int m_maiorVivas = 0;
    qint64 m_iniciadas = 0;
};

} // namespace vorna::prelabels
