/*
 * Runs the product entry's database look-ups and plain checks, every statement against the
 * database named by kDataBase. Most checks return a Verificacao that is empty when the entry
 * passes, or holds a Recusa of translated text. Look-ups that also yield a value pair it with such
 * a refusal, as EanProduto and DescricaoLote do. Reads that need several flags fetch them as one
 * comma-joined string through vorna::db::valor and split it. When the string lacks the expected
 * number of parts, they fall back to all-off defaults. The size, range and date helpers query
 * nothing and depend only on their arguments.
 */
#include "station/core/EntradaProduto.h"

#include "platform/db/OneShot.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>
#include <QDate>

namespace vorna::station {

namespace {

QString tr(const char* texto)
{
    // The context lupdate gives a tr() inside the namespace.
    return QCoreApplication::translate("vorna::station", texto);
}

// Built once during static initialization from the shell's Latin-1 database name; every statement
// in this file uses it.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

} // namespace

// True only for the exact pair 0 and "B"; any other setting, lowercase "b" included, gives false.
bool ProdutoSomenteLeitor(int localizaOpCodBarra, const QString& identificaProdutoProduzir)
{
    return localizaOpCodBarra == 0 && identificaProdutoProduzir == QLatin1String("B");
}

QString LocalizaProdutoEAN(int codigoEmpresa, const QString& codigo)
{
    // Only EANs stored with PADRAO '13' for that company match. When one code belongs to several
    // products, the lowest SEQUENCIAL_PRODUTO wins. No row yields an empty string.
    return vorna::db::valor(kDataBase,
                            QStringLiteral("SELECT PR.CODIGO_PRODUTO FROM VORNA_VEN.PRODUTO PR"
                                           "  JOIN VORNA_VEN.PRODUTO_EAN PRE ON PRE.SEQUENCIAL_PRODUTO = "
                                           "PR.SEQUENCIAL_PRODUTO"
                                           " WHERE PRE.CODIGO_EMPRESA = :codigo_empresa AND PRE.PADRAO = '13'"
                                           "   AND PRE.CODIGO_EAN = :codigo_ean"
                                           " ORDER BY PR.SEQUENCIAL_PRODUTO LIMIT 1"),
                            {{QStringLiteral("codigo_empresa"), codigoEmpresa}, {QStringLiteral("codigo_ean"), codigo}})
        .toString();
}

QString MensagemProdutoEanNaoLocalizado()
{
    return tr("Produto não localizado. Verifique o código GTIN-13 informado.");
}

Recusa RecusaSemOrdem()
{
    return {tr("Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!"),
            18, true};
}

Recusa RecusaPorcionadoInvalido()
{
    return {tr("Código de Barras de Porcionados inválido!"), 18, true};
}

EanProduto VerificaEanProduto(const QString& codigoProduto)
{
    // The join with PRODUTO_EAN means a product without any EAN row returns no value, which is how
    // a missing GTIN shows. A product that has an EAN but a null UTILIZA_PRE_PESAGEM gives 0, not
    // a refusal.
    const QVariant prePesagem =
        vorna::db::valor(kDataBase,
                         QStringLiteral("SELECT coalesce(P.UTILIZA_PRE_PESAGEM, 0) FROM VORNA_VEN.PRODUTO P"
                                        "  JOIN VORNA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                                        " WHERE P.CODIGO_PRODUTO = :codigo_produto LIMIT 1"),
                         {{QStringLiteral("codigo_produto"), codigoProduto}});
    // Either an invalid or a null value counts as no EAN and refuses, with pre-weighing reported
    // false.
    if (!prePesagem.isValid() || prePesagem.isNull())
        return {false, Recusa{tr("É necessário configurar o código EAN no Cadastro de Produto!"), 18, true}};
    // Only 1 means pre-weighing; any other stored number, 0 included, means none.
    return {prePesagem.toInt() == 1, std::nullopt};
}

// Refuses only when the product has a material, the material has history rows, and the newest of
// them has TIPO 'B'. Rows with a null DATA sort last, so they decide only when no dated row
// exists. An unknown product or a material without history passes.
Verificacao VerificaProdutoBloqueado(const QString& codigoProduto)
{
    // Only the material's newest history row counts: a later release lifts a block.
    const bool bloqueado =
        vorna::db::existe(kDataBase,
                          QStringLiteral("SELECT 1 FROM VORNA_VEN.PRODUTO P"
                                         "  JOIN LATERAL (SELECT H.TIPO FROM VORNA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"
                                         "                 WHERE H.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
                                         "                 ORDER BY H.DATA DESC NULLS LAST LIMIT 1) U ON U.TIPO = 'B'"
                                         " WHERE P.CODIGO_PRODUTO = :codigo_produto"),
                          {{QStringLiteral("codigo_produto"), codigoProduto}});
    if (bloqueado)
        return Recusa{tr("O Produto informado está bloqueado. Verifique!"), 18, true};
    return std::nullopt;
}

// The caller binds :ordem_producao, :id_item_tabela_pcp, :codigo_produto and :origem, and :origem
// is used both in LIMITE_PESO and in the filter. Because the lateral join is ON true, the product
// row survives when no order item matches, with every OP column null. The order values then fall
// back: unit to 'U', validity days to the product's, language to the layout's, and the origin
// filter to the line's origin. QUANTIDADE_PRODUZIR adds the item's tolerance, so 100 with
// TOLERANCIA 5 gives 105.
QStringList sqlDetalhesProduto()
{
    // LIMITE_PESO for a PESO_BRUTO of 10 is 1 on origin 'T' and the item's LIMITE_MINIMO_PESO when
    // that is above 0. Otherwise it is 10 - 10*p/100 for an item with percentage p, or 3 without
    // an item; a zero gross weight gives 0. DATA_VALIDADE adds the validity days to the label date
    // when CALCULA_VALIDADE_SOBRE is 'E' or null, and to the slaughter date otherwise. Without an
    // order item both dates are null. EXIGE_ETIQUETA_INTERNA can be 1 only for OPERACAO 'P'.
    return {
        QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_BARRA, P.ID_EMBALAGEM,"),
        QStringLiteral("       P.PERMITE_PESO_PADRAO, P.TIPO_PESO_PADRAO, P.QUANTIDADE_EMBALAGEM,"),
        QStringLiteral("       coalesce(P.EMBALAGEM_INDIVIDUAL, 0) EMBALAGEM_INDIVIDUAL,"),
        QStringLiteral(
            "       coalesce(P.EMBALAGEM_COLETIVA, 0) EMBALAGEM_COLETIVA, P.ESPECIE_VOLUME, P.PESO_LIQUIDO,"),
        QStringLiteral("       coalesce(P.PESO_BRUTO, 0) PESO_BRUTO, P.TIPO_CLASSIFICACAO, P.UTILIZA_GANCHEIRA,"),
        QStringLiteral("       P.TARA_GANCHEIRA, P.TARA_CARRETILHA, P.VALIDA_PRODUCAO_PESO_PADRAO,"),
        QStringLiteral("       P.VARIACAO_PESO_PADRAO_MINIMO, P.VARIACAO_PESO_PADRAO_MAXIMO, M.ID_LAYOUT_EXP,"),
        QStringLiteral(
            "       L.ORIGEM, OP.ID_TABELA_PCP, OP.ID_ITEM_TABELA_PCP, OP.ID_ORDEM_VENDA, OP.DATA_PRODUCAO,"),
        QStringLiteral("       OP.OPERACAO, coalesce(OP.QTD_MINIMA_PECAS, 0) QTD_MINIMA_PECAS,"),
        QStringLiteral("       coalesce(OP.QTD_MAXIMA_PECAS, 0) QTD_MAXIMA_PECAS, OP.QUANTIDADE_PRODUZIR,"),
        QStringLiteral("       coalesce(OP.DIAS_VALIDADE, P.DIAS_VALIDADE) DIAS_VALIDADE,"),
        QStringLiteral("       coalesce(OP.TIPO_UNIDADE_MEDIDA, 'U') TIPO_UNIDADE_MEDIDA,"),
        QStringLiteral("       coalesce(OP.LIMITE_MINIMO_PESO, 0) LIMITE_MINIMO_PESO,"),
        QStringLiteral(
            "       coalesce(OP.LIMITE_MAXIMO_PESO, 0) LIMITE_MAXIMO_PESO, OP.NUMERO_LOTE, OP.OPERACAO_LOTE,"),
        QStringLiteral("       OP.ID_PARAMETRO_LOTE, coalesce(OP.TARA_ORDEM_PRODUCAO, 0) TARA_ORDEM_PRODUCAO,"),
        QStringLiteral("       coalesce(OP.ID_IDIOMA, LE.ID_IDIOMA) ID_IDIOMA,"),
        QStringLiteral("       CASE WHEN coalesce(P.CALCULA_VALIDADE_SOBRE, 'E') = 'E'"),
        QStringLiteral("            THEN OP.DATA_ETIQUETA + make_interval(days => coalesce(OP.DIAS_VALIDADE,"
                       " P.DIAS_VALIDADE, 0))"),
        QStringLiteral(
            "            ELSE OP.DATA_ABATE + make_interval(days => coalesce(OP.DIAS_VALIDADE, P.DIAS_VALIDADE, 0))"),
        QStringLiteral("       END DATA_VALIDADE,"),
        QStringLiteral("       OP.DATA_ETIQUETA, coalesce(OP.IMPRIME_VALIDADE, 1) IMPRIME_VALIDADE,"),
        QStringLiteral("       OP.TARA_EMBALAGEM_ORDEM, OP.DATA_ABATE, OP.DIAS_CONGELAMENTO, OP.SEXO,"),
        QStringLiteral("       CASE WHEN coalesce(P.PESO_BRUTO, 0) = 0 THEN 0"),
        QStringLiteral("            WHEN :origem = 'T' THEN P.PESO_BRUTO - P.PESO_BRUTO * 0.9"),
        QStringLiteral("            WHEN OP.ID_ITEM_TABELA_PCP IS NOT NULL AND coalesce(OP.LIMITE_MINIMO_PESO, 0) > 0"),
        QStringLiteral("            THEN OP.LIMITE_MINIMO_PESO"),
        QStringLiteral("            WHEN OP.ID_ITEM_TABELA_PCP IS NOT NULL"),
        QStringLiteral(
            "            THEN P.PESO_BRUTO - P.PESO_BRUTO * coalesce(OP.PERCENTUAL_VARIACAO_EMBALAGEM, 0) / 100"),
        QStringLiteral("            ELSE P.PESO_BRUTO - P.PESO_BRUTO * 0.7"),
        QStringLiteral("       END LIMITE_PESO,"),
        QStringLiteral("       LE.ATIVO, coalesce(OP.LOTE_ABATE_ETIQUETA, 0) LOTE_ABATE_ETIQUETA,"),
        QStringLiteral("       CASE WHEN OP.OPERACAO = 'P'"),
        QStringLiteral(
            "             AND (coalesce(P.EXIGE_ETIQUETA_INTERNA, 0) = 1 OR coalesce(OP.EXIGE_DESTINO, 0) = 1)"),
        QStringLiteral("            THEN 1 ELSE 0 END EXIGE_ETIQUETA_INTERNA"),
        QStringLiteral("  FROM VORNA_VEN.PRODUTO P"),
        QStringLiteral("  LEFT JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral("  LEFT JOIN VORNA_VEN.LINHA L ON L.CODIGO_LINHA = P.CODIGO_LINHA"),
        QStringLiteral("  LEFT JOIN VORNA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("       SELECT T.ID_TABELA_PCP, I.ID_ITEM_TABELA_PCP, T.ORIGEM, T.OPERACAO,"),
        QStringLiteral("              coalesce(T.ID_ORDEM_VENDA, I.ID_ORDEM_VENDA) ID_ORDEM_VENDA, I.DATA_PRODUCAO,"),
        QStringLiteral("              I.QTD_MINIMA_PECAS, I.QTD_MAXIMA_PECAS,"),
        QStringLiteral("              I.QUANTIDADE_PRODUZIR + I.QUANTIDADE_PRODUZIR * coalesce(I.TOLERANCIA, 0) / 100"
                       " QUANTIDADE_PRODUZIR,"),
        QStringLiteral(
            "              I.DIAS_VALIDADE, I.TIPO_UNIDADE_MEDIDA, I.LIMITE_MINIMO_PESO, I.LIMITE_MAXIMO_PESO,"),
        QStringLiteral("              PL.NUMERO_LOTE, PL.OPERACAO OPERACAO_LOTE, PL.ID_PARAMETRO_LOTE,"),
        QStringLiteral("              I.TARA_ORDEM_PRODUCAO, I.ID_IDIOMA, I.DATA_ETIQUETA, I.IMPRIME_VALIDADE,"),
        QStringLiteral("              I.TARA_EMBALAGEM_ORDEM, I.DATA_ABATE, I.DIAS_CONGELAMENTO, I.SEXO,"),
        QStringLiteral("              I.PERCENTUAL_VARIACAO_EMBALAGEM, T.LOTE_ABATE_ETIQUETA,"),
        QStringLiteral("              DA.EXIGE_ETIQUETA_INTERNA EXIGE_DESTINO"),
        QStringLiteral("         FROM VORNA_PCP.ITEM_TABELA_PCP I"),
        QStringLiteral("         JOIN VORNA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP"),
        QStringLiteral("         LEFT JOIN VORNA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = I.ID_PARAMETRO_LOTE"),
        QStringLiteral("         LEFT JOIN VORNA_VEN.ORDEM_VENDA OV"),
        QStringLiteral("                ON OV.ID_ORDEM_VENDA = coalesce(T.ID_ORDEM_VENDA, I.ID_ORDEM_VENDA)"),
        QStringLiteral("         LEFT JOIN VORNA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE"),
        QStringLiteral("        WHERE T.ID_TABELA_PCP = :ordem_producao"),
        QStringLiteral("          AND I.ID_ITEM_TABELA_PCP = :id_item_tabela_pcp"),
        QStringLiteral("          AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) OP ON true"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND coalesce(OP.ORIGEM, L.ORIGEM) = :origem"),
        QStringLiteral(" ORDER BY P.SEQUENCIAL_PRODUTO")};
}

// The text is cast to numeric before comparing, so "0042" finds lot 42. When several lots of the
// company share a number, the lowest ID_PARAMETRO_LOTE wins.
DescricaoLote BuscaDescricaoLote(int codigoEmpresa, const QVariant& numeroLote)
{
    const QVariant descricao = vorna::db::valor(
        kDataBase,
        QStringLiteral("SELECT DESCRICAO FROM VORNA_PCP.PARAMETRO_LOTE"
                       " WHERE CODIGO_EMPRESA = :codigo_empresa AND NUMERO_LOTE = CAST(:numero_lote AS numeric)"
                       " ORDER BY ID_PARAMETRO_LOTE LIMIT 1"),
        {{QStringLiteral("codigo_empresa"), codigoEmpresa}, {QStringLiteral("numero_lote"), numeroLote.toString()}});
    // No row, a null description or a space-only one all refuse, naming the lot as given; the
    // returned description is then empty.
    if (descricao.isNull() || descricao.toString().trimmed().isEmpty())
        return {QString(), Recusa{tr("Parametro Lote Inválido!") + QLatin1Char('\n') +
                                      tr("Verifique se a Descrição esta informada no Lote: ") + numeroLote.toString(),
                                  18, true}};
    return {descricao.toString(), std::nullopt};
}

LimitesPeso LimitesDoItem(bool tendal, double limiteMinimo, double limiteMaximo, double pesoBruto)
{
    // Carcass lines ignore the item's limits: a gross weight of 20 gives 18 to 38.
    if (tendal)
        return {0.9 * pesoBruto, 1.9 * pesoBruto};
    // Each bound falls back on its own. Item limits 0 and 25 with a gross weight of 20 give 14 to
    // 25, and a gross weight of 0 with no item limits gives 0 to 0.
    return {limiteMinimo > 0 ? limiteMinimo : 0.7 * pesoBruto, limiteMaximo > 0 ? limiteMaximo : 1.7 * pesoBruto};
}

Verificacao VerificaPecas(int pecas, int minimo, int maximo, bool validaQtdePeca)
{
    // Zero pieces always pass, and any count passes when the lot parameter does not check pieces.
    // Both ends are inclusive: with a range of 5 to 10, 4 and 11 refuse only when validaQtdePeca
    // is set. With minimo above maximo, every non-zero count refuses while checking.
    if (pecas == 0 || (pecas >= minimo && pecas <= maximo) || !validaQtdePeca)
        return std::nullopt;
    return Recusa{tr("A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - "
                     "Detalhes Programação de Produção - Aba - Produtos a Produzir (") +
                      QString::number(minimo) + tr(" a ") + QString::number(maximo) + tr(") !"),
                  18, true};
}

Verificacao VerificaDataImpressaoFutura(const QDate& dataImpressa, const QDate& hoje)
{
    // Today itself passes; only a strictly later day refuses.
    if (dataImpressa <= hoje)
        return std::nullopt;
    return Recusa{tr(" Data Não Pode Ser Maior Que A Atual !"), 18, true};
}

ParametroLote LeParametroLote(const QVariant& idParametroLote)
{
    ParametroLote p;
    // Without a lot parameter, all three checks stay off and no query runs.
    if (idParametroLote.isNull() || idParametroLote.toString().trimmed().isEmpty())
        return p;
    // The three flags come back as one string such as "1,0,1", with nulls coalesced to 0. An id
    // that is not a number converts to 0 for the lookup.
    const QVariant flags = vorna::db::valor(
        kDataBase,
        QStringLiteral("SELECT coalesce(VALIDA_QTDE_PECA, 0) || ',' || coalesce(VALIDA_PESO, 0) || ',' ||"
                       "       coalesce(SOBRA_PRODUCAO, 0)"
                       "  FROM VORNA_PCP.PARAMETRO_LOTE WHERE ID_PARAMETRO_LOTE = :id_parametro_lote"),
        {{QStringLiteral("id_parametro_lote"), idParametroLote.toString().trimmed().toLongLong()}});
    const QStringList v = flags.toString().split(QLatin1Char(','));
    // Any other shape, such as the single empty part that a null value splits into, keeps every
    // flag off. Only the exact text "1" turns a flag on.
    if (v.size() == 3) {
        p.validaQtdePeca = v[0] == QLatin1String("1");
        p.validaPeso = v[1] == QLatin1String("1");
        p.sobraProducao = v[2] == QLatin1String("1");
    }
    return p;
}

ControlePecas LeControlePecas(const QString& operacaoOrdem, const QVariant& idOrdemVenda, bool desativarControleLinha)
{
    // Only deboning orders ('P') read a destination; any other operation leaves both flags off.
    if (operacaoOrdem != QLatin1String("P"))
        return {};
    // An id that is null or only spaces counts as no sales order.
    const bool daOrdem = !idOrdemVenda.isNull() && !idOrdemVenda.toString().trimmed().isEmpty();
    // With a sales order, the destination is taken from that order. Without one, it is the
    // lowest-id domestic-market destination of type 'D'. That branch still names :id_ordem_venda
    // in a CAST … IS NULL term, so the same binding works for both texts, and it is always bound
    // null there.
    const QString sql =
        daOrdem ? QStringLiteral("SELECT coalesce(D.UTILIZA_CONTROLE_PECA, 0) || ',' ||"
                                 "       coalesce(D.DATA_PRODUCAO_DATA_ABATE, 0)"
                                 "  FROM VORNA_VEN.ORDEM_VENDA O"
                                 "  JOIN VORNA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = O.ID_DESTINO_ABATE"
                                 " WHERE O.ID_ORDEM_VENDA = :id_ordem_venda")
                : QStringLiteral("SELECT coalesce(D.UTILIZA_CONTROLE_PECA, 0) || ',' ||"
                                 "       coalesce(D.DATA_PRODUCAO_DATA_ABATE, 0)"
                                 "  FROM VORNA_PEC.DESTINO_ABATE D"
                                 " WHERE D.MERCADO_INTERNO = 1 AND D.TIPO_DESTINO = 'D'"
                                 "   AND CAST(:id_ordem_venda AS bigint) IS NULL"
                                 " ORDER BY D.ID_DESTINO_ABATE LIMIT 1");
    // A missing row or destination yields a single empty part, which turns both flags off below.
    const QStringList v =
        vorna::db::valor(kDataBase, sql,
                         {{QStringLiteral("id_ordem_venda"),
                           daOrdem ? QVariant(idOrdemVenda.toString().trimmed().toLongLong()) : QVariant()}})
            .toString()
            .split(QLatin1Char(','));
    if (v.size() != 2)
        return {};
    // The line switch turns off only piece control; the date flag stays as read, so "1,1" with the
    // switch on gives false and true.
    return {v[0] == QLatin1String("1") && !desativarControleLinha, v[1] == QLatin1String("1")};
}

int TamanhoFonteDescricao(const QString& descricao)
{
    // Length counts UTF-16 code units: up to 30 gives 24, 31 to 40 gives 21, and longer texts give
    // 18, so a 35-character description gets 21.
    if (descricao.size() <= 30)
        return 24;
    return descricao.size() <= 40 ? 21 : 18;
}

} // namespace vorna::station
