// What the host hands over to the module about its session: enough to make
// a second connection the way the host made its own, and no secret.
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

TEST(SessionHandOverTest, TheServerNameKeepsTheTlsOptionsOfTheHostConnectionAndNoSecret)
{
    TestDatabase db;
    // TLS options are reported by the connection even where the unix socket
    // does not use them; a folder with an apostrophe checks the quoting.
    const std::string tls = " sslmode=disable sslcert='/etc/vorna/d\\'x/estacao.crt'"
                            " sslkey=/etc/vorna/estacao.key sslrootcert=/etc/vorna/raiz.crt"
                            " sslpassword=frase-da-chave connect_timeout=7";
    const Connection host = connect(db.loginConninfo("OPERADOR", "operador") + tls);

    const QString server = SessionHandOver::serverName(host.get());
    for (const char* kept :
         {"sslmode='disable'", "sslcert='/etc/vorna/d\\'x/estacao.crt'", "sslkey='/etc/vorna/estacao.key'",
          "sslrootcert='/etc/vorna/raiz.crt'", "connect_timeout='7'", "port=", "host=", "dbname="})
        EXPECT_TRUE(server.contains(QString::fromUtf8(kept))) << kept << " missing in " << server.toStdString();
    for (const char* secret : {"operador", "frase-da-chave", "password", "user="})
        EXPECT_FALSE(server.contains(QString::fromUtf8(secret))) << secret << " in " << server.toStdString();

    // The module's second connection: the server name, the user and the
    // password it reads from the host's session.
    const Connection second = connect(server.toStdString() + " user=OPERADOR password=operador");
    PQconninfoOption* options = PQconninfo(second.get());
    QStringList again;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (o->val && (QByteArray(o->keyword).startsWith("ssl") || QByteArray(o->keyword) == "connect_timeout"))
            again << QString::fromUtf8(o->keyword) + '=' + QString::fromUtf8(o->val);
    }
    PQconninfoFree(options);
    EXPECT_TRUE(again.contains("sslmode=disable"));
    EXPECT_TRUE(again.contains("sslcert=/etc/vorna/d'x/estacao.crt"));
    EXPECT_TRUE(again.contains("connect_timeout=7"));
    EXPECT_FALSE(again.join(' ').contains("frase-da-chave"));
}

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

// A plant on a primary and its standby: the host's list of servers and its
// wish for the writable one travel to the module's own connections.
TEST(SessionHandOverTest, TheServerNameKeepsEveryHostAndTheTargetSession)
{
    TestDatabase db;
    const auto& c = db.cluster();
    // The same server twice stands in for the pair: libpq takes the first that is writable.
    const std::string pair = " host=" + c.host.toStdString() + "," + c.host.toStdString() +
                             " port=" + std::to_string(c.port) + "," + std::to_string(c.port + 1) +
                             " target_session_attrs=read-write";
    const Connection host = connect(db.loginConninfo("OPERADOR", "operador") + pair);

    const QString server = SessionHandOver::serverName(host.get());
    const QString hosts = QStringLiteral("host='%1,%1'").arg(c.host);
    const QString ports = QStringLiteral("port='%1,%2'").arg(c.port).arg(c.port + 1);
    EXPECT_TRUE(server.contains(hosts)) << server.toStdString();
    EXPECT_TRUE(server.contains(ports)) << server.toStdString();
    EXPECT_TRUE(server.contains(QStringLiteral("target_session_attrs='read-write'"))) << server.toStdString();
    const Connection second = connect(server.toStdString() + " user=OPERADOR password=operador");
    EXPECT_EQ(value(second.get(), "select pg_is_in_recovery()::text"), "false");
}
