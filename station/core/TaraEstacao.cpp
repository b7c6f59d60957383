/*
 * Computes a box's tare at the weighing station, plus the recipient, rod and standard-weight
 * values around it, all from database reads and plain structs. A product-details row becomes a
 * ProdutoPesagem, which feeds the Q_Tara query through AbreTara. The dataset overload of
 * CalculaTara sums the packaging, trolley, hook and recipient weights into a TaraCaixa. The other
 * overload opens its own query and delegates, so a screen that already shows Q_Tara can reuse the
 * same arithmetic. Each lookup here opens a local Query on kDataBase and reads at most one row.
 * ConfiguraPesoPadrao turns a SituacaoPesoPadrao into control states and does no reads.
 */
#include "station/core/TaraEstacao.h"

#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

namespace vorna::station {

namespace {

// Converted from the shell's Latin-1 constant once; every function below that builds its own Query
// connects through it.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

} // namespace

// Reads only the dataset's current row. The order item id stays a QVariant through value(), so a
// missing item keeps its null and AbreTara can test isNull on it.
ProdutoPesagem ProdutoPesagemDe(const vorna::db::Dataset& d)
{
    const auto campo = [&d](const char* nome) -> const vorna::db::Field& {
        return d.fieldByName(QString::fromLatin1(nome));
    };
    ProdutoPesagem p;
    p.codigo_produto = campo("CODIGO_PRODUTO").asString();
    p.id_item_tabela_pcp = campo("ID_ITEM_TABELA_PCP").value();
    p.limite_peso = campo("LIMITE_PESO").asFloat();
    p.tipo_classificacao = campo("TIPO_CLASSIFICACAO").asString();
    p.utiliza_gancheira = campo("UTILIZA_GANCHEIRA").asInteger();
    p.tara_gancheira = campo("TARA_GANCHEIRA").asFloat();
    p.tara_carretilha = campo("TARA_CARRETILHA").asFloat();
    p.permite_peso_padrao = campo("PERMITE_PESO_PADRAO").asInteger();
    p.tipo_peso_padrao = campo("TIPO_PESO_PADRAO").asString();
    p.peso_liquido = campo("PESO_LIQUIDO").asFloat();
    return p;
}

// The item table is LEFT JOINed with its id filter inside the ON clause, so a product with no
// matching item still yields its one row, with the item columns null. PESO_EMBALAGEM takes the
// item's order tare when it is nonzero, else the packaging's own weight. TARA_EMBALAGEM falls back
// to the product's gross weight for :p_qtd_pc pieces minus that packaging weight.
QStringList sqlTara()
{
    return {QStringLiteral("SELECT coalesce(EMB.UTILIZA_EMBALAGEM_PLASTICA, 0) UTILIZA_EMBALAGEM_PLASTICA,"),
            QStringLiteral("       coalesce(EMB.PESO_EMBALAGEM_PLASTICA, 0) PESO_EMBALAGEM_PLASTICA,"),
            QStringLiteral("       X.PESO_EMBALAGEM, P.QUANTIDADE_EMBALAGEM,"),
            QStringLiteral("       coalesce(P.EMBALAGEM_INDIVIDUAL, 0) EMBALAGEM_INDIVIDUAL,"),
            QStringLiteral("       coalesce(P.EMBALAGEM_COLETIVA, 0) EMBALAGEM_COLETIVA,"),
            QStringLiteral("       I.TARA_EMBALAGEM + I.TARA_ORDEM_PRODUCAO TARA_EMBALAGEM_PRG,"),
            QStringLiteral("       coalesce(I.TARA_EMBALAGEM, VORNA_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0,"),
            QStringLiteral("                CAST(:p_qtd_pc AS numeric), 1, coalesce(I.TARA_ORDEM_PRODUCAO, 0))"),
            QStringLiteral("                - X.PESO_EMBALAGEM) TARA_EMBALAGEM,"),
            QStringLiteral(
                "       VORNA_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, CAST(:p_qtd_pc AS numeric), 1, 0)"),
            QStringLiteral("         TARA_TOTAL"),
            QStringLiteral("  FROM VORNA_VEN.PRODUTO P"),
            QStringLiteral("  LEFT JOIN VORNA_VEN.EMBALAGEM EMB ON EMB.ID_EMBALAGEM = P.ID_EMBALAGEM"),
            QStringLiteral("  LEFT JOIN VORNA_PCP.ITEM_TABELA_PCP I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
            QStringLiteral("        AND I.ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)"),
            QStringLiteral("  CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(I.TARA_ORDEM_PRODUCAO, 0) <> 0"),
            QStringLiteral(
                "                                 THEN I.TARA_ORDEM_PRODUCAO ELSE EMB.PESO END PESO_EMBALAGEM) X"),
            QStringLiteral(" WHERE P.CODIGO_PRODUTO = :codigo_produto")};
}

// Closes first so the same Query can be reopened for another product with new parameters. A null
// order item is sent as 0.
void AbreTara(vorna::db::Query& q, const ProdutoPesagem& produto, const QVariant& pecas)
{
    q.close();
    q.paramByName(QStringLiteral("p_qtd_pc")).setValue(pecas);
    q.paramByName(QStringLiteral("id_item_tabela_pcp"))
        .setValue(produto.id_item_tabela_pcp.isNull() ? QVariant(0) : produto.id_item_tabela_pcp);
    q.paramByName(QStringLiteral("codigo_produto")).setValue(produto.codigo_produto);
    q.open();
}

// Builds and opens a fresh query on every call, so each tare costs one database round trip.
TaraCaixa CalculaTara(const ProdutoPesagem& produto, const QVariant& pecas, const TarasEmpresa& empresa,
                      double vTaraTotalRecipiente)
{
    vorna::db::Query q(kDataBase);
    q.setSql(sqlTara());
    AbreTara(q, produto, pecas);
    return CalculaTara(q, produto, empresa, vTaraTotalRecipiente);
}

// On an empty dataset p_tara starts at 0, and only the trolley, hook and recipient are added.
// Example with plastic packaging: PESO_EMBALAGEM 0.5, plastic 0.02, TARA_EMBALAGEM_PRG 0 and
// TARA_TOTAL 1.2 give 1.2 − 0.48 = 0.72. A CCO product with hook, product trolley 0 (company 0.3),
// hook 0.1 and recipient 2.0 then gives 3.12.
TaraCaixa CalculaTara(const vorna::db::Dataset& q, const ProdutoPesagem& produto, const TarasEmpresa& empresa,
                      double vTaraTotalRecipiente)
{
    TaraCaixa t;
    double diferencaPlastico = 0;
    if (!q.isEmpty()) {
        const auto campo = [&q](const char* nome) -> const vorna::db::Field& {
            return q.fieldByName(QString::fromLatin1(nome));
        };
        t.vUtilizaEmbalagemPlastica = campo("UTILIZA_EMBALAGEM_PLASTICA").asInteger();
        t.peso_embalagem_externa = campo("PESO_EMBALAGEM").asFloat();
        t.tara_embalagem = campo("TARA_EMBALAGEM").asFloat();
        // Only exactly 1 counts as plastic. The outer minus plastic difference is taken off the
        // tare, so the box counts the plastic weight instead of the outer one.
        if (t.vUtilizaEmbalagemPlastica == 1) {
            t.peso_embalagem_agregado = campo("PESO_EMBALAGEM_PLASTICA").asFloat();
            t.taraAgregada = t.peso_embalagem_externa;
            diferencaPlastico = t.peso_embalagem_externa - t.peso_embalagem_agregado;
        }
        const double prg = campo("TARA_EMBALAGEM_PRG").asFloat();
        // A programmed tare counts only when strictly above 0; 0 or below falls back to
        // TARA_TOTAL.
        t.p_tara = (prg > 0 ? prg : campo("TARA_TOTAL").asFloat()) - diferencaPlastico;
    }
    // Only the exact classification "CCO" gets a trolley, and a hook only when utiliza_gancheira
    // is 1; otherwise both stay 0. A product tare of 0 or less uses the company's value.
    if (produto.tipo_classificacao == u"CCO") {
        t.p_pesoCarretilha = produto.tara_carretilha > 0 ? produto.tara_carretilha : empresa.tara_carretilha;
        if (produto.utiliza_gancheira == 1)
            t.p_pesoGancheira = produto.tara_gancheira > 0 ? produto.tara_gancheira : empresa.tara_gancheira;
    }
    // Added outside the dataset branch, so these parts count even when Q_Tara returned no row.
    t.p_tara += t.p_pesoCarretilha + t.p_pesoGancheira + vTaraTotalRecipiente;
    return t;
}

// Strictly below zero; a tare of exactly 0 is not negative.
bool TaraNegativa(const TaraCaixa& tara)
{
    return tara.p_tara < 0;
}

QStringList sqlRecipientes()
{
    return {QStringLiteral("SELECT CODIGO, DESCRICAO, PESO, ID_RECIPIENTE_INDUSTRIAL"),
            QStringLiteral("  FROM VORNA_PCP.RECIPIENTE_INDUSTRIAL"), QStringLiteral(" ORDER BY CODIGO")};
}

// An unknown product returns the defaults (no recipient, rod tare 0). Only a column value of
// exactly 1 means the recipient is used.
RecipienteProduto RecipienteDoProduto(const QString& codigo_produto)
{
    vorna::db::Query q(kDataBase);
    q.setSql(QStringLiteral("SELECT UTILIZA_RECIPIENTE_INDUSTRIAL, TARA_VARA FROM VORNA_VEN.PRODUTO"
                            " WHERE CODIGO_PRODUTO = :codigo_produto"));
    q.paramByName(QStringLiteral("codigo_produto")).setValue(codigo_produto);
    q.open();
    RecipienteProduto r;
    if (q.isEmpty())
        return r;
    r.utiliza = q.fieldByName(QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")).asInteger() == 1;
    r.tara_vara = q.fieldByName(QStringLiteral("TARA_VARA")).asFloat();
    return r;
}

// "Today" is the database's localtimestamp truncated to the day, and DATA_PRODUCAO must equal it.
// The newest box is the highest ID_LOTE_ENTRADA. With no such box it returns nullopt, and a null
// recipient id is passed through as is.
std::optional<SugestaoRecipiente> SugereRecipiente(const QVariant& id_linha_producao, const QString& codigo_produto)
{
    vorna::db::Query q(kDataBase);
    q.setSql({QStringLiteral("SELECT L.ID_RECIPIENTE_INDUSTRIAL, L.QTDE_VARA"),
              QStringLiteral("  FROM VORNA_PCP.LOTE_ENTRADA L"),
              QStringLiteral("  JOIN VORNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
              QStringLiteral(" WHERE L.DATA_PRODUCAO = date_trunc('day', localtimestamp)"),
              QStringLiteral("   AND L.ID_LINHA_PRODUCAO = CAST(:id_linha_producao AS numeric)"),
              QStringLiteral("   AND P.CODIGO_PRODUTO = :codigo_produto"),
              QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC LIMIT 1")});
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(id_linha_producao);
    q.paramByName(QStringLiteral("codigo_produto")).setValue(codigo_produto);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return SugestaoRecipiente{q.fieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).value(),
                              q.fieldByName(QStringLiteral("QTDE_VARA")).asInteger()};
}

// Example: 3 rods of 0.5 and a 2.0 recipient give {3.5, 1.5}; 0 rods give the recipient's weight
// alone and 0.
TaraRecipiente CalculaTaraRecipiente(int varas, double vtaraVara, double pesoRecipiente)
{
    return {varas * vtaraVara + pesoRecipiente, varas * vtaraVara};
}

double BuscaPesoLiquidoProduto(const QString& codigo_produto)
{
    return vorna::db::valor(kDataBase,
                            QStringLiteral("SELECT PESO_LIQUIDO FROM VORNA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo"),
                            {{QStringLiteral("codigo"), codigo_produto}})
        .toDouble();
}

// All four must hold: details loaded, standard weight allowed (1), type "A", and a leftover lot
// (1).
bool PesoPadraoAutomatico(const SituacaoPesoPadrao& s)
{
    return s.detalhesCarregados && s.permite_peso_padrao == 1 && s.tipo_peso_padrao == u"A" && s.loteSobra == 1;
}

// Three outcomes. An allowed type-"A" product is fixed on the standard weight. An allowed type "V"
// turns on the variable weight. Anything else, including an automatic product (permitido excludes
// it) or a user without permission, gets the default. A scale that weighs on request always
// disables automatic weighing.
ControlesPesoPadrao ConfiguraPesoPadrao(const SituacaoPesoPadrao& s)
{
    ControlesPesoPadrao c;
    const bool permitido = s.usuarioPermite && s.detalhesCarregados && !PesoPadraoAutomatico(s);
    if (permitido && s.permite_peso_padrao == 1 && s.tipo_peso_padrao == u"A") {
        c.pesoPadraoMarcado = true;
        c.pesoPadraoVisivel = true;
        // With a portioned label automaticaMarcada stays empty, so the automatic box keeps its
        // checked state.
        if (s.etiquetaPorcionada) {
            c.pesoPadraoHabilitado = false;
            c.automaticaHabilitada = !s.balancaPorPedido;
        } else {
            c.pesoPadraoHabilitado = true;
            c.automaticaHabilitada = false;
            c.automaticaMarcada = false;
        }
        return c;
    }
    // Unlike the "A" branch, permite_peso_padrao is not tested here.
    if (permitido && s.tipo_peso_padrao == u"V") {
        c.pesoPadraoVisivel = false;
        c.automaticaHabilitada = !s.balancaPorPedido;
        c.automaticaMarcada = s.balancaPorPedido ? false : s.impressaoAutomaticaOrigem;
        c.variavelMarcado = true;
        c.variavelVisivel = true;
        c.variavelHabilitado = false;
        return c;
    }
    c.pesoPadraoVisivel = true;
    c.automaticaHabilitada = !s.balancaPorPedido;
    // With no product or item change, or the product edit disabled, automaticaMarcada stays empty
    // and the box is left as the user set it.
    if (s.balancaPorPedido)
        c.automaticaMarcada = false;
    else if (s.produtoOuItemMudou && s.produtoHabilitado)
        c.automaticaMarcada = s.impressaoAutomaticaOrigem;
    return c;
}

} // namespace vorna::station
