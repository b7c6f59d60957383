// The one-shot statements: a sequence name is a bound value the server
// resolves as a sequence, never part of the statement.
#include "platform/db/OneShot.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

TEST(OneShotTest, TheSequenceNameIsBoundAndNothingElseRuns)
{
    vorna::test::TestDatabase db;
    const auto sessao = vorna::test::testSession(db);
    const QString banco = QString::fromLatin1(vorna::db::kMainDatabase);
    db.exec("select setval('vorna_pcp.sq_numero_caixa', 41)");
    EXPECT_EQ(vorna::db::proximoValor(banco, QStringLiteral("vorna_pcp.sq_numero_caixa")), 42);
    // Pasted into the text, this name would draw twice and add 1000.
    EXPECT_THROW(vorna::db::proximoValor(
                     banco, QStringLiteral("vorna_pcp.sq_numero_caixa') + 1000 + nextval('vorna_pcp.sq_numero_caixa")),
                 std::exception);
    EXPECT_EQ(db.scalar("select last_value from vorna_pcp.sq_numero_caixa"), "42");
}
