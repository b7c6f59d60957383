/*
 * Finds or starts PostgreSQL clusters for tests and gives each test its own database. readEnvFile
 * parses the KEY=VALUE file that scripts/pg-cluster writes. runCluster locates the shared
 * cluster's file through VORNA_TEST_PG_ENV. PrivateCluster starts a cluster of its own under /tmp,
 * optionally with a template database. TestDatabase creates a uniquely named database, from the
 * template when one is set, in its constructor and drops it in its destructor. Every connection
 * string is built by connString.
 */
#include "tests/support/TestCluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <libpq-fe.h>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace vorna::test {

ClusterInfo readEnvFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("test cluster environment file not readable: " + path.toStdString() +
                                 " (run the tests through ctest so that the pg fixture starts the cluster)");
    ClusterInfo info;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // An index of 0 or less skips lines with no '=' and lines with an empty key; unknown keys
        // are ignored and a repeated key overwrites the earlier value.
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == "PGHOST")
            info.host = value;
        else if (key == "PGPORT")
            info.port = value.toInt();
        else if (key == "PGUSER")
            info.superuser = value;
        else if (key == "VORNA_TEMPLATE")
            info.templateDb = value;
    }
    // The superuser and template may be missing; a non-numeric PGPORT becomes 0 and is rejected
    // here.
    if (info.host.isEmpty() || info.port == 0)
        throw std::runtime_error("incomplete test cluster environment file: " + path.toStdString());
    return info;
}

void runScript(const QString& script, const QStringList& args, const QStringList& extraEnv)
{
    QProcess process;
    // Merged channels put stdout and stderr together into the failure message; each script gets at
    // most 5 minutes.
    process.setProcessChannelMode(QProcess::MergedChannels);
    auto env = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : extraEnv)
        env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    process.setProcessEnvironment(env);
    process.start(sourceDir() + "/" + script, args);
    if (!process.waitForFinished(300'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((script + " " + args.join(' ') + " failed: ").toStdString() +
                                 process.readAll().toStdString());
}

namespace {

std::string connString(const ClusterInfo& c, const QString& db, const QString& user, const QString& password)
{
    // Values are single-quoted in libpq's conninfo style, with backslash and quote escaped:
    // O'Brien becomes 'O\'Brien'.
    auto quote = [](const QString& v) {
        QString q = v;
        q.replace("\\", "\\\\").replace("'", "\\'");
        return "'" + q + "'";
    };
    QString s = QString("host=%1 port=%2 dbname=%3 user=%4")
                    .arg(quote(c.host))
                    .arg(c.port)
                    .arg(quote(db), quote(user.isEmpty() ? c.superuser : user));
    if (!password.isEmpty())
        s += " password=" + quote(password);
    return s.toStdString();
}

bool isPlantUser(const ClusterInfo& c, const QString& user)
{
    return !user.isEmpty() && user != c.superuser;
}

// Example: process name "Label-Tests", pid 4242 and a first call give t_label_tests_4242_0. Only
// lowercase ASCII letters, digits and '_' survive, so the name can go unquoted into CREATE
// DATABASE. The atomic counter keeps several databases in one process apart.
std::string processTag()
{
    QFile comm("/proc/self/comm");
    QString name = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : "test";
    QString safe;
    for (QChar ch : name.toLower())
        safe += (ch.isLetterOrNumber() && ch.unicode() < 128) ? ch : QChar('_');
    static std::atomic<int> counter{0};
    return QString("t_%1_%2_%3").arg(safe.left(30)).arg(getpid()).arg(counter++).toStdString();
}

} // namespace

QString sourceDir()
{
    const QByteArray fromEnv = qgetenv("VORNA_SOURCE_DIR");
    return fromEnv.isEmpty() ? QString(VORNA_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(fromEnv);
}

ClusterInfo runCluster()
{
    const QByteArray path = qgetenv("VORNA_TEST_PG_ENV");
    if (path.isEmpty())
        throw std::runtime_error("VORNA_TEST_PG_ENV is not set (run the tests through ctest)");
    return readEnvFile(QString::fromLocal8Bit(path));
}

PrivateCluster::PrivateCluster(bool withTemplate, bool durable)
    : m_throwaway(durable ? "VORNA_PG_THROWAWAY=0" : "VORNA_PG_THROWAWAY=1")
{
    // Short path: the server's socket path has a length limit.
    m_dir = QString("/tmp/vorna-pc-%1-%2").arg(getpid()).arg(reinterpret_cast<quintptr>(this) & 0xffffff, 0, 16);
    // The port falls in 40000–59999: pid 123456 gives 40000 + 3456 = 43456.
    const QString port = QString::number(40000 + (getpid() % 20000));
    // The throwaway setting is passed on every start, so a restart keeps the same setting.
    runScript("scripts/pg-cluster", {"start", m_dir}, {"VORNA_PG_PORT=" + port, m_throwaway});
    if (withTemplate) {
        // The template is built against the bare cluster, then VORNA_TEMPLATE is appended so the
        // final read picks it up; if the append fails, databases are created without a template.
        const ClusterInfo bare = readEnvFile(m_dir + "/env");
        runScript("scripts/create-database", {"vorna_template", "--demo"},
                  {"PGHOST=" + bare.host, "PGPORT=" + QString::number(bare.port), "PGUSER=" + bare.superuser});
        QFile env(m_dir + "/env");
        if (env.open(QIODevice::Append | QIODevice::Text))
            env.write("VORNA_TEMPLATE=vorna_template\n");
    }
    m_info = readEnvFile(m_dir + "/env");
}

PrivateCluster::~PrivateCluster()
{
    // A destructor must not throw, so a failed stop is ignored; the folder is removed either way.
    try {
        runScript("scripts/pg-cluster", {"stop", m_dir});
    } catch (...) {
    }
    QDir(m_dir).removeRecursively();
}

void PrivateCluster::stop()
{
    runScript("scripts/pg-cluster", {"stop", m_dir});
}

void PrivateCluster::start()
{
    // Restarts on the port saved at construction, so connection strings built earlier still point
    // at it.
    runScript("scripts/pg-cluster", {"start", m_dir}, {"VORNA_PG_PORT=" + QString::number(m_info.port), m_throwaway});
}

TestDatabase::TestDatabase(ClusterInfo cluster)
    : m_cluster(std::move(cluster)), m_name(QString::fromStdString(processTag()))
{
    // The administrative connection goes to the "postgres" database as the superuser.
    PGconn* admin = PQconnectdb(connString(m_cluster, "postgres", {}, {}).c_str());
    std::string sql = "CREATE DATABASE " + m_name.toStdString();
    if (!m_cluster.templateDb.isEmpty())
        sql += " TEMPLATE " + m_cluster.templateDb.toStdString();
    PGresult* res = PQexec(admin, sql.c_str());
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
    // The message is copied before PQfinish frees the connection that holds it.
    const std::string error = PQerrorMessage(admin);
    PQclear(res);
    PQfinish(admin);
    if (!ok)
        throw std::runtime_error("cannot create test database " + m_name.toStdString() + ": " + error);
}

TestDatabase::~TestDatabase()
{
    PGconn* admin = PQconnectdb(connString(m_cluster, "postgres", {}, {}).c_str());
    if (PQstatus(admin) == CONNECTION_OK)
        PQclear(PQexec(admin, ("DROP DATABASE IF EXISTS " + m_name.toStdString() + " WITH (FORCE)").c_str()));
    PQfinish(admin);
}

std::string TestDatabase::conninfo(const QString& user, const QString& password) const
{
    std::string s = connString(m_cluster, m_name, user, password);
    // Plant users get role vorna_user set at connect time; an empty user or the superuser gets no
    // role option.
    if (isPlantUser(m_cluster, user))
        s += " options='-c role=vorna_user'";
    return s;
}

// The same string without the role option, so the session keeps the login user's own role.
std::string TestDatabase::loginConninfo(const QString& user, const QString& password) const
{
    return connString(m_cluster, m_name, user, password);
}

QString TestDatabase::serverName() const
{
    return QString("host=%1 port=%2 dbname=%3").arg(m_cluster.host).arg(m_cluster.port).arg(m_name);
}

pg_conn* TestDatabase::connect() const
{
    // Uses conninfo() with its default arguments; the caller owns the connection and must PQfinish
    // it.
    PGconn* conn = PQconnectdb(conninfo().c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string error = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot connect to " + m_name.toStdString() + ": " + error);
    }
    return conn;
}

void TestDatabase::exec(const std::string& sql) const
{
    // Opens a fresh connection for this one statement, so no session state carries over between
    // calls.
    PGconn* conn = connect();
    PGresult* res = PQexec(conn, sql.c_str());
    const auto status = PQresultStatus(res);
    const std::string error = PQresultErrorMessage(res);
    PQclear(res);
    PQfinish(conn);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("test SQL failed: " + error + "\n" + sql);
}

std::string TestDatabase::scalar(const std::string& sql) const
{
    PGconn* conn = connect();
    PGresult* res = PQexec(conn, sql.c_str());
    const auto status = PQresultStatus(res);
    std::string value;
    std::string error = PQresultErrorMessage(res);
    // The first column of the first row, or an empty string when there are no rows; anything other
    // than a row result, even a successful command, throws.
    if (status == PGRES_TUPLES_OK && PQntuples(res) > 0 && PQnfields(res) > 0)
        value = PQgetvalue(res, 0, 0);
    PQclear(res);
    PQfinish(conn);
    if (status != PGRES_TUPLES_OK)
        throw std::runtime_error("test SQL failed: " + error + "\n" + sql);
    return value;
}

} // namespace vorna::test
