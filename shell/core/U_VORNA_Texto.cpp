// The text routines of the shared unit: no database, no widgets.
#include "shell/core/U_VORNA.h"

#include "platform/sys/HexText.h"
#include "platform/sys/Station.h"

namespace vorna::shell {

QString SubstituiTexto(const QString& texto, const QString& procurado, const QString& novo)
{
    // An empty search text returns the input unchanged, which also keeps the loop below from never
    // advancing.
    if (procurado.isEmpty())
        return texto;
    QString result;
    result.reserve(texto.size());
    qsizetype from = 0;
    // Searches the original text, not the result, so with "X" replaced by "XX" the text "aXbX"
    // becomes "aXXbXX" and the loop ends.
    for (qsizetype at = texto.indexOf(procurado, 0, Qt::CaseSensitive); at >= 0;
         at = texto.indexOf(procurado, from, Qt::CaseSensitive)) {
        result += QStringView(texto).mid(from, at - from);
        result += novo;
        from = at + procurado.size();
    }
    result += QStringView(texto).mid(from);
    return result;
}

namespace {

struct Markers {
    QString start;
    QString end;
};

Markers onMarkers(const QString& name)
{
    return {"/*" + name + "(I)*/", "/*" + name + "(F)*/"};
}

Markers offMarkers(const QString& name)
{
    return {"/*" + name + "(R)", name + "(R)*/"};
}

} // namespace

QString AtivaBlocoSQL(const QString& sql, const QStringList& blocos, bool ativar)
{
    QString text = sql;
    for (const QString& name : blocos) {
        // Activating looks for off markers and writes on markers, deactivating the reverse; colons
        // are halved or doubled to match.
        const Markers searched = ativar ? offMarkers(name) : onMarkers(name);
        const Markers wanted = ativar ? onMarkers(name) : offMarkers(name);
        const QString colonFrom = ativar ? QStringLiteral("::") : QStringLiteral(":");
        const QString colonTo = ativar ? QStringLiteral(":") : QStringLiteral("::");
        for (;;) {
            // Each pass rewrites the first remaining block; its start marker is replaced, so the
            // next search finds the next block.
            const qsizetype start = text.indexOf(searched.start);
            if (start < 0)
                break;
            // The end marker is looked for after the start marker only: a stray
            // end marker ahead of its block must not make the loop spin.
            const qsizetype end = text.indexOf(searched.end, start + searched.start.size());
            // A start marker without an end after it stops this name, leaving any later blocks of
            // it as they are; other names still run.
            if (end < 0)
                break;
            const qsizetype blockEnd = end + searched.end.size();
            QString block = text.mid(start, blockEnd - start);
            block = SubstituiTexto(block, searched.start, wanted.start);
            block = SubstituiTexto(block, searched.end, wanted.end);
            block = SubstituiTexto(block, colonFrom, colonTo);
            text = text.left(start) + block + text.mid(blockEnd);
        }
    }
    return text;
}

QString NomeEstacao()
{
    return vorna::sys::stationName();
}

QString HexParaTexto(const QString& hex)
{
    return vorna::sys::hexToUtf16Text(hex);
}

QString ValorAposIgual(const QString& texto)
{
    const qsizetype equals = texto.indexOf(QLatin1Char('='));
    if (equals < 0)
        return texto.left(22);
    // Takes at most 22 characters after the first "=": "K=abc" gives "abc".
    return texto.mid(equals + 1, 22);
}

QVariant Iif(const QVariant& condicao, const QVariant& verdadeiro, const QVariant& falso)
{
    return condicao.toBool() ? verdadeiro : falso;
}

} // namespace vorna::shell
