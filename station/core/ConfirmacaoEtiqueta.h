#pragma once

#include "station/core/Recusa.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The confirmation's checks, in the order the confirm button runs them, and
// what it settles around the box: the shelf, the product's label, and the
// item's end when it reached its quantity. Statements run on "Data_Base".
namespace vorna::station {

// How a confirmation ends (see TF_ImpressaoEtiquetas::BitBtn31Click).
enum class EncerramentoConfirmacao {
    Recusada,      // a refused box: ready for the next attempt
    Concluida,     // a printed box, or a refusal of the print date or standard weight
    LeituraPedida, // the scale was asked for its weight; its answer confirms
};

class ConfirmacaoEtiqueta final {
public:
    // A product that requires internal labels needs some read for the box.
    static Verificacao etiquetasInternas(bool produtoExige, int etiquetasLidas);
    // Slaughter lots on the label need lot rows.
    static Verificacao lotes(bool lotesNaEtiqueta, int linhasLote);
    // With no current or no previous item, a previous item already concluded.
    static Verificacao itemConcluido(const QString& itemNovo, const QString& itemAnterior);
    static Verificacao ordem(qint64 idTabelaPcp);
    // The print date within the company's days either side of today; 0 days
    // (or none set) refuses every date until the parameter is set.
    static Verificacao dataImpressao(int codigoEmpresa, const QDate& dataImpressa, const QDate& hoje);
    // The company's days either side of today (0 when not set).
    static int diasLimiteProducao(int codigoEmpresa);
    static Verificacao janelaDataImpressao(int diasLimite, const QDate& dataImpressa, const QDate& hoje);
    static Verificacao pesoLiquido(double pesoLiquido);
    static Verificacao preEtiqueta(bool utilizaPrePesagem, double idPreEtiqueta);
    // Variable standard weight: the net weight within the product's standard
    // net weight less and plus its variations.
    static Verificacao pesoPadraoVariavel(double pesoLiquido, double pesoPadrao, double variacaoMinima,
                                          double variacaoMaxima);
};

// The produced quantity of an item (weight, or boxes for unit 'U') reached
// what it was to produce: the item is concluded ('C'). In every case, with
// an order, the server is asked to close the order (it decides). Returns
// whether the item was concluded now.
bool VerificaQuantidadeProduzida(const QVariant& idItemTabelaPcp, const QVariant& sequencialProduto,
                                 const QVariant& idTabelaPcp);

// Shelf storage of a box: origins "D"/"E" when the company stores production,
// "M" when it stores offal; then a product with shelves goes to a free slot
// ("P") or, with none free, to the loose shelves ("A").
struct Prateleira {
    bool controla = false;
    QString tipo;
};
Prateleira VerificaPrateleira(const QString& origem, int codigoEmpresa, const QVariant& sequencialProduto);

// Whether the product's label is printed: the product says so, and on lines
// with process panel the current process prints labels too (imprimirEtiquetaProcesso
// is its IMPRIMIR_ETIQUETA, null without a process row).
bool ImprimirEtiqueta(const QString& codigoProduto, bool possuiPainelProcesso,
                      const QVariant& imprimirEtiquetaProcesso);

// The company parameter that has the operator enter the product for every box.
bool ConfirmarProdutoSaidaProducao(int codigoEmpresa);

} // namespace vorna::station
