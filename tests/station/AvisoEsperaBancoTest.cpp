// The station's notice while the database switches servers, on real widgets
// (offscreen) and a real primary and standby: the seconds waited instead of
// an error, the confirm button held disabled, and both as the station wants
// them once the new primary answers.
#include "station/AvisoEsperaBanco.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"
#include "tests/support/ClusterPair.h"
#include "tests/support/Espera.h"
#include "tests/support/PairSession.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidget>

#include <chrono>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using vorna::station::AvisoEsperaBanco;

namespace {

// A station's notice and confirm button over a session on a primary and its
// standby; the primary dies at once.
class AvisoEsperaBancoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao.exec(QStringLiteral("select 1"));
        estacao.show();
        pair.killPrimary();
        // The statement that finds the line down fails; the next one waits.
        ASSERT_TRUE(vorna::test::untilTheLineBreaks(sessao));
    }

    vorna::test::ClusterPair pair;
    vorna::test::TestDatabase db{pair.primary()};
    std::unique_ptr<vorna::db::Session> banco = vorna::test::pairSession(pair, db, QStringLiteral("Data_Base"), 60s);
    vorna::db::Session& sessao = *banco;
    QWidget estacao;
    QLabel* aviso = new QLabel(&estacao);
    QToolButton* confirma = new QToolButton(&estacao);
    AvisoEsperaBanco espera{aviso, confirma};
};

TEST_F(AvisoEsperaBancoTest, TheStationWaitsForThePromotedStandbyWithTheConfirmButtonHeld)
{
    confirma->setEnabled(false);
    const QRegularExpression segundos(QStringLiteral("^Aguardando o banco de dados… (\\d+) s$"));

    // A job's thread waits for the database; the station's thread goes on.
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
TEST_F(AvisoEsperaBancoTest, AWaitOnTheStationsOwnThreadShowsTheSecondsAsItGoes)
{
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
