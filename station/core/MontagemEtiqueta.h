#pragma once

#include "labels/TEtiqueta.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// The label job the station hands to the label engine for a confirmed box:
// its number, layouts, tare, movement and dates, from the station's state.
// Plain values in, one record out, so that tests build it without a screen
// or a thread. Statements run on "Data_Base".
namespace vorna::station {

// What the station knows when a box is confirmed.
struct EstadoEtiquetaEstacao {
    // Line, terminal and login.
    QString origem;   // the line's process type ("D", "M", "T", "E", "I")
    QString operacao; // "PR"
    double idLinhaProducao = 0;
    int codigoEmpresa = 0;
    QString codigoFabrica;
    QString portaImpressora;
    QString nomeTerminal;
    QVariant idLocalProducao; // null unless the line produces by place
    bool utilizaRendimento = false;
    // Company parameters: movement types (null when not set) and their species.
    QVariant tipoMovimento, tipoReprocessamento, tipoReclassificacao;
    QString especieMovimento, especieReprocessamento, especieReclassificacao;
    // Box numbering (Q_ParametroNumeroEtiqueta).
    QString formatoNumeroCaixa;
    bool imprimeEmpresa = false;
    QString codigoSif;
    // The product and its order item (Q_DetalhesProduto).
    double sequencialProduto = 0;
    QString codigoProduto;
    QVariant idTabelaPcp, idItemTabelaPcp, idOrdemVenda;
    int qtdMinimaPecas = 0, qtdMaximaPecas = 0;
    QString tipoUnidadeMedida;
    QVariant dataValidadeItem; // null: computed from the print date
    int diasValidade = 0;      // the item's, else the product's
    int diasValidadeProduto = 0;
    QVariant dataAbate;
    int diasCongelamento = 0;
    QVariant sexo;
    QVariant idIdioma;
    // Lot: the number shown, the item's lot parameter and what it checks.
    QString numeroLote;
    QVariant parametroLote;
    QString operacaoLote;
    bool validaQtdePeca = false;
    bool validaPeso = false;
    bool reclassifica = false;
    // Weights (kg) and the box.
    double pesoGravar = 0;
    double pTara = 0;
    double pesoCarretilha = 0, pesoGancheira = 0;
    double pesoEmbalagemExterna = 0, pesoEmbalagemAgregado = 0, taraAgregada = 0, taraEmbalagem = 0;
    double pesoMinimo = 0, pesoMaximo = 0;
    double pesoPadraoReal = 0;
    double taraTotalVara = 0, qtdeVara = 0, idRecipienteIndustrial = 0, pesoRecipiente = 0;
    double quantidade = 0; // pieces
    QDateTime dataProducao;
    QDateTime dataImpressa; // p_data
    bool generica = false;
    bool controlaPrateleira = false;
    QString tipoPrateleira;
    bool utilizaControlePC = false;
    bool imprimeTesteira = true;
    // Pre-label read for the box (id 0: none).
    double preEtiquetaId = 0, preEtiquetaQtdePecas = 0;
    QString preEtiquetaLeitura;
    // Process panel lines: the line's current process.
    bool painelProcesso = false;
    double idProcesso = 0;
    QString agruparProcesso;
    bool possuiProcessoIrmao = false;
    // Lines that require a reception order: the order's reception (null otherwise).
    QVariant idRecepcaoOrigem, idRastreioOrigem;
};

// The record and what the operator must be told about it.
struct EtiquetaMontada {
    vorna::labels::TEtiqueta etiqueta;
    QString aviso; // an inactive material layout: it is still used
};

// The record for qtdEtq labels of the confirmed box. numeroCaixa empty: the
// next SQ_NUMERO_CAIXA in the station's mask.
EtiquetaMontada MontaEtiqueta(const EstadoEtiquetaEstacao& estado, int qtdEtq, const QString& numeroCaixa,
                              bool somenteImpressao);

// The station's box number: the sequence value in formatoNumeroCaixa (or
// "000000000"), with the factory code as "000" after it when the company
// prints it.
QString FormataNumeroCaixa(qint64 sequencia, const QString& formatoNumeroCaixa, bool imprimeEmpresa,
                           const QString& codigoFabrica);

// The label's tare: each term to 3 decimals (half to even), each step's
// result to 3 decimals (half away from zero).
double TaraEtiqueta(double pTara, double pesoCarretilha, double pesoGancheira, double pesoEmbalagemAgregado,
                    double taraAgregada);

// Movement type and species by the lot's operation and reclassification.
struct MovimentoEtiqueta {
    double tipo = 0;
    QString especie;
};
MovimentoEtiqueta MovimentoDaEtiqueta(const EstadoEtiquetaEstacao& estado);

// Primary layout: the order item's, else the product material's (an inactive
// one warns and is still used).
struct LayoutEtiqueta {
    double id = 0;
    QString aviso;
};
LayoutEtiqueta BuscaLayoutImpressao(double sequencialProduto, const QVariant& idTabelaPcp);
// Secondary layout of the order item; 0 when none or inactive.
double buscaLayoutImpressaoSecundario(double sequencialProduto, const QVariant& idTabelaPcp);

// Other processes of the line grouped with this one (same AGRUPAR).
bool PossuiProcessoIrmao(double idLinhaProducao, const QString& agrupar);

// The reception an order works on, on lines that require one: the reception
// and, when above 0, its traced item; both null without one.
struct RecepcaoOrdem {
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem;
};
RecepcaoOrdem RecepcaoDaOrdem(const QVariant& idTabelaPcp);

} // namespace vorna::station
