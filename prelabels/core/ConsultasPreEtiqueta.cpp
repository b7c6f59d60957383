/*
 * SQL texts, each returned as a list of lines, for the pre-label screens. They cover the lines a
 * user may pick, a per-product balance of pre-labels, a day's programme with suggested label
 * counts, and the read, insert, update and delete of a product's per-day piece plans. They also
 * cover copying and zeroing those plans, reading a layout's active flag, inserting one pre-label,
 * and the empty quantity list. Every value comes in through named parameters that callers bind,
 * and none of these texts is built from user input.
 */
#include "prelabels/core/ConsultasPreEtiqueta.h"

namespace vorna::prelabels::ConsultasPreEtiqueta {

QStringList linhas()
{
    // The joins act as filters: a line appears only if its company exists and the trimmed current
    // user is linked to it. A user linked more than once to a line would see it once per link. The
    // coalesce calls turn null flags into 0 so callers can compare them as numbers.
    return {
        QStringLiteral("SELECT L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, L.CODIGO_ALMOXARIFADO_PRODUCAO,"),
        QStringLiteral("       L.FORNECEDOR_ESTEIRA_AUTOMAT, L.UTILIZA_ESTEIRA_AUTOMATIZADA,"),
        QStringLiteral("       L.ID_LAYOUT_PRE_ETQ_PRODUTO, L.ID_LAYOUT_PRE_ETQ_QUANTIDADE, L.INFORMAR_QTDE_PECAS,"),
        QStringLiteral("       coalesce(L.UTILIZA_PRE_ETQ_QUANTIDADE, 0) UTILIZA_PRE_ETQ_QUANTIDADE,"),
        QStringLiteral("       coalesce(L.PRE_ETIQUETA_QTD_PRODUTOS, 0) PRE_ETIQUETA_QTD_PRODUTOS,"),
        QStringLiteral("       coalesce(L.PRE_ETIQUETA_IDALFANUMERICO, 0) PRE_ETIQUETA_IDALFANUMERICO"),
        QStringLiteral("  FROM VORNA_PCP.LINHA_PRODUCAO L"),
        QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = L.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN VORNA_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE L.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS)"),
        QStringLiteral("   AND L.ATIVA = 1"),
        QStringLiteral("   AND L.UTILIZA_ESTEIRA_AUTOMATIZADA = 1"),
        QStringLiteral("   AND U.USUARIO = trim(vorna.usuario())"),
        QStringLiteral(" ORDER BY L.DESCRICAO"),
    };
}

QStringList saldo()
{
    // Left-overs: earlier days, no box from them. Today: every pre-label,
    // consumed when a box was made from it. The consumed pre-labels are read
    // once as a set (each counts once however many rows name it), and the
    // line's pre-labels are counted per product before anything is joined.
    return {
        QStringLiteral("SELECT F.ID_FAMILIA, coalesce(F.DESCRICAO, F.CODIGO_FAMILIA) DESC_FAMILIA,"),
        QStringLiteral("       PR.CODIGO_PRODUTO, PR.DESCRICAO DESC_PRODUTO,"),
        QStringLiteral("       X.SOBRAS, X.GERADAS_HOJE, X.SOBRAS + X.GERADAS_HOJE TOTAL, X.CONSUMIDAS,"),
        QStringLiteral("       X.SOBRAS + X.GERADAS_HOJE - X.CONSUMIDAS SALDO"),
        QStringLiteral("  FROM (SELECT E.SEQUENCIAL_PRODUTO, E.ID_FAMILIA_RENDIMENTO,"),
        QStringLiteral("               count(*) FILTER (WHERE E.DATA_CRIACAO < CAST(current_date AS timestamp)"),
        QStringLiteral("                                  AND C.ID_PRE_ETIQUETA IS NULL) SOBRAS,"),
        QStringLiteral(
            "               count(*) FILTER (WHERE E.DATA_CRIACAO >= CAST(current_date AS timestamp)) GERADAS_HOJE,"),
        QStringLiteral("               count(*) FILTER (WHERE E.DATA_CRIACAO >= CAST(current_date AS timestamp)"),
        QStringLiteral("                                  AND C.ID_PRE_ETIQUETA IS NOT NULL) CONSUMIDAS"),
        QStringLiteral("          FROM VORNA_PCP.PRE_ETIQUETA E"),
        QStringLiteral("          LEFT JOIN (SELECT DISTINCT P.ID_PRE_ETIQUETA FROM VORNA_PCP.PRODUCAO_AUTOMATICA P"),
        QStringLiteral(
            "                      WHERE P.ID_LOTE_ENTRADA IS NOT NULL) C ON C.ID_PRE_ETIQUETA = E.ID_PRE_ETIQUETA"),
        QStringLiteral("         WHERE E.ID_LINHA_PRODUCAO = :id_linha_producao"),
        QStringLiteral("         GROUP BY E.SEQUENCIAL_PRODUTO, E.ID_FAMILIA_RENDIMENTO) X"),
        QStringLiteral("  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN VORNA_PCP.FAMILIA F ON F.ID_FAMILIA = X.ID_FAMILIA_RENDIMENTO"),
        QStringLiteral(" WHERE X.SOBRAS + X.GERADAS_HOJE > 0"),
        QStringLiteral(" ORDER BY F.CODIGO_FAMILIA, PR.CODIGO_PRODUTO"),
    };
}

QStringList programa()
{
    // The margin arrives once, as a number; a kilogram product without an
    // average weight suggests nothing rather than failing the whole list.
    return {
        QStringLiteral("SELECT 0 SEL, P.CODIGO_PRODUTO, P.DESC_PRODUTO, P.QUANTIDADE_PRODUZIR, P.UNIDADE,"),
        QStringLiteral("       P.PESO_MEDIO, P.EXISTENTES, P.SUGERIDO,"),
        QStringLiteral("       CASE WHEN P.PRE_ETIQUETA_QTD_PRODUTOS = 0 THEN P.SUGERIDO ELSE 0 END GERAR,"),
        QStringLiteral("       P.IMPRESSAS, P.DESC_FAMILIA, P.ID_FAMILIA, P.CODIGO_FAMILIA, P.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       P.PRE_ETIQUETA_QTD_PRODUTOS"),
        QStringLiteral("  FROM (SELECT G.*,"),
        QStringLiteral("               CAST(CASE WHEN G.UNIDADE = 'KG' THEN"),
        QStringLiteral("                         CASE WHEN coalesce(G.PESO_MEDIO, 0) = 0 THEN 0"),
        QStringLiteral("                              ELSE round(G.QUANTIDADE_PRODUZIR / G.PESO_MEDIO"),
        QStringLiteral(
            "                                         + (G.QUANTIDADE_PRODUZIR / G.PESO_MEDIO) * (G.MARGEM / 100), 0)"),
        QStringLiteral("                         END"),
        QStringLiteral(
            "                    ELSE round(G.QUANTIDADE_PRODUZIR + G.QUANTIDADE_PRODUZIR * (G.MARGEM / 100), 0)"),
        QStringLiteral("                    END - G.IMPRESSAS AS bigint) SUGERIDO"),
        QStringLiteral("          FROM (SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESC_PRODUTO,"),
        QStringLiteral("                       F.ID_FAMILIA, F.CODIGO_FAMILIA,"),
        QStringLiteral("                       coalesce(F.DESCRICAO, F.CODIGO_FAMILIA) DESC_FAMILIA,"),
        QStringLiteral("                       CAST(sum(I.QUANTIDADE_PRODUZIR) AS numeric) QUANTIDADE_PRODUZIR,"),
        QStringLiteral("                       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'CX' END UNIDADE,"),
        QStringLiteral("                       CAST(PR.PESO_LIQUIDO AS numeric) PESO_MEDIO,"),
        QStringLiteral("                       (SELECT count(*) FROM VORNA_PCP.PRE_ETIQUETA E"),
        QStringLiteral("                         WHERE E.ID_FAMILIA_RENDIMENTO = F.ID_FAMILIA"),
        QStringLiteral("                           AND E.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO"),
        QStringLiteral("                           AND E.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                           AND E.DATA_CRIACAO >= CAST(current_date AS timestamp)) EXISTENTES,"),
        QStringLiteral("                       CAST(0 AS bigint) IMPRESSAS,"),
        QStringLiteral("                       coalesce(L.PRE_ETIQUETA_QTD_PRODUTOS, 0) PRE_ETIQUETA_QTD_PRODUTOS,"),
        QStringLiteral("                       CAST(:margem AS numeric) MARGEM"),
        QStringLiteral("                  FROM VORNA_PCP.TABELA_PCP T"),
        QStringLiteral("                  JOIN VORNA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP"),
        QStringLiteral("                  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                  JOIN VORNA_PCP.FAMILIA F ON F.ID_FAMILIA = T.ID_FAMILIA"),
        QStringLiteral(
            "                  JOIN VORNA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("                 WHERE T.ID_LINHA_PRODUCAO = :id_linha_producao"),
        QStringLiteral(
            "                   AND T.DATA_PROGRAMACAO = date_trunc('day', CAST(:data_programacao AS timestamp))"),
        QStringLiteral(
            "                 GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, F.ID_FAMILIA,"),
        QStringLiteral("                          F.CODIGO_FAMILIA, F.DESCRICAO, L.ID_LINHA_PRODUCAO,"),
        QStringLiteral("                          L.PRE_ETIQUETA_QTD_PRODUTOS, PR.PESO_LIQUIDO,"),
        QStringLiteral("                          CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'CX' END) G) P"),
        QStringLiteral(" ORDER BY P.CODIGO_FAMILIA, P.CODIGO_PRODUTO"),
    };
}

QStringList pecasProduto()
{
    // Matches plans on the same calendar day as the programme date, whatever their time of day, in
    // id order.
    return {
        QStringLiteral("select id_produto_pecas,"),
        QStringLiteral("       sequencial_produto, quantidade_pecas, quantidade_etiquetas, data_programacao"),
        QStringLiteral("  from vorna_pcp.produto_pecas"),
        QStringLiteral(" where sequencial_produto = :sequencial_produto"),
        QStringLiteral(
            "   and date_trunc('day', data_programacao) = date_trunc('day', CAST(:data_programacao AS timestamp))"),
        QStringLiteral(" order by id_produto_pecas"),
    };
}

QStringList pecasInsere()
{
    // The caller supplies the new id; nothing here draws it from a sequence.
    return {
        QStringLiteral("insert into vorna_pcp.produto_pecas (id_produto_pecas, sequencial_produto, quantidade_pecas,"),
        QStringLiteral("                                     quantidade_etiquetas, data_programacao)"),
        QStringLiteral("values (:id_produto_pecas, :sequencial_produto, :quantidade_pecas, :quantidade_etiquetas,"),
        QStringLiteral("        :data_programacao)"),
    };
}

QStringList pecasAltera()
{
    // Rows are found by the old id, so an update may also change the id itself.
    return {
        QStringLiteral("update vorna_pcp.produto_pecas"),
        QStringLiteral("   set id_produto_pecas = :id_produto_pecas, sequencial_produto = :sequencial_produto,"),
        QStringLiteral("       quantidade_pecas = :quantidade_pecas, quantidade_etiquetas = :quantidade_etiquetas,"),
        QStringLiteral("       data_programacao = :data_programacao"),
        QStringLiteral(" where id_produto_pecas = :old_id_produto_pecas"),
    };
}

QStringList pecasExclui()
{
    return {QStringLiteral("delete from vorna_pcp.produto_pecas where id_produto_pecas = :old_id_produto_pecas")};
}

QStringList copiaPlanoPecas()
{
    // Runs the server function with the product and the programme date cast to a timestamp; its
    // result is the query's single value.
    return {QStringLiteral(
        "SELECT vorna_pcp.copia_plano_pecas(:sequencial_produto, CAST(:data_programacao AS timestamp))")};
}

QStringList zeraPecasOutrasDatas()
{
    // Zeroes the label counts of this product's plans on every other day and leaves the programme
    // day's plans as they are. The "<> 0" test skips rows that are already zero, so they are not
    // rewritten.
    return {
        QStringLiteral(" update vorna_pcp.produto_pecas set quantidade_etiquetas = 0 "),
        QStringLiteral("  where sequencial_produto = :sequencial_produto"),
        QStringLiteral(
            "    and date_trunc('day', data_programacao)  <> date_trunc('day', CAST(:data_programacao AS timestamp))"),
        QStringLiteral("    and quantidade_etiquetas <> 0"),
    };
}

QStringList layout()
{
    // Reads the layout's active flag, which enviarImpressao checks before queueing a label.
    return {
        QStringLiteral("select l.id_layout_exp, l.id_idioma,"),
        QStringLiteral("       l.ativo from vorna_ven.layout_exp l"),
        QStringLiteral(" where l.id_layout_exp  = :id_layout_exp"),
    };
}

QStringList inserePreEtiqueta()
{
    // The id, its key and the row in one round trip: a run of thousands of
    // pre-labels waits on the server once per label, not three times.
    return {
        QStringLiteral("with n as (select nextval('vorna_pcp.sq_pre_etiqueta') seq)"),
        QStringLiteral("insert into vorna_pcp.pre_etiqueta "),
        QStringLiteral("  (id_pre_etiqueta, usuario_criacao, data_criacao, sequencial_produto, id_familia_rendimento,"),
        QStringLiteral("   id_linha_producao, pecas, quantidade_pecas, id_alfa)"),
        QStringLiteral("select n.seq, vorna.usuario(), localtimestamp, :sequencial_produto, :id_familia_rendimento,"),
        QStringLiteral("       :id_linha_producao, :pecas, :quantidade_pecas,"),
        QStringLiteral("       case when :alfanumerico = 1 then vorna_pcp.sequence_alphanumerico(n.seq, 7) end"),
        QStringLiteral("  from n"),
        QStringLiteral("returning id_pre_etiqueta, id_alfa"),
    };
}

QStringList listaQuantidade()
{
    // The "where false" filter returns no rows, only the column shape. GERAR is cast to an integer
    // and the status is taken from a text column, so the form gets integer counts and a text
    // SITUACAO to fill.
    return {
        QStringLiteral("select numero, chave, CAST(0 AS bigint) gerar, caracter situacao"),
        QStringLiteral("  from vorna.clausula_in"),
        QStringLiteral(" where false"),
    };
}

} // namespace vorna::prelabels::ConsultasPreEtiqueta
