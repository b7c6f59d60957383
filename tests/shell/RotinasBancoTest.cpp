// The database routines of the shared unit, on a fresh plant database,
// signed in as the demo operator.
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "shell/core/U_VORNA.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::shell;
using vorna::db::Query;
using vorna::db::Session;
using vorna::test::TestDatabase;

namespace {

// Fixture for the shared unit's database routines. One TestDatabase serves the whole suite, and
// each test opens a fresh session named kDataBase as the demo operator. The routines reach the
// server through that session, so resetting m_session leaves them with no connection at all.
class UVornaDb : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_db.reset(); }

    void SetUp() override
    {
        // Assigning to the unique_ptr closes the previous test's session before this one is kept.
        // Every test therefore starts on a new connection signed in as OPERADOR.
        m_session = vorna::test::testSession(*s_db, QString::fromLatin1(kDataBase), QStringLiteral("OPERADOR"),
                                             QStringLiteral("operador"));
    }

    // The module's role, entered as the module's own connections enter it.
    static void entraNoPapel(Session& s) { s.exec(QStringLiteral("SET ROLE vorna_user")); }

    // Runs a statement on a Query built with no session given and returns the first field of its
    // first row as an integer. It is meant for single-value statements such as count(*).
    int count(const QString& sql)
    {
        Query q;
        q.sql() << sql;
        q.open();
        return q.field(0).asInteger();
    }

    // Built once in SetUpTestSuite and released in TearDownTestSuite; every test of the suite runs
    // against this same database.
    static std::unique_ptr<TestDatabase> s_db;
    // The per-test session, replaced in each SetUp. Tests reset it to show how the routines behave
    // with no connection.
    std::unique_ptr<Session> m_session;
};

std::unique_ptr<TestDatabase> UVornaDb::s_db;

} // namespace

// NomeEmpresa answers "<Todas>" for code 0 and for negative codes without any query. The session
// is dropped first, so this only passes if neither call reaches the server.
TEST_F(UVornaDb, NomeEmpresaOfNoCompanyNeedsNoDatabase)
{
    m_session.reset(); // no "Data_Base" at all: a query would throw
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
}

// Covers the session routines: the company name looked up by code, the signed-in database user,
// and the current company after pkg_vorna_set_empresa(2) switches it. It also checks the server
// clock.
TEST_F(UVornaDb, SessionRoutinesReadTheServer)
{
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("FRIGORÍFICO VORNA DEMONSTRAÇÃO LTDA"));
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("OPERADOR"));
    m_session->exec(QStringLiteral("select vorna.pkg_vorna_set_empresa(2)"));
    EXPECT_EQ(EmpresaAtual(), QVariant(2));
    const QDateTime server = DataHoraServidor();
    // The server time must lie within 300 seconds of the local clock. qAbs makes the check hold
    // whether the server runs ahead or behind.
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 5 * 60);
}

// BuscaValor takes a table, a column, a key column, a key value and an optional extra condition.
// It returns the first matching value, or an invalid QVariant when no row matches.
TEST_F(UVornaDb, BuscaValorFindsTheFirstValueOrNull)
{
    EXPECT_EQ(BuscaValor("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 2).toString(),
              QStringLiteral("Vorna Alimentos Filial Sul Ltda"));
    // No row has code 99, and that gives an invalid QVariant rather than an exception.
    EXPECT_FALSE(BuscaValor("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 99).isValid());
    // The extra condition is a second line of the statement.
    EXPECT_FALSE(BuscaValor("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 2, "CODIGO_EMPRESA = 1").isValid());
    // With "1 = 1" as the extra condition the row for code 2 is still found. With "CODIGO_EMPRESA
    // = 1" the two conditions exclude each other and nothing is found.
    EXPECT_TRUE(BuscaValor("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 2, "1 = 1").isValid());
    // The key travels bound: quotes in it are just text.
    EXPECT_FALSE(BuscaValor("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "RAZAO_SOCIAL", "x' or '1'='1").isValid());
}

// Table, column and configuration names are checked as identifiers and rejected with
// std::invalid_argument before any statement runs. A dotted schema.table name passes the check. A
// semicolon, a comma or spaces do not.
TEST_F(UVornaDb, NamesThatAreNotIdentifiersAreRefusedBeforeAnythingIsSent)
{
    EXPECT_THROW(BuscaValor("VORNA_FIS.EMPRESA; DROP TABLE X", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 1),
                 std::invalid_argument);
    EXPECT_THROW(BuscaValor("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL, LOGOTIPO", "CODIGO_EMPRESA", 1), std::invalid_argument);
    EXPECT_THROW(ValorConfig("1 FROM X --"), std::invalid_argument);
    // A wrong but well-formed name is the server's error, as it comes.
    EXPECT_THROW(BuscaValor("VORNA_FIS.NAO_EXISTE", "A", "B", 1), vorna::db::DatabaseError);
}

// ValorConfig finds an existing key. ProximoSequencial trims the sequence name and ignores its
// case: "  vorna_pcp.sq_pallet " and "VORNA_PCP.SQ_PALLET" reach the same sequence, so the second
// call returns first + 1.
TEST_F(UVornaDb, ValorConfigAndProximoSequencial)
{
    EXPECT_TRUE(ValorConfig("UTILIZA_RENDIMENTO").isValid());
    const qint64 first = ProximoSequencial("  vorna_pcp.sq_pallet ");
    EXPECT_EQ(ProximoSequencial("VORNA_PCP.SQ_PALLET"), first + 1);
    try {
        ProximoSequencial(" vorna_pcp.sq_nao_existe ");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message names the sequence trimmed and in the case it was given.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Sequence vorna_pcp.sq_nao_existe não existe!"));
    }
    // A connection that is gone is said as such, never as a missing sequence.
    const std::string pid = m_session->exec(QStringLiteral("select pg_backend_pid()")).value(0, 0).toStdString();
    // The test database ends the fixture session's backend from its own connection. The next call
    // must then fail as ConnectionLost, even though a missing sequence would also surface as a
    // failure.
    s_db->exec("select pg_terminate_backend(" + pid + ")");
    EXPECT_THROW(ProximoSequencial("vorna_pcp.sq_pallet"), vorna::db::ConnectionLost);
}

// InsereClausulaIn stores each value under the key in the column that matches its type: int and
// double go to numero, QDate to data, and QString to caracter.
TEST_F(UVornaDb, ClausulaInTakesEachValueInTheColumnOfItsType)
{
    InsereClausulaIn(7, 42);
    InsereClausulaIn(7, 2.5);
    InsereClausulaIn(7, QDate(2026, 3, 2));
    InsereClausulaIn(7, QStringLiteral("D"));
    Query q;
    // Ascending order puts nulls last. So 2.5 comes before 42, then the date row (null numero,
    // non-null data), then the text row.
    q.sql() << QStringLiteral("select numero, data, caracter from vorna.clausula_in where chave = 7 order by 1, 2, 3");
    q.open();
    ASSERT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.fieldByName("numero").asFloat(), 2.5);
    q.next();
    EXPECT_EQ(q.fieldByName("numero").asInteger(), 42);
    q.next();
    // The date read back equals the date written, so day and month were not swapped on the way in.
    EXPECT_EQ(q.fieldByName("data").asDate(), QDate(2026, 3, 2)); // not read day-first
    q.next();
    EXPECT_EQ(q.fieldByName("caracter").asString(), QStringLiteral("D"));

    // A bool, a qint64, a null variant and a uint are each refused with the same message. The
    // count that follows shows none of them left a row under key 8.
    for (const QVariant& bad : {QVariant(true), QVariant(qint64(1)), QVariant(), QVariant(uint(3))}) {
        try {
            InsereClausulaIn(8, bad);
            ADD_FAILURE() << "accepted " << bad.typeName();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    EXPECT_EQ(count("select count(*) from vorna.clausula_in where chave = 8"), 0);

    // Deleting key 7 empties the whole table, since key 8 never received a row.
    ApagaClausulaIn(7);
    EXPECT_EQ(count("select count(*) from vorna.clausula_in"), 0);
}

// LeParametrosSessao reads only the rows whose name carries the *BDE* prefix, in n_value order 1,
// 2, 3. It builds "NAME=c_value" with every occurrence of the prefix removed, so
// "*BDE*LANG*BDE*UAGE" becomes LANGUAGE. It then deletes those rows and leaves the 'OUTRO' row in
// place.
TEST_F(UVornaDb, LeParametrosSessaoReadsInHandOverOrderAndDeletesTheRows)
{
    m_session->exec(QStringLiteral("insert into vorna.vorna_session (name, c_value, n_value) values "
                                   "('*BDE*USER NAME', 'OPERADOR', 2), ('*BDE*SERVER NAME', 'host=x', 1), "
                                   "('OUTRO', 'fica', 0), ('*BDE*LANG*BDE*UAGE', '2', 3)"));
    EXPECT_EQ(LeParametrosSessao(), QStringList({"SERVER NAME=host=x", "USER NAME=OPERADOR", "LANGUAGE=2"}));
    EXPECT_EQ(count("select count(*) from vorna.vorna_session where name like '*BDE*%'"), 0);
    EXPECT_EQ(count("select count(*) from vorna.vorna_session"), 1);
    // With its rows already deleted, a second read finds nothing and returns an empty list.
    EXPECT_TRUE(LeParametrosSessao().isEmpty());
}

// RegistroAlterado is false for a null pointer, a closed query and a record being browsed. It is
// true only while editing or inserting, and only when a field differs from the value fetched.
TEST_F(UVornaDb, RegistroAlteradoComparesTheRecordWithItsFetchedValues)
{
    Query q;
    q.sql() << QStringLiteral("select codigo_empresa, razao_social, logotipo from vorna_fis.empresa order by 1");
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browsing
    q.edit();
    const QString name = q.fieldByName("razao_social").asString();
    q.fieldByName("razao_social").setAsString("outro");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.fieldByName("razao_social").setAsString(name); // set back to the old value
    // Writing back the original text counts as unchanged, so the comparison is by value, not by
    // whether the field was touched.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("logotipo").setValue(QByteArray("\x89PNG", 4));
    EXPECT_TRUE(RegistroAlterado(&q)); // a large object that changed
    q.cancel();
    q.insert();
    // A freshly inserted record with no field set is not yet altered. Setting codigo_empresa to 9
    // makes it altered.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("codigo_empresa").setAsInteger(9);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
}

// Switching the P_EMPRESA block off removes :CODIGO_EMPRESA from the parameters (paramCount 0) and
// the count covers both companies (2). Switched back on, the SQL lines are identical to before,
// and with code 2 bound the count is 1.
TEST_F(UVornaDb, SwitchedOffBlocksDropTheirParametersFromTheStatement)
{
    Query q;
    q.sql() << QStringLiteral("SELECT count(*) N FROM VORNA_FIS.EMPRESA E WHERE 1 = 1")
            << QStringLiteral("/*P_EMPRESA(I)*/ AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA /*P_EMPRESA(F)*/");
    const QStringList before = q.sql();
    AtivaBlocoSQL(q, {"P_EMPRESA"}, false);
    EXPECT_EQ(q.paramCount(), 0);
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 2);
    AtivaBlocoSQL(q, {"P_EMPRESA"}, true);
    EXPECT_EQ(q.sql(), before);
    q.paramByName("CODIGO_EMPRESA").setAsInteger(2);
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 1);

    // SubstituiTextoSQL replaces text within the statement lines, including inside a block that is
    // switched on.
    SubstituiTextoSQL(q, "E.CODIGO_EMPRESA", "E.CODIGO_EMPRESA + 1");
    EXPECT_EQ(q.sql().at(1),
              QStringLiteral("/*P_EMPRESA(I)*/ AND E.CODIGO_EMPRESA + 1 = :CODIGO_EMPRESA /*P_EMPRESA(F)*/"));
}

// LogotipoEmpresa returns the current company's logo as an image. It returns none when the column
// is null, when the bytes are not a picture, or when the read fails.
TEST_F(UVornaDb, LogotipoEmpresaIsNoneForMissingOrBadPictures)
{
    m_session->exec(QStringLiteral("select vorna.pkg_vorna_set_empresa(2)"));
    // Updates to the company row run on a separate session named admin, configured against the
    // same test database.
    Session admin(QStringLiteral("admin"));
    vorna::test::configureTestSession(admin, *s_db);
    admin.exec(QStringLiteral("update vorna_fis.empresa set logotipo = null where codigo_empresa = 2"));
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    admin.exec(QStringLiteral("update vorna_fis.empresa set logotipo = 'not a picture' where codigo_empresa = 2"));
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    // A 4×3 red image is encoded as PNG in memory. Reading back size 4×3 proves the stored bytes
    // were decoded into an image.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    vorna::db::ParamList params;
    params.add("logo").setAsBlob(png);
    admin.exec(QStringLiteral("update vorna_fis.empresa set logotipo = :logo where codigo_empresa = 2"), params);
    const auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(4, 3));
    m_session.reset(); // any failure gives none as well
    EXPECT_FALSE(LogotipoEmpresa().has_value());
}

// SetarDataUtilizacaoLayout picks a session by name. "etiqueta" reaches the session opened as
// "Etiqueta", and the layout's data_utilizacao gets set. An unknown name throws UnknownDatabase.
TEST_F(UVornaDb, SetarDataUtilizacaoLayoutRunsOnTheNamedDatabase)
{
    Session other(QStringLiteral("Etiqueta"));
    // The new session copies the fixture session's parameters, so it connects as the same
    // operator.
    other.setParams(m_session->params());
    other.afterConnect = entraNoPapel;
    // The lowest existing layout id is read directly from the test database, outside any session.
    const QString id = QString::fromStdString(s_db->scalar("select min(id_layout_exp) from vorna_ven.layout_exp"));
    SetarDataUtilizacaoLayout(QStringLiteral("etiqueta"), id.toLongLong());
    EXPECT_EQ(s_db->scalar(
                  "select count(*) from vorna_ven.layout_exp where data_utilizacao is not null and id_layout_exp = " +
                  id.toStdString()),
              "1");
    EXPECT_THROW(SetarDataUtilizacaoLayout(QStringLiteral("nao_existe"), 1), vorna::db::UnknownDatabase);
}
