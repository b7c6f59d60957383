#pragma once

#include <QString>

#include <memory>

struct pg_result;

namespace vorna::db {

// Owns one libpq result. Only successful results are handed out: failures become
// exceptions where the statement ran.
class Result final {
public:
    Result() = default;
    explicit Result(pg_result* result);

    pg_result* get() const { return m_result.get(); }
    explicit operator bool() const { return m_result != nullptr; }

    bool hasRows() const; // the statement returned a result set (maybe empty)
    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    unsigned int columnType(int column) const; // type oid
    int columnModifier(int column) const;
    bool isNull(int row, int column) const;
    // Raw text of a value (UTF-8), valid while the result lives.
    const char* rawValue(int row, int column) const;
    int valueLength(int row, int column) const;
    QString value(int row, int column) const;
    // Rows touched by INSERT/UPDATE/DELETE (rows returned for SELECT).
    int rowsAffected() const;

private:
    struct Deleter {
        void operator()(pg_result* r) const;
    };
    std::unique_ptr<pg_result, Deleter> m_result;
};

} // namespace vorna::db
