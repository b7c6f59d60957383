#pragma once

#include "automation/core/CanalEquipamento.h"
#include "automation/core/ImpressaoErro.h"
#include "automation/core/ItemAutomatico.h"
#include "automation/core/RegrasItemAutomatico.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

namespace vorna::db {
class Session;
}

namespace vorna::automation {

class PassosStatus;
class TelaAutomacao;

// What a run of the automated line is started with (the monitor's choices).
struct ConfiguracaoLeitura {
    qint64 idLinhaProducao = 0; // the chosen line
    QString vEsteira;           // its conveyor supplier
    int vImprimiEtiquetaErro = 0;
    QString nomeEstacao;
    QString portaImpressora;        // the station's first printer port
    bool etiquetaErroNaFila = true; // error labels go to the print queue
    std::chrono::milliseconds esperaEtiqueta = std::chrono::seconds(60);
    RegrasItemAutomatico::Processo processo; // the monitor's chosen process
    // How the run's own session connects; empty: as the main session. A
    // session handed over by the host holds no password: the monitor gives it.
    QStringList parametrosSessao;
};

// The reading thread of an automated line: waits for the next item on the
// channel, checks it, records it (accepted: box, pre-label, order item and
// its row in one transaction on the thread's own session, then the label;
// rejected: its row and, when the line asks, an error label), answers the
// equipment and goes on until asked to stop. Statuses and the end of the run
// go to the monitor's steps. A database failure ends the run with its reason.
class TThreadLeitura final : public QThread, private ConsultasCanal {
    Q_OBJECT
public:
    TThreadLeitura(ConfiguracaoLeitura configuracao, CanalEquipamento& canal, PassosStatus& status,
                   QObject* parent = nullptr);
    ~TThreadLeitura() override;

    // Any thread: the run ends after the current item.
    void pedeParada();
    // User-interface thread: the stop, with the channel closed.
    void DesconectarThread();

    QString vEsteira() const { return m_config.vEsteira; }
    int itensProcessados() const { return m_itens.load(); }

protected:
    void run() override;

private:
    enum class Pendente { Nenhum, Aguardando, ExecutaBotaoAtualizar };

    void Execute();
    // One item; whether it was accepted.
    bool processaItem(const LeituraEquipamento& leitura);
    void rejeita(ItemAutomatico& item, const MensagemEquipamento& origem);
    bool GeraEtiquetaAutomatica(ItemAutomatico& item);
    void LimparLeitura();
    // A channel whose opening failed (the OPC library or its tags): the
    // error's row on the chosen line, and the run ends with it.
    void registraFalhaAbertura();

    std::optional<qint64> idPreEtiquetaDoAlfa(const QString& idAlfa) override;
    Janela janelaPesagem(qint64 idPreEtiqueta) override;

    ConfiguracaoLeitura m_config;
    CanalEquipamento& m_canal;
    PassosStatus& m_status;
    QString m_db;
    std::unique_ptr<vorna::db::Session> m_sessao;
    std::unique_ptr<RegrasItemAutomatico> m_regras;
    std::shared_ptr<TelaAutomacao> m_tela;
    ItemAutomatico m_item;
    std::atomic<int> m_itens{0};
};

} // namespace vorna::automation
