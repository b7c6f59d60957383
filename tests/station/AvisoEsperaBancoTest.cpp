// The station's notice while the database switches servers, on real widgets
// (offscreen) and a real primary and standby: the seconds waited instead of
// an error, the confirm button held disabled, and both as the station wants
// them once the new primary answers.
#include "station/AvisoEsperaBanco.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ReconnectPolicy.h"
#include "platform/db/Session.h"
#include "tests/support/ClusterPair.h"
#include "tests/support/Espera.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidget>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using vorna::station::AvisoEsperaBanco;

namespace {

TEST(AvisoEsperaBancoTest, TheStationWaitsForThePromotedStandbyWithTheConfirmButtonHeld)
{
    vorna::test::ClusterPair pair;
    vorna::test::TestDatabase db(pair.primary());
    vorna::db::Session sessao(QStringLiteral("Data_Base"));
    sessao.setParams({QStringLiteral("SERVER NAME=") + pair.serverName(db.name()),
                      QStringLiteral("USER NAME=") + pair.primary().superuser});
    auto politica = vorna::db::ReconnectPolicy::waitingUpTo(60s);
    politica.firstPause = 50ms;
    politica.longestPause = 200ms;
    sessao.setReconnectPolicy(politica);
    sessao.exec(QStringLiteral("select 1"));

    QWidget estacao;
    auto* aviso = new QLabel(&estacao);
    auto* confirma = new QToolButton(&estacao);
    confirma->setEnabled(false);
    AvisoEsperaBanco espera(aviso, confirma);
    estacao.show();
    const QRegularExpression segundos(QStringLiteral("^Aguardando o banco de dados… (\\d+) s$"));

    // A job's thread waits for the database; the station's thread goes on.
    pair.killPrimary();
    EXPECT_THROW(sessao.exec(QStringLiteral("select 1")), vorna::db::ConnectionLost);
    std::thread job([&] { sessao.exec(QStringLiteral("select 1")); });
    ASSERT_TRUE(vorna::test::esperar([&] { return espera.esperando() && aviso->isVisible(); }, 30000));
    EXPECT_FALSE(confirma->isEnabled());
    // A steady weight lights the confirmation meanwhile: it waits too.
    confirma->setEnabled(true);
    EXPECT_FALSE(confirma->isEnabled());
    ASSERT_TRUE(vorna::test::esperar([&] { return segundos.match(aviso->text()).captured(1).toInt() >= 1; }, 30000))
        << aviso->text().toStdString();
    pair.promoteStandby();
    job.join();
    ASSERT_TRUE(vorna::test::esperar([&] { return !espera.esperando(); }, 5000));
    EXPECT_FALSE(aviso->isVisible());
    EXPECT_TRUE(confirma->isEnabled()); // as the station last asked
    EXPECT_EQ(sessao.exec(QStringLiteral("select current_setting('port')")).value(0, 0),
              QString::number(pair.standby().port));
}

// The station's own thread waiting (a statement of the screen itself): no
// event is served, so the notice is drawn from the wait.
TEST(AvisoEsperaBancoTest, AWaitOnTheStationsOwnThreadShowsTheSecondsAsItGoes)
{
    vorna::test::ClusterPair pair;
    vorna::test::TestDatabase db(pair.primary());
    vorna::db::Session sessao(QStringLiteral("Data_Base"));
    sessao.setParams({QStringLiteral("SERVER NAME=") + pair.serverName(db.name()),
                      QStringLiteral("USER NAME=") + pair.primary().superuser});
    auto politica = vorna::db::ReconnectPolicy::waitingUpTo(60s);
    politica.firstPause = 50ms;
    politica.longestPause = 200ms;
    sessao.setReconnectPolicy(politica);
    sessao.exec(QStringLiteral("select 1"));

    QWidget estacao;
    auto* aviso = new QLabel(&estacao);
    auto* confirma = new QToolButton(&estacao);
    confirma->setEnabled(true);
    AvisoEsperaBanco espera(aviso, confirma);
    estacao.show();

    pair.killPrimary();
    EXPECT_THROW(sessao.exec(QStringLiteral("select 1")), vorna::db::ConnectionLost);
    std::thread promove([&] {
        while (sessao.reconnectingFor().value_or(0ms) < 1200ms)
            std::this_thread::sleep_for(20ms);
        pair.promoteStandby();
    });
    sessao.exec(QStringLiteral("select 1")); // this thread waits, serving no event
    promove.join();
    // What was drawn during the wait, before any event ran since.
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_TRUE(aviso->text().startsWith(QStringLiteral("Aguardando o banco de dados… ")))
        << aviso->text().toStdString();
    EXPECT_NE(aviso->text(), QStringLiteral("Aguardando o banco de dados… 0 s"));
    EXPECT_FALSE(confirma->isEnabled());
    ASSERT_TRUE(vorna::test::esperar([&] { return !espera.esperando(); }, 5000));
    EXPECT_FALSE(aviso->isVisible());
    EXPECT_TRUE(confirma->isEnabled());
}

} // namespace
