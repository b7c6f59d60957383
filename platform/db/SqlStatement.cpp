#include "platform/db/SqlStatement.h"

namespace vorna::db {

namespace {

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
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
