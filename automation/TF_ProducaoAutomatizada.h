#pragma once

#include "automation/core/PassosStatus.h"
#include "automation/core/TThreadLeitura.h"
#include "devices/TParametrizacaoPeriferico.h"
#include "forms/Form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace vorna::forms {
class DBGrid;
class TF_Listagem5;
} // namespace vorna::forms
namespace vorna::ui {
class DBLookupComboBox;
}

namespace vorna::automation {

class CanalEquipamento;

// "Produção Automática": the user picks an automated line and a production
// day, starts and stops the line's reading thread, watches its status and
// the items it recorded that day. The monitor owns the line's channel (its
// devices live on this thread) and the thread, one at a time; the thread's
// status steps and its end arrive here queued.
class TF_ProducaoAutomatizada final : public forms::Form, private PassosStatus {
    Q_OBJECT
public:
    explicit TF_ProducaoAutomatizada(QWidget* parent = nullptr);
    // Closing while a run goes on waits for its end, serving events meanwhile:
    // the run's label jobs need this thread.
    ~TF_ProducaoAutomatizada() override;

    db::Query Q_Empresa;
    db::Query Q_LinhaProducao;
    db::Query Q_Processo;
    db::Query Q_Parametros;
    devices::TParametrizacaoPeriferico Q_ParametrosProducao; // the station's settings, default scale
    db::Query MainTable;
    db::Query Q_ListError;
    db::DataSource* DS_Empresa = nullptr;
    db::DataSource* DS_MainTable = nullptr;

    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr; // "Linha de Produção"
    QDateEdit* cxDateEdit1 = nullptr;                  // "Data de Produção"
    QLineEdit* edtestacao = nullptr;                   // "Estação de Trabalho"
    QLineEdit* edtprogresso = nullptr;                 // the run's status
    QFrame* pnInicio = nullptr;
    QPushButton* btnInicio = nullptr;
    QToolButton* btnatualizar = nullptr;
    QToolButton* btnTabelaErros = nullptr;
    forms::DBGrid* cxGrid1 = nullptr;
    QCheckBox* cbReiniciaThread = nullptr;
    QTimer* tmReiniciaThread = nullptr; // the periodic restart while running

    bool vErroThread = false;     // the run failed: it is not restarted
    bool vReiniciaThread = false; // restart when a run ends

    // What a run's channel is made from: the chosen line's row of Q_Empresa.
    struct LinhaEscolhida {
        qint64 idLinhaProducao = 0;
        QVariant codigoEmpresa;
        QString fornecedor; // FORNECEDOR_ESTEIRA_AUTOMAT
        QString host;
        int porta = 0;
    };
    using FabricaCanal = std::function<std::unique_ptr<CanalEquipamento>(const LinhaEscolhida&)>;
    // Tests give the channel (a peer on a free port) and the run's settings.
    void setFabricaCanal(FabricaCanal fabrica) { m_fabricaCanal = std::move(fabrica); }
    void setAjusteConfiguracao(std::function<void(ConfiguracaoLeitura&)> ajuste) { m_ajuste = std::move(ajuste); }
    void setIntervaloReinicio(int ms);
    void setPausaAposFalha(int ms) { m_pausaAposFalha = ms; }

    bool emExecucao() const; // the button says "Parar"
    TThreadLeitura* thread() const { return m_thread.get(); }
    int execucoes() const { return m_execucoes; } // runs started so far
    // The chosen line (0: "TODAS"; -1: none).
    qint64 linhaEscolhida() const;
    void escolheLinha(qint64 idLinhaProducao);
    // The error table's report over Q_ListError, its header with the company's logo.
    std::unique_ptr<forms::TF_Listagem5> criaTabelaErros();

public slots:
    void FormShow();
    void btnInicioClick();
    void Iniciar();
    void Parar();
    void btnatualizarClick();
    void btnTabelaErrosClick();
    void AtualizaBotaoInicio();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;

private:
    // The thread's steps, queued to this thread.
    void Aguardando() override;
    void Sincronizar() override;
    void RetornoServer() override;
    void ExecutaBotaoAtualizar() override;
    void Fim(const QString& motivo) override;

    void iniciaExecucao();
    void FimThread(const QString& motivo);
    void reinicia();
    void liberaThread();
    void mostraStatus(const QString& texto);
    void atualizaTitulo();
    void habilitaEscolhas(bool sim);
    void abreProcessos();
    void atualizaItens();
    void rotulaItens();
    void gravaFalhaExecucao(const QString& motivo);
    LinhaEscolhida linhaAtual() const;
    ConfiguracaoLeitura configuracao(const LinhaEscolhida& linha) const;

    db::Query m_itensNovos; // the rows a refresh after an item brings into MainTable
    std::unique_ptr<CanalEquipamento> m_canal;
    std::unique_ptr<TThreadLeitura> m_thread;
    FabricaCanal m_fabricaCanal;
    std::function<void(ConfiguracaoLeitura&)> m_ajuste;
    bool m_reiniciarAoFim = false;
    bool m_mostrado = false;
    bool m_fechando = false;
    int m_pausaAposFalha = 30000;
    int m_execucoes = 0;
    std::atomic<bool> m_atualizacaoPendente{false};
    QLabel* m_rotuloLinha = nullptr;
    QLabel* m_rotuloData = nullptr;
    QLabel* m_rotuloEstacao = nullptr;
    QLabel* m_legenda = nullptr;
    QLabel* m_legendaErros = nullptr;
    QLabel* m_legendaUtilizada = nullptr;
    QLabel* m_legendaF10 = nullptr;
};

} // namespace vorna::automation
