// Column defaults the reading screens depend on, for inserts that leave the
// columns out, and the accounting inconsistencies of a connection.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

// gtest builds a new fixture for each test, so every test gets its own TestDatabase; db is
// declared before operador, so it is built first and its conninfo is ready when the operator
// connection opens.
class DefaultsTest : public ::testing::Test {
protected:
    TestDatabase db;
    PlantConnection operador{db.conninfo("OPERADOR", "operador")};
};

TEST_F(DefaultsTest, BoxInsertedByTheLabelThreadGetsLabelDateUserAndZeroFlags)
{
    // The columns the station's insert names; everything else is left out.
    operador.value("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,"
                   " sequencial_produto, peso, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal)"
                   " values (nextval('vorna_pcp.sq_lote_entrada'), '00001001001', current_date, 1, 20.5, 1, 1, 1,"
                   " 'ESTACAO01')");
    // The six columns are joined with commas into one string, so a single comparison checks the
    // creating user, taken from the login, and all five flags left out of the insert.
    EXPECT_EQ(operador.value("select usuario_criacao || ',' || estorno || ',' || expedido || ',' || liberado"
                             " || ',' || cancelado || ',' || segunda_via from vorna_pcp.lote_entrada"),
              "OPERADOR,0,0,0,0,0");
    // A one-minute window rather than equality, because the label date is set at insert time and
    // the check runs as a later statement.
    EXPECT_EQ(operador.value("select count(*) from vorna_pcp.lote_entrada"
                             " where data_etiqueta between localtimestamp - interval '1 minute' and localtimestamp"),
              "1");
    // The box-lookup condition of the reversal screen finds it.
    EXPECT_EQ(operador.value("select count(*) from vorna_pcp.lote_entrada l where l.expedido = 0"), "1");
}

TEST_F(DefaultsTest, AutomaticProductionRowsOfTheReadingThreadCountAsAutomatic)
{
    // origem_automatica is left out of the column list, so the value checked below comes from its
    // default.
    operador.value("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao,"
                   " id_pre_etiqueta, string_plc, mensagem_erro) values"
                   " (nextval('vorna_pcp.sq_producao_automatica'), 1, 987654, 'x', 'ERROR_0004: teste')");
    EXPECT_EQ(operador.value("select origem_automatica from vorna_pcp.producao_automatica"), "1");
}

TEST_F(DefaultsTest, NewLineIsOnlineAndDeboningByDefault)
{
    PlantConnection supervisor(db.conninfo("SUPERVISOR", "supervisor"));
    // The insert names only company, factory and description; operating mode, process type and the
    // active flag all come from defaults.
    supervisor.value("insert into vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica,"
                     " descricao) values (nextval('vorna_pcp.sq_linha_producao'), 1, '001', 'Nova')");
    // The three values are joined with no separator, so the expected string only matches if each
    // default is exactly one character.
    EXPECT_EQ(supervisor.value("select modo_operacao_integracao || tipo_processo || ativa"
                               " from vorna_pcp.linha_producao where descricao = 'Nova'"),
              "0D1");
}

TEST_F(DefaultsTest, AccountingInconsistenciesAreRecordedListedAndClearedPerConnection)
{
    PlantConnection other(db.conninfo("SUPERVISOR", "supervisor"));
    // Only the key, bound as $1, changes between calls, so each call notes a separate
    // inconsistency under the calling connection.
    const char* note = "select vorna_fis.pkg_inconsistencia_contabil_registra(1, localtimestamp, $1, 'NF', '123',"
                       " 'Conta contábil não informada')";
    operador.value(note, {"A"});
    other.value(note, {"B"});
    // Noting alone writes nothing to the table; rows appear only when grava_inconsistencia is
    // called.
    EXPECT_EQ(operador.value("select count(*) from vorna_fis.inconsistencia_contabilizacao"), "0");

    // grava_inconsistencia writes only what this connection noted, so A is listed and the other
    // connection's B is not.
    operador.value("select vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
    EXPECT_EQ(operador.value("select string_agg(chave, ',') from vorna_fis.inconsistencia_contabilizacao"), "A");
    // The other connection counts no rows, not even the A just listed by operador, so listed rows
    // are visible only to the connection that wrote them.
    EXPECT_EQ(other.value("select count(*) from vorna_fis.inconsistencia_contabilizacao"), "0");

    // Clearing: zera_inconsistencia forgets what is noted and not listed yet
    // (C), the DELETE removes the listed (A); the other connection's B stays.
    operador.value(note, {"C"});
    // Clearing drops C, which was noted but not yet written, and leaves the already listed A in
    // place.
    operador.value("select vorna_fis.pkg_inconsistencia_contabil_zera_inconsistencia()");
    EXPECT_EQ(operador.value("select string_agg(chave, ',') from vorna_fis.inconsistencia_contabilizacao"), "A");
    operador.value("delete from vorna_fis.inconsistencia_contabilizacao");
    // Writing again after the DELETE adds nothing, which proves C was forgotten rather than still
    // waiting.
    operador.value("select vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
    EXPECT_EQ(operador.value("select count(*) from vorna_fis.inconsistencia_contabilizacao"), "0");
    // B, noted before any clearing on operador, survives and is written by its own connection.
    other.value("select vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
    EXPECT_EQ(other.value("select string_agg(chave, ',') from vorna_fis.inconsistencia_contabilizacao"), "B");
}

} // namespace
