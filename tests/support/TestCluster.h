#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

struct pg_conn;

namespace vorna::test {

// Where a PostgreSQL cluster listens, and the template built from db/.
struct ClusterInfo {
    QString host; // socket folder
    int port = 0;
    QString superuser;  // trusted on the socket
    QString templateDb; // empty when the cluster has no template yet
};

// The cluster of this test run, read from the file that VORNA_TEST_PG_ENV names
// (written by the "pg" CTest fixture). Throws std::runtime_error when absent.
ClusterInfo runCluster();

// A cluster of its own in a temporary folder, for tests that stop the server
// and for benchmarks run outside CTest. Stopped and removed on destruction.
class PrivateCluster {
public:
    // withTemplate: also build vorna_template from db/ (with the demo plant).
    // A test cluster gives up durability for speed unless durable is asked for
    // (as scripts/run-demo's cluster keeps it).
    explicit PrivateCluster(bool withTemplate = false, bool durable = false);
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    const ClusterInfo& info() const { return m_info; }
    // The folder of scripts/pg-cluster (data/, sock/, env).
    const QString& dir() const { return m_dir; }
    void stop();
    void start();

private:
    QString m_dir;
    ClusterInfo m_info;
    QString m_throwaway;
};

// A fresh database cloned from the template (or empty when the cluster has
// none), dropped again on destruction.
class TestDatabase {
public:
    explicit TestDatabase(ClusterInfo cluster = runCluster());
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return m_name; }
    const ClusterInfo& cluster() const { return m_cluster; }

    // libpq connection string for a role of the plant (the superuser by default).
    // A plant user signs in as the module's connections are: the login with
    // the module's role vorna_user entered (plant logins inherit nothing).
    std::string conninfo(const QString& user = {}, const QString& password = {}) const;
    // A plant user's bare login, as any client with the user's password makes it.
    std::string loginConninfo(const QString& user, const QString& password) const;
    // "host=... port=... dbname=..." as the "SERVER NAME" parameter of a session.
    QString serverName() const;

    // A new superuser connection; the caller finishes it.
    pg_conn* connect() const;
    // Runs SQL as the superuser; throws std::runtime_error with the server's message.
    void exec(const std::string& sql) const;
    // First column of the first row as text ("" when none); throws on error.
    std::string scalar(const std::string& sql) const;

private:
    ClusterInfo m_cluster;
    QString m_name;
};

// The source tree (VORNA_SOURCE_DIR, set by CTest; else the compiled-in path).
QString sourceDir();

// The env file scripts/pg-cluster writes beside a cluster; throws when absent.
ClusterInfo readEnvFile(const QString& path);
// Runs a script of the source tree ("scripts/pg-cluster"); throws with its
// output when it fails.
void runScript(const QString& script, const QStringList& args, const QStringList& extraEnv = {});

} // namespace vorna::test
