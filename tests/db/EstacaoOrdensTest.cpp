// Server routines behind the station's order choice: the open time history of
// an order, the shift rule of a line, the look-ups of the station's grids, and
// the demo line with production steps.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

class EstacaoOrdensTest : public ::testing::Test {
protected:
    TestDatabase db;
    PlantConnection operador{db.conninfo("OPERADOR", "operador")};
};

TEST_F(EstacaoOrdensTest, TimeHistorySituationOnlyWhileTheNewestRowIsOpen)
{
    // Orders 10.. of line 1, each with its history: (situation, start offset in hours, ended?).
    const struct {
        const char* historico; // rows as "situacao, inicio, fim" tuples, or "" for none
        bool encerrada;        // the order itself is closed
        const char* esperado;  // "" = null
    } cases[] = {
        {"('A', 1, null)", false, "A"},
        {"('S', 1, null)", false, "S"},
        {"('A', 1, 2), ('S', 3, null)", false, "S"}, // stopped after running
        {"('A', 3, 4), ('S', 1, 2)", false, ""},     // newest row has ended
        {"", false, ""},                             // never started
        {"('A', 1, null)", true, ""},                // the order is closed
    };
    int id = 10;
    for (const auto& c : cases) {
        const std::string ordem = std::to_string(++id);
        db.exec("insert into vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, situacao, data_encerramento)"
                " values (" +
                ordem + ", 1, 'A', " + (c.encerrada ? "localtimestamp" : "null") + ")");
        if (*c.historico)
            db.exec("insert into vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)"
                    " select " +
                    ordem +
                    ", s, current_date + i * interval '1 hour',"
                    " current_date + cast(f as integer) * interval '1 hour' from (values " +
                    c.historico + ") v(s, i, f)");
        EXPECT_EQ(operador.value("select vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_historico($1)", {ordem}),
                  c.esperado)
            << c.historico << (c.encerrada ? " closed" : "");
    }
    EXPECT_EQ(operador.value("select vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(4711)"), "");
    // Asked with a number carrying decimals, as the client binds a float id.
    EXPECT_EQ(operador.value("select vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(11.0)"), "A");
}

TEST_F(EstacaoOrdensTest, ShiftRunningAtATimeOfDayIncludingPastMidnight)
{
    db.exec("delete from vorna_pcp.turno_producao"); // the demo plant's own shifts
    db.exec("insert into vorna_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) values"
            " (1, 'Manhã', '06:00', '14:00'), (2, 'Tarde', '14:00', '22:00'), (3, 'Noite', '22:00', '06:00')");
    const struct {
        const char* hora;
        const char* turno;
    } cases[] = {
        {"06:00", "1"}, {"13:59", "1"}, {"14:00", "2"}, {"21:59:59", "2"},
        {"22:00", "3"}, {"00:00", "3"}, {"05:59", "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(operador.value("select vorna_pcp.turno_producao_da_hora(cast($1 as time))", {c.hora}), c.turno)
            << c.hora;
    // A gap between shifts has no shift; a shift ending at its start covers the whole day.
    db.exec("update vorna_pcp.turno_producao set hora_fim = '21:00' where id_turno_producao = 2");
    EXPECT_EQ(operador.value("select vorna_pcp.turno_producao_da_hora(time '21:30')"), "");
    db.exec("update vorna_pcp.turno_producao set hora_inicio = '00:00', hora_fim = '00:00'"
            " where id_turno_producao = 2");
    EXPECT_EQ(operador.value("select vorna_pcp.turno_producao_da_hora(time '12:00')"), "1");
    EXPECT_EQ(operador.value("select vorna_pcp.turno_producao_da_hora(time '15:00')"), "2");
}

TEST_F(EstacaoOrdensTest, OrdersAreVisibleToTheUsersOfTheRunningShift)
{
    db.exec("delete from vorna_pcp.turno_producao"); // the demo plant's own shifts
    db.exec("insert into vorna_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) values"
            " (1, 'Dia', '06:00', '18:00'), (2, 'Noite', '18:00', '06:00')");
    // On line 1 the operator works the day shift only; the supervisor is a manager.
    db.exec("update vorna_pcp.usuario_linha_producao set turno2 = 0 where id_linha_producao = 1");
    db.exec("update vorna_pcp.usuario_linha_producao set turno1 = 0, turno2 = 0 where id_linha_producao = 1"
            " and usuario = 'SUPERVISOR'");
    PlantConnection supervisor(db.conninfo("SUPERVISOR", "supervisor"));
    const auto ve = [](PlantConnection& c, const std::string& ordem, const std::string& linha, const std::string& tipo,
                       const std::string& hora) {
        return c.value("select vorna_pcp.pkg_linha_producao_visualizaopturno_na_hora($1, $2, $3, cast($4 as time))",
                       {ordem, linha, tipo, hora});
    };
    // Without the line's shift rule nobody is restricted.
    EXPECT_EQ(ve(operador, "1", "1", "I", "20:00"), "");
    db.exec("update vorna_pcp.linha_producao set utiliza_turno_producao = 1 where id_linha_producao in (1, 2)");
    const struct {
        PlantConnection* quem;
        const char *ordem, *linha, *tipo, *hora, *esperado;
    } cases[] = {
        {&operador, "1", "1", "I", "10:00", "1"},   {&operador, "1", "1", "I", "20:00", "0"},
        {&supervisor, "1", "1", "I", "20:00", "1"}, // managers see every shift
        {&operador, "2", "1", "I", "10:00", "0"},   // an order of another line
        {&operador, "3", "4", "I", "10:00", ""},    // line 4 keeps no shifts
        {&operador, "1", "1", "X", "20:00", ""},    // only label printing asks
    };
    for (const auto& c : cases)
        EXPECT_EQ(ve(*c.quem, c.ordem, c.linha, c.tipo, c.hora), c.esperado)
            << (c.quem == &operador ? "OPERADOR " : "SUPERVISOR ") << c.ordem << '/' << c.linha << ' ' << c.tipo << ' '
            << c.hora;
    // A user who is not on the line sees none of its orders.
    db.exec("delete from vorna_pcp.usuario_linha_producao where id_linha_producao = 2 and usuario = 'OPERADOR'");
    EXPECT_EQ(ve(operador, "2", "2", "I", "10:00"), "0");
    // With no shift covering the hour no rule applies.
    db.exec(
        "update vorna_pcp.turno_producao set hora_inicio = '06:00', hora_fim = '07:00' where id_turno_producao = 2");
    EXPECT_EQ(ve(operador, "1", "1", "I", "20:00"), "");

    // The routine the statements call uses the server's hour: a shift covering the whole day.
    db.exec(
        "update vorna_pcp.turno_producao set hora_inicio = '00:00', hora_fim = '00:00' where id_turno_producao = 1");
    EXPECT_EQ(operador.value("select vorna_pcp.pkg_linha_producao_visualizaopturno(1, 1, 'I')"), "1");
    EXPECT_EQ(operador.value("select vorna_pcp.pkg_linha_producao_visualizaopturno(1.0, 1.0, 'I')"), "1");
}

TEST_F(EstacaoOrdensTest, LastLabelsOfAnOrderAtATerminalComeFromTheIndex)
{
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, id_tabela_pcp, nome_terminal,"
            " peso, id_item_tabela_pcp, data_etiqueta)"
            " select g, 'C' || g, 1 + g % 3, 'T' || (g % 5), g % 30, 1 + g % 4,"
            " localtimestamp - g * interval '1 minute' from generate_series(1, 3000) g");
    db.exec("analyze vorna_pcp.lote_entrada");
    const std::string ultimas = operador.value(
        "select string_agg(id_lote_entrada::text, ',') from (select l.id_lote_entrada from vorna_pcp.lote_entrada l"
        " where l.id_tabela_pcp = 2 and l.nome_terminal = 'T1'"
        " order by l.data_etiqueta desc, l.id_lote_entrada desc limit 3) q");
    EXPECT_EQ(ultimas, "1,16,31");
    const std::string plano =
        operador.value("explain (format json) select l.id_lote_entrada from vorna_pcp.lote_entrada l"
                       " where l.id_tabela_pcp = 2 and l.nome_terminal = 'T1'"
                       " order by l.data_etiqueta desc, l.id_lote_entrada desc limit 26");
    EXPECT_NE(plano.find("ix_lote_entrada_id_tabela_pcp_nome_terminal_data_etiqueta"), std::string::npos) << plano;
    EXPECT_EQ(plano.find("\"Sort\""), std::string::npos) << plano;
}

TEST_F(EstacaoOrdensTest, DemoLineWithStepsOffersItsManualOutputProcessesAndOrders)
{
    EXPECT_EQ(operador.value("select string_agg(p.descricao, ',' order by lp.sequencia)"
                             " from vorna_pcp.processo p join vorna_pcp.linha_producao_processo lp"
                             " on lp.id_processo = p.id_processo"
                             " where lp.id_linha_producao = 6 and lp.pesagem_saida = 'M'"),
              "Porcionamento,Embalagem");
    EXPECT_EQ(operador.value("select possui_etapas_producao from vorna_pcp.linha_producao where id_linha_producao = 6"),
              "1");
    // Both orders of the line are open; one has no schedule date.
    EXPECT_EQ(
        operador.value("select string_agg(t.id_tabela_pcp || ':' || (t.data_programacao is null)"
                       " || ':' || vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(t.id_tabela_pcp),"
                       " ',' order by t.id_tabela_pcp) from vorna_pcp.tabela_pcp t where t.id_linha_producao = 6"),
        "4:false:A,5:true:A");
    // Reversal rights: the operator the last label only, the supervisor every label.
    EXPECT_EQ(operador.value("select string_agg(usuario || '=' || tipo_permissao_estorno, ',' order by usuario)"
                             " from vorna_pcp.parametro_usuario_estorno where codigo_empresa = 1"),
              "OPERADOR=U,SUPERVISOR=T");
}

} // namespace
