#pragma once

#include "labels/TLoteAbate.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>

namespace vorna::db {
class Dataset;
class Transaction;
} // namespace vorna::db

namespace vorna::labels {

// A label job as the caller fills it; the job thread works on its own copy.
// Weights are kilograms. Variant fields may be null (absent; bound as NULL).
// Controls and datasets are the caller's and must outlive the job; any of
// them may be left empty, which skips the step that uses it. Controls are
// held as plain objects so that the engine needs no widget library: the
// screen steps (TelaEtiqueta) know what they are.
struct TEtiqueta final {
    QPointer<QObject> BarraProgressao; // progress bar: one step per label
    QPointer<QObject> BarraStatus;     // status bar, one simple text
    vorna::db::Dataset* Q_Rastreabilidade = nullptr;
    vorna::db::Dataset* Q_Resumo = nullptr;
    // How Q_Resumo is brought up to date after a label; empty: read again.
    std::function<void()> atualizaResumo;
    vorna::db::Dataset* Q_BuscaPallet = nullptr;
    vorna::db::Dataset* Q_SaldoProducao = nullptr;
    int iteracaoEtiquetas = 0; // label being processed, 1-based
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    QVariant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false; // print queue; no port lock
    bool imprimeTesteira = true;     // false: record only
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false; // outcome of the last label
    int qtdEtiquetas = 1;                  // 0 or less counts as 1
    bool validaQtdMinima = false;
    int qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    int qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    double pesoMinimo = 0;
    double pesoMaximo = 0;
    bool ImprimePallet = false;
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    QString PreEtiquetasLeitura;
    QVariant idLoteEntradaGerado;
    QString origemProcessoLinha;
    QString operacaoProcessoTela; // "PR", "RE", "RP"
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QString tipoPrateleira;
    QString portaImpressora;
    int qtdPC = 0;
    bool validaTara = false;
    double tara = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    bool validaPeso = false;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    QDateTime dataProducao;
    QDateTime dataImpressa;
    bool validarDataValidade = false;
    QDateTime dataValidade;
    QVariant dataAbate;
    QVariant dataCongelamento;
    QVariant sexo;
    int producao = 0;
    int reimpressao = 0;
    int reprocessamento = 0;
    int reclassificacao = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString numeroCaixa; // "ISENTO": never renumbered
    // The box's own key, recorded with it (see RetomadaCaixa). Empty: the job
    // makes one for each box. retomaCaixa: the key may be recorded already
    // (a confirmation repeated after the database did not answer), so the
    // job goes on with that box instead of recording another.
    QUuid chaveCaixa;
    bool retomaCaixa = false;
    QString codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    QVariant idLocalProducao;
    QVariant tipoEmbalagem;
    QVariant idOrdemVenda;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QVariant idLoteAnteriorRep;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    int banda = 0;
    double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    bool validaIdiomaProduto = false;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0; // less than 1: none
    bool imprimeCodigoFabricaCodBar = false;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao; // replaces the layouts' data query
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    int atualizaLoteAbate = 0;
    QString nomeTerminal;
    ListaLoteAbate listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    QPointer<QObject> pnlConfirmaPesagem; // panel announcing an issued label
    QPointer<QObject> TimerConfirmaPesagem;
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    vorna::db::Dataset* Q_EtiquetaInterna = nullptr;
    QString rastreabilidade;
    vorna::db::Dataset* Q_ParametrosAdicionais = nullptr; // columns parametro, valor
    bool etiquetaInterna = false;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    QString dataBaseName; // blank: "data_base"
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    QString codigoBarrasEtiquetaInterna;
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem;

    // What the job recorded for the label being processed and has not
    // taken back (the job's copy only). The cancellation undoes exactly
    // this, once; a cancelled box's label never goes out.
    struct GravacaoAtual {
        bool caixaGravada = false;    // the box idLoteEntradaGerado exists
        bool caixaCancelada = false;  // that box was taken back
        QVariant idMovimentoAnterior; // stock exit posted for the box idLoteAnteriorRep
        // The box transaction while it is open: the box and its dependent
        // rows commit together at its one commit point (rolled back when
        // this goes without a commit).
        std::shared_ptr<vorna::db::Transaction> transacao;
        QVariant idProducaoAutomatica; // automatic-production row written with the box
        // Internal labels of the box, read from the caller's dataset before
        // the transaction opens; the dataset is read again once it ended.
        bool etiquetasInternasLidas = false;
        QList<QVariant> etiquetasInternas;
        bool reabreEtiquetasInternas = false;
        // The job records the whole box again under its key when the line
        // breaks before its commit: a lost connection inside the transaction
        // goes up to it instead of cancelling the box.
        bool repeteSeALinhaCair = false;
        bool etiquetaJaEnviada = false; // the box was recorded and labelled before
        bool emDuvida = false;          // the database did not answer in time: the box may be in
    } gravacaoAtual;
};

} // namespace vorna::labels
