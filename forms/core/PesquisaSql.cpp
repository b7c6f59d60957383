/*
 * Builds and edits the lookup statement as a list of lines, where marker lines locate the search
 * condition and the ordering. monta wraps the caller's statement once. aplicaBusca can then be
 * called any number of times, and each call swaps the previous condition for a new WHERE line that
 * compares one column with the bound parameter. ClausulasSql supplies the markers, the quoting of
 * column names and the search for marker lines.
 */
#include "forms/core/PesquisaSql.h"

#include "forms/core/ClausulasSql.h"

namespace vorna::forms {

QStringList PesquisaSql::operadores()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

QStringList PesquisaSql::monta(const QString& sql, const QString& ordemInicial)
{
    // PostgreSQL wants a name for a subquery in FROM.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") PESQUISA"),
                       QString::fromLatin1(ClausulasSql::MarcadorWhere),
                       QString::fromLatin1(ClausulasSql::MarcadorOrderBy)};
    if (!ordemInicial.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + ClausulasSql::nomeEntreAspas(ordemInicial.trimmed());
    return linhas;
}

QString PesquisaSql::aplicaBusca(QStringList& linhas, const QString& campo, bool campoTexto, Caixa caixa,
                                 const QString& operador, const QString& texto)
{
    int where = ClausulasSql::ultimaLinhaCom(linhas, ClausulasSql::MarcadorWhere);
    int ordem = ClausulasSql::ultimaLinhaCom(linhas, ClausulasSql::MarcadorOrderBy);
    if (where < 0)
        where = ordem >= 0 ? ordem : static_cast<int>(linhas.size());
    if (ordem < 0)
        ordem = static_cast<int>(linhas.size());
    const int inicio = qMin(where, ordem);
    linhas.erase(linhas.begin() + inicio, linhas.begin() + qMax(where, ordem));

    const bool padrao = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                        operador == QLatin1String("Finalizado");
    QString expressao = ClausulasSql::nomeEntreAspas(campo);
    // Numbers and dates have no case and no LIKE of their own here: compare their text.
    if (!campoTexto && (padrao || caixa != Caixa::Identico))
        expressao = QStringLiteral("CAST(%1 AS VARCHAR)").arg(expressao);
    // The value is trimmed and put in the same case as the Upper or Lower applied to the column,
    // so both sides compare alike.
    QString valor = texto.trimmed();
    switch (caixa) {
    case Caixa::Maiusculas:
        expressao = QStringLiteral("Upper(%1)").arg(expressao);
        valor = valor.toUpper();
        break;
    case Caixa::Minusculas:
        expressao = QStringLiteral("Lower(%1)").arg(expressao);
        valor = valor.toLower();
        break;
    case Caixa::Identico:
        break;
    }

    QString predicado;
    if (operador == QLatin1String("Contendo")) {
        predicado = QStringLiteral("LIKE");
        valor = QLatin1Char('%') + valor + QLatin1Char('%');
    } else if (operador == QLatin1String("Iniciado")) {
        predicado = QStringLiteral("LIKE");
        valor += QLatin1Char('%');
    } else if (operador == QLatin1String("Finalizado")) {
        predicado = QStringLiteral("LIKE");
        valor = QLatin1Char('%') + valor;
    } else if (operadores().contains(operador)) {
        predicado = operador;
    } else {
        predicado = QStringLiteral("=");
    }
    // The marker goes back in front of the new line so that the next call finds and replaces both.
    linhas.insert(inicio, QString::fromLatin1(ClausulasSql::MarcadorWhere));
    linhas.insert(inicio + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + predicado +
                                  QStringLiteral(" :") + QString::fromLatin1(Parametro));
    return valor;
}

} // namespace vorna::forms
