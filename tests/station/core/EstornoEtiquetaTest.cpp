// The reversal, second copy and reprint of a printed label without widgets:
// the checks of the label found, and the reversal's one transaction on the
// real database (counting rows after success, after a failure at any step,
// after a lost connection, a commit in doubt and a race with another station).
#include "station/core/EstornoEtiqueta.h"

#include "platform/db/Session.h"
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace vorna::station;
using Situacao = vorna::station::ResultadoEstorno::Situacao;
using Forma = vorna::station::RecusaEstorno::Forma;
using vorna::test::TestDatabase;

namespace {

// ModosLeituraEstorno maps the user's reading form: L gives the reader only and M gives manual
// entry only. A, and any other letter such as X, enables both, with the reader chosen.
TEST(EstornoEtiquetaRegras, ReadingModesFollowTheUsersReadingForm)
{
    const struct {
        const char* forma;
        // The braces fill the four fields in declaration order, as this comment lists them.
        ModosLeitura modos; // reader enabled/chosen, manual enabled/chosen
    } casos[] = {
        {"L", {true, true, false, false}},
        {"M", {false, false, true, true}},
        {"A", {true, true, true, false}},
        {"X", {true, true, true, false}},
    };
    for (const auto& c : casos) {
        const ModosLeitura m = ModosLeituraEstorno(QString::fromLatin1(c.forma));
        EXPECT_EQ(m.leitorHabilitado, c.modos.leitorHabilitado) << c.forma;
        EXPECT_EQ(m.leitorEscolhido, c.modos.leitorEscolhido) << c.forma;
        EXPECT_EQ(m.manualHabilitado, c.modos.manualHabilitado) << c.forma;
        EXPECT_EQ(m.manualEscolhido, c.modos.manualEscolhido) << c.forma;
    }
}

TEST(EstornoEtiquetaRegras, ChecksOfAFoundLabel)
{
    // This label passes every check: its origin P matches the station origin passed below, its
    // layout is active, and it is neither reversed nor shipped.
    EtiquetaEstorno boa;
    boa.numeroCaixa = QStringLiteral("00000042001");
    boa.origem = QStringLiteral("P");
    boa.ativo = 1;
    boa.idLayoutExp = 7;
    // com copies the passing label and applies one change, so each case differs from boa by
    // exactly one field.
    const auto com = [&](auto muda) {
        EtiquetaEstorno e = boa;
        muda(e);
        return e;
    };
    // Refusals come in three forms. An inactive layout gives an Aviso naming layout 7 and the box,
    // and is not checked at all when ultima is true. A label of origin M or T gives a Mensagem
    // naming its station, even on the last label. An empty origin is refused silently with empty
    // text. Estorno values 1 and 2 share one message.
    const struct {
        const char* caso;
        EtiquetaEstorno etiqueta;
        bool ultima;
        std::optional<RecusaEstorno> recusa;
    } casos[] = {
        {"may be reversed", boa, false, std::nullopt},
        {"inactive layout", com([](auto& e) { e.ativo = 0; }), false,
         RecusaEstorno{Forma::Aviso, QStringLiteral("Layout (7) encontra-se Inativo! Alterar o layout do Produto "
                                                    "Origem para prosseguir com a cópia! [00000042001]")}},
        {"last label: layout not checked", com([](auto& e) { e.ativo = 0; }), true, std::nullopt},
        {"offal's label", com([](auto& e) { e.origem = QStringLiteral("M"); }), false,
         RecusaEstorno{Forma::Mensagem, QStringLiteral("A Etiqueta 00000042001 deverá ser estornada pelo Miúdos!")}},
        {"tendal's label", com([](auto& e) { e.origem = QStringLiteral("T"); }), true,
         RecusaEstorno{Forma::Mensagem, QStringLiteral("A Etiqueta 00000042001 deverá ser estornada pelo Tendal!")}},
        {"no origin", com([](auto& e) { e.origem.clear(); }), false, RecusaEstorno{Forma::Silenciosa, QString()}},
        {"reversed", com([](auto& e) { e.estorno = 1; }), false,
         RecusaEstorno{Forma::Mensagem, QStringLiteral("A Etiqueta 00000042001 já passou pelo Estorno!")}},
        {"awaiting approval", com([](auto& e) { e.estorno = 2; }), true,
         RecusaEstorno{Forma::Mensagem, QStringLiteral("A Etiqueta 00000042001 já passou pelo Estorno!")}},
        {"shipped", com([](auto& e) { e.expedido = 1; }), false,
         RecusaEstorno{Forma::Mensagem, QStringLiteral("A Etiqueta 00000042001 já foi Expedida!")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VerificaEstorno(c.etiqueta, QStringLiteral("P"), c.ultima), c.recusa) << c.caso;
}

// In these cases the warning comes once copias reaches limite: 2/2, 0/0 and 3 against a limit of
// 1. The refusal comes only when segundaVia also marks the label as already copied, as in the 2/2
// case.
TEST(EstornoEtiquetaRegras, SecondCopyLimitRefusesOnlyALabelAlreadyCopied)
{
    const struct {
        int limite, copias, segundaVia;
        bool avisa, recusa;
    } casos[] = {
        {2, 1, 1, false, false}, // under the limit
        {2, 2, 1, true, true},   // reached, and the label is marked copied
        {0, 0, 0, true, false},  // limit 0, never copied: the message, then the copy
        {1, 3, 0, true, false},
    };
    for (const auto& c : casos) {
        const LimiteSegundaVia r =
            VerificaLimiteSegundaVia(QStringLiteral("00000042001"), c.limite, c.copias, c.segundaVia);
        EXPECT_EQ(r.avisa, c.avisa) << c.limite << '/' << c.copias;
        EXPECT_EQ(r.recusa, c.recusa) << c.limite << '/' << c.copias;
    }
    // The message quotes the label number and ends with the limit, here "7" and 0.
    EXPECT_EQ(VerificaLimiteSegundaVia(QStringLiteral("7"), 0, 0, 0).texto,
              QStringLiteral("A quantidade permitida de 2° Via para etiqueta \"7\" foi atingida. Limite: 0"));
}

// The first argument is the limit and the second the elapsed whole seconds; only a value above the
// limit fails. A null limit acts as 5, and a limit of 0 is already exceeded at 1 second.
TEST(EstornoEtiquetaRegras, TimeLimitCountsWholeSecondsAndTheLimitItselfPasses)
{
    EXPECT_FALSE(UltrapassouLimiteEstorno(60, 60));
    EXPECT_TRUE(UltrapassouLimiteEstorno(60, 61));
    EXPECT_FALSE(UltrapassouLimiteEstorno(QVariant(), 5)); // unset: 5 seconds
    EXPECT_TRUE(UltrapassouLimiteEstorno(QVariant(), 6));
    EXPECT_TRUE(UltrapassouLimiteEstorno(0, 1));
}

// Each test gets a fresh database holding one box, 9001, and acts as SUPERVISOR. Estorna finds the
// session by the connection name "Data_Base".
class EstornoEtiquetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                           QStringLiteral("supervisor"));
        // Box 9001 of the deboning order on a shelf position, with two internal
        // labels and the automatic-production row of its pre-label.
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                " producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal)"
                " values (9001, '00009001001', 1, 20.5, 1, 1, 1, 1, 'EST1')");
        db.exec("insert into vorna_pcp.prateleira (id_prateleira, numero_prateleira, corredor, nivel)"
                " values (90, 90, 1, 1)");
        db.exec("insert into vorna_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada)"
                " values (901, 90, 1, 9001)");
        db.exec("insert into vorna_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra)"
                " values (90011, 9001, 'A1'), (90012, 9001, 'A2')");
        db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_lote_entrada, id_pre_etiqueta)"
                " values (1, 9001, 501)");
    }

    // What a reversal touches, in one line.
    std::string estado()
    {
        // The stock and boxes counts cover whole tables, so a reversal that added stock for
        // another box, or added or removed a box, would show here too.
        return db.scalar(
            "select (select estorno || '/' || producao from vorna_pcp.lote_entrada where id_lote_entrada = 9001)"
            " || ' shelf ' || (select count(*) from vorna_pcp.item_prateleira where id_lote_entrada = 9001)"
            " || ' internal ' || (select count(*) from vorna_pcp.etiqueta_interna where id_lote_entrada = 9001)"
            " || ' automatic ' || (select count(*) from vorna_pcp.producao_automatica where id_lote_entrada = 9001)"
            " || ' stock ' || (select count(*) from vorna_pcp.conta_corrente_lote)"
            " || ' boxes ' || (select count(*) from vorna_pcp.lote_entrada)");
    }
    // This is the state straight after SetUp: estorno 0, producao 1, one shelf row, two internal
    // labels, one automatic row, no stock, one box. Every failure below must leave exactly this
    // state.
    static constexpr const char* kIntacta = "0/1 shelf 1 internal 2 automatic 1 stock 0 boxes 1";

    static PedidoEstorno pedido(bool producaoAutomatica = true)
    {
        // The id and the box number match the seeded row. The QVariant is stored as qlonglong 2.
        return {9001, QStringLiteral("00009001001"), QVariant(qlonglong(2)), producaoAutomatica};
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

// A success sets estorno 1 and producao 0, clears the shelf, internal-label and automatic counts
// for the box, and adds one stock row, while the box itself stays.
TEST_F(EstornoEtiquetaTest, ReversalFreesWhatHeldTheBoxAndKeepsTheBox)
{
    const ResultadoEstorno r = Estorna(pedido(), QStringLiteral("Data_Base"));
    ASSERT_EQ(r.situacao, Situacao::Estornado) << r.texto.toStdString();
    EXPECT_EQ(estado(), "1/0 shelf 0 internal 0 automatic 0 stock 1 boxes 1");
    // The automatic count above is 0, yet row 1 still exists with its message. The row is
    // therefore detached from box 9001, not deleted.
    EXPECT_EQ(db.scalar("select mensagem_erro from vorna_pcp.producao_automatica where id_producao_automatica = 1"),
              "REGISTRO ESTORNADO - < Produto trocado > ");
    // No transaction is left open after a success.
    EXPECT_FALSE(session->inTransaction());
}

TEST_F(EstornoEtiquetaTest, WithoutAnAutomatedLineTheAutomaticRowStays)
{
    // With producaoAutomatica false, the automatic row stays attached; everything else changes as
    // in a full reversal.
    ASSERT_EQ(Estorna(pedido(false), QStringLiteral("Data_Base")).situacao, Situacao::Estornado);
    EXPECT_EQ(estado(), "1/0 shelf 0 internal 0 automatic 1 stock 1 boxes 1");
}

TEST_F(EstornoEtiquetaTest, AFailureAtAnyStepLeavesTheBoxAsItWas)
{
    // One function serves every trigger. tg_table_name puts the failing table into the error text,
    // which the reversal must pass on in r.texto.
    db.exec("create function public.falha() returns trigger language plpgsql as"
            " $$ begin raise exception 'falha em %', tg_table_name; end $$");
    const char* tabelas[] = {"item_prateleira", "producao_automatica", "etiqueta_interna", "conta_corrente_lote"};
    // Only one table fails per round, because its trigger is dropped before the next round is
    // created. The trigger fires on insert as well as update, so the stock row insert is covered
    // too. kIntacta after each round shows that earlier steps of that reversal were rolled back.
    for (const char* tabela : tabelas) {
        const std::string gatilho = std::string("create trigger tg_falha before update or insert on vorna_pcp.") +
                                    tabela + " for each row execute function public.falha()";
        db.exec(gatilho);
        const ResultadoEstorno r = Estorna(pedido(), QStringLiteral("Data_Base"));
        EXPECT_EQ(r.situacao, Situacao::Recusado) << tabela;
        EXPECT_TRUE(r.texto.contains(QStringLiteral("falha em ") + QString::fromLatin1(tabela)))
            << r.texto.toStdString();
        EXPECT_EQ(estado(), kIntacta) << tabela;
        EXPECT_FALSE(session->inTransaction());
        db.exec(std::string("drop trigger tg_falha on vorna_pcp.") + tabela);
    }
}

TEST_F(EstornoEtiquetaTest, TheBoxCheckedIsTheBoxReversed)
{
    // An id whose box has another number (a lookup gone stale) or none.
    PedidoEstorno outro = pedido();
    // The id still points to box 9001, but the number no longer matches it, so the reversal must
    // be refused.
    outro.numeroCaixa = QStringLiteral("00009999001");
    EXPECT_EQ(Estorna(outro, QStringLiteral("Data_Base")).situacao, Situacao::Recusado);
    PedidoEstorno semId = pedido();
    semId.idLoteEntrada = 0;
    const ResultadoEstorno r = Estorna(semId, QStringLiteral("Data_Base"));
    EXPECT_EQ(r.situacao, Situacao::Recusado);
    // With id 0, the text names the number that was requested.
    EXPECT_EQ(r.texto, QStringLiteral("Número de Etiqueta inexistente! [00009001001]"));
    EXPECT_EQ(estado(), kIntacta);
}

TEST_F(EstornoEtiquetaTest, ALostConnectionRollsBackAndSaysSo)
{
    // The trigger ends its own backend in the middle of the UPDATE on etiqueta_interna, so the
    // transaction dies uncommitted.
    db.exec("create function public.cai() returns trigger language plpgsql security definer as"
            " $$ begin perform pg_terminate_backend(pg_backend_pid()); return new; end $$");
    db.exec("create trigger tg_cai before update on vorna_pcp.etiqueta_interna for each row"
            " execute function public.cai()");
    const ResultadoEstorno r = Estorna(pedido(), QStringLiteral("Data_Base"));
    EXPECT_EQ(r.situacao, Situacao::ConexaoPerdida);
    EXPECT_EQ(r.texto, QStringLiteral("A conexão com o banco de dados foi perdida: o estorno da Etiqueta "
                                      "00009001001 não foi gravado."));
    // Nothing was committed, so the box is intact.
    EXPECT_EQ(estado(), kIntacta);
}

TEST_F(EstornoEtiquetaTest, ACommitInDoubtIsReportedAndNotRetried)
{
    // The connection drops while COMMIT runs (a deferred trigger ends it there).
    db.exec("create function public.cai_no_commit() returns trigger language plpgsql security definer as"
            " $$ begin perform pg_terminate_backend(pg_backend_pid()); return null; end $$");
    // A deferred constraint trigger runs only at COMMIT. The connection therefore drops during
    // COMMIT, and the client cannot know the outcome, which is what EmDuvida reports.
    db.exec("create constraint trigger tg_cai_no_commit after update on vorna_pcp.lote_entrada"
            " deferrable initially deferred for each row execute function public.cai_no_commit()");
    const ResultadoEstorno r = Estorna(pedido(), QStringLiteral("Data_Base"));
    EXPECT_EQ(r.situacao, Situacao::EmDuvida);
    EXPECT_TRUE(r.texto.contains(QStringLiteral("Localize a etiqueta novamente"))) << r.texto.toStdString();
    // Not retried: the one attempt died with its connection, nothing was applied twice.
    EXPECT_EQ(estado(), kIntacta);
}

TEST_F(EstornoEtiquetaTest, OfTwoStationsReversingOneBoxOneSucceedsTheOtherIsRefused)
{
    // The first station holds box 9001 with FOR UPDATE inside an open transaction, so the reversal
    // on the thread blocks on that row.
    vorna::test::PlantConnection primeira(db.conninfo(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor")));
    primeira.value("begin");
    primeira.value("select id_lote_entrada from vorna_pcp.lote_entrada where id_lote_entrada = 9001 for update");

    ResultadoEstorno segunda;
    // segunda is written only by the thread and read only after join.
    std::thread estacao([&] { segunda = Estorna(pedido(), QStringLiteral("Data_Base")); });
    // The second station waits on the box the first holds.
    for (int i = 0; i < 3000 && db.scalar("select count(*) from pg_stat_activity where usename = 'SUPERVISOR'"
                                          " and wait_event_type = 'Lock'") != "1";
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The first station reverses the box through the database function and commits, which releases
    // the row to the waiting station.
    primeira.value("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, 1)");
    primeira.value("commit");
    estacao.join();

    // Once the lock is released, the second reversal sees the box already reversed and refuses it
    // with that message.
    EXPECT_EQ(segunda.situacao, Situacao::Recusado);
    EXPECT_EQ(segunda.texto, QStringLiteral("A Etiqueta 00009001001 já passou pelo Estorno!"));
    // Only one stock row exists, and it is for box 9001.
    EXPECT_EQ(db.scalar("select count(*) || '/' || min(id_lote_entrada) from vorna_pcp.conta_corrente_lote"), "1/9001");
    // The second station detached nothing either.
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.etiqueta_interna where id_lote_entrada = 9001"), "2");
}

} // namespace
