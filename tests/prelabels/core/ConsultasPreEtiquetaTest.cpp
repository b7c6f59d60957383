// The pre-label statements and server routines on a real plant database:
// the balance, the programme's suggestion, the pieces plan, the alphanumeric
// key and the pre-label row.
#include "../PlantaPreEtiqueta.h"

#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/UpdateSql.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "prelabels/core/PlanoPecas.h"
#include "prelabels/core/PreEtiqueta.h"
#include "tests/support/TestSession.h"

#include <QDate>
#include <QMap>

#include <libpq-fe.h>

#include <thread>

using namespace vorna::prelabels;
using vorna::prelabels::test::PlantaPreEtiqueta;

namespace {

// One row of the balance statement, fields in its column order. The defaulted equality lets a case
// compare a whole row at once. In the first test an all-zero expected row stands for "this product
// must not appear".
struct LinhaSaldo {
    qint64 sobras, geradasHoje, total, consumidas, saldo;
    bool operator==(const LinhaSaldo&) const = default;
};

class ConsultasPreEtiquetaTest : public PlantaPreEtiqueta {
protected:
    // Runs the balance statement for one production line and keys each returned row by its
    // CODIGO_PRODUTO. If two rows ever shared a code, QMap::insert would keep only the later one,
    // so each test product gets its own code.
    QMap<QString, LinhaSaldo> saldo(long long idLinha)
    {
        vorna::db::Query q;
        q.setSql(ConsultasPreEtiqueta::saldo());
        q.paramByName(QStringLiteral("id_linha_producao")).setAsLargeInt(idLinha);
        q.open();
        QMap<QString, LinhaSaldo> linhas;
        for (q.first(); !q.eof(); q.next()) {
            // Captures q by reference, so each call reads the named column of the row the loop is
            // currently on.
            const auto v = [&](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asLargeInt(); };
            linhas.insert(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(),
                          {v("SOBRAS"), v("GERADAS_HOJE"), v("TOTAL"), v("CONSUMIDAS"), v("SALDO")});
        }
        return linhas;
    }

    // Programme rows by product code: unit, existing, suggested, to make.
    struct LinhaPrograma {
        QString unidade;
        qint64 existentes, sugerido, gerar;
        bool operator==(const LinhaPrograma&) const = default;
    };
    // Binds the margin, the line and the programme day, which defaults to today, then keys the
    // unit, existing, suggested and to-make columns by product code. As in saldo, a repeated code
    // keeps only its last row.
    QMap<QString, LinhaPrograma> programa(long long idLinha, double margem, const QDate& dia = QDate::currentDate())
    {
        vorna::db::Query q;
        q.setSql(ConsultasPreEtiqueta::programa());
        q.paramByName(QStringLiteral("margem")).setAsFloat(margem);
        q.paramByName(QStringLiteral("id_linha_producao")).setAsLargeInt(idLinha);
        q.paramByName(QStringLiteral("data_programacao")).setAsDate(dia);
        q.open();
        QMap<QString, LinhaPrograma> linhas;
        for (q.first(); !q.eof(); q.next())
            linhas.insert(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(),
                          {q.fieldByName(QStringLiteral("UNIDADE")).asString(),
                           q.fieldByName(QStringLiteral("EXISTENTES")).asLargeInt(),
                           q.fieldByName(QStringLiteral("SUGERIDO")).asLargeInt(),
                           q.fieldByName(QStringLiteral("GERAR")).asLargeInt()});
        return linhas;
    }
};

TEST_F(ConsultasPreEtiquetaTest, TheBalanceCountsEachPreLabelOnce)
{
    linha(9001);
    linha(9002);
    familia(9101, "F1", "Traseiro");
    // One product per case, so each row of the balance is one case.
    const struct {
        long long produto;
        int diasAtras;
        QList<const char*> leituras; // boxes of its automatic-production rows, "NULL" = failed read
        long long idLinha;
        LinhaSaldo esperado;
    } casos[] = {
        {9201, 1, {}, 9001, {1, 0, 1, 0, 1}},                 // earlier day, never read: left over
        {9202, 2, {"1"}, 9001, {}},                           // earlier day, boxed: gone
        {9203, 1, {"NULL", "2"}, 9001, {}},                   // failed read, then boxed: gone
        {9204, 3, {"NULL", "NULL"}, 9001, {1, 0, 1, 0, 1}},   // two failed reads: one left-over
        {9205, 0, {}, 9001, {0, 1, 1, 0, 1}},                 // today, not yet boxed
        {9206, 0, {"NULL", "3", "4"}, 9001, {0, 1, 1, 1, 0}}, // today, boxed (twice read): consumed once
        {9207, 0, {}, 9002, {}},                              // another line
    };
    // Pre-increment gives the cases ids 9301 to 9307. The readings in the inner loop then attach
    // to the pre-label just created.
    long long id = 9300;
    for (const auto& c : casos) {
        produto(c.produto, std::to_string(c.produto));
        preEtiqueta(++id, c.idLinha, c.produto, 9101, c.diasAtras);
        for (const char* caixa : c.leituras)
            leitura(id, caixa);
    }

    const auto linhas = saldo(9001);
    for (const auto& c : casos) {
        const QString codigo = QString::number(c.produto);
        // Cases 9202, 9203 and 9207 expect no row: boxed on an earlier day, or on another line.
        // They are checked for absence rather than for a zero row.
        if (c.esperado == LinhaSaldo{}) {
            EXPECT_FALSE(linhas.contains(codigo)) << c.produto;
            continue;
        }
        ASSERT_TRUE(linhas.contains(codigo)) << c.produto;
        EXPECT_EQ(linhas[codigo], c.esperado) << c.produto;
    }

    // Totals of one product add up across days.
    produto(9208, "9208");
    // Yesterday's unread pre-label 9401 is a left-over, and 9402 and 9403 are today's. Reading
    // 9403 consumes it, so {1 left-over, 2 today, total 3, 1 consumed, balance 3 - 1 = 2}.
    preEtiqueta(9401, 9001, 9208, 9101, 1);
    preEtiqueta(9402, 9001, 9208, 9101, 0);
    preEtiqueta(9403, 9001, 9208, 9101, 0);
    leitura(9403, "5");
    EXPECT_EQ(saldo(9001).value(QStringLiteral("9208")), (LinhaSaldo{1, 2, 3, 1, 2}));
}

TEST_F(ConsultasPreEtiquetaTest, TheProgrammeSuggestsByUnitAndMarginRoundingHalfAwayFromZero)
{
    linha(9001);
    linha(9002);
    familia(9101, "F1", "Traseiro");
    familia(9102, "F2", "Dianteiro");
    produto(9201, "A-KG", "20");  // 1,000 kg at 20 kg: 50 boxes, +10 % = 55
    produto(9202, "B-CX");        // 37 boxes + 10 % = 40.7 -> 41
    produto(9203, "C-HALF");      // 15 boxes + 10 % = 16.5 -> 17 (not 16)
    produto(9204, "D-ZERO", "0"); // kilograms without an average weight
    produto(9205, "E-NULL", "NULL");
    produto(9206, "F-OTHER"); // tomorrow's programme
    ordem(9301, 9001, 9101, 9201, "1000", 'P');
    ordem(9302, 9001, 9101, 9202, "30", 'U');
    ordem(9303, 9001, 9101, 9202, "7", 'U'); // the same product in two orders: summed
    ordem(9304, 9001, 9102, 9203, "15", 'U');
    ordem(9305, 9001, 9102, 9204, "100", 'P');
    ordem(9306, 9001, 9102, 9205, "100", 'P');
    ordem(9307, 9001, 9102, 9206, "100", 'U', 1);
    // Existing: today's pre-labels of the same family, line and product only.
    preEtiqueta(9401, 9001, 9201, 9101, 0);
    preEtiqueta(9402, 9001, 9201, 9101, 0);
    preEtiqueta(9403, 9001, 9201, 9101, 1); // yesterday
    preEtiqueta(9404, 9002, 9201, 9101, 0); // another line
    preEtiqueta(9405, 9001, 9201, 9102, 0); // another family

    const auto linhas = programa(9001, 10);
    EXPECT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas.value("A-KG"), (LinhaPrograma{"KG", 2, 55, 55}));
    EXPECT_EQ(linhas.value("B-CX"), (LinhaPrograma{"CX", 0, 41, 41}));
    EXPECT_EQ(linhas.value("C-HALF"), (LinhaPrograma{"CX", 0, 17, 17}));
    // A kilogram order whose average weight is zero or NULL suggests nothing rather than failing
    // on the division.
    EXPECT_EQ(linhas.value("D-ZERO"), (LinhaPrograma{"KG", 0, 0, 0}));
    EXPECT_EQ(linhas.value("E-NULL"), (LinhaPrograma{"KG", 0, 0, 0}));
    EXPECT_FALSE(linhas.contains("F-OTHER"));

    // At margin 0 the two box orders just add up: 30 + 7 = 37.
    EXPECT_EQ(programa(9001, 0).value("B-CX").sugerido, 37);
    // 1000 kg / 20 kg = 50 boxes; 50 × 1.125 = 56.25, which rounds to 56.
    EXPECT_EQ(programa(9001, 12.5).value("A-KG").sugerido, 56); // 56.25
    EXPECT_EQ(programa(9001, 10, QDate::currentDate().addDays(1)).keys(), QStringList{"F-OTHER"});

    // Pieces mode: nothing to make until the plan says so.
    exec("UPDATE vorna_pcp.linha_producao SET pre_etiqueta_qtd_produtos = 1 WHERE id_linha_producao = 9001");
    // With pieces mode on for the line, the suggestion and the existing count are unchanged, but
    // GERAR drops to 0.
    EXPECT_EQ(programa(9001, 10).value("A-KG"), (LinhaPrograma{"KG", 2, 55, 0}));
}

TEST_F(ConsultasPreEtiquetaTest, APlanIsCopiedFromTheLatestEarlierDayAndOtherDaysAreZeroed)
{
    produto(9201, "A");
    produto(9202, "B");
    pecas(9501, 9201, 8, 5, -5);
    pecas(9502, 9201, 10, 7, -2); // the latest earlier plan
    pecas(9503, 9201, 12, 3, -2);
    pecas(9504, 9201, 14, 9, 3); // a later day: zeroed, not copied
    vorna::db::Query q;
    PlanoPecas::prepara(q);

    // Loading today copies the rows of the latest earlier day (offset -2: 10 and 12 pieces) onto
    // today with zero labels. The -5 day and the later +3 day are not copied.
    PlanoPecas::carrega(q, 9201, QDate::currentDate());
    ASSERT_EQ(q.recordCount(), 2);
    QList<QPair<int, int>> linhas;
    for (q.first(); !q.eof(); q.next())
        linhas.append(
            {q.fieldByName("QUANTIDADE_PECAS").asInteger(), q.fieldByName("QUANTIDADE_ETIQUETAS").asInteger()});
    EXPECT_EQ(linhas, (QList<QPair<int, int>>{{10, 0}, {12, 0}}));
    // A label sum of 0 shows that every row of the product, earlier, later and copied, has had its
    // label count zeroed.
    EXPECT_EQ(numero("SELECT sum(quantidade_etiquetas) FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201"),
              0);
    // The four seeded rows plus the two copied ones.
    EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201"), 6);

    // Opening again copies nothing more; counts set today stay.
    exec("UPDATE vorna_pcp.produto_pecas SET quantidade_etiquetas = 4 WHERE data_programacao = current_date");
    // Today's two rows were set to 4 labels. Reloading neither adds copies nor zeroes them, so the
    // total is 4 + 4 = 8.
    PlanoPecas::carrega(q, 9201, QDate::currentDate());
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(PlanoPecas::totalEtiquetas(q), 8);

    // A product without any earlier plan gets none.
    PlanoPecas::carrega(q, 9202, QDate::currentDate());
    EXPECT_TRUE(q.isEmpty());
}

TEST_F(ConsultasPreEtiquetaTest, PlanRowsAreReKeyedOnEachSaveAndDeleted)
{
    produto(9201, "A");
    vorna::db::Query q;
    vorna::db::UpdateSql up;
    // Cached updates with an UpdateSql object mean edits reach the database only on applyUpdates,
    // through that object's statements.
    q.setCachedUpdates(true);
    q.setUpdateObject(&up);
    PlanoPecas::prepara(q);
    PlanoPecas::carrega(q, 9201, QDate::currentDate());
    // Each save draws a new id from sq_produto_pecas before posting. Then apply sends the cached
    // change and commit clears the cache, in that order.
    const auto salva = [&] {
        q.fieldByName("ID_PRODUTO_PECAS")
            .setAsInteger(vorna::db::proximoValor("Data_Base", "vorna_pcp.sq_produto_pecas"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
    };
    q.append();
    q.fieldByName("SEQUENCIAL_PRODUTO").setAsInteger(9201);
    q.fieldByName("DATA_PROGRAMACAO").setAsDate(QDate::currentDate());
    q.fieldByName("QUANTIDADE_PECAS").setAsInteger(10);
    q.fieldByName("QUANTIDADE_ETIQUETAS").setAsInteger(2);
    salva();
    const long long primeiro =
        numero("SELECT id_produto_pecas FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201");

    q.edit();
    q.fieldByName("QUANTIDADE_ETIQUETAS").setAsInteger(5);
    salva();
    const long long segundo =
        numero("SELECT id_produto_pecas FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201");
    // The edit saved the row under the newly drawn, higher id. Only one row remains, holding the
    // new label count.
    EXPECT_GT(segundo, primeiro);
    EXPECT_EQ(numero("SELECT quantidade_etiquetas FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201"), 5);

    // Deleting needs the same apply-then-commit pair before the row leaves the table.
    q.deleteRecord();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201"), 0);
}

TEST_F(ConsultasPreEtiquetaTest, TwoConnectionsOpeningTheSameDayCopyThePlanOnce)
{
    produto(9201, "A");
    pecas(9501, 9201, 10, 7, -1);
    pecas(9502, 9201, 12, 3, -1);
    // The first session's transaction holds its copy open while the second
    // asks: the second waits, then finds the rows and copies nothing.
    PGconn* a = db->connect();
    PGconn* b = db->connect();
    PQclear(PQexec(a, "BEGIN"));
    PGresult* r = PQexec(a, "SELECT vorna_pcp.copia_plano_pecas(9201, CAST(current_date AS timestamp))");
    // The first call copies the two rows of the earlier day and reports 2.
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "2");
    PQclear(r);
    std::string segunda;
    // The second call blocks until the first transaction ends, so it runs on its own thread while
    // this thread keeps control.
    std::thread outra([&] {
        PGresult* rb = PQexec(b, "SELECT vorna_pcp.copia_plano_pecas(9201, CAST(current_date AS timestamp))");
        // On failure the error message is kept instead of the value, so the expectation below
        // shows why.
        segunda = PQresultStatus(rb) == PGRES_TUPLES_OK ? PQgetvalue(rb, 0, 0) : PQresultErrorMessage(rb);
        PQclear(rb);
    });
    // The second is waiting on the first's lock before the first commits.
    for (int i = 0; i < 500 && numero("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted") == 0;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Committing releases a's hold, and b then sees the two copied rows.
    PQclear(PQexec(a, "COMMIT"));
    outra.join();
    EXPECT_EQ(segunda, "0");
    // Only the first connection's two copies exist for today.
    EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.produto_pecas WHERE data_programacao = current_date"), 2);
    PQfinish(a);
    PQfinish(b);
}

TEST_F(ConsultasPreEtiquetaTest, TheAlphanumericKeyIsSevenCharactersStableAndDistinct)
{
    // Digits run 0-9 then A-Z, left-padded with zeros to seven places: 35 is the last single
    // digit, and 36 carries into the second place.
    EXPECT_EQ(scalar("SELECT vorna_pcp.sequence_alphanumerico(0, 7)"), "0000000");
    EXPECT_EQ(scalar("SELECT vorna_pcp.sequence_alphanumerico(35, 7)"), "000000Z");
    EXPECT_EQ(scalar("SELECT vorna_pcp.sequence_alphanumerico(36, 7)"), "0000010");
    // Takes the key of the largest value the pre-label sequence can hand out, so a change to that
    // limit is caught.
    const std::string ultimo = scalar("SELECT vorna_pcp.sequence_alphanumerico(max_value, 7) FROM pg_sequences"
                                      " WHERE schemaname = 'vorna_pcp' AND sequencename = 'sq_pre_etiqueta'");
    EXPECT_EQ(ultimo, "4LDQPDR"); // 9,999,999,999
    EXPECT_EQ(scalar("SELECT vorna_pcp.sequence_alphanumerico(9999999999, 7)"), ultimo);
    // A large sample over the whole range, the sequence's last value included.
    EXPECT_EQ(scalar("WITH s AS (SELECT CAST(g AS bigint) * 166667 AS id FROM generate_series(0, 60000) g"
                     "           UNION SELECT generate_series(9999899999, 9999999999, 1000)"
                     "           UNION SELECT generate_series(1, 50000))"
                     "SELECT count(*) = count(DISTINCT vorna_pcp.sequence_alphanumerico(id, 7))"
                     "   AND min(length(vorna_pcp.sequence_alphanumerico(id, 7))) = 7"
                     "   AND max(length(vorna_pcp.sequence_alphanumerico(id, 7))) = 7 FROM s"),
              "t");
    // 78,364,164,096 is 36^7, the first value needing eight characters, and it must raise an error
    // rather than return a longer key.
    EXPECT_THROW(db->exec("SELECT vorna_pcp.sequence_alphanumerico(78364164096, 7)"), std::runtime_error);
}

TEST_F(ConsultasPreEtiquetaTest, ANewPreLabelRowCarriesEveryColumn)
{
    linha(9001);
    familia(9101, "F1", "Traseiro");
    produto(9201, "A");
    // The next pre-label id is expected to be the sequence's last value plus one, which holds
    // while nothing else draws from it meanwhile.
    const long long proximo = numero("SELECT last_value FROM vorna_pcp.sq_pre_etiqueta") + 1;

    DadosPreEtiqueta dados;
    dados.sequencialProduto = 9201;
    dados.idFamilia = 9101;
    dados.idLinhaProducao = 9001;
    const PreEtiqueta simples = gerarEtiqueta(dados);
    EXPECT_EQ(simples.id, proximo);
    // Without chaveAlfanumerica the row gets no alphanumeric key.
    EXPECT_FALSE(simples.idAlfa.isValid());

    // Both piece columns are set to 12, so the second row can be told apart from the first.
    dados.pecas = dados.quantidadePecas = 12;
    dados.chaveAlfanumerica = true;
    const PreEtiqueta comChave = gerarEtiqueta(dados);
    EXPECT_EQ(comChave.idAlfa.toString().size(), 7);

    // NULL columns are shown as '-' so an absent value is visible in the joined text. The last
    // field is the boolean that creation time falls within the last minute.
    const auto linhaDe = [&](qint64 id) {
        return scalar("SELECT concat_ws('|', usuario_criacao, sequencial_produto, id_familia_rendimento,"
                      " id_linha_producao, coalesce(pecas::text, '-'), coalesce(quantidade_pecas::text, '-'),"
                      " coalesce(id_alfa, '-'), data_criacao BETWEEN localtimestamp - interval '1 minute'"
                      " AND localtimestamp) FROM vorna_pcp.pre_etiqueta WHERE id_pre_etiqueta = " +
                      std::to_string(id));
    };
    EXPECT_EQ(linhaDe(simples.id), usuario + "|9201|9101|9001|-|-|-|t");
    EXPECT_EQ(linhaDe(comChave.id),
              usuario + "|9201|9101|9001|12|12|" +
                  scalar("SELECT vorna_pcp.sequence_alphanumerico(" + std::to_string(comChave.id) + ", 7)") + "|t");
}

TEST_F(ConsultasPreEtiquetaTest, TheLineListHoldsTheUsersActiveAutomatedLines)
{
    linha(9001, 1, 1, 1, 9501, 9502, "B Linha");
    linha(9002, 0, 0, 0, 9501, 9502, "A Linha");
    linha(9003, 0, 0, 0, 9501, 9502, "C Inativa");
    exec("UPDATE vorna_pcp.linha_producao SET ativa = 0 WHERE id_linha_producao = 9003;"
         "UPDATE vorna_pcp.linha_producao SET pre_etiqueta_idalfanumerico = NULL WHERE id_linha_producao = 9002");
    vorna::db::Query q;
    q.setSql(ConsultasPreEtiqueta::linhas());
    q.open();
    QStringList linhas;
    // The expected list is in description order and leaves out the inactive line. 9002's NULL
    // column comes back as 0.
    for (q.first(); !q.eof(); q.next())
        linhas << q.fieldByName("DESCRICAO").asString() + "/" + q.fieldByName("PRE_ETIQUETA_IDALFANUMERICO").asString();
    // The demo's automated lines are OPERADOR's, not this user's.
    EXPECT_EQ(linhas, (QStringList{"A Linha/0", "B Linha/1"}));
}

} // namespace
