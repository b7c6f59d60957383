// The work tables that must stay private to one connection: VORNA.CLAUSULA_IN
// and the host's hand-over rows in VORNA.VORNA_SESSION.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

class SessionTablesTest : public ::testing::Test {
protected:
    TestDatabase db;
    std::string operador() const { return db.conninfo("OPERADOR", "operador"); }
};

TEST_F(SessionTablesTest, ClausulaInRowsAreSeenOnlyByTheConnectionThatWroteThem)
{
    PlantConnection a(operador());
    PlantConnection b(operador());
    a.value("insert into vorna.clausula_in (chave, numero) values (9, 101)");
    a.value("insert into vorna.clausula_in (chave, caracter) values (0, 'D')");
    b.value("insert into vorna.clausula_in (chave, numero) values (9, 202)");

    EXPECT_EQ(a.value("select string_agg(numero::text, ',' order by numero) from vorna.clausula_in where chave = 9"),
              "101");
    EXPECT_EQ(b.value("select string_agg(numero::text, ',' order by numero) from vorna.clausula_in where chave = 9"),
              "202");

    // A delete without key (as the pre-label screen runs it) clears only its own rows.
    b.value("delete from vorna.clausula_in");
    EXPECT_EQ(a.value("select count(*) from vorna.clausula_in"), "2");
    a.value("update vorna.clausula_in set caracter = 'M' where chave = 0");
    EXPECT_EQ(a.value("select caracter from vorna.clausula_in where chave = 0"), "M");
}

TEST_F(SessionTablesTest, ClausulaInRowsOfAnEndedConnectionDoNotReachALaterOne)
{
    {
        PlantConnection a(operador());
        a.value("insert into vorna.clausula_in (chave, numero) values (9, 1)");
    }
    PlantConnection b(operador());
    EXPECT_EQ(b.value("select count(*) from vorna.clausula_in"), "0");

    // A row left behind under this very pid by an earlier process (other start
    // time) stays invisible and is removed on the first insert.
    db.exec("insert into vorna.clausula_in_sessao (pid, inicio_sessao, chave, numero) values (" +
            std::to_string(b.backendPid()) + ", now() - interval '1 day', 9, 7)");
    EXPECT_EQ(b.value("select count(*) from vorna.clausula_in"), "0");
    b.value("insert into vorna.clausula_in (chave, numero) values (9, 8)");
    EXPECT_EQ(b.value("select string_agg(numero::text, ',') from vorna.clausula_in"), "8");
    EXPECT_EQ(db.scalar("select count(*) from vorna.clausula_in_sessao where numero = 7"), "0");
}

TEST_F(SessionTablesTest, PlantUsersCannotReachTheRowsOfOtherConnections)
{
    PlantConnection a(operador());
    // Refused for want of the right (42501), not for any other reason.
    EXPECT_EQ(a.state("select * from vorna.clausula_in_sessao"), "42501");
    EXPECT_EQ(a.state("select * from vorna.vorna_session_sessao"), "42501");
}

// The module enters its role after signing in; the connection is still known
// by its own start time, which the statistics show to the login only.
TEST_F(SessionTablesTest, TheSessionStartIsTheCallersOwnWhateverTheRole)
{
    PlantConnection a(db.loginConninfo("OPERADOR", "operador"));
    a.value("set role vorna_user");
    const std::string inicio = a.value("select vorna.inicio_sessao()");
    EXPECT_NE(inicio, "");
    EXPECT_EQ(inicio,
              db.scalar("select backend_start from pg_stat_activity where pid = " + std::to_string(a.backendPid())));
    a.value("insert into vorna.clausula_in (chave, numero) values (3, 1)");
    EXPECT_EQ(a.value("select count(*) from vorna.clausula_in"), "1");
}

TEST_F(SessionTablesTest, HandOverRowsArePrivateToTheHostConnection)
{
    PlantConnection hostA(operador());
    PlantConnection hostB(operador());
    const char* insert = "insert into vorna.vorna_session (name, c_value, n_value) values ($1, $2, $3)";
    hostA.value(insert, {"*BDE*USER NAME", "OPERADOR", "1"});
    hostA.value(insert, {"*BDE*DEFAULT COMPANY", "1", "2"});
    hostB.value(insert, {"*BDE*DEFAULT COMPANY", "2", "1"});

    const char* read = "select string_agg(replace(name, '*BDE*', '') || '=' || c_value, ';' order by n_value)"
                       " from vorna.vorna_session where name like '*BDE*%'";
    EXPECT_EQ(hostA.value(read), "USER NAME=OPERADOR;DEFAULT COMPANY=1");
    EXPECT_EQ(hostB.value(read), "DEFAULT COMPANY=2");

    hostA.value("delete from vorna.vorna_session where name like '*BDE*%'");
    EXPECT_EQ(hostA.value("select count(*) from vorna.vorna_session"), "0");
    EXPECT_EQ(hostB.value("select count(*) from vorna.vorna_session"), "1");
}

} // namespace
