#pragma once

#include <QString>
#include <QStringList>

namespace vorna::forms {

// The markers that split a register's statement into its base, filter and
// ordering parts, and the edits the lookups and browse forms make on them.
class ClausulasSql final {
public:
    static constexpr const char* MarcadorWhere = "/* Clausula WHERE */";
    static constexpr const char* MarcadorOrderBy = "/* Clausula ORDER BY */";

    // Index of the last line containing the text, -1 when none.
    static int ultimaLinhaCom(const QStringList& linhas, const QString& texto);

    // A field name as a quoted identifier ("A""B" for A"B), so that any name
    // the dataset reports is used as a name and never as SQL.
    static QString nomeEntreAspas(const QString& nome);

    // Replaces the ordering part with "ORDER BY" the given field, keeping the
    // filter part. With garantirWhere a missing WHERE marker is added first.
    static void ordenaPor(QStringList& linhas, const QString& campo, bool garantirWhere);
};

} // namespace vorna::forms
