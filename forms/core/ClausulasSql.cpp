/*
 * Edits a statement held as a list of lines, where marker comment lines split the base from the
 * WHERE and ORDER BY parts. ordenaPor finds the last marker with ultimaLinhaCom, drops everything
 * from it onward and appends a fresh marker and ordering line, quoting the field with
 * nomeEntreAspas.
 */
#include "forms/core/ClausulasSql.h"

namespace vorna::forms {

int ClausulasSql::ultimaLinhaCom(const QStringList& linhas, const QString& texto)
{
    // Scans from the end, so the last matching line wins; contains matches the text anywhere in
    // the line, and an empty list gives -1.
    for (int i = static_cast<int>(linhas.size()) - 1; i >= 0; --i) {
        if (linhas.at(i).contains(texto))
            return i;
    }
    return -1;
}

QString ClausulasSql::nomeEntreAspas(const QString& nome)
{
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

void ClausulasSql::ordenaPor(QStringList& linhas, const QString& campo, bool garantirWhere)
{
    const int ordem = ultimaLinhaCom(linhas, MarcadorOrderBy);
    if (ordem >= 0)
        linhas.erase(linhas.begin() + ordem, linhas.end());
    if (garantirWhere && ultimaLinhaCom(linhas, MarcadorWhere) < 0)
        linhas << QString::fromLatin1(MarcadorWhere);
    linhas << QString::fromLatin1(MarcadorOrderBy) << QStringLiteral("ORDER BY ") + nomeEntreAspas(campo);
}

} // namespace vorna::forms
