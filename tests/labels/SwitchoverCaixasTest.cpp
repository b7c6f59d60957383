// Boxes confirmed back to back through the label engine while the primary
// dies at a point of one box's cycle and its standby is promoted: afterwards,
// on the new primary and at the printer, every box is recorded exactly once
// with exactly one label, every key unique, none lost.
//
// VORNA_FAILOVER_CAIXAS (default 8) sets the number of boxes,
// VORNA_FAILOVER_SEED repeats a run's choice of box and point, and
// VORNA_FAILOVER_FASE (antes, insercao, commit, etiqueta) names the point.
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/Session.h"
#include "tests/labels/CaixaDemo.h"
#include "tests/labels/TelaGravada.h"
#include "tests/support/ClusterPair.h"
#include "tests/support/Espera.h"
#include "tests/support/PairSession.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

using namespace vorna::labels;
using namespace std::chrono_literals;
using vorna::test::ClusterPair;

namespace {

// The points of a box's cycle where the primary dies: before its insert,
// between insert and commit, during COMMIT, between commit and label.
const char* const kFases[] = {"antes", "insercao", "commit", "etiqueta"};

int inteiroDoAmbiente(const char* nome, int padrao)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nome, &ok);
    return ok ? v : padrao;
}

std::string escalar(const vorna::test::ClusterInfo& servidor, const QString& banco, const std::string& sql)
{
    const std::string conninfo = "host=" + servidor.host.toStdString() + " port=" + std::to_string(servidor.port) +
                                 " dbname=" + banco.toStdString() + " user=" + servidor.superuser.toStdString();
    PGconn* c = PQconnectdb(conninfo.c_str());
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "?";
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    return v;
}

// The box of the chosen point sleeps there on the first primary only; the
// pause ends with the primary.
void preparaPausas(const vorna::test::TestDatabase& db, int portaPrimario)
{
    db.exec("create table t_falha (fase text, numero_caixa text)");
    db.exec("create function t_pausa(p_fase text, p_numero text) returns boolean language plpgsql as $$ begin"
            " if current_setting('port') = '" +
            std::to_string(portaPrimario) +
            "' and exists (select 1 from t_falha where fase = p_fase and numero_caixa = p_numero) then"
            " perform pg_sleep(120); end if; return true; end $$");
    db.exec("create function t_pausa_gatilho() returns trigger language plpgsql as $$ begin"
            " perform t_pausa(tg_argv[0], new.numero_caixa); return new; end $$");
    db.exec("create trigger t_antes before insert on vorna_pcp.lote_entrada for each row"
            " execute function t_pausa_gatilho('antes')");
    db.exec("create trigger t_insercao after insert on vorna_pcp.lote_entrada for each row"
            " execute function t_pausa_gatilho('insercao')");
    db.exec("create constraint trigger t_commit after insert on vorna_pcp.lote_entrada deferrable initially deferred"
            " for each row execute function t_pausa_gatilho('commit')");
    // The label reads its box back: the pause there comes after the commit.
    db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) values (401,"
            " 'Caixa', $q$SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA"
            " AND t_pausa('etiqueta', numero_caixa)$q$, 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
            " values (401, 401, 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
            " conteudo) values (401, 401, 1, 'V', 'N')");
}

TEST(SwitchoverCaixasTest, EveryConfirmedBoxIsRecordedOnceWithOneLabelThroughAFailover)
{
    const int caixas = std::max(3, inteiroDoAmbiente("VORNA_FAILOVER_CAIXAS", 8));
    const unsigned semente =
        static_cast<unsigned>(inteiroDoAmbiente("VORNA_FAILOVER_SEED", int(std::random_device{}() & 0x7fffffff)));
    std::mt19937 sorteio(semente);
    const int caixaFalha = std::uniform_int_distribution<int>(2, caixas - 1)(sorteio);
    QString fase = QString::fromLatin1(kFases[std::uniform_int_distribution<int>(0, 3)(sorteio)]);
    if (qEnvironmentVariableIsSet("VORNA_FAILOVER_FASE"))
        fase = qEnvironmentVariable("VORNA_FAILOVER_FASE");
    std::printf("failover: VORNA_FAILOVER_SEED=%u, the primary dies at box %d, point '%s'\n", semente, caixaFalha,
                qPrintable(fase));
    const auto numero = [](int i) { return QStringLiteral("FO%1").arg(i, 4, 10, QLatin1Char('0')); };

    ClusterPair pair(true);
    vorna::test::TestDatabase db(pair.primary());
    preparaPausas(db, pair.primary().port);
    db.exec("insert into t_falha values ('" + fase.toStdString() + "', '" + numero(caixaFalha).toStdString() + "')");

    const auto sessao = vorna::test::pairSession(pair, db, QStringLiteral("Data_Base"), 60s);

    // Once the box sleeps at its point, the primary dies and the standby
    // takes over.
    std::thread troca([&] {
        const std::string dormindo = "select count(*) from pg_stat_activity where wait_event = 'PgSleep'";
        while (escalar(pair.primary(), db.name(), dormindo) != "1")
            std::this_thread::sleep_for(20ms);
        pair.killPrimary();
        pair.promoteStandby();
    });

    vorna::test::PrinterSinkProcess sink;
    auto tela = std::make_shared<test::TelaGravada>();
    for (int i = 1; i <= caixas; ++i) {
        TEtiqueta e = test::caixaDemo();
        e.validaTesteira = false;
        e.numeroCaixa = numero(i);
        e.qtdEtiquetas = 1;
        e.idLayoutImpressao = 401;
        e.imprimeTesteira = true;
        e.portaImpressora = sink.address();
        e.dataBaseName = QStringLiteral("Data_Base");
        const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(e, false, tela);
        ASSERT_TRUE(vorna::test::esperar([&] { return tarefa->FprocessoTerminado(); }, 180000)) << i;
        QCoreApplication::processEvents();
        EXPECT_TRUE(tarefa->impressa()) << qPrintable(numero(i));
    }
    troca.join();
    ASSERT_TRUE(pair.standbyPromoted());
    EXPECT_TRUE(tela->passos.filter(QRegularExpression(QStringLiteral("^mensagem "))).isEmpty())
        << tela->passos.join('\n').toStdString();

    // On the new primary.
    const auto& novo = pair.standby();
    const std::string gravadas = escalar(novo, db.name(), "select count(*) from vorna_pcp.lote_entrada");
    const std::string numeros =
        escalar(novo, db.name(), "select count(distinct numero_caixa) from vorna_pcp.lote_entrada");
    const std::string chaves =
        escalar(novo, db.name(), "select count(distinct chave_caixa) from vorna_pcp.lote_entrada");
    const std::string etiquetadas =
        escalar(novo, db.name(), "select count(data_etiqueta_enviada) from vorna_pcp.lote_entrada");
    const std::string canceladas = escalar(novo, db.name(), "select count(*) from vorna_pcp.lote_entrada_nao_impresso");
    // At the printer.
    QList<QByteArray> etiquetas = sink.jobsBeforeSentinel();
    std::sort(etiquetas.begin(), etiquetas.end());
    QList<QByteArray> esperadas;
    for (int i = 1; i <= caixas; ++i)
        esperadas << numero(i).toLatin1() + "\r\n";
    std::printf(
        "failover: %d boxes confirmed; on the new primary %s recorded, %s box numbers, %s keys, %s labels noted,"
        " %s cancelled; %lld labels at the printer\n",
        caixas, gravadas.c_str(), numeros.c_str(), chaves.c_str(), etiquetadas.c_str(), canceladas.c_str(),
        static_cast<long long>(etiquetas.size()));
    const std::string n = std::to_string(caixas);
    EXPECT_EQ(gravadas, n);
    EXPECT_EQ(numeros, n);
    EXPECT_EQ(chaves, n);
    EXPECT_EQ(etiquetadas, n);
    EXPECT_EQ(canceladas, "0");
    EXPECT_EQ(etiquetas, esperadas);
}

} // namespace
