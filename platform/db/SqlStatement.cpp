#include "platform/db/SqlStatement.h"

namespace vorna::db {

namespace {

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

// Characters of an SQL identifier or dollar-quote tag (the server takes any
// non-ASCII letter as well).
bool isIdentifierChar(QChar c)
{
    return isNameChar(c) || c.unicode() >= 0x80;
}

// End (one past) of the text that starts at i and the server reads as a
// whole without looking for parameters: a "--" comment to the end of its
// line, a "/* */" comment (they nest), or a dollar-quoted string
// ("$$...$$", "$tag$...$tag$"). i itself when none starts there.
qsizetype skipOpaque(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    const QChar next = i + 1 < n ? sql[i + 1] : QChar();
    if (c == u'-' && next == u'-') {
        qsizetype end = i + 2;
        while (end < n && sql[end] != u'\n' && sql[end] != u'\r')
            ++end;
        return end;
    }
    if (c == u'/' && next == u'*') {
        int depth = 0;
        qsizetype k = i;
        while (k < n) {
            if (sql[k] == u'/' && k + 1 < n && sql[k + 1] == u'*') {
                ++depth;
                k += 2;
            } else if (sql[k] == u'*' && k + 1 < n && sql[k + 1] == u'/') {
                k += 2;
                if (--depth == 0)
                    return k;
            } else {
                ++k;
            }
        }
        return n;
    }
    // "$1" is a parameter and "a$b" an identifier; a dollar quote's tag
    // neither starts with a digit nor follows an identifier.
    if (c == u'$' && (i == 0 || !(isIdentifierChar(sql[i - 1]) || sql[i - 1] == u'$'))) {
        qsizetype k = i + 1;
        if (k < n && sql[k].isDigit())
            return i;
        while (k < n && isIdentifierChar(sql[k]))
            ++k;
        if (k >= n || sql[k] != u'$')
            return i;
        const QString tag = sql.mid(i, k - i + 1);
        const qsizetype close = sql.indexOf(tag, k + 1);
        return close < 0 ? n : close + tag.size();
    }
    return i;
}

} // namespace

SqlStatement SqlStatement::parse(const QString& sql)
{
    SqlStatement result;
    result.m_source = sql;
    QString out;
    out.reserve(sql.size() + 8);
    QChar quote; // the quote character we are inside, or null
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
            continue;
        }
        if (const qsizetype end = skipOpaque(sql, i); end > i) {
            out += QStringView(sql).mid(i, end - i);
            i = end - 1;
            continue;
        }
        if (c != u':') {
            out += c;
            continue;
        }
        if (i + 1 < n && sql[i + 1] == u':') {
            out += u':';
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && isNameChar(sql[end]))
            ++end;
        if (end == i + 1) {
            out += c;
            continue;
        }
        const QString name = sql.mid(i + 1, end - i - 1);
        qsizetype number = -1;
        for (qsizetype k = 0; k < result.m_paramNames.size(); ++k) {
            if (result.m_paramNames[k].compare(name, Qt::CaseInsensitive) == 0) {
                number = k;
                break;
            }
        }
        if (number < 0) {
            result.m_paramNames.append(name);
            number = result.m_paramNames.size() - 1;
        }
        out += u'$';
        out += QString::number(number + 1);
        i = end - 1;
    }
    result.m_text = out.toStdString();
    return result;
}

} // namespace vorna::db
