#pragma once

#include "station/core/Recusa.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The product entry's checks and look-ups (the product edit's exit): the
// product's GTIN and block, its details in the chosen order item, the GTIN-13
// of a keyboard-wedge reader and the pieces. Statements run on "Data_Base".
namespace vorna::station {

// Lines that take the product by bar code only: no order label reading
// (LOCALIZA_OP_SAID_PROD_CODBARRA 0) and products identified by bar code
// (IDENTIFICA_PRODUTO_PRODUZIR "B").
bool ProdutoSomenteLeitor(int localizaOpCodBarra, const QString& identificaProdutoProduzir);

// The product of a GTIN-13 registered for the company; empty when none.
QString LocalizaProdutoEAN(int codigoEmpresa, const QString& codigo);
QString MensagemProdutoEanNaoLocalizado();

// No open order for the product.
Recusa RecusaSemOrdem();
// A portioned product's label that cannot be read.
Recusa RecusaPorcionadoInvalido();

// The product has a GTIN: whether it is weighed beforehand (UTILIZA_PRE_PESAGEM 1),
// or the refusal when it has none.
struct EanProduto {
    bool utilizaPrePesagem = false;
    Verificacao recusa;
};
EanProduto VerificaEanProduto(const QString& codigoProduto);

// The newest block history row of the product's material blocks it.
Verificacao VerificaProdutoBloqueado(const QString& codigoProduto);

// Q_DetalhesProduto (:ordem_producao (0 none), :id_item_tabela_pcp,
// :codigo_produto, :origem): the product, its material's layout, its line's
// origin and, for the order item, quantities, limits, lot, dates and tares.
QStringList sqlDetalhesProduto();

// The lot parameter's description for the company; a missing one refuses.
struct DescricaoLote {
    QString descricao;
    Verificacao recusa;
};
DescricaoLote BuscaDescricaoLote(int codigoEmpresa, const QVariant& numeroLote);

// Weight limits of the box: the item's when above 0, else from the product's
// gross weight (0.7 and 1.7 of it; 0.9 and 1.9 on carcass lines).
struct LimitesPeso {
    double minimo = 0;
    double maximo = 0;
};
LimitesPeso LimitesDoItem(bool tendal, double limiteMinimo, double limiteMaximo, double pesoBruto);

// The pieces typed: 0 or within the item's range pass; outside it, only a lot
// parameter that checks pieces refuses.
Verificacao VerificaPecas(int pecas, int minimo, int maximo, bool validaQtdePeca);

// A print date after today.
Verificacao VerificaDataImpressaoFutura(const QDate& dataImpressa, const QDate& hoje);

// What the item's lot parameter checks (Q_ParametroLote); all off without one.
struct ParametroLote {
    bool validaQtdePeca = false;
    bool validaPeso = false;
    bool sobraProducao = false;
};
ParametroLote LeParametroLote(const QVariant& idParametroLote);

// Piece traceability of a deboning order ("P"): from the slaughter destination
// of the item's sales order, else the domestic-market one. Off on lines that
// switch it off, without a destination, or when it cannot be read.
struct ControlePecas {
    bool utilizaControlePC = false;
    bool dataProducaoDataAbate = false;
};
ControlePecas LeControlePecas(const QString& operacaoOrdem, const QVariant& idOrdemVenda, bool desativarControleLinha);

// The description's font size on the station: longer texts get smaller letters.
int TamanhoFonteDescricao(const QString& descricao);

} // namespace vorna::station
