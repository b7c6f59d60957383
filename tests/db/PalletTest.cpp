// Production pallets on the server: opening one per item (or terminal),
// closing and storing, going back to the previous pallet, the check of every
// box recorded onto a pallet, and two stations filling one shared item.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <set>
#include <string>
#include <thread>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

// Fixture on a fresh database with one SUPERVISOR connection; SetUp programs items 1 and 2 before
// each test, and the helpers open, fill and close pallets through the server routines.
class PalletTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Item 1 fills shared pallets of 3 boxes; item 2 pallets of 50 kg per terminal.
        db.exec("insert into vorna_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara,"
                " codigo_almoxarifado, descricao) values (900, 77, 1, 'Câmara 7 - Rua A')");
        // Item 1 is shared (pallet_distinto 0), holds 3 boxes per pallet and is stored at address
        // 900 when closed.
        db.exec("update vorna_pcp.item_tabela_pcp set imprime_etiqueta_pallet = 1, quantidade_produzida_pallet = 3,"
                " unidade_produzida_pallet = 'C', pallet_distinto = 0, enderecar_automaticamente = 1,"
                " id_endereco_almoxarifado = 900 where id_item_tabela_pcp = 1");
        // Item 2 gets one pallet per terminal (pallet_distinto 1), filled by weight up to 50 kg.
        db.exec("update vorna_pcp.item_tabela_pcp set imprime_etiqueta_pallet = 1, quantidade_produzida_pallet = 50,"
                " unidade_produzida_pallet = 'K', pallet_distinto = 1 where id_item_tabela_pcp = 2");
    }

    static std::string abre(PlantConnection& c, int item, const std::string& terminal, bool cria = true)
    {
        // Returns the id of the item's open pallet, opening one when cria is true; with cria false
        // and none open it returns "0".
        return c.value("select vorna_pcp.pkg_pallet_abre_pallet($1, $2, '1001', 1, 0, $3)",
                       {std::to_string(item), terminal, cria ? "true" : "false"});
    }

    // A box of the item onto the pallet; its number is its id.
    std::string caixa(PlantConnection& c, int item, const std::string& pallet, const std::string& terminal,
                      double peso = 20)
    {
        // Pre-increment from 50000 gives ids 50001, 50002 and so on; the id is also used as
        // numero_caixa, and a failed insert still consumes its id, so ids are never reused.
        const std::string id = std::to_string(++m_caixa);
        // The item number fills both sequencial_produto and id_item_tabela_pcp; value throws when
        // the server refuses the box.
        c.value("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                " producao, id_tabela_pcp, id_item_tabela_pcp, id_pallet, nome_terminal)"
                " values ($1, $6, $2, $3, 1, 1, $2, $4, $5)",
                {id, std::to_string(item), std::to_string(peso), pallet, terminal, id});
        return id;
    }
    // Empty when the box was accepted, otherwise the exception text, which holds the server
    // message followed by the SQL.
    std::string erroCaixa(PlantConnection& c, int item, const std::string& pallet, const std::string& terminal)
    {
        try {
            caixa(c, item, pallet, terminal);
            return {};
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // The server may redirect a box to another pallet, so tests read back where it actually
    // landed.
    std::string palletDaCaixa(const std::string& id)
    {
        return db.scalar("select id_pallet from vorna_pcp.lote_entrada where id_lote_entrada = " + id);
    }
    std::string situacao(const std::string& pallet)
    {
        return db.scalar("select situacao from vorna_pcp.pallet where id_pallet = " + pallet);
    }
    static std::string conclui(PlantConnection& c, const std::string& pallet, bool automatico)
    {
        // Returns "1" only when this call closed the pallet; automatico false asks to close it
        // even when not full.
        return c.value("select vorna_pcp.pkg_pallet_conclui_pallet($1, $2)", {pallet, automatico ? "1" : "0"});
    }

    TestDatabase db;
    PlantConnection est1{db.conninfo(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"))};
    int m_caixa = 50000;
};

TEST_F(PalletTest, OnePalletOpenPerItemOrPerTerminalWhenDistinct)
{
    EXPECT_EQ(abre(est1, 1, "EST1", false), "0"); // nothing open, nothing opened
    const std::string compartilhado = abre(est1, 1, "EST1");
    // Item 1 is shared, so another terminal gets the same pallet back.
    EXPECT_EQ(abre(est1, 1, "EST2"), compartilhado);
    // Concatenated: situacao I, origem P, the opening user and terminal, an empty chave_terminal,
    // sequencial_produto 1 and tipo N.
    EXPECT_EQ(db.scalar("select situacao || origem || usuario_abertura || nome_terminal || '/' || chave_terminal ||"
                        " '/' || sequencial_produto || '/' || tipo from vorna_pcp.pallet where id_pallet = " +
                        compartilhado),
              "IPSUPERVISOREST1//1/N");

    const std::string est1Kg = abre(est1, 2, "EST1");
    const std::string est2Kg = abre(est1, 2, "EST2");
    // Item 2 is per terminal, so EST1 and EST2 get separate pallets, and asking again returns the
    // same one.
    EXPECT_NE(est1Kg, est2Kg);
    EXPECT_EQ(abre(est1, 2, "EST2"), est2Kg);

    // Nobody opens a second one by hand either.
    EXPECT_EQ(est1.state("insert into vorna_pcp.pallet (id_pallet, situacao, origem, id_item_tabela_pcp,"
                         " chave_terminal) values (9999, 'I', 'P', 2, 'EST2')"),
              "23505");
    EXPECT_NE(est1.error("select vorna_pcp.pkg_pallet_abre_pallet(99, 'EST1', '1001', 1, 0, true)")
                  .find("Item da Ordem de Produção 99 inexistente!"),
              std::string::npos);
}

TEST_F(PalletTest, ClosingStoresAtTheItemsAddressOnceAndNeverAnEmptyPalletAutomatically)
{
    const std::string p = abre(est1, 1, "EST1");
    EXPECT_EQ(conclui(est1, p, true), "0"); // empty: stays open
    // A manual close of an empty pallet is an error, while the automatic one above just returns
    // "0".
    EXPECT_NE(est1.error("select vorna_pcp.pkg_pallet_conclui_pallet(" + p + ", 0)")
                  .find("Não é possível encerrar um pallet que ainda não começou a ser produzido!"),
              std::string::npos);
    caixa(est1, 1, p, "EST1");
    EXPECT_EQ(conclui(est1, p, true), "0"); // 1 of 3: not full
    EXPECT_EQ(situacao(p), "I");
    caixa(est1, 1, p, "EST1");
    caixa(est1, 1, p, "EST1");
    // The third box reaches the programmed 3, so the automatic close succeeds.
    EXPECT_EQ(conclui(est1, p, true), "1");
    EXPECT_EQ(conclui(est1, p, true), "0"); // closed once only
    EXPECT_EQ(conclui(est1, p, false), "0");
    // Address 900 and chamber 77 come from the item and the address row inserted in SetUp; the
    // closing user is the connection's login.
    EXPECT_EQ(db.scalar("select situacao || '/' || id_endereco_almoxarifado || '/' || id_camara || '/' ||"
                        " usuario_fechamento || '/' || (data_fechamento is not null)"
                        " from vorna_pcp.pallet where id_pallet = " +
                        p),
              "C/900/77/SUPERVISOR/true");

    // On request a pallet closes with a single box; not stored when the item does not say so.
    db.exec("update vorna_pcp.item_tabela_pcp set enderecar_automaticamente = 0 where id_item_tabela_pcp = 1");
    const std::string q = abre(est1, 1, "EST1");
    caixa(est1, 1, q, "EST1");
    // A manual close accepts a pallet holding one of three boxes.
    EXPECT_EQ(conclui(est1, q, false), "1");
    EXPECT_EQ(db.scalar("select situacao || '/' || coalesce(id_endereco_almoxarifado::text, '-')"
                        " from vorna_pcp.pallet where id_pallet = " +
                        q),
              "C/-");

    // The routine the station calls to store a pallet on its own.
    est1.value("select vorna_pcp.pkg_pallet_alocar_pallet(" + q + ", 900, 77)");
    EXPECT_EQ(db.scalar("select id_endereco_almoxarifado || '/' || id_camara from vorna_pcp.pallet"
                        " where id_pallet = " +
                        q),
              "900/77");
    EXPECT_NE(est1.error("select vorna_pcp.pkg_pallet_alocar_pallet(123456, 900, 77)").find("Pallet 123456"),
              std::string::npos);
}

TEST_F(PalletTest, StoringFailsAndThePalletStaysOpen)
{
    // An address the plant does not have: the close fails as a whole.
    db.exec("alter table vorna_pcp.item_tabela_pcp drop constraint if exists"
            " fk_item_tabela_pcp_id_endereco_almoxarifado");
    // Address 901 has no row and the item's own foreign key was dropped just above, so only the
    // close can hit the missing address.
    db.exec("update vorna_pcp.item_tabela_pcp set id_endereco_almoxarifado = 901 where id_item_tabela_pcp = 1");
    const std::string p = abre(est1, 1, "EST1");
    caixa(est1, 1, p, "EST1");
    // 23503 is the foreign key violation raised when the close stores address 901.
    EXPECT_EQ(est1.state("select vorna_pcp.pkg_pallet_conclui_pallet(" + p + ", 0)"), "23503");
    // Still open with no address: the status change is undone together with the failed storing.
    EXPECT_EQ(db.scalar("select situacao || '/' || coalesce(id_endereco_almoxarifado::text, '-')"
                        " from vorna_pcp.pallet where id_pallet = " +
                        p),
              "I/-");
}

TEST_F(PalletTest, ReopeningDiscardsTheEmptyNewPalletAndReopensTheClosedPreviousInOneStep)
{
    const std::string anterior = abre(est1, 1, "EST1");
    caixa(est1, 1, anterior, "EST1");
    ASSERT_EQ(conclui(est1, anterior, false), "1");
    const std::string novo = abre(est1, 1, "EST1");

    const struct {
        const char* caso;
        std::string sql;
        const char* mensagem;
    } recusas[] = {
        {"previous still open", "select vorna_pcp.pkg_pallet_reabre_pallet(" + novo + ", " + novo + ")",
         "não está encerrado e não pode ser reaberto"},
        {"unknown previous", "select vorna_pcp.pkg_pallet_reabre_pallet(" + novo + ", 123456)",
         "O Pallet 123456 não está encerrado"},
        {"unknown new", "select vorna_pcp.pkg_pallet_reabre_pallet(123456, " + anterior + ")", "Pallet 123456"},
    };
    for (const auto& r : recusas)
        EXPECT_NE(est1.error(r.sql).find(r.mensagem), std::string::npos) << r.caso;

    // A box recorded meanwhile refuses the reopen; nothing changes.
    const std::string box = caixa(est1, 1, novo, "EST1");
    EXPECT_NE(est1.error("select vorna_pcp.pkg_pallet_reabre_pallet(" + novo + ", " + anterior + ")")
                  .find("já recebeu caixas e não pode ser descartado"),
              std::string::npos);
    EXPECT_EQ(situacao(novo) + situacao(anterior), "IC");

    db.exec("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(" + box + ", null)"); // reversed: off the pallet
    // Succeeds now that the reversal left the new pallet empty.
    est1.value("select vorna_pcp.pkg_pallet_reabre_pallet(" + novo + ", " + anterior + ")");
    EXPECT_EQ(situacao(novo) + situacao(anterior), "EI");
    // The reopened pallet is again the item's open pallet, so another terminal is given it.
    EXPECT_EQ(abre(est1, 1, "EST2"), anterior);
    // Discarded is final.
    EXPECT_NE(est1.error("select vorna_pcp.pkg_pallet_reabre_pallet(" + novo + ", " + anterior + ")")
                  .find("não está mais aberto"),
              std::string::npos);
}

TEST_F(PalletTest, ABoxLandsOnlyOnAnOpenPalletOfItsItemThatIsNotFull)
{
    const std::string p = abre(est1, 1, "EST1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(palletDaCaixa(caixa(est1, 1, p, "EST1")), p);
    // Full, and no other pallet open for the item: refused with a message.
    const std::string erro = erroCaixa(est1, 1, p, "EST2");
    // With the pallet full and no other open pallet of item 1, the server refuses the box rather
    // than opening one.
    EXPECT_NE(erro.find("O Pallet " + p + " está encerrado ou completo e o item não tem outro pallet aberto!"),
              std::string::npos)
        << erro;
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada where id_pallet = " + p), "3");

    ASSERT_EQ(conclui(est1, p, true), "1");
    // Terminal EST2 gets a new pallet for the shared item once the full one is closed.
    const std::string seguinte = abre(est1, 1, "EST2");
    // Bound for the closed pallet, or for a pallet of another item: onto the item's open pallet.
    EXPECT_EQ(palletDaCaixa(caixa(est1, 1, p, "EST1")), seguinte);
    const std::string kg = abre(est1, 2, "EST1");
    // A box of item 1 aimed at item 2's pallet is moved to item 1's open pallet.
    EXPECT_EQ(palletDaCaixa(caixa(est1, 1, kg, "EST1")), seguinte);
    // A discarded pallet likewise.
    db.exec("update vorna_pcp.pallet set situacao = 'E' where id_pallet = " + kg);
    const std::string kgNovo = abre(est1, 2, "EST1");
    // The box aimed at the discarded pallet lands on EST1's new pallet for item 2.
    EXPECT_EQ(palletDaCaixa(caixa(est1, 2, kg, "EST1")), kgNovo);
    // Per terminal: EST2 has no open pallet of item 2, so EST1's is not its own.
    EXPECT_NE(erroCaixa(est1, 2, kg, "EST2").find("Confirme novamente"), std::string::npos);

    // "Kg": the box that passes the programmed weight is the last one (20 + 25 + 30 of 50).
    caixa(est1, 2, kgNovo, "EST1", 25);
    // kgNovo already holds the 20 kg box above; 25 makes 45, still under 50, and 30 makes 75,
    // which passes 50 and is accepted as the last box.
    EXPECT_EQ(palletDaCaixa(caixa(est1, 2, kgNovo, "EST1", 30)), kgNovo);
    EXPECT_NE(erroCaixa(est1, 2, kgNovo, "EST1").find("completo"), std::string::npos);
    EXPECT_EQ(conclui(est1, kgNovo, true), "1");

    // Pallets that are not of the production output are not checked.
    db.exec("insert into vorna_pcp.pallet (id_pallet, situacao) values (70, 'F')");
    // Pallet 70 has situacao F and no origem set, so the box keeps the pallet it was given.
    EXPECT_EQ(palletDaCaixa(caixa(est1, 1, "70", "EST1")), "70");
}

// Two stations on one shared item, started together: each opens or finds the
// open pallet, records a box onto it and closes it when its box filled it.
TEST_F(PalletTest, TwoStationsOnASharedItemNeverOpenTwoPalletsNorCloseOneTwice)
{
    // Five boxes per pallet, and no automatic storing on close.
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzida_pallet = 5,"
            " enderecar_automaticamente = 0 where id_item_tabela_pcp = 1");
    PlantConnection est2(db.conninfo(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor")));
    constexpr int kCaixas = 60;
    // Both threads wait here until the other arrives, so their loops start together.
    std::latch largada(2);
    // Counts each time a station saw more than one open production pallet of item 1.
    std::atomic<int> abertosDemais{0};
    struct Resultado {
        int gravadas = 0, recusadas = 0;
        std::set<std::string> fechados;
        std::string erro;
    } r1, r2;
    auto estacao = [&](PlantConnection& c, const std::string& terminal, Resultado& r, int base) {
        largada.arrive_and_wait();
        try {
            for (int i = 0; i < kCaixas; ++i) {
                // Every box asks for the open pallet again, since the other station may have
                // closed it meanwhile.
                const std::string p = abre(c, 1, terminal);
                const std::string id = std::to_string(base + i);
                try {
                    c.value("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
                            " peso, producao, id_tabela_pcp, id_item_tabela_pcp, id_pallet, nome_terminal)"
                            " values ($1, $4, 1, 20, 1, 1, 1, $2, $3)",
                            {id, p, terminal, id});
                    ++r.gravadas;
                } catch (const std::exception& e) {
                    // Only the "Confirme novamente" refusal is expected, when the pallet found
                    // became unusable before the insert; any other error is rethrown to the outer
                    // catch.
                    if (std::string(e.what()).find("Confirme novamente") == std::string::npos)
                        throw;
                    ++r.recusadas;
                }
                if (std::stoi(c.value("select count(*) from vorna_pcp.pallet where situacao = 'I'"
                                      " and origem = 'P' and id_item_tabela_pcp = 1")) > 1)
                    ++abertosDemais;
                // Empty when the box was refused, since no row then exists.
                const std::string meu =
                    c.value("select id_pallet from vorna_pcp.lote_entrada where id_lote_entrada = $1", {id});
                // Only the call that actually closed the pallet gets "1", so each close is
                // credited to one station.
                if (!meu.empty() && conclui(c, meu, true) == "1")
                    r.fechados.insert(meu);
            }
        } catch (const std::exception& e) {
            // Caught here because an exception leaving a thread's function calls std::terminate.
            r.erro = e.what();
        }
    };
    // std::ref makes the thread pass references: the connection cannot be copied, and the results
    // must reach the test.
    std::thread t1(estacao, std::ref(est1), "EST1", std::ref(r1), 60000);
    std::thread t2(estacao, std::ref(est2), "EST2", std::ref(r2), 70000);
    t1.join();
    t2.join();
    ASSERT_EQ(r1.erro + r2.erro, "");

    EXPECT_EQ(abertosDemais.load(), 0);
    EXPECT_EQ(r1.gravadas + r2.gravadas + r1.recusadas + r2.recusadas, 2 * kCaixas);
    // Ids from 60000 up cover both stations' boxes, and only recorded ones exist.
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada where id_lote_entrada >= 60000"),
              std::to_string(r1.gravadas + r2.gravadas));
    // Every closed pallet full, closed by exactly one station.
    for (const auto& p : r1.fechados)
        EXPECT_EQ(r2.fechados.count(p), 0u) << p;
    // With the two sets disjoint, equal counts mean each closed pallet was closed by one station
    // only.
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.pallet where situacao = 'C' and id_item_tabela_pcp = 1"),
              std::to_string(r1.fechados.size() + r2.fechados.size()));
    // No closed pallet holds other than 5 boxes.
    EXPECT_EQ(db.scalar("select count(*) from (select p.id_pallet from vorna_pcp.pallet p"
                        " join vorna_pcp.lote_entrada l on l.id_pallet = p.id_pallet"
                        " where p.situacao = 'C' and p.id_item_tabela_pcp = 1 group by p.id_pallet"
                        " having count(*) <> 5) x"),
              "0");
    // No pallet got more than 5 of these boxes, not even while open.
    EXPECT_EQ(db.scalar("select max(n) from (select count(*) n from vorna_pcp.lote_entrada"
                        " where id_lote_entrada >= 60000 group by id_pallet) x"),
              "5");
}

} // namespace
