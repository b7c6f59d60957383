// The production steps' one-shot statements: a sequence name is a bound value
// the server resolves as a sequence, never part of the statement.
#include "labels/ConsultaProducao.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::labels::ConsultaProducao;

TEST(ConsultaProducaoTest, TheSequenceNameIsBoundAndNothingElseRuns)
{
    vorna::test::TestDatabase db;
    vorna::db::Session sessao(QStringLiteral("Data_Base"));
    sessao.setParams({QStringLiteral("SERVER NAME=") + db.serverName(),
                      QStringLiteral("USER NAME=") + db.cluster().superuser});
    db.exec("select setval('vorna_pcp.sq_numero_caixa', 41)");
    EXPECT_EQ(ConsultaProducao::proximoValor(QStringLiteral("Data_Base"), QStringLiteral("vorna_pcp.sq_numero_caixa")),
              42);
    // Pasted into the text, this name would draw twice and add 1000.
    EXPECT_THROW(ConsultaProducao::proximoValor(
                     QStringLiteral("Data_Base"),
                     QStringLiteral("vorna_pcp.sq_numero_caixa') + 1000 + nextval('vorna_pcp.sq_numero_caixa")),
                 std::exception);
    EXPECT_EQ(db.scalar("select last_value from vorna_pcp.sq_numero_caixa"), "42");
}
