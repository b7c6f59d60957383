#pragma once

#include <libpq-fe.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vorna::test {

// One libpq connection to a test database, as a plant user or the superuser.
class PlantConnection final {
public:
    explicit PlantConnection(const std::string& conninfo) : m_conn(PQconnectdb(conninfo.c_str()))
    {
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const std::string error = PQerrorMessage(m_conn);
            PQfinish(m_conn);
            throw std::runtime_error("cannot connect: " + error);
        }
    }
    ~PlantConnection() { PQfinish(m_conn); }
    PlantConnection(const PlantConnection&) = delete;
    PlantConnection& operator=(const PlantConnection&) = delete;

    // First column of the first row ("" when none or null); throws on error.
    std::string value(const std::string& sql, const std::vector<std::string>& params = {})
    {
        PGresult* r = run(sql, params);
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const std::string error = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error("SQL failed: " + error + "\n" + sql);
        }
        std::string v =
            (status == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0) ? PQgetvalue(r, 0, 0) : std::string();
        PQclear(r);
        return v;
    }

    // The error text the client receives for a statement that must fail ("" when it succeeds).
    std::string error(const std::string& sql)
    {
        PGresult* r = run(sql, {});
        const ExecStatusType status = PQresultStatus(r);
        std::string e =
            (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) ? std::string() : PQresultErrorMessage(r);
        PQclear(r);
        return e;
    }

    // The SQLSTATE of a statement that must fail ("" when it succeeds).
    std::string state(const std::string& sql)
    {
        PGresult* r = run(sql, {});
        const ExecStatusType status = PQresultStatus(r);
        const char* code = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        std::string s = (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) ? std::string() : (code ? code : "?");
        PQclear(r);
        return s;
    }

    int backendPid() const { return PQbackendPID(m_conn); }

private:
    PGresult* run(const std::string& sql, const std::vector<std::string>& params)
    {
        std::vector<const char*> values;
        for (const auto& p : params)
            values.push_back(p.c_str());
        return PQexecParams(m_conn, sql.c_str(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    }

    PGconn* m_conn;
};

} // namespace vorna::test
