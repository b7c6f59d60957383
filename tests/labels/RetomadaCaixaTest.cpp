// A box whose answer from the database is lost (the connection dropped
// while its transaction committed) is settled by its key: found, the job
// goes on with it; not found, the job records it then. A line that breaks
// before the commit has rolled the box back: it is recorded again. Never two
// rows, never two labels, and a label that went out is never sent again for
// the same key.
#include "labels/RetomadaCaixa.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/ReconnectPolicy.h"
#include "platform/db/Session.h"
#include "tests/labels/CaixaDemo.h"
#include "tests/labels/LayoutNumeroCaixa.h"
#include "tests/labels/TelaGravada.h"
#include "tests/support/Espera.h"
#include "tests/support/MataEsperaStandby.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace vorna::labels;
using namespace std::chrono_literals;

namespace {

class RetomadaCaixaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_cluster = new vorna::test::PrivateCluster(true);
        // A synchronous standby that never comes: a commit told to wait for
        // it is on disk and waits for an answer the killer cuts short.
        vorna::test::TestDatabase admin(s_cluster->info());
        admin.exec("alter role \"" + s_cluster->info().superuser.toStdString() + "\" set synchronous_commit = local");
        admin.exec("alter system set synchronous_standby_names = 'nenhum'");
        admin.exec("select pg_reload_conf()");
        while (admin.scalar("show synchronous_standby_names") != "nenhum")
            std::this_thread::sleep_for(10ms);
    }
    static void TearDownTestSuite()
    {
        delete s_cluster;
        s_cluster = nullptr;
    }

    void SetUp() override
    {
        db = std::make_unique<vorna::test::TestDatabase>(s_cluster->info());
        sessao = std::make_unique<vorna::db::Session>(QStringLiteral("Data_Base"));
        sessao->setParams({QStringLiteral("SERVER NAME=") + db->serverName(),
                           QStringLiteral("USER NAME=") + s_cluster->info().superuser});
        auto politica = vorna::db::ReconnectPolicy::waitingUpTo(30s);
        politica.firstPause = 20ms;
        sessao->setReconnectPolicy(politica);
        test::layoutNumeroCaixa(*db, 401);
    }

    TEtiqueta caixa(const QString& numero)
    {
        TEtiqueta e = test::caixaDemo();
        e.validaTesteira = false;
        e.numeroCaixa = numero;
        e.qtdEtiquetas = 1;
        e.idLayoutImpressao = 401;
        e.imprimeTesteira = true;
        e.portaImpressora = sink.address();
        e.dataBaseName = QStringLiteral("Data_Base");
        return e;
    }

    void executa(const TEtiqueta& e)
    {
        const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(e, false, tela);
        ASSERT_TRUE(vorna::test::esperar([&] { return tarefa->FprocessoTerminado(); }, 90000));
        QCoreApplication::processEvents();
    }

    QStringList mensagens() const { return tela->passos.filter(QRegularExpression(QStringLiteral("^mensagem "))); }

    std::string linhas(const std::string& numero) const
    {
        return db->scalar("select count(*) || ':' || count(chave_caixa) || ':' || count(data_etiqueta_enviada)"
                          " from vorna_pcp.lote_entrada where numero_caixa = '" +
                          numero + "'");
    }

    static vorna::test::PrivateCluster* s_cluster;
    std::unique_ptr<vorna::test::TestDatabase> db;
    std::unique_ptr<vorna::db::Session> sessao;
    vorna::test::PrinterSinkProcess sink;
    std::shared_ptr<test::TelaGravada> tela = std::make_shared<test::TelaGravada>();
};

vorna::test::PrivateCluster* RetomadaCaixaTest::s_cluster = nullptr;

// The insert's commit is cut once: after it landed ("CONFIRMADA"), or
// before ("PERDIDA"). The job asks the key and records the box exactly once,
// then sends its one label.
TEST_F(RetomadaCaixaTest, ACommitInDoubtIsSettledByTheKeyEitherWay)
{
    db->exec(R"SQL(
create sequence t_uma_vez;
create function t_corta_commit() returns trigger language plpgsql as $$
begin
  if nextval('t_uma_vez') = 1 then
    if new.numero_caixa like 'CONFIRMADA%' then
      perform set_config('synchronous_commit', 'on', true);
    else
      perform pg_terminate_backend(pg_backend_pid());
    end if;
  end if;
  return null;
end $$;
create constraint trigger t_corta_commit after insert on vorna_pcp.lote_entrada deferrable initially deferred
  for each row execute function t_corta_commit();
)SQL");
    vorna::test::MataEsperaStandby matador(db->connect());
    const struct {
        const char* numero;
        bool landed;
    } casos[] = {{"CONFIRMADA1", true}, {"PERDIDA1", false}};
    int enviadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        db->exec("select setval('t_uma_vez', 1, false)");
        const int mortesAntes = matador.mortes();
        executa(caixa(QString::fromLatin1(c.numero)));
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
        EXPECT_EQ(matador.mortes() - mortesAntes, c.landed ? 1 : 0);
        EXPECT_EQ(linhas(c.numero), "1:1:1"); // one row, with its key, its label noted
        ++enviadas;
        EXPECT_EQ(sink.waitForJobs(enviadas).value(enviadas - 1), QByteArray(c.numero) + "\r\n");
    }
    EXPECT_EQ(sink.jobsBeforeSentinel().size(), enviadas);
    EXPECT_EQ(db->scalar("select count(*) from vorna_pcp.lote_entrada_nao_impresso"), "0");
}

// The line breaks inside the box transaction, after the box and before its
// slaughter lot: all of it was rolled back, so the job records the whole box
// again under the same key. One box with its lot, one label, no
// cancellation kept and nothing told to the operator.
TEST_F(RetomadaCaixaTest, ALineBrokenBeforeTheCommitRecordsTheWholeBoxAgainOnce)
{
    db->exec(R"SQL(
create sequence t_uma_vez;
create function t_corta_lote() returns trigger language plpgsql as $$
begin
  if nextval('t_uma_vez') = 1 then
    perform pg_terminate_backend(pg_backend_pid());
  end if;
  return null;
end $$;
create trigger t_corta_lote after insert on vorna_pcp.lote_entrada_lote_abate
  for each row execute function t_corta_lote();
)SQL");
    TEtiqueta e = caixa(QStringLiteral("MEIOCAIXA1"));
    e.atualizaLoteAbate = 1;
    e.listaLoteAbate = {{QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 3})}};
    executa(e);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    EXPECT_EQ(db->scalar("select nextval('t_uma_vez')"), "3"); // cut once, linked again once
    EXPECT_EQ(linhas("MEIOCAIXA1"), "1:1:1");
    EXPECT_EQ(db->scalar("select count(*) from vorna_pcp.lote_entrada_lote_abate v join vorna_pcp.lote_entrada l"
                         " using (id_lote_entrada) where l.numero_caixa = 'MEIOCAIXA1'"),
              "1");
    EXPECT_EQ(db->scalar("select count(*) from vorna_pcp.lote_entrada_nao_impresso"), "0");
    EXPECT_EQ(sink.jobsBeforeSentinel(), QList<QByteArray>{"MEIOCAIXA1\r\n"});
}

// A confirmation repeated with the key of a box already recorded goes on
// with that box: its label goes out once, and never a second time.
TEST_F(RetomadaCaixaTest, ARepeatedConfirmationPrintsTheRecordedBoxOnlyOnce)
{
    const QUuid chave = RetomadaCaixa::novaChave();
    db->exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
             " chave_caixa) values (nextval('vorna_pcp.sq_lote_entrada'), 'RETOMADA1', 1, 20.5, '" +
             RetomadaCaixa::texto(chave).toStdString() + "')");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        TEtiqueta e = caixa(QStringLiteral("OUTRO%1").arg(vez)); // the recorded box's number wins
        e.chaveCaixa = chave;
        e.retomaCaixa = true;
        executa(e);
        EXPECT_EQ(linhas("RETOMADA1"), "1:1:1");
        EXPECT_EQ(db->scalar("select count(*) from vorna_pcp.lote_entrada"), "1");
    }
    EXPECT_EQ(sink.jobsBeforeSentinel(), QList<QByteArray>{"RETOMADA1\r\n"});
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("mensagem 20 0 A etiqueta da caixa RETOMADA1 já foi impressa.")});
}

// No server answers within the wait: the operator is told which box is
// left without a label, and the job hands its key back. Confirmed again once
// the database is back, the box is recorded once, with one label.
TEST_F(RetomadaCaixaTest, NoServerWithinTheWaitLeavesTheBoxToBeRetakenByItsKey)
{
    auto politica = sessao->reconnectPolicy();
    politica.bound = 1500ms;
    sessao->setReconnectPolicy(politica);
    db->exec("create function t_pausa() returns trigger language plpgsql as $$ begin"
             " if new.numero_caixa = 'SEMBANCO1' then perform pg_sleep(60); end if; return new; end $$");
    db->exec("create trigger t_pausa before insert on vorna_pcp.lote_entrada for each row execute function t_pausa()");
    const auto aceita = [&](bool sim) {
        PGconn* c = PQconnectdb(("host=" + s_cluster->info().host.toStdString() +
                                 " port=" + std::to_string(s_cluster->info().port) +
                                 " dbname=postgres user=" + s_cluster->info().superuser.toStdString())
                                    .c_str());
        const std::string sql =
            "alter database \"" + db->name().toStdString() + "\" with allow_connections " + (sim ? "true" : "false");
        PQclear(PQexec(c, sql.c_str()));
        if (!sim)
            PQclear(PQexec(c, ("select pg_terminate_backend(pid) from pg_stat_activity where datname = '" +
                               db->name().toStdString() + "' and wait_event = 'PgSleep'")
                                  .c_str()));
        PQfinish(c);
    };
    std::thread corte([&] {
        while (db->scalar("select count(*) from pg_stat_activity where wait_event = 'PgSleep'") != "1")
            std::this_thread::sleep_for(10ms);
        aceita(false);
    });
    const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(caixa(QStringLiteral("SEMBANCO1")), false, tela);
    ASSERT_TRUE(vorna::test::esperar([&] { return tarefa->FprocessoTerminado(); }, 90000));
    QCoreApplication::processEvents();
    corte.join();
    EXPECT_FALSE(tarefa->impressa());
    ASSERT_FALSE(tarefa->chaveEmDuvida().isNull());
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("a caixa SEMBANCO1 ficou sem etiqueta")))
        << mensagens()[0].toStdString();
    EXPECT_TRUE(sink.jobsBeforeSentinel().isEmpty());

    aceita(true);
    db->exec("drop trigger t_pausa on vorna_pcp.lote_entrada");
    TEtiqueta denovo = caixa(QStringLiteral("SEMBANCO1"));
    denovo.chaveCaixa = tarefa->chaveEmDuvida();
    denovo.retomaCaixa = true;
    executa(denovo);
    EXPECT_EQ(linhas("SEMBANCO1"), "1:1:1");
    EXPECT_EQ(db->scalar("select chave_caixa from vorna_pcp.lote_entrada"),
              RetomadaCaixa::texto(tarefa->chaveEmDuvida()).toStdString());
    EXPECT_EQ(sink.jobsBeforeSentinel(), QList<QByteArray>{"SEMBANCO1\r\n"});
}

} // namespace
