// Reversal of a produced box on the server: what a reversal changes, what it
// refuses, the approval workflow, and two stations reversing one box at once.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <chrono>
#include <string>
#include <thread>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

// gtest builds a new fixture per test, so each test starts from the four boxes inserted in SetUp,
// on a database of its own.
class EstornoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Box 9001 on pallet 70 with another box, 9002 shipped, 9003 reversed already.
        db.exec("insert into vorna_pcp.pallet (id_pallet, situacao) values (70, 'F')");
        // 9001 and 9004 share pallet 70 so a test can check the other box stays; 9002 has expedido
        // 1 and 9003 has estorno 1, both to be refused.
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                " producao, id_tabela_pcp, id_item_tabela_pcp, id_pallet, expedido, estorno, nome_terminal)"
                " values (9001, '00009001001', 1, 20.5, 1, 1, 1, 70, 0, 0, 'EST1'),"
                "        (9004, '00009004001', 1, 19.0, 1, 1, 1, 70, 0, 0, 'EST1'),"
                "        (9002, '00009002001', 1, 18.0, 1, 1, 1, null, 1, 0, 'EST1'),"
                "        (9003, '00009003001', 1, 17.0, 0, 1, 1, null, 0, 1, 'EST1')");
    }

    // Counts the stock movement rows; each reversal that takes effect should add exactly one.
    std::string movimentos() { return db.scalar("select count(*) from vorna_pcp.conta_corrente_lote"); }
    std::string caixa(const char* colunas, int id)
    {
        // Reads through db, not the supervisor's connection, so the checks do not go through the
        // connection under test.
        return db.scalar(std::string("select ") + colunas +
                         " from vorna_pcp.lote_entrada where id_lote_entrada = " + std::to_string(id));
    }

    TestDatabase db;
    PlantConnection supervisor{db.conninfo(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"))};
};

TEST_F(EstornoTest, ReversalTakesTheBoxOutOfProductionPalletAndStock)
{
    // Fabrication processes are cleared first, in the same order the reversal is driven elsewhere
    // in this suite.
    supervisor.value("select vorna_pcp.pkg_lote_entrada_apagar_processos_fabricacao(9001)");
    supervisor.value("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, 2)");

    // After the reversal the box is marked reversed and not produced, is off its pallet, and keeps
    // pallet 70 as id_pallet_estorno along with reason 2, the user and a date.
    EXPECT_EQ(caixa("estorno || ',' || producao || ',' || coalesce(id_pallet::text, '-') || ',' ||"
                    " id_pallet_estorno || ',' || id_motivo_estorno || ',' || usuario_estorno || ',' ||"
                    " (data_estorno is not null)",
                    9001),
              "1,0,-,70,2,SUPERVISOR,true");
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada"), "4"); // kept, not deleted
    EXPECT_EQ(caixa("id_pallet", 9004), "70");                                // the other box stays on it
    // One exit movement, flagged as a reversal, that copies the box number and weight.
    EXPECT_EQ(db.scalar("select count(*) || ',' || min(entrada_saida) || ',' || min(estorno) || ',' ||"
                        " min(numero_caixa) || ',' || min(peso) from vorna_pcp.conta_corrente_lote"
                        " where id_lote_entrada = 9001"),
              "1,S,1,00009001001,20.5");
    // A reversal without a reason is a reversal too.
    supervisor.value("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9004, null)");
    // A null reason stays null, shown here as '-'.
    EXPECT_EQ(caixa("estorno || ',' || coalesce(id_motivo_estorno::text, '-')", 9004), "1,-");
    EXPECT_EQ(movimentos(), "2");
}

TEST_F(EstornoTest, RefusedBoxesAreLeftAsTheyWere)
{
    // The ids cover a missing box, a shipped one, an already reversed one, and a non-integer id
    // that is reported as missing.
    const struct {
        const char* id;
        const char* mensagem;
    } casos[] = {
        {"9999", "Número de Etiqueta inexistente! [id 9999]"},
        {"9002", "A Etiqueta 00009002001 já foi Expedida!"},
        {"9003", "A Etiqueta 00009003001 já passou pelo Estorno!"},
        {"9001.5", "Número de Etiqueta inexistente! [id 9001.5]"},
    };
    // Every row is captured as text so that any partial change made by a refused call would show
    // up in the comparison.
    const std::string antes = db.scalar("select string_agg(l::text, '|' order by id_lote_entrada)"
                                        " from vorna_pcp.lote_entrada l");
    for (const auto& c : casos) {
        const std::string erro =
            supervisor.error(std::string("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(") + c.id + ", 1)");
        EXPECT_NE(erro.find(c.mensagem), std::string::npos) << c.id << ": " << erro;
    }
    EXPECT_EQ(db.scalar("select string_agg(l::text, '|' order by id_lote_entrada) from vorna_pcp.lote_entrada l"),
              antes);
    EXPECT_EQ(movimentos(), "0");
}

// Nothing is written unless the caller commits: the rollback must undo both the box update and the
// stock movement.
TEST_F(EstornoTest, NothingIsKeptUnlessTheCallerCommits)
{
    supervisor.value("begin");
    supervisor.value("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, 1)");
    supervisor.value("rollback");
    EXPECT_EQ(caixa("estorno || ',' || producao || ',' || id_pallet", 9001), "0,1,70");
    EXPECT_EQ(movimentos(), "0");
}

TEST_F(EstornoTest, UnderApprovalOnlyTheRequestIsRecordedAndOnlyOnce)
{
    // With the production workflow flag on, a reversal only records a request.
    db.exec("update vorna.config_vorna set utiliza_wf_producao = 1");
    supervisor.value("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, 1)");
    EXPECT_EQ(db.scalar("select count(*) || ',' || min(situacao) || ',' || min(id_motivo_estorno) || ',' ||"
                        " min(usuario) from vorna_pcp.solicitacao_estorno_producao where id_lote_entrada = 9001"),
              "1,P,1,SUPERVISOR");
    // Still produced and on its pallet until approved; not asked for twice.
    EXPECT_EQ(caixa("estorno || ',' || producao || ',' || id_pallet", 9001), "2,1,70");
    // With estorno no longer 0, a second call is refused with the same message as a box already
    // reversed.
    EXPECT_NE(supervisor.error("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, 1)")
                  .find("já passou pelo Estorno"),
              std::string::npos);
    // The refused second call must not add a second request.
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.solicitacao_estorno_producao"), "1");
    EXPECT_EQ(movimentos(), "0");
}

TEST_F(EstornoTest, OfTwoStationsReversingOneBoxTheSecondIsRefused)
{
    PlantConnection outra(db.conninfo(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor")));
    // An explicit transaction keeps the first reversal's row lock held until the commit below.
    supervisor.value("begin");
    supervisor.value("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, 1)");

    std::string erroOutra = "not run";
    // The second call blocks on that lock, so it runs on its own thread; erroOutra is read only
    // after join.
    std::thread segunda(
        [&] { erroOutra = outra.error("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, 2)"); });
    // The second station waits on the box row held by the first.
    const std::string pid = std::to_string(outra.backendPid());
    // Polls up to 3000 times at 10 ms, about 30 seconds, until the second backend reports a Lock
    // wait.
    for (int i = 0; i < 3000 && db.scalar("select wait_event_type from pg_stat_activity where pid = " + pid) != "Lock";
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Confirms the second station really waited on the lock, rather than running after the commit
    // by timing alone.
    EXPECT_EQ(db.scalar("select wait_event_type from pg_stat_activity where pid = " + pid), "Lock");
    // The commit releases the lock; the waiting call then sees the box already reversed and
    // refuses it.
    supervisor.value("commit");
    segunda.join();

    EXPECT_NE(erroOutra.find("A Etiqueta 00009001001 já passou pelo Estorno!"), std::string::npos) << erroOutra;
    // Reason 1 from the first station remains; the refused call's reason 2 was not applied, and
    // only one movement exists.
    EXPECT_EQ(caixa("estorno || ',' || id_motivo_estorno", 9001), "1,1");
    EXPECT_EQ(movimentos(), "1");
}

} // namespace
