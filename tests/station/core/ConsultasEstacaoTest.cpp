// The station frame's statements on the demo plant, as the operator: the
// production day, the orders offered for a product (IN-list key 9), shift
// visibility, the last labels of the terminal and the product progress.
#include "station/core/ConsultasEstacao.h"
#include "station/core/RegrasEstacao.h"

#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "shell/core/U_VORNA.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

class ConsultasEstacaoTest : public ::testing::Test {
protected:
    // Logs in as OPERADOR before each test and keeps the session for the whole test. The queries
    // run under this login, and the shift check in NextOrdersFollowPriorityAndTheShift edits this
    // user's row in usuario_linha_producao.
    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
    }

    // Selected columns of every row, "a:b" joined by ",".
    static std::string linhas(vorna::db::Query& q, const QStringList& colunas)
    {
        // Closing first makes every call run the statement again, so parameters set and rows
        // changed since the previous call are seen.
        q.close();
        q.open();
        QStringList rows;
        // No rows give "", which is how an empty result is asserted below.
        for (q.first(); !q.eof(); q.next()) {
            QStringList cols;
            for (const QString& c : colunas)
                cols << q.fieldByName(c).asString().trimmed();
            rows << cols.join(u':');
        }
        return rows.join(u',').toStdString();
    }

    // Test database reached directly through exec and scalar, next to the session's own
    // connection.
    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(ConsultasEstacaoTest, ProductionDayFromTheCompanyParameters)
{
    vorna::db::Query q;
    q.setSql(sqlParametros());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(1);
    // The server's date and, below, its HORA_TRANSACAO are used, so the production day is judged
    // on one clock.
    const QDate hoje = vorna::db::dataHoraServidor().date();
    // With the day starting at 00:00 the current time is never before the start, so the production
    // day is today. With 23:59 any earlier time still belongs to yesterday's production day.
    for (const char* inicio : {"00:00", "23:59"}) {
        // The parameter is changed in the database before each reopen, so the query must read it
        // again.
        db.exec(std::string("update vorna_pcp.parametros set hora_inicio_dia = '") + inicio + "'");
        q.close();
        q.open();
        ASSERT_FALSE(q.isEmpty());
        const QString agora = q.fieldByName(QStringLiteral("HORA_TRANSACAO")).asString();
        // HORA_TRANSACAO comes as "HH:MM", five characters.
        ASSERT_EQ(agora.size(), 5);
        // At 23:59 the time equals the later start, and the yesterday case cannot be told apart,
        // so the test stops.
        if (agora == QLatin1String("23:59"))
            GTEST_SKIP() << "the server's clock is on the day's last minute";
        // For example, today 10:15 with start 23:59 gives hoje.addDays(-1).
        const QDate dia = DiaProducao(hoje, agora, q.fieldByName(QStringLiteral("HORA_INICIO_DIA")).asString());
        EXPECT_EQ(dia, QLatin1String(inicio) == QLatin1String("00:00") ? hoje : hoje.addDays(-1)) << inicio;
    }
    // These two fields are read from the last open, made with the 23:59 start.
    EXPECT_EQ(q.fieldByName(QStringLiteral("LIMITE_TEMPO_ESTORNO_ETIQUETA")).asInteger(), 5);
    EXPECT_EQ(q.fieldByName(QStringLiteral("HABILITADO_UE")).asInteger(), 0);
}

TEST_F(ConsultasEstacaoTest, OrdersOfTheDayComeFirstAndTwiceIntoKeyNine)
{
    const QDate hoje = vorna::db::dataHoraServidor().date();
    vorna::db::Query padrao;
    padrao.setSql(sqlOrdemProducaoDefault());
    // Sets all five parameters on every call, so no value from an earlier call carries over. Each
    // row comes back as ORDEM:ID_TABELA_PCP:ID_ITEM_TABELA_PCP:GENERICA.
    const auto abre = [&](const QDate& dia, int processo, const QString& produto) {
        padrao.paramByName(QStringLiteral("codigo_empresa")).setValue(1);
        padrao.paramByName(QStringLiteral("id_linha_producao")).setValue(6);
        padrao.paramByName(QStringLiteral("data")).setValue(dia);
        padrao.paramByName(QStringLiteral("id_processo")).setValue(processo);
        padrao.paramByName(QStringLiteral("codigo_produto")).setValue(produto);
        return linhas(padrao, {QStringLiteral("ORDEM"), QStringLiteral("ID_TABELA_PCP"),
                               QStringLiteral("ID_ITEM_TABELA_PCP"), QStringLiteral("GENERICA")});
    };
    // Today the day's order 4 appears under ORDEM 1 and again under ORDEM 2, with the generic
    // order 5 (GENERICA 1) last. Process 0 and product "0" leave both items of order 4 in.
    EXPECT_EQ(abre(hoje, 0, QStringLiteral("0")),
              "1:000000004:5:0,1:000000004:6:0,2:000000004:5:0,2:000000004:6:0,2:000000005:7:1");
    // On another day the ORDEM 1 rows go and the ORDEM 2 rows stay.
    EXPECT_EQ(abre(hoje.addDays(-1), 0, QStringLiteral("0")), "2:000000004:5:0,2:000000004:6:0,2:000000005:7:1");
    // Process 3 keeps only item 6 of order 4, in both groups.
    EXPECT_EQ(abre(hoje, 3, QStringLiteral("0")), "1:000000004:6:0,2:000000004:6:0");
    // Product 1001 keeps item 5 and the generic order's item 7.
    EXPECT_EQ(abre(hoje, 0, QStringLiteral("1001")), "1:000000004:5:0,2:000000004:5:0,2:000000005:7:1");

    // Both ids of the day's order go into key 9; the list is this connection's own.
    GravaOrdensCandidatas(padrao);
    // The three numbers are the ID_TABELA_PCP values of the rows the last abre call left open,
    // read back through the session's connection.
    EXPECT_EQ(vorna::db::valor(QStringLiteral("Data_Base"),
                               QStringLiteral("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero)"
                                              " FROM vorna.clausula_in WHERE chave = 9"))
                  .toString(),
              "4,4,5");
    // The same table, read through db instead, shows no row for key 9.
    EXPECT_EQ(db.scalar("select count(*) from vorna.clausula_in where chave = 9"), "0");

    vorna::db::Query ordens;
    // Only product and selection flag are set, with no company, line or date. The rows that come
    // back are orders 4 and 5, the ids just written to key 9.
    ordens.setSql(sqlOrdemProducao());
    ordens.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("1001"));
    ordens.paramByName(QStringLiteral("permite_selecionar_op")).setValue(1);
    const QStringList colunas{QStringLiteral("ID_TABELA_PCP"), QStringLiteral("ID_ITEM_TABELA_PCP"),
                              QStringLiteral("DESCRICAO"), QStringLiteral("UNIDADE_PRODUZIDA_PALLET")};
    // Rows are id:item:description:unit of the pallet.
    EXPECT_EQ(linhas(ordens, colunas), "4:5:4 - OP Porcionamento:Kg,5:7:5 - OP Sem Programação:Kg");
    // A product outside an order leaves the order listed without an item.
    ordens.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("1002"));
    // Product 1002 is item 6 of order 4, while order 5 has no item for it and shows an empty item
    // field.
    EXPECT_EQ(linhas(ordens, colunas), "4:6:4 - OP Porcionamento:Kg,5::5 - OP Sem Programação:Kg");
    // Lines that let no one choose show the first order only.
    ordens.paramByName(QStringLiteral("permite_selecionar_op")).setValue(0);
    // With selection off only one row, order 4, comes back.
    EXPECT_EQ(linhas(ordens, {QStringLiteral("ID_TABELA_PCP")}), "4");
    // Orders scheduled after today are not offered yet.
    db.exec("update vorna_pcp.tabela_pcp set data_programacao = current_date + 1 where id_tabela_pcp = 4");
    ordens.paramByName(QStringLiteral("permite_selecionar_op")).setValue(1);
    EXPECT_EQ(linhas(ordens, {QStringLiteral("ID_TABELA_PCP")}), "5");
}

TEST_F(ConsultasEstacaoTest, ProductionControlKeepsStartedOrdersOnly)
{
    vorna::db::Query padrao;
    padrao.setSql(sqlOrdemProducaoDefault());
    padrao.paramByName(QStringLiteral("codigo_empresa")).setValue(1);
    padrao.paramByName(QStringLiteral("id_linha_producao")).setValue(6);
    // Fixed date and product 1001, so within the loop only order 5's history and closing date
    // change between reads.
    padrao.paramByName(QStringLiteral("data")).setValue(QDate(2000, 1, 1));
    padrao.paramByName(QStringLiteral("id_processo")).setValue(0);
    padrao.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("1001"));
    const QStringList col{QStringLiteral("ID_TABELA_PCP")};
    // Order 5's time history and state, control on in the demo company: listed exactly when the order-state
    // routines call it started ('Iniciada') and running or stopped ('A', 'S').
    const struct {
        const char* historico; // rows (situacao, start, end) of order 5
        bool encerrada;
        bool listada;
    } casos[] = {
        {"", false, false},                                                          // never started
        {"('A', localtimestamp, NULL)", false, true},                                // running
        {"('S', localtimestamp, NULL)", false, false},                               // stopped: not 'Iniciada'
        {"('A', localtimestamp - interval '1 hour', localtimestamp)", false, false}, // ended
        {"('S', localtimestamp - interval '2 hours', localtimestamp - interval '1 hour'),"
         " ('A', localtimestamp, NULL)",
         false, true}, // the newest row counts
        {"('A', localtimestamp - interval '1 hour', NULL), ('S', localtimestamp, NULL)", false, false},
        {"('A', NULL, NULL), ('S', localtimestamp, NULL)", false, false}, // a row without start is the oldest
        {"('A', localtimestamp, NULL)", true, false},                     // the order was closed
    };
    // Every case deletes order 5's history and sets its closing date again, so no case depends on
    // the ones before it.
    for (const auto& c : casos) {
        db.exec("delete from vorna_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 5");
        // An empty history inserts nothing, leaving the order never started.
        if (*c.historico)
            db.exec(
                std::string(
                    "insert into vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao,"
                    " data_inicio, data_fim) select 5, s, CAST(i AS timestamp), CAST(f AS timestamp) from (values ") +
                c.historico + ") v(s, i, f)");
        db.exec(std::string("update vorna_pcp.tabela_pcp set data_encerramento = ") +
                (c.encerrada ? "localtimestamp" : "NULL") + " where id_tabela_pcp = 5");
        // The verdict of the two database routines for order 5. coalesce turns a NULL from either
        // into false.
        const bool rotinas =
            db.scalar("select coalesce(vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(5) = 'Iniciada'"
                      " and vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(5) in ('A', 'S'), false)") ==
            "t";
        // The routines and the query are both held to the same expected answer, so they must agree
        // case by case.
        EXPECT_EQ(rotinas, c.listada) << c.historico << c.encerrada;
        // Order 4 is listed in every case, and order 5 only when the case says listed.
        EXPECT_EQ(linhas(padrao, col), c.listada ? "000000004,000000005" : "000000004") << c.historico << c.encerrada;
    }
    // With production control off, order 5 is listed even though the last case left it closed.
    db.exec("update vorna_pcp.parametros set utiliza_controle_producao = 0 where codigo_empresa = 1");
    EXPECT_EQ(linhas(padrao, col), "000000004,000000005");
}

TEST_F(ConsultasEstacaoTest, NextOrdersFollowPriorityAndTheShift)
{
    vorna::db::Query q;
    q.setSql(sqlPrioridadeOP());
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(6);
    q.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("1001"));
    q.paramByName(QStringLiteral("id_processo")).setValue(2);
    const QStringList col{QStringLiteral("ID_TABELA_PCP"), QStringLiteral("GENERICA")};
    // With equal standing, order 4 (specific) comes before generic order 5.
    EXPECT_EQ(linhas(q, col), "000000004:0,000000005:1");
    // Raising order 4's prioridade to 9 puts it after order 5.
    db.exec("update vorna_pcp.tabela_pcp set prioridade = 9 where id_tabela_pcp = 4");
    EXPECT_EQ(linhas(q, col), "000000005:1,000000004:0");
    // A shift the operator does not work hides the line's orders from him.
    db.exec("delete from vorna_pcp.turno_producao");
    // One shift from 00:00 to 00:00, and the line now uses shifts. The order stays the same while
    // the operator still works the shift.
    db.exec("insert into vorna_pcp.turno_producao values (1, 'Único', '00:00', '00:00')");
    db.exec("update vorna_pcp.linha_producao set utiliza_turno_producao = 1 where id_linha_producao = 6");
    EXPECT_EQ(linhas(q, col), "000000005:1,000000004:0");
    db.exec(
        "update vorna_pcp.usuario_linha_producao set turno1 = 0 where id_linha_producao = 6 and usuario = 'OPERADOR'");
    EXPECT_EQ(linhas(q, col), "");
}

TEST_F(ConsultasEstacaoTest, LastLabelsOfThisTerminalNewestFirstByProcess)
{
    // Of the four boxes only 2001 and 2002 are order 4 at ESTACAO01. 2003 is another terminal and
    // 2004 another order.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
            " id_tabela_pcp, id_item_tabela_pcp, id_processo, nome_terminal, data_etiqueta) values"
            " (2001, 'A', 1, 10, 4, 5, 2, 'ESTACAO01', localtimestamp - interval '3 minutes'),"
            " (2002, 'B', 2, 11, 4, 6, 3, 'ESTACAO01', localtimestamp - interval '2 minutes'),"
            " (2003, 'C', 1, 12, 4, 5, 2, 'ESTACAO02', localtimestamp - interval '1 minute'),"
            " (2004, 'D', 1, 13, 5, 7, 2, 'ESTACAO01', localtimestamp)");
    vorna::db::Query q;
    q.setSql(sqlResumo());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(4);
    q.paramByName(QStringLiteral("nome_terminal")).setValue(QStringLiteral("ESTACAO01"));
    // With filtra_processo 0, id_processo is not applied, and boxes of processes 2 and 3 come
    // newest first.
    q.paramByName(QStringLiteral("filtra_processo")).setValue(0);
    q.paramByName(QStringLiteral("id_processo")).setValue(2);
    const QStringList col{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("CODIGO_PRODUTO")};
    // Sequence 1 shows as 1001 and sequence 2 as 1002.
    EXPECT_EQ(linhas(q, col), "B:1002,A:1001");
    // With the filter on, only process 2 is kept, which drops box B.
    q.paramByName(QStringLiteral("filtra_processo")).setValue(1);
    EXPECT_EQ(linhas(q, col), "A:1001");
}

// Every field of every row, in the dataset's order.
std::string conteudo(vorna::db::Dataset& d)
{
    // Unlike linhas, it reads the rows the dataset already holds, without reopening or trimming.
    // This is what lets a locally changed grid be compared with a fresh read.
    QStringList rows;
    for (int r = 0; r < d.recordCount(); ++r) {
        QStringList cols;
        for (int c = 0; c < d.fieldCount(); ++c)
            cols << d.rowValue(r, c).toString();
        rows << cols.join(u':');
    }
    return rows.join(u',').toStdString();
}

TEST_F(ConsultasEstacaoTest, LastLabelsBroughtUpToDateMatchAFreshRead)
{
    // Boxes of order 4 at this terminal (process 2 and 3), and of another terminal and order.
    const std::string colunas = "insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
                                " peso, id_tabela_pcp, id_item_tabela_pcp, id_processo, nome_terminal, data_etiqueta)"
                                " values ";
    // Boxes leave the table only the way a failed label takes them away.
    const auto cancela = [](const std::string& ids) {
        // The trailing "; " lets a cancellation be followed by an insert in the same exec.
        return "select vorna_pcp.pkg_lote_entrada_cancela_impressao(id, 'teste') from unnest(array[" + ids + "]) id; ";
    };
    // Each step changes the table, then the grid is brought up to date with a
    // row put on top locally, as the station does while the box is recorded.
    const struct {
        // Label shown by SCOPED_TRACE for the step.
        const char* caso;
        // Statement run against the table before the grid is refreshed.
        std::string sql;
    } passos[] = {
        {"new boxes, one tied on time with the newest",
         colunas + "(2010, 'E', 1, 14, 4, 5, 2, 'ESTACAO01', localtimestamp - interval '6 minutes'),"
                   " (2011, 'F', 2, 15, 4, 6, 3, 'ESTACAO01', localtimestamp - interval '5 minutes'),"
                   " (2012, 'G', 1, 16, 4, 5, 2, 'ESTACAO01', localtimestamp - interval '5 minutes')"},
        {"nothing new of this order and terminal", colunas +
                                                       "(2013, 'H', 1, 17, 4, 5, 2, 'ESTACAO02', localtimestamp),"
                                                       " (2014, 'I', 1, 18, 5, 7, 2, 'ESTACAO01', localtimestamp)"},
        {"an older box taken away and a new one",
         cancela("2001") + colunas + "(2015, 'J', 1, 19, 4, 5, 2, 'ESTACAO01', localtimestamp - interval '4 minutes')"},
        {"a box recorded with an older time",
         colunas + "(2016, 'K', 1, 20, 4, 5, 2, 'ESTACAO01', localtimestamp - interval '1 hour')"},
        {"the newest box taken away", cancela("2015, 2012, 2011")},
        {"a box without product", colunas + "(2020, 'P', null, 9, 4, 5, 2, 'ESTACAO01', localtimestamp)"},
        {"a box without a label time", colunas + "(2017, 'L', 1, 21, 4, 5, 2, 'ESTACAO01', null)"},
        {"a box after one without time",
         colunas + "(2018, 'M', 1, 22, 4, 5, 2, 'ESTACAO01', localtimestamp - interval '1 minute')"},
        {"every box taken away", cancela("2001, 2002, 2010, 2016, 2017, 2018, 2020")},
        {"a first box", colunas + "(2019, 'N', 1, 23, 4, 5, 2, 'ESTACAO01', localtimestamp)"},
    };
    // The whole sequence runs once without the process filter and once with it.
    for (const int filtraProcesso : {0, 1}) {
        // Cancels ids 2001 to 2020 so the second round starts from the same table as the first,
        // whatever the previous round left.
        db.exec("select vorna_pcp.pkg_lote_entrada_cancela_impressao(id, 'teste') from generate_series(2001, 2020) id");
        // Starting boxes: A and B of this order and terminal, C of another terminal, D of another
        // order.
        db.exec(colunas + "(2001, 'A', 1, 10, 4, 5, 2, 'ESTACAO01', localtimestamp - interval '9 minutes'),"
                          " (2002, 'B', 2, 11, 4, 6, 3, 'ESTACAO01', localtimestamp - interval '8 minutes'),"
                          " (2003, 'C', 1, 12, 4, 5, 2, 'ESTACAO02', localtimestamp - interval '7 minutes'),"
                          " (2004, 'D', 1, 13, 5, 7, 2, 'ESTACAO01', localtimestamp - interval '7 minutes')");
        vorna::db::Query grade;
        vorna::db::Query leitura;
        // Both queries get the same statement and parameters, so the fresh read is the reference
        // for the refreshed grid.
        for (vorna::db::Query* q : {&grade, &leitura}) {
            q->setSql(sqlResumo());
            q->paramByName(QStringLiteral("id_tabela_pcp")).setValue(4);
            q->paramByName(QStringLiteral("nome_terminal")).setValue(QStringLiteral("ESTACAO01"));
            q->paramByName(QStringLiteral("filtra_processo")).setValue(filtraProcesso);
            q->paramByName(QStringLiteral("id_processo")).setValue(2);
        }
        // With cached updates the LOCAL row stays in the grid only and is never sent.
        // AtualizaResumoComNovas has to leave no pending update behind.
        grade.setCachedUpdates(true);
        grade.open();
        for (const auto& passo : passos) {
            SCOPED_TRACE(std::string(passo.caso) + (filtraProcesso ? " (by process)" : ""));
            db.exec(passo.sql);
            // A LOCAL row is inserted on top and posted, as the station does while a box is
            // recorded, before the refresh.
            grade.first();
            grade.insert();
            grade.fieldByName(QStringLiteral("NUMERO_CAIXA")).setValue(QStringLiteral("LOCAL"));
            grade.post();
            // Refreshes the open grid in place. After it, the grid must hold exactly what a fresh
            // read returns, including ties, boxes without time or product, and removals.
            AtualizaResumoComNovas(grade);
            leitura.close();
            leitura.open();
            EXPECT_EQ(conteudo(grade), conteudo(leitura));
            EXPECT_FALSE(grade.updatesPending());
            // The cursor ends on the first row, or 0 when the grid was emptied, as after "every
            // box taken away".
            EXPECT_EQ(grade.recNo(), grade.isEmpty() ? 0 : 1);
        }
    }
}

TEST_F(ConsultasEstacaoTest, ProductProgressPercentagesOrderingsAndMyStation)
{
    // Order 4, process 2: the striploin (600 kg) and, added here, the rump concluded and a product with nothing to
    // produce.
    db.exec("insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,"
            " quantidade_produzir, tipo_unidade_medida, prioridade_producao, id_processo) values"
            " (20, 4, 2, 'C', 400, 'P', 3, 2), (21, 4, 3, 'A', 0, 'P', 4, 2)");
    // Boxes give 150 kg of sequence 1, 20 of sequence 2 and 0.5 of sequence 3. These rows have no
    // process or terminal.
    db.exec(
        "insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
        " id_tabela_pcp, id_item_tabela_pcp) values"
        " (3001, 'A', 1, 100, 4, 5), (3002, 'B', 1, 50, 4, 5), (3003, 'C', 2, 20, 4, 20), (3004, 'D', 3, 0.5, 4, 21)");
    vorna::db::Query q;
    q.setSql(sqlSaldoProducao());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(4);
    q.paramByName(QStringLiteral("id_processo")).setValue(2);
    q.paramByName(QStringLiteral("filtro")).setValue(0);
    q.paramByName(QStringLiteral("nome_computador")).setValue(QStringLiteral("ESTACAO01"));
    // Deactivates every ordering block and then activates only the chosen one, so one ordering is
    // in force per call. The other parameters keep their earlier values.
    const auto ordena = [&](OrdemProdutosProcesso ordem) {
        vorna::shell::AtivaBlocoSQL(q, blocosOrdemProdutosProcesso(), false);
        vorna::shell::AtivaBlocoSQL(q, {blocoOrdemProdutosProcesso(ordem)}, true);
        return linhas(q, {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("CAIXAS"),
                          QStringLiteral("PERCENTUAL_PRODUZIDO"), QStringLiteral("DESCRICAO_PERCENTUAL")});
    };
    // Codes: 1001 striploin, 1002 rump, 2001 liver; by description: Alcatra, Contrafilé, Fígado.
    EXPECT_EQ(ordena(OrdemProdutosProcesso::DESCRICAO),
              "1002:1:100:20.0 / 400.0 KG,1001:2:25:150.0 / 600.0 KG,2001:1:50:0.5 / 0.0 KG");
    EXPECT_EQ(ordena(OrdemProdutosProcesso::CODIGO_PRODUTO),
              "1001:2:25:150.0 / 600.0 KG,1002:1:100:20.0 / 400.0 KG,2001:1:50:0.5 / 0.0 KG");
    // Ordering by most produced gives the same rows as ordering by code here.
    EXPECT_EQ(ordena(OrdemProdutosProcesso::MAIS_PRODUZIDO),
              "1001:2:25:150.0 / 600.0 KG,1002:1:100:20.0 / 400.0 KG,2001:1:50:0.5 / 0.0 KG");

    // "Minha Estação": the products this terminal turns out in the process.
    q.paramByName(QStringLiteral("filtro")).setValue(1);
    // ESTACAO01 has no terminal products set up yet, so the station filter leaves nothing.
    EXPECT_EQ(ordena(OrdemProdutosProcesso::CODIGO_PRODUTO), "");
    // Two terminal rows on line process 3, typed 'S' and 'E', carrying sequences 2 and 3. Only
    // sequence 2, on the 'S' row, shows up.
    db.exec("insert into vorna_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, tipo,"
            " id_linha_producao_processo, id_parametro_balanca) values (50, 'S', 3, 1), (51, 'E', 3, 1)");
    db.exec("insert into vorna_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, sequencial_produto,"
            " id_linha_producao_proc_term) values (50, 2, 50), (51, 3, 51)");
    EXPECT_EQ(ordena(OrdemProdutosProcesso::CODIGO_PRODUTO), "1002:1:100:20.0 / 400.0 KG");

    // Orders not running are not followed.
    db.exec("update vorna_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp where id_tabela_pcp = 4");
    EXPECT_EQ(ordena(OrdemProdutosProcesso::CODIGO_PRODUTO), "");
}

} // namespace
