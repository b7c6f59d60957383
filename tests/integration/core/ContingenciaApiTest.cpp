// Going back online after a contingency, against the service stand-in:
// what is sent, what is committed, what stays pending and why, and two
// sessions meeting on one contingency.
#include "integration/core/ContingenciaApi.h"
#include "integration/core/tMorlavikApi.h"

#include "platform/db/DatabaseError.h"
#include "tests/integration/core/PlantaIntegracao.h"
#include "tests/support/Espera.h"

#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <libpq-fe.h>

using namespace vorna;
using namespace vorna::integration;
using test::kDataAbate;

namespace {

class ContingenciaApiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                    QStringLiteral("supervisor"));
        test::apontaServico(db, sim.port());
        contingencia = test::abreContingencia(db);
        idContingencia = std::stoll(contingencia);
    }

    std::unique_ptr<tMorlavikApi> cliente(int tempoMs = 20000, const QString& banco = QStringLiteral("Data_Base"))
    {
        OpcoesHttp opcoes;
        opcoes.tempoLimiteMs = tempoMs;
        return std::make_unique<tMorlavikApi>(banco, opcoes);
    }

    // Deletions of lots `primeiro`.. logged Offline, oldest first.
    void registraOffline(tMorlavikApi& api, int primeiro, int quantos)
    {
        for (int lote = primeiro; lote < primeiro + quantos; ++lote)
            ASSERT_EQ(api.integrarPesagensAbate(lote, kDataAbate, tOperacao::tDelete).situacaoIntegracao, "Offline");
    }

    std::string banco(const std::string& sql) const { return db.scalar(sql); }
    int conta(const std::string& condicao) const
    {
        return std::stoi(banco("SELECT count(*) FROM vorna_mat.integracao_log i WHERE " + condicao));
    }
    int pendentes() const
    {
        return conta("i.id_morlavikapi_contingencia = " + contingencia +
                     " AND (upper(i.situacao) LIKE '%OFFLINE%' OR upper(i.situacao) LIKE '%FALHA%')");
    }
    std::string modoLinha() const
    {
        return banco("SELECT modo_operacao_integracao FROM vorna_pcp.linha_producao WHERE id_linha_producao = 2");
    }
    std::string fim() const
    {
        return banco("SELECT coalesce(CAST(data_fim AS text), 'aberta') FROM vorna_pcp.morlavikapi_contingencia "
                     "WHERE id_morlavikapi_contingencia = " +
                     contingencia);
    }
    // The lot ids of the bodies the service saw, in order.
    QStringList lotesEnviados() const
    {
        QStringList lotes;
        for (const QJsonObject& p : sim.pedidos())
            lotes << p["body"].toString().section(':', 1).section('\r', 0, 0);
        return lotes;
    }

    // Goes online; the raised text, empty when it succeeded.
    QString ativaOnline(tMorlavikApi& api, const ContingenciaApi::Progresso& progresso = {})
    {
        try {
            ContingenciaApi().ativaOnline(api, idContingencia, 2, progresso);
            return {};
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }

    test::TestDatabase db;
    std::unique_ptr<db::Session> session;
    test::IntegrationSimProcess sim{test::kUsuarioServico, test::kSenhaServico};
    std::string contingencia;
    qint64 idContingencia = 0;
};

// The service goes down after the second of five resolutions: those two
// stay resolved, the switch is refused with the count and the line stays
// offline; back up, only the other three are sent.
TEST_F(ContingenciaApiTest, OutageMidPassKeepsWhatWasResolvedAndSendsTheRestLater)
{
    auto api = cliente();
    registraOffline(*api, 1001, 5);
    EXPECT_TRUE(sim.pedidos().isEmpty());
    EXPECT_EQ(pendentes(), 5);

    QList<int> progresso;
    const QString erro = ativaOnline(*api, [&](int feitas, int total) {
        progresso << feitas;
        EXPECT_EQ(total, 5);
        if (feitas == 2)
            sim.modo("down");
    });
    EXPECT_EQ(erro, "Não foi possível ativar o modo Online, existem 3 logs pendentes");
    EXPECT_EQ(progresso, (QList<int>{0, 1, 2}));
    EXPECT_EQ(sim.aplicados(), 2);
    EXPECT_EQ(lotesEnviados(), (QStringList{"1001", "1002"}));
    EXPECT_EQ(conta("i.situacao = 'Resolvido'"), 2);
    EXPECT_EQ(pendentes(), 3);
    EXPECT_EQ(fim(), "aberta");
    EXPECT_EQ(modoLinha(), "1");
    // The dead service cost one attempt, logged outside the contingency.
    EXPECT_EQ(conta("i.situacao = 'Falha na Execução' AND i.id_morlavikapi_contingencia = 0"), 1);

    sim.modo("ok");
    EXPECT_EQ(ativaOnline(*api), "");
    EXPECT_EQ(lotesEnviados(), (QStringList{"1001", "1002", "1003", "1004", "1005"}));
    EXPECT_EQ(sim.aplicados(), 5);
    EXPECT_EQ(pendentes(), 0);
    EXPECT_NE(fim(), "aberta");
    EXPECT_EQ(
        banco("SELECT usuario_online FROM vorna_pcp.morlavikapi_contingencia WHERE id_morlavikapi_contingencia = " +
              contingencia),
        "SUPERVISOR");
    EXPECT_EQ(modoLinha(), "0");
    // Each resolution carried the key of the entry it resolved.
    EXPECT_EQ(conta("i.situacao = 'Resolvido' AND EXISTS (SELECT 1 FROM vorna_mat.integracao_log o "
                    "WHERE o.id_resolve_integracao = i.id_integracao_log "
                    "AND o.chave_idempotencia = i.chave_idempotencia)"),
              5);
}

TEST_F(ContingenciaApiTest, ContingencyWithoutPendingEntriesGoesOnlineAtOnce)
{
    auto api = cliente();
    EXPECT_EQ(ativaOnline(*api), "");
    EXPECT_TRUE(sim.pedidos().isEmpty());
    EXPECT_NE(fim(), "aberta");
    EXPECT_EQ(modoLinha(), "0");
}

// A reply that says no leaves its entry pending but goes on; it never adds
// a pending entry of its own.
TEST_F(ContingenciaApiTest, RefusedResolutionsLeaveTheirEntriesPendingOnly)
{
    auto api = cliente();
    registraOffline(*api, 1001, 2);
    sim.modo("result0 Lote fechado no destino");
    EXPECT_EQ(ativaOnline(*api), "Não foi possível ativar o modo Online, existem 2 logs pendentes");
    EXPECT_EQ(sim.pedidos().size(), 2);
    EXPECT_EQ(pendentes(), 2);
    EXPECT_EQ(conta("i.situacao = 'Falha na Execução' AND i.id_morlavikapi_contingencia = 0 "
                    "AND i.mensagem_retorno = 'Lote fechado no destino'"),
              2);

    db.exec("DELETE FROM vorna_mat.integracao_log WHERE id_integracao_log = (SELECT max(id_integracao_log) FROM "
            "vorna_mat.integracao_log WHERE situacao = 'Offline')");
    EXPECT_EQ(ativaOnline(*api), "Não foi possível ativar o modo Online, existe 1 log pendente");
}

// Two Offline entries of one lot: the first reply ends both, the second is
// not sent again.
TEST_F(ContingenciaApiTest, EntryEndedEarlierInThePassIsNotSentAgain)
{
    auto api = cliente();
    registraOffline(*api, 1001, 1);
    registraOffline(*api, 1002, 1);
    registraOffline(*api, 1001, 1);
    EXPECT_EQ(ativaOnline(*api), "");
    EXPECT_EQ(lotesEnviados(), (QStringList{"1001", "1002"}));
    EXPECT_EQ(conta("i.situacao = 'Pendência resolvida' AND i.resolve_integracao = 1"), 3);
}

// Pending entries of the same second go in the order they were logged.
TEST_F(ContingenciaApiTest, EntriesOfOneSecondGoInTheirLoggedOrder)
{
    auto api = cliente();
    registraOffline(*api, 1001, 4);
    db.exec("UPDATE vorna_mat.integracao_log SET timestamp_log = '16/03/2026 10:00:00'");
    db.exec("UPDATE vorna_mat.integracao_log SET timestamp_log = '16/03/2026 09:59:59' WHERE chave = '1004'");
    EXPECT_EQ(ativaOnline(*api), "");
    EXPECT_EQ(lotesEnviados(), (QStringList{"1004", "1001", "1002", "1003"}));
}

// A reply arrives but its log row cannot be written: the entry stays
// pending, and the retry, under the same key, is applied once.
TEST_F(ContingenciaApiTest, LostLogRowIsDeduplicatedOnRetryByItsKey)
{
    auto api = cliente();
    registraOffline(*api, 1001, 1);
    db.exec("CREATE FUNCTION public.recusa_resolvido() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'log indisponível'; END $$");
    db.exec("CREATE TRIGGER recusa BEFORE INSERT ON vorna_mat.integracao_log FOR EACH ROW "
            "WHEN (NEW.situacao = 'Resolvido') EXECUTE FUNCTION public.recusa_resolvido()");
    EXPECT_EQ(ativaOnline(*api), "Não foi possível ativar o modo Online, existe 1 log pendente");
    EXPECT_EQ(sim.aplicados(), 1);

    db.exec("DROP TRIGGER recusa ON vorna_mat.integracao_log");
    EXPECT_EQ(ativaOnline(*api), "");
    const QList<QJsonObject> pedidos = sim.pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[1]["outcome"].toString(), "repeated");
    EXPECT_EQ(pedidos[0]["key"], pedidos[1]["key"]);
    EXPECT_EQ(sim.aplicados(), 1);
    EXPECT_EQ(modoLinha(), "0");
}

// The service applies the call but answers after the time-out: the pass
// stops there, and the retry gets the first reply without a second apply.
TEST_F(ContingenciaApiTest, LateReplyThenRetryAppliesOnce)
{
    auto api = cliente(1000);
    registraOffline(*api, 1001, 2);
    sim.modo("slow 4000");
    EXPECT_EQ(ativaOnline(*api), "Não foi possível ativar o modo Online, existem 2 logs pendentes");
    EXPECT_EQ(sim.pedidos().size(), 1) << "a dead service ends the pass";
    sim.modo("ok");
    EXPECT_EQ(ativaOnline(*api), "");
    EXPECT_EQ(lotesEnviados(), (QStringList{"1001", "1001", "1002"}));
    EXPECT_EQ(sim.aplicados(), 2);
    EXPECT_EQ(sim.pedidos()[1]["outcome"].toString(), "repeated");
}

TEST_F(ContingenciaApiTest, LogRoutineRefusesOfflineEntriesOfAClosedContingency)
{
    db.exec("UPDATE vorna_pcp.morlavikapi_contingencia SET data_fim = now() WHERE id_morlavikapi_contingencia = " +
            contingencia);
    const std::string chamada = "SELECT vorna_mat.pkg_integracao_log_inserir_log(2, 'excluirPesagensAbate "
                                "(id_lote_abate)', '7', '%1', '{}', '', '', 0, " +
                                contingencia + ")";
    EXPECT_THROW(db.exec(QString::fromStdString(chamada).arg("Offline").toStdString()), std::runtime_error);
    EXPECT_NO_THROW(db.exec(QString::fromStdString(chamada).arg("Executada").toStdString()));
    EXPECT_EQ(conta("true"), 1);
}

// A call logged Offline while another session closes the contingency waits
// for the close, is refused by the log routine, and goes out online.
TEST_F(ContingenciaApiTest, OfflineCallDuringTheCloseIsSentOnlineNotAttachedToIt)
{
    db::Session outra(QStringLiteral("Outra"));
    test::configureTestSession(outra, db, QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));
    const std::string pid = outra.exec(QStringLiteral("SELECT pg_backend_pid()")).value(0, 0).toStdString();

    // The closing session holds the contingency row and has closed it, uncommitted.
    pg_conn* fechando = db.connect();
    const auto sql = [&](const std::string& texto) { PQclear(PQexec(fechando, texto.c_str())); };
    sql("BEGIN");
    sql("SELECT 1 FROM vorna_pcp.morlavikapi_contingencia WHERE id_morlavikapi_contingencia = " + contingencia +
        " FOR UPDATE");
    sql("UPDATE vorna_pcp.morlavikapi_contingencia SET data_fim = now() WHERE id_morlavikapi_contingencia = " +
        contingencia);
    sql("UPDATE vorna_pcp.linha_producao SET modo_operacao_integracao = 0 WHERE id_linha_producao = 2");

    TResultado resultado;
    QString erro;
    QThread* chamada = QThread::create([&] {
        try {
            resultado =
                cliente(20000, QStringLiteral("Outra"))->integrarPesagensAbate(1001, kDataAbate, tOperacao::tDelete);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    chamada->start();
    const bool esperando = test::esperar(
        [&] {
            return banco("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND pid = " + pid) ==
                   "1";
        },
        10000);
    sql("COMMIT");
    PQfinish(fechando);
    chamada->wait();
    delete chamada;

    EXPECT_TRUE(esperando) << "the Offline entry never waited for the close";
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(resultado.situacaoIntegracao, "Executada");
    EXPECT_EQ(sim.aplicados(), 1);
    EXPECT_EQ(conta("i.situacao = 'Offline'"), 0);
}

// While one session ends a contingency, a second is refused and sends nothing.
TEST_F(ContingenciaApiTest, SecondSessionNeverResolvesTheSameEntries)
{
    auto api = cliente();
    registraOffline(*api, 1001, 2);
    pg_conn* primeira = db.connect();
    PQclear(PQexec(
        primeira,
        ("SELECT pg_advisory_lock(hashtext('vorna_pcp.morlavikapi_contingencia'), " + contingencia + ")").c_str()));
    EXPECT_EQ(ativaOnline(*api),
              "A contingência desta linha está sendo encerrada em outra estação; aguarde e tente novamente.");
    EXPECT_TRUE(sim.pedidos().isEmpty());
    EXPECT_EQ(modoLinha(), "1");
    // Let go before the next attempt: a closed connection frees it only once
    // its server process has ended.
    PQclear(PQexec(
        primeira,
        ("SELECT pg_advisory_unlock(hashtext('vorna_pcp.morlavikapi_contingencia'), " + contingencia + ")").c_str()));
    PQfinish(primeira);

    EXPECT_EQ(ativaOnline(*api), "");
    EXPECT_EQ(sim.pedidos().size(), 2);
    // The late one finds it closed: nothing sent again, the line online.
    EXPECT_EQ(ativaOnline(*api), "");
    EXPECT_EQ(sim.pedidos().size(), 2);
    EXPECT_EQ(modoLinha(), "0");
}

} // namespace
