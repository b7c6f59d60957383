#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vorna::db {
class Dataset;
class Query;
} // namespace vorna::db

// The tare of a box at the weighing station, its recipient and rods, and
// the standard weight: what the station computes from the product, its
// order item and the company's parameters, without widgets.
namespace vorna::station {

// What the tare and the standard weight read of the product being weighed:
// the product's details (columns CODIGO_PRODUTO, ID_ITEM_TABELA_PCP,
// LIMITE_PESO, TIPO_CLASSIFICACAO, UTILIZA_GANCHEIRA, TARA_GANCHEIRA,
// TARA_CARRETILHA, PERMITE_PESO_PADRAO, TIPO_PESO_PADRAO, PESO_LIQUIDO).
struct ProdutoPesagem {
    QString codigo_produto;
    QVariant id_item_tabela_pcp;
    double limite_peso = 0;
    QString tipo_classificacao;
    int utiliza_gancheira = 0;
    double tara_gancheira = 0;
    double tara_carretilha = 0;
    int permite_peso_padrao = 0;
    QString tipo_peso_padrao;
    double peso_liquido = 0;
};
// From the current row of an open dataset with the columns above.
ProdutoPesagem ProdutoPesagemDe(const vorna::db::Dataset& detalhes);

// Q_Tara (:p_qtd_pc pieces, null when not typed; :id_item_tabela_pcp;
// :codigo_produto): the packaging of the product and the tares of its order item.
QStringList sqlTara();

// The tare of one box and the parts the label shows.
struct TaraCaixa {
    double p_tara = 0;
    double p_pesoCarretilha = 0;
    double p_pesoGancheira = 0;
    double peso_embalagem_externa = 0;
    double tara_embalagem = 0;
    double peso_embalagem_agregado = 0;
    double taraAgregada = 0;
    int vUtilizaEmbalagemPlastica = 0;
};

// The company's trolley and hook tares (company parameters TARA_CARRETILHA,
// TARA_GANCHEIRA).
struct TarasEmpresa {
    double tara_carretilha = 0;
    double tara_gancheira = 0;
};

// The box's tare: the packaging of Q_Tara (the order item's packaging tare
// when above 0, else the product's whole packaging; plastic packaging counts
// its own weight instead of the outer one), a carcass's trolley and hook (the
// product's own tares when above 0, else the company's) and the recipient
// with its rods. `pecas` is null when the pieces are not typed. May be
// negative: see TaraNegativa.
TaraCaixa CalculaTara(const ProdutoPesagem& produto, const QVariant& pecas, const TarasEmpresa& empresa,
                      double vTaraTotalRecipiente);
// The same on Q_Tara (sqlTara) opened by AbreTara, which the station also shows.
void AbreTara(vorna::db::Query& tara, const ProdutoPesagem& produto, const QVariant& pecas);
TaraCaixa CalculaTara(const vorna::db::Dataset& tara, const ProdutoPesagem& produto, const TarasEmpresa& empresa,
                      double vTaraTotalRecipiente);
bool TaraNegativa(const TaraCaixa& tara);

// Q_RecipienteIndustrial: CODIGO, DESCRICAO, PESO, ID_RECIPIENTE_INDUSTRIAL by CODIGO.
QStringList sqlRecipientes();
// Whether the product is weighed in an industrial recipient, and its rod's tare.
struct RecipienteProduto {
    bool utiliza = false;
    double tara_vara = 0;
};
RecipienteProduto RecipienteDoProduto(const QString& codigo_produto);
// The recipient and rods of today's newest box of the line and product.
struct SugestaoRecipiente {
    QVariant id_recipiente_industrial; // null: keep the recipient shown
    int qtde_vara = 0;
};
std::optional<SugestaoRecipiente> SugereRecipiente(const QVariant& id_linha_producao, const QString& codigo_produto);
// Recipient plus rods, and rods only.
struct TaraRecipiente {
    double vTaraTotalRecipiente = 0;
    double vTaraTotalVara = 0;
};
TaraRecipiente CalculaTaraRecipiente(int varas, double vtaraVara, double pesoRecipiente);

// The product's standard net weight (PESO_LIQUIDO); 0 for an unknown product.
double BuscaPesoLiquidoProduto(const QString& codigo_produto);

// The standard-weight controls of the station for a product.
struct SituacaoPesoPadrao {
    bool usuarioPermite = false; // the user's UTILIZA_PESO_PADRAO is 1
    bool detalhesCarregados = false;
    int permite_peso_padrao = 0;
    QString tipo_peso_padrao;
    int loteSobra = 0;
    bool etiquetaPorcionada = false;
    bool balancaPorPedido = false;          // the scale weighs on request
    bool impressaoAutomaticaOrigem = false; // the company prints automatically for the line's origin
    bool produtoOuItemMudou = false;
    bool produtoHabilitado = false; // the product edit is enabled
};
// A product whose standard weight comes from a leftover lot on its own.
bool PesoPadraoAutomatico(const SituacaoPesoPadrao& s);

struct ControlesPesoPadrao {
    bool pesoPadraoMarcado = false; // "Peso Padrão" (CheckBox5)
    bool pesoPadraoHabilitado = false;
    bool pesoPadraoVisivel = true;
    std::optional<bool> automaticaMarcada; // "&Pesagem Automática" (CheckBox2); empty: as it is
    bool automaticaHabilitada = false;
    bool variavelMarcado = false; // "&Peso Padrão Variável"
    bool variavelVisivel = false;
    bool variavelHabilitado = false;
};
ControlesPesoPadrao ConfiguraPesoPadrao(const SituacaoPesoPadrao& s);

} // namespace vorna::station
