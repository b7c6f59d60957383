#pragma once

#include "platform/db/Dataset.h"
#include "platform/db/MainDatabase.h"
#include "platform/db/ParamList.h"
#include "platform/db/SqlStatement.h"

#include <QString>
#include <QStringList>

namespace vorna::db {

// A parameterised statement on a named database (the BDE query component).
// The SQL is a list of lines joined by "\n"; it is parsed once per change.
// Editing the text through sql() closes the dataset and rebuilds the parameters,
// keeping the values of parameters whose names remain.
class Query : public Dataset {
public:
    explicit Query(QString databaseName = QString::fromLatin1(kMainDatabase));
    ~Query() override;

    const QString& databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name);

    // Mutable access counts as a change: it closes the dataset, and the text is
    // parsed again (when it differs) before the next use.
    QStringList& sql();
    const QStringList& sql() const { return m_sql; }
    void setSql(const QString& text);
    void setSql(const QStringList& lines);

    ParamList& params();
    Param& paramByName(const QString& name) { return params().paramByName(name); }
    int paramCount() { return params().count(); }

    // Runs a statement that returns no rows; rowsAffected() tells how many it touched.
    void execSql();
    int rowsAffected() const { return m_rowsAffected; }

    // UnknownDatabase when the name is not registered.
    Session* session() const override;
    const SqlStatement& statement();

    // Closes every query on that database that the calling thread made
    // (Session::close()); another thread's queries are that thread's to close.
    static void closeQueriesOf(const QString& databaseName);

protected:
    Result fetch() override;

private:
    void reparse();

    QString m_databaseName;
    QStringList m_sql;
    QStringList m_parsedFrom;
    SqlStatement m_statement;
    ParamList m_params;
    int m_rowsAffected = 0;
    bool m_dirty = true;
};

} // namespace vorna::db
