/*
 * Builds the SQL text of the station's queries as lists of lines and runs a few single lookups.
 * The order search lists the line's candidate orders, and GravaOrdensCandidatas stores their ids
 * under IN-clause key 9. sqlOrdemProducao then reads the orders through that key, so it must run
 * after GravaOrdensCandidatas. The summary of recent boxes opens with sqlResumo, and
 * AtualizaResumoComNovas later adds only the newer boxes to it, or reads it all again when the
 * counts disagree. sqlSaldoProducao carries three marked ORDER BY blocks whose names
 * blocosOrdemProdutosProcesso lists.
 */
#include "station/core/ConsultasEstacao.h"

#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

namespace vorna::station {

namespace {

// Orders under production control must have been started and be running:
// what the routines situacao_tabela_pcp = 'Iniciada' and situacao_historico
// in ('A', 'S') say together (the order not closed, its newest time history
// row open and running), read here once per order through the history's
// index instead of two routine calls per row, which made the order search
// several times slower on a line with a few hundred open orders.
QStringList controleProducao()
{
    // When the company does not use production control (parameter not 1, or missing), the filter
    // lets every order through. Otherwise the order must not be closed and its newest history row
    // must be open and in situation 'A'. The inner LIMIT 1 takes the newest history row, and NULLS
    // LAST keeps rows with no start time from being taken as the newest.
    return {QStringLiteral("   AND (coalesce((SELECT PC.UTILIZA_CONTROLE_PRODUCAO FROM VORNA_PCP.PARAMETROS PC"),
            QStringLiteral("                   WHERE PC.CODIGO_EMPRESA = LP.CODIGO_EMPRESA), 0) <> 1"),
            QStringLiteral("        OR (T.DATA_ENCERRAMENTO IS NULL"),
            QStringLiteral("            AND EXISTS (SELECT 1 FROM (SELECT H.SITUACAO, H.DATA_FIM"),
            QStringLiteral("                                         FROM VORNA_PCP.HISTORICO_HORAS_TABELA_PCP H"),
            QStringLiteral("                                        WHERE H.ID_TABELA_PCP = T.ID_TABELA_PCP"),
            QStringLiteral("                                        ORDER BY H.DATA_INICIO DESC NULLS LAST"),
            QStringLiteral("                                        LIMIT 1) U"),
            QStringLiteral("                         WHERE U.DATA_FIM IS NULL AND U.SITUACAO = 'A')))")};
}

QStringList filtroProcesso()
{
    // An :id_processo of 0 compares the item's process with itself, so every item matches. Any
    // other value keeps only that process; an item with no process counts as 0 and drops out.
    return {QStringLiteral(
                "   AND coalesce(I.ID_PROCESSO, 0) = CASE WHEN :id_processo = 0 THEN coalesce(I.ID_PROCESSO, 0)"),
            QStringLiteral("                                        ELSE :id_processo END")};
}

// A NULL from the visibility routine counts as visible.
const QString kVisivelNoTurno = QStringLiteral(
    "   AND coalesce(VORNA_PCP.PKG_LINHA_PRODUCAO_VISUALIZAOPTURNO(T.ID_TABELA_PCP, LP.ID_LINHA_PRODUCAO, 'I'), 1) = 1");

} // namespace

QStringList sqlParametros()
{
    // The LEFT JOIN keeps a company with no livestock parameter row, which then reads
    // HABILITADO_UE as 0. An unset reversal time limit reads as 5, and HORA_TRANSACAO is the
    // server's clock.
    return {
        QStringLiteral("SELECT P.PRODUCAO, P.REPROCESSAMENTO, P.RECLASSIFICACAO, P.MIUDOS, P.DESOSSA,"),
        QStringLiteral("       P.HORA_INICIO_DIA, to_char(localtimestamp, 'HH24:MI') HORA_TRANSACAO,"),
        QStringLiteral("       P.ATUALIZA_TARA_EMBALAGEM, P.INFORMAR_LAYOUT_REPROCESSO,"),
        QStringLiteral(
            "       P.IMPRESSAO_AUTOMATICA_PRODUCAO, P.IMPRESSAO_AUTOMATICA_MIUDOS, P.IMPRESSAO_AUTOMATICA_TENDAL,"),
        QStringLiteral("       P.SQL_CARNE_COM_OSSO, P.UTILIZA_ESTOCAGEM_PRODUCAO, P.UTILIZA_ESTOCAGEM_MIUDOS,"),
        QStringLiteral("       P.TIPO_MOV_INDUSTRIALIZADO, P.TARA_CARRETILHA, P.TARA_GANCHEIRA,"),
        QStringLiteral("       P.DESMONTAR_PALLET_LER_ETQ_EXP, coalesce(PEC.HABILITADO_UE, 0) HABILITADO_UE,"),
        QStringLiteral("       P.IMPRIME_LOTE_ABATE_TESTEIRA, P.UTILIZA_CONTROLE_PARADAS, P.ID_MOTIVO_ESTORNO,"),
        QStringLiteral("       coalesce(P.LIMITE_TEMPO_ESTORNO_ETIQUETA, 5) LIMITE_TEMPO_ESTORNO_ETIQUETA,"),
        QStringLiteral(
            "       P.UTILIZA_COLETA_AMOSTRA_LOTE, P.QUANTIDADE_SEGUNDA_VIA, P.CONFIRMAR_PRODUTO_SAIDA_PROD"),
        QStringLiteral("  FROM VORNA_PCP.PARAMETROS P"),
        QStringLiteral("  LEFT JOIN VORNA_PEC.PARAMETROS PEC ON PEC.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa")};
}

// The open items of the line's orders are read once: each comes out with ORDEM
// 2 and, when its order is scheduled for the production day, again with ORDEM
// 1 (the two selects of a union, without reading the orders and their
// production control twice).
QStringList sqlOrdemProducaoDefault()
{
    // MATERIALIZED computes the item list once, and the cross join below reuses it.
    // :codigo_produto '0' takes every product. DO_DIA is false for an order with no schedule date.
    QStringList sql{
        QStringLiteral("WITH ITENS AS MATERIALIZED ("),
        QStringLiteral("SELECT to_char(T.ID_TABELA_PCP, '000000000') ID_TABELA_PCP, I.ID_ITEM_TABELA_PCP,"),
        QStringLiteral("       CASE WHEN T.DATA_PROGRAMACAO IS NULL THEN 1 ELSE 0 END GENERICA, T.ID_LINHA_PRODUCAO,"),
        QStringLiteral("       I.DATA_ETIQUETA, T.PRIORIDADE, I.PRIORIDADE_PRODUCAO,"),
        QStringLiteral("       coalesce(T.DATA_PROGRAMACAO = :data, false) DO_DIA"),
        QStringLiteral("  FROM VORNA_PCP.TABELA_PCP T"),
        QStringLiteral("  JOIN VORNA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("  JOIN VORNA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP"),
        QStringLiteral("  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE T.ID_LINHA_PRODUCAO = :id_linha_producao"),
        QStringLiteral("   AND LP.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND T.SITUACAO = 'A' AND I.SITUACAO = 'A'"),
        QStringLiteral("   AND (:codigo_produto = '0' OR PR.CODIGO_PRODUTO = :codigo_produto)")};
    sql << filtroProcesso() << controleProducao();
    // An item of an order scheduled for :data comes out twice, with ORDEM 1 and 2; a generic item
    // only once, with ORDEM 2. ORDER BY 8, 6, 7 sorts by ORDEM, then order priority, then item
    // priority.
    sql << QStringLiteral(")")
        << QStringLiteral("SELECT X.ID_TABELA_PCP, X.ID_ITEM_TABELA_PCP, X.GENERICA, X.ID_LINHA_PRODUCAO,")
        << QStringLiteral("       X.DATA_ETIQUETA, X.PRIORIDADE, X.PRIORIDADE_PRODUCAO, O.ORDEM")
        << QStringLiteral("  FROM ITENS X CROSS JOIN (VALUES (1), (2)) O(ORDEM)")
        << QStringLiteral(" WHERE O.ORDEM = 2 OR X.DO_DIA") << QStringLiteral(" ORDER BY 8, 6, 7");
    return sql;
}

QStringList sqlPrioridadeOP()
{
    // ORDER BY 3 is DATA_ETIQUETA_OP, the item's label date or today when it has none, used after
    // both priorities.
    QStringList sql{
        QStringLiteral("SELECT to_char(I.ID_TABELA_PCP, '000000000') ID_TABELA_PCP, T.PRIORIDADE,"),
        QStringLiteral("       coalesce(I.DATA_ETIQUETA, CAST(current_date AS timestamp)) DATA_ETIQUETA_OP,"),
        QStringLiteral("       I.ID_ITEM_TABELA_PCP, CASE WHEN T.DATA_PROGRAMACAO IS NULL THEN 1 ELSE 0 END GENERICA,"),
        QStringLiteral("       I.DATA_ETIQUETA, T.DESCRICAO, I.PRIORIDADE_PRODUCAO"),
        QStringLiteral("  FROM VORNA_PCP.TABELA_PCP T"),
        QStringLiteral("  JOIN VORNA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("  JOIN VORNA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP"),
        QStringLiteral("  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SITUACAO = 'A' AND T.SITUACAO = 'A'"),
        QStringLiteral("   AND PR.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND T.ID_LINHA_PRODUCAO = :id_linha_producao")};
    sql << filtroProcesso() << kVisivelNoTurno << controleProducao()
        << QStringLiteral(" ORDER BY T.PRIORIDADE, I.PRIORIDADE_PRODUCAO, 3");
    return sql;
}

void GravaOrdensCandidatas(vorna::db::Dataset& ordens)
{
    // Key 9 is emptied first, so only the orders of this read remain for sqlOrdemProducao.
    vorna::shell::ApagaClausulaIn(9);
    for (ordens.first(); !ordens.eof(); ordens.next()) {
        // The ids come formatted ('000000004'); the list holds numbers.
        bool ok = false;
        const qint64 id = ordens.fieldByName(QStringLiteral("ID_TABELA_PCP")).asString().trimmed().toLongLong(&ok);
        // An id that does not parse is skipped, not stored as 0.
        if (ok)
            vorna::shell::InsereClausulaIn(9, double(id));
    }
    // Rewound so the caller reads the orders from the first row again.
    ordens.first();
}

QStringList sqlOrdemProducao()
{
    // The lateral join with ON true keeps an order with no open item of the product, with its item
    // columns NULL. POSICAO ranks the rows by priority. When :permite_selecionar_op is not 1, only
    // the first row comes back. An order scheduled for a later time is left out.
    return {
        QStringLiteral("SELECT Q.* FROM ("),
        QStringLiteral("SELECT T.ID_TABELA_PCP, T.ID_TABELA_PCP || ' - ' ||  T.DESCRICAO DESCRICAO, T.OPERACAO,"),
        QStringLiteral("       I.ID_ITEM_TABELA_PCP, I.SITUACAO, I.CODIGO_PRODUTO, I.PRIORIDADE_PRODUCAO,"),
        QStringLiteral("       I.ID_TABELA_PCP ID_TABELA_PCP_ITEM, I.CODIGO_ALMOXARIFADO, I.IMPRIME_ETIQUETA_PALLET,"),
        QStringLiteral("       I.ID_LAYOUT_ETIQUETA_PALLET, I.QUANTIDADE_PRODUZIDA_PALLET,"),
        QStringLiteral(
            "       CASE WHEN I.UNIDADE_PRODUZIDA_PALLET = 'C' THEN 'Cx' ELSE 'Kg' END UNIDADE_PRODUZIDA_PALLET,"),
        QStringLiteral("       coalesce(I.ENDERECAR_AUTOMATICAMENTE, 0) ENDERECAR_AUTOMATICAMENTE,"),
        QStringLiteral("       I.ID_ENDERECO_ALMOXARIFADO, I.PALLET_DISTINTO, I.EXIGE_ETIQUETA_INTERNA,"),
        QStringLiteral(
            "       row_number() OVER (ORDER BY T.PRIORIDADE, I.PRIORIDADE_PRODUCAO, T.ID_TABELA_PCP) POSICAO"),
        QStringLiteral("  FROM VORNA_PCP.TABELA_PCP T"),
        QStringLiteral("  JOIN VORNA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("       SELECT IT.ID_ITEM_TABELA_PCP, IT.SITUACAO, PR.CODIGO_PRODUTO, IT.PRIORIDADE_PRODUCAO,"),
        QStringLiteral("              IT.ID_TABELA_PCP, M.CODIGO_ALMOXARIFADO, IT.IMPRIME_ETIQUETA_PALLET,"),
        QStringLiteral("              IT.ID_LAYOUT_ETIQUETA_PALLET, IT.QUANTIDADE_PRODUZIDA_PALLET,"),
        QStringLiteral(
            "              IT.UNIDADE_PRODUZIDA_PALLET, IT.ENDERECAR_AUTOMATICAMENTE, IT.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("              IT.PALLET_DISTINTO, DA.EXIGE_ETIQUETA_INTERNA"),
        QStringLiteral("         FROM VORNA_PCP.ITEM_TABELA_PCP IT"),
        QStringLiteral("         JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO"),
        QStringLiteral("         LEFT JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"),
        QStringLiteral("         LEFT JOIN VORNA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA"),
        QStringLiteral("         LEFT JOIN VORNA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE"),
        QStringLiteral("        WHERE IT.ID_TABELA_PCP = T.ID_TABELA_PCP"),
        QStringLiteral("          AND PR.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("          AND coalesce(IT.SITUACAO, 'A') <> 'C') I ON true"),
        QStringLiteral(" WHERE T.ID_TABELA_PCP IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 9)"),
        QStringLiteral("   AND (T.DATA_PROGRAMACAO IS NULL OR T.DATA_PROGRAMACAO <= localtimestamp)"),
        kVisivelNoTurno,
        QStringLiteral(") Q"),
        QStringLiteral(" WHERE :permite_selecionar_op = 1 OR Q.POSICAO = 1"),
        QStringLiteral(" ORDER BY Q.POSICAO")};
}

namespace {

// The last labels' rows: the terminal's boxes of the order, by process when asked.
QStringList fromResumo()
{
    // A :filtra_processo of 0 takes every process of the terminal's boxes; 1 takes only
    // :id_processo.
    return {
        QStringLiteral("  FROM VORNA_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE L.ID_TABELA_PCP = :id_tabela_pcp"),
        QStringLiteral("   AND L.NOME_TERMINAL = :nome_terminal"),
        QStringLiteral("   AND ((:filtra_processo = 0) OR (:filtra_processo = 1 AND L.ID_PROCESSO = :id_processo))")};
}

QStringList selectResumo()
{
    // In the grid's order: box, weight, hour, product (the box id stays out of sight).
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA, L.PESO, to_char(L.DATA_ETIQUETA, 'HH24:MI') HORA, PR.CODIGO_PRODUTO,"),
        QStringLiteral("       L.ID_LOTE_ENTRADA")};
}

// Newest first; the id breaks ties between boxes labelled at the same moment.
const QString kOrdemResumo = QStringLiteral(" ORDER BY L.DATA_ETIQUETA DESC, L.ID_LOTE_ENTRADA DESC");

// The parameters the full read and the two helper queries share, copied from the open summary.
const QStringList kParametrosResumo = {QStringLiteral("id_tabela_pcp"), QStringLiteral("nome_terminal"),
                                       QStringLiteral("filtra_processo"), QStringLiteral("id_processo")};

// The rows after the grid's newest box, in the grid's order.
QStringList sqlResumoNovas()
{
    // The row comparison uses the same pair and tie-break as the grid's order, so a box with the
    // same time but a higher id still counts as newer. If the newest grid box is gone, the
    // subquery is NULL, no row comes back, and the count check forces a full read.
    return selectResumo() + fromResumo() +
           QStringList{
               QStringLiteral("   AND (L.DATA_ETIQUETA, L.ID_LOTE_ENTRADA) >"),
               QStringLiteral("       (SELECT U.DATA_ETIQUETA, U.ID_LOTE_ENTRADA FROM VORNA_PCP.LOTE_ENTRADA U"),
               QStringLiteral("         WHERE U.ID_LOTE_ENTRADA = :id_lote_entrada)"), kOrdemResumo};
}

// The rows a full read returns, counted without the product: the box's
// product is a foreign key, so only a box without product drops out of the join.
QStringList sqlResumoTotal()
{
    return {
        QStringLiteral("SELECT count(*) TOTAL FROM VORNA_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE L.ID_TABELA_PCP = :id_tabela_pcp"),
        QStringLiteral("   AND L.NOME_TERMINAL = :nome_terminal"),
        QStringLiteral("   AND ((:filtra_processo = 0) OR (:filtra_processo = 1 AND L.ID_PROCESSO = :id_processo))"),
        QStringLiteral("   AND L.SEQUENCIAL_PRODUTO IS NOT NULL")};
}

void reabre(vorna::db::Query& resumo)
{
    // Closing and opening again re-runs the summary with the parameters it already holds.
    resumo.close();
    resumo.open();
}

} // namespace

QStringList sqlResumo()
{
    return selectResumo() + fromResumo() + QStringList{kOrdemResumo};
}

void AtualizaResumoComNovas(vorna::db::Query& resumo)
{
    // A summary never opened is simply opened; there is nothing to merge.
    if (!resumo.isActive()) {
        resumo.open();
        return;
    }
    // Rows put on top before their box was recorded go; the recorded boxes replace them.
    resumo.cancelUpdates();
    // An empty grid has no newest box to compare against, so it is read in full.
    if (resumo.isEmpty()) {
        reabre(resumo);
        return;
    }
    // With the newest-first order, the first row is the newest box, whose id bounds the query for
    // new rows.
    resumo.first();
    vorna::db::Query novas;
    novas.setSql(sqlResumoNovas());
    vorna::db::Query total;
    total.setSql(sqlResumoTotal());
    for (const QString& nome : kParametrosResumo) {
        novas.paramByName(nome).setValue(resumo.paramByName(nome).value());
        total.paramByName(nome).setValue(resumo.paramByName(nome).value());
    }
    novas.paramByName(QStringLiteral("id_lote_entrada"))
        .setValue(resumo.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).value());
    novas.open();
    total.open();
    // Anything else changed since the grid was read (a box taken away, an
    // older one added, the newest one gone): read it all again.
    if (total.fieldByName(QStringLiteral("TOTAL")).asLargeInt() != resumo.recordCount() + novas.recordCount()) {
        reabre(resumo);
        return;
    }
    if (novas.isEmpty())
        return;
    // Oldest first, each on top: the newest ends first, as a full read has it.
    for (novas.last(); !novas.bof(); novas.prior()) {
        resumo.first();
        resumo.insert();
        // Fields are copied by name from the new rows, which use the same select list as the grid.
        for (int i = 0; i < resumo.fieldCount(); ++i)
            resumo.field(i).setValue(novas.fieldByName(resumo.field(i).fieldName()).value());
        resumo.post();
    }
    // Commits the inserted rows and goes back to the top, where the newest box now is.
    resumo.commitUpdates();
    resumo.first();
}

QStringList blocosOrdemProdutosProcesso()
{
    return {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("MAIS_PRODUZIDO")};
}

QString blocoOrdemProdutosProcesso(OrdemProdutosProcesso ordem)
{
    // The names follow the enum's order, and the value indexes this three-entry list. They match
    // the (I)/(F) markers around the three ORDER BY choices of sqlSaldoProducao.
    return blocosOrdemProdutosProcesso().at(static_cast<int>(ordem));
}

QStringList sqlSaldoProducao()
{
    // A concluded item shows 100%. Otherwise the percentage is produced over target, with a target
    // of 0 divided as 1: 250 kg of 1000 kg gives 25.00. For unit 'P' the target is the quantity
    // itself; for other units it is quantity times the product's gross weight (40 × 2.5 gives 100
    // kg), and PECAS_PRODUZIR holds the pieces. A :filtro of 0 lists every product; otherwise only
    // products set on this station's output terminals ('S') in the item's process.
    return {
        QStringLiteral("SELECT S.*,"),
        QStringLiteral("       CASE WHEN S.SITUACAO = 'C' THEN 100"),
        QStringLiteral(
            "            ELSE round(S.PESO_PRODUZIDO / CASE WHEN S.PESO_PRODUZIR = 0 THEN 1 ELSE S.PESO_PRODUZIR END * 100, 2)"),
        QStringLiteral("       END PERCENTUAL_PRODUZIDO,"),
        QStringLiteral("       trim(to_char(S.PESO_PRODUZIDO, 'FM999G990D0')) || ' / ' ||"),
        QStringLiteral("       trim(to_char(S.PESO_PRODUZIR, 'FM999G990D0')) || ' KG' DESCRICAO_PERCENTUAL"),
        QStringLiteral("  FROM (SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, I.SITUACAO,"),
        QStringLiteral("               coalesce(sum(L.PESO), 0) PESO_PRODUZIDO, count(L.ID_LOTE_ENTRADA) CAIXAS,"),
        QStringLiteral("               round(max(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE_PRODUZIR"),
        QStringLiteral(
            "                              ELSE I.QUANTIDADE_PRODUZIR * coalesce(PR.PESO_BRUTO, 0) END), 3) PESO_PRODUZIR,"),
        QStringLiteral(
            "               max(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 0 ELSE I.QUANTIDADE_PRODUZIR END) PECAS_PRODUZIR"),
        QStringLiteral("          FROM VORNA_PCP.TABELA_PCP T"),
        QStringLiteral("          JOIN VORNA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP"),
        QStringLiteral("          JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("          LEFT JOIN VORNA_PCP.LOTE_ENTRADA L ON L.ID_ITEM_TABELA_PCP = I.ID_ITEM_TABELA_PCP"),
        QStringLiteral("         WHERE T.ID_TABELA_PCP = :id_tabela_pcp"),
        QStringLiteral("           AND T.SITUACAO = 'A'"),
        QStringLiteral("           AND I.ID_PROCESSO = :id_processo"),
        QStringLiteral(
            "           AND VORNA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_TABELA_PCP(T.ID_TABELA_PCP) = 'Iniciada'"),
        QStringLiteral(
            "           AND VORNA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_HISTORICO(T.ID_TABELA_PCP) IN ('A', 'S')"),
        QStringLiteral("           AND (:filtro = 0 OR EXISTS ("),
        QStringLiteral("                SELECT 1 FROM VORNA_PCP.LINHA_PROC_TERMINAL_PRODUTO TP"),
        QStringLiteral("                  JOIN VORNA_PCP.LINHA_PRODUCAO_PROC_TERMINAL PT"),
        QStringLiteral("                    ON PT.ID_LINHA_PRODUCAO_PROC_TERM = TP.ID_LINHA_PRODUCAO_PROC_TERM"),
        QStringLiteral("                  JOIN VORNA_PCP.LINHA_PRODUCAO_PROCESSO LPP"),
        QStringLiteral("                    ON LPP.ID_LINHA_PRODUCAO_PROCESSO = PT.ID_LINHA_PRODUCAO_PROCESSO"),
        QStringLiteral(
            "                  JOIN VORNA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = PT.ID_PARAMETRO_BALANCA"),
        QStringLiteral("                 WHERE TP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                   AND LPP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral("                   AND LPP.ID_PROCESSO = I.ID_PROCESSO"),
        QStringLiteral("                   AND PT.TIPO = 'S'"),
        QStringLiteral("                   AND PB.ESTACAO = :nome_computador))"),
        QStringLiteral("         GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, I.SITUACAO) S"),
        QStringLiteral(" ORDER BY"),
        QStringLiteral("/*DESCRICAO(I)*/ S.DESCRICAO, S.CODIGO_PRODUTO /*DESCRICAO(F)*/"),
        QStringLiteral("/*CODIGO_PRODUTO(I)*/ S.CODIGO_PRODUTO /*CODIGO_PRODUTO(F)*/"),
        QStringLiteral("/*MAIS_PRODUZIDO(I)*/ S.PESO_PRODUZIDO DESC, S.DESCRICAO /*MAIS_PRODUZIDO(F)*/")};
}

QStringList sqlSituacaoOrdem()
{
    // The parenthesised join keeps the order even without an item of that product, with the item
    // columns NULL and the slaughter date falling back to today. LIMIT 1 takes the item that sorts
    // first by production priority.
    return {QStringLiteral("SELECT T.SITUACAO, T.OPERACAO,"),
            QStringLiteral("       coalesce(I.DATA_ABATE, CAST(current_date AS timestamp)) DATA_ABATE,"),
            QStringLiteral("       I.IMPRIMIR_DATA_ABATE_REPROCESSO"),
            QStringLiteral("  FROM VORNA_PCP.TABELA_PCP T"),
            QStringLiteral("  LEFT JOIN (VORNA_PCP.ITEM_TABELA_PCP I"),
            QStringLiteral("             JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
            QStringLiteral("                                      AND PR.CODIGO_PRODUTO = :codigo_produto)"),
            QStringLiteral("    ON I.ID_TABELA_PCP = T.ID_TABELA_PCP"),
            QStringLiteral(" WHERE T.ID_TABELA_PCP = :id_tabela_pcp"),
            QStringLiteral(" ORDER BY I.PRIORIDADE_PRODUCAO"),
            QStringLiteral(" LIMIT 1")};
}

QString ProdutoDoEan(const QString& codigoBarra)
{
    return vorna::db::valor(
               QString::fromLatin1(vorna::shell::kDataBase),
               QStringLiteral("SELECT /*PRG# 4902*/ P.CODIGO_PRODUTO FROM VORNA_VEN.PRODUTO P"
                              "  JOIN VORNA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                              " WHERE E.CODIGO_EAN = :CODIGO_BARRA"),
               {{QStringLiteral("CODIGO_BARRA"), codigoBarra}})
        .toString();
}

QStringList sqlParametroNumeroEtiqueta()
{
    return {QStringLiteral("SELECT N.*, E.SIF, N.IMPRIME_EMPRESA"),
            QStringLiteral("  FROM VORNA_PCP.PARAMETRO_NUMERO_ETIQUETA N"),
            QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
            QStringLiteral(" WHERE N.CODIGO_EMPRESA = :codigo_empresa")};
}

bool UsuarioUtilizaPesoPadrao()
{
    // True only when the employee whose upper-cased user name matches the session's user has the
    // flag set to 1.
    return vorna::db::valor(QString::fromLatin1(vorna::shell::kDataBase),
                            QStringLiteral("SELECT F.UTILIZA_PESO_PADRAO FROM VORNA_RH.FUNCIONARIO F"
                                           " WHERE upper(F.USERNAME) = VORNA.USUARIO()"))
               .toInt() == 1;
}

bool TerminalTemProdutosSaida(const QString& nomeTerminal)
{
    // True when this terminal is the station of any output ('S') terminal that has products.
    return vorna::db::existe(
        QString::fromLatin1(vorna::shell::kDataBase),
        QStringLiteral("SELECT 1 FROM VORNA_PCP.LINHA_PROC_TERMINAL_PRODUTO TP"
                       "  JOIN VORNA_PCP.LINHA_PRODUCAO_PROC_TERMINAL PT"
                       "    ON PT.ID_LINHA_PRODUCAO_PROC_TERM = TP.ID_LINHA_PRODUCAO_PROC_TERM"
                       "  JOIN VORNA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = PT.ID_PARAMETRO_BALANCA"
                       " WHERE PT.TIPO = 'S' AND PB.ESTACAO = :nome_terminal"),
        {{QStringLiteral("nome_terminal"), nomeTerminal}});
}

QString EspecieMovimentacao(const QVariant& tipoMovimentacao)
{
    // A null or empty movement type returns an empty species without any lookup.
    if (tipoMovimentacao.isNull() || tipoMovimentacao.toString().isEmpty())
        return {};
    return vorna::shell::BuscaValor(QStringLiteral("VORNA_MAT.TIPO_MOVIMENTACAO"), QStringLiteral("CODIGO_ESPECIE"),
                                    QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"), tipoMovimentacao)
        .toString();
}

} // namespace vorna::station
