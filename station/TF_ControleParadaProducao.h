#pragma once

#include "forms/TF_Single_Form5.h"
#include "platform/db/Query.h"
#include "station/core/OciosidadeEstacao.h"
#include "station/core/ParadasEstacao.h"
#include "station/core/RelogioParada.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace vorna::station {

// "Controle Parada Produção": the station's stop screen. A stop opens when
// the operator asks for it (F12) or when the station has been idle for the
// company's idle time while it produces an order; the screen then stays up
// until a category and a reason are chosen, and closing stores them with the
// stop's end. The station creates one, owns it and drives it through the
// public methods.
class TF_ControleParadaProducao final : public vorna::forms::TF_Single_Form5 {
    Q_OBJECT

public:
    // `temporizador` and `relogio` replace the idle timer and the clocks
    // (tests run the idle rule in milliseconds with them).
    explicit TF_ControleParadaProducao(QWidget* parent = nullptr, std::unique_ptr<TemporizadorOcioso> temporizador = {},
                                       std::shared_ptr<RelogioParada> relogio = {});
    ~TF_ControleParadaProducao() override;

    // Controls.
    QToolButton* B_Logoff = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* lblOperador = nullptr;
    QLabel* lblEstacaoTrabalho = nullptr;
    QLabel* lblLinhaProducao = nullptr;
    QLabel* lblParadoDesde = nullptr;
    QLabel* lblCronometro = nullptr;
    QWidget* grdCategoriaParada = nullptr;
    QWidget* grdCategoriaParadaMotivo = nullptr;
    QTimer* tmrCronometro = nullptr;

    vorna::db::Query Q_CategoriaParada;
    vorna::db::Query Q_CategoriaParadaMotivo;

    // State.
    double vUltimaCategoriaParadaSelecionada = 0; // 0: none chosen since the grid was loaded
    double vUltimoMotivoParadaSelecioado = 0;
    TPrograma programaAtivo = TPrograma::SaidaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;
    QDateTime dataInicial; // start of the stop shown

    // Set-up at the station's start: the idle interval of the company, the
    // activity watch, and an open stop of this station (left open when the
    // station was closed during it) shown as soon as the station is up.
    void gerenciarParada(TPrograma programa, double linhaProducaoDefault);
    // The operator asks for a stop (F12).
    void ativaParadaProducao();
    // The station switched to another line: idle time counts from now.
    void atualizaLinhaProducao(double novaLinha);
    void setIdTabelaPCP(double idTabelaPCP);
    // The station's stop request (every confirmation, also the automatic
    // weighing's): it counts as the operator's activity.
    void pedidoParada();
    // The press effect of a tile: a short flash, then yellow (chosen).
    void efeitoBotoes(QWidget* botao);
    void B_LogoffClick();

    OciosidadeEstacao& ociosidade() { return *m_ociosidade; }
    // The stop on the screen (or the one left open, before it shows).
    const std::optional<ParadaProducao>& parada() const { return m_parada; }
    // Log-off's end of the application; by default this process leaves its
    // event loops (never another process: other sessions of the host run on).
    std::function<void()> encerraAplicacao;

    // Closing is refused until a category and a reason are chosen.
    void done(int resultado) override;

protected:
    void retranslateUi() override;

private:
    void criaControles();
    // Opens (or shows again) the station's stop dated `recuoMs` before the
    // server's time; `pedidoOperador` warns when no order is active.
    void abreParada(bool pedidoOperador, int recuoMs);
    void mostraParada();
    void mostraParadaPendente();
    void carregaCategorias();
    void carregaMotivos(qint64 idCategoria);
    void escolheCategoria(QPushButton* tile, qint64 idCategoria);
    void escolheMotivo(QPushButton* tile, qint64 idMotivo);
    void atualizaCronometro();
    QList<QPushButton*> preencheGrade(QWidget* grade, vorna::db::Query& dados, const QString& campoId,
                                      const QString& prefixo);

    std::unique_ptr<OciosidadeEstacao> m_ociosidade;
    std::shared_ptr<RelogioParada> m_relogio;
    std::unique_ptr<ParadasEstacao> m_paradas;
    std::optional<ParadaProducao> m_parada;
    CronometroParada m_cronometro;
    QObject* m_filtroAtividade = nullptr;
    bool m_saindo = false;
};

} // namespace vorna::station
