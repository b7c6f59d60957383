#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace vorna::db {

// A statement text made ready for the server: ":name" parameters become $1..$n
// (the same name, compared case-insensitively, reuses its number), "::" becomes
// one literal ":" (so a PL/pgSQL assignment is written "::="). Names are made of
// ASCII letters, digits and "_" (":1" is a name). Text inside single or double
// quotes, comments ("--" to the end of the line, "/* */", nested) and
// dollar-quoted strings ("$$ ... $$", "$tag$ ... $tag$") is copied untouched:
// a colon or an apostrophe there is no parameter and opens no quote ('' inside
// quotes stays an escaped apostrophe).
class SqlStatement final {
public:
    SqlStatement() = default;
    static SqlStatement parse(const QString& sql);

    // UTF-8 text with $n markers, as sent to the server.
    const std::string& text() const { return m_text; }
    // Parameter names in order of their number ($1 = paramNames()[0]).
    const QStringList& paramNames() const { return m_paramNames; }
    const QString& source() const { return m_source; }

    // Whether the server could type the untyped (text) parameters of this
    // statement by itself; learned on first use by the session that runs it.
    enum class UntypedParams { NotTried, Accepted, NeedText };
    UntypedParams untypedParams() const { return m_untyped; }
    void setUntypedParams(UntypedParams state) const { m_untyped = state; }

private:
    mutable UntypedParams m_untyped = UntypedParams::NotTried;
    QString m_source;
    std::string m_text;
    QStringList m_paramNames;
};

} // namespace vorna::db
