// What the host does with its session before handing it over to the module.
#include "host/SessionHandOver.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

using vorna::test::TestDatabase;

namespace {

struct Finish {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using Connection = std::unique_ptr<PGconn, Finish>;

Connection connect(const std::string& conninfo)
{
    Connection c(PQconnectdb(conninfo.c_str()));
    EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    return c;
}

std::string value(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

} // namespace

TEST(SessionHandOverTest, APlantLoginEntersTheModulesRoleBeforeWritingTheRows)
{
    TestDatabase db;
    const Connection host = connect(db.loginConninfo("OPERADOR", "operador"));
    HostSettings settings;
    settings.user = QStringLiteral("OPERADOR");
    // A bare plant login has no right on the hand-over table.
    EXPECT_FALSE(SessionHandOver::write(host.get(), settings).isEmpty());
    EXPECT_EQ(SessionHandOver::enterModuleRole(host.get()), QString());
    EXPECT_EQ(SessionHandOver::write(host.get(), settings), QString());
    EXPECT_EQ(value(host.get(), "select count(*) from vorna.vorna_session"), "4");
}
