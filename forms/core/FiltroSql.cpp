/*
 * Turns the rows of the filter dialog into the WHERE part of a statement held as lines, with every
 * value bound as a named parameter instead of written into the SQL. monta strips the existing
 * filter and ordering parts, appends one condition line per criterion, puts the ordering lines
 * back and records where they begin. linhasTeste takes that result and adds a condition that is
 * always false, so the new statement can be tried without returning rows. Fields must match the
 * known field list and are quoted; operators must be in the fixed list.
 */
#include "forms/core/FiltroSql.h"

#include "forms/core/ClausulasSql.h"
#include "platform/db/Param.h"
#include "platform/sys/NumberConversion.h"

#include <QDate>
#include <QDateTime>

namespace vorna::forms {

// The only operator names monta accepts, after trimming and upper-casing.
QStringList FiltroSql::operadores()
{
    return {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
            QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
            QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
            QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
}

namespace {

QVariant valorTipado(const QString& texto, FiltroSql::Tipo tipo)
{
    switch (tipo) {
    case FiltroSql::Tipo::Texto:
        return texto;
    case FiltroSql::Tipo::DataHora: {
        // A text in another layout or naming an impossible day raises DataInvalida.
        const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid())
            throw FiltroSql::DataInvalida(texto.toStdString());
        // The date is sent as midnight of that day.
        return QDateTime(data, QTime(0, 0));
    }
    case FiltroSql::Tipo::Numero: {
        double numero = 0;
        // A whole number travels as an integer: compared with an integer
        // column (a code, an id) the column's index still serves.
        if (vorna::sys::tryStrToFloat(texto, numero))
            return vorna::db::keyValue(numero);
        // Sent as text: the server refuses it for the number column, so the
        // test of the new statement fails and the user is told.
        return texto;
    }
    }
    // Reached only for a Tipo value outside the cases above.
    return texto;
}

QString comparacao(const QString& operador)
{
    if (operador == QLatin1String("IGUAL"))
        return QStringLiteral("=");
    if (operador == QLatin1String("DIFERENTE"))
        return QStringLiteral("<>");
    if (operador == QLatin1String("MAIOR"))
        return QStringLiteral(">");
    if (operador == QLatin1String("MAIOR IGUAL"))
        return QStringLiteral(">=");
    if (operador == QLatin1String("MENOR"))
        return QStringLiteral("<");
    if (operador == QLatin1String("MENOR IGUAL"))
        return QStringLiteral("<=");
    // Empty for any operator not among these six; monta calls it only after handling the others.
    return {};
}

} // namespace

FiltroSql::Resultado FiltroSql::monta(const QStringList& linhas, const std::vector<CriterioFiltro>& criterios,
                                      const std::vector<Campo>& campos)
{
    Resultado r;
    r.linhas = linhas;
    QStringList ordem;
    // The ordering part is kept aside first, so the WHERE search that follows sees only the base
    // and the filter.
    const int marcaOrdem = ClausulasSql::ultimaLinhaCom(r.linhas, ClausulasSql::MarcadorOrderBy);
    if (marcaOrdem >= 0) {
        ordem = r.linhas.mid(marcaOrdem);
        r.linhas.erase(r.linhas.begin() + marcaOrdem, r.linhas.end());
    }
    const int marcaWhere = ClausulasSql::ultimaLinhaCom(r.linhas, ClausulasSql::MarcadorWhere);
    if (marcaWhere >= 0)
        r.linhas.erase(r.linhas.begin() + marcaWhere, r.linhas.end());

    r.temCriterios = !criterios.empty();
    if (r.temCriterios)
        r.linhas << QString::fromLatin1(ClausulasSql::MarcadorWhere) << QStringLiteral("WHERE ");
    // n numbers the criteria from 1 and names each one's parameter: prefix plus n, with suffixes
    // "_2" for ENTRE and "_1", "_2"… for DENTRO.
    int n = 0;
    for (const CriterioFiltro& c : criterios) {
        ++n;
        const Campo* campo = nullptr;
        // No break: when two fields share a name, the last one wins.
        for (const Campo& candidato : campos) {
            if (candidato.nome == c.CAMPO)
                campo = &candidato;
        }
        const QString operador = c.OPERADOR.trimmed().toUpper();
        // An unknown field or operator raises CriterioInvalido carrying the field name.
        if (!campo || !operadores().contains(operador))
            throw CriterioInvalido(c.CAMPO.toStdString());

        const QString nome = QString::fromLatin1(PrefixoParametro) + QString::number(n);
        const QString valor = c.VALOR1.trimmed();
        QString alvo = ClausulasSql::nomeEntreAspas(campo->nome);
        QString condicao;
        auto padrao = [&](const QString& texto) {
            // LIKE compares text: numbers and dates are compared as their text.
            if (campo->tipo != Tipo::Texto)
                alvo = QStringLiteral("CAST(%1 AS VARCHAR)").arg(alvo);
            r.parametros.emplace_back(nome, texto);
            condicao = QStringLiteral("LIKE :") + nome;
        };
        if (operador == QLatin1String("CONTENDO")) {
            // For example, the value ab becomes the pattern %ab%.
            padrao(QLatin1Char('%') + valor + QLatin1Char('%'));
        } else if (operador == QLatin1String("INICIADO")) {
            padrao(valor + QLatin1Char('%'));
        } else if (operador == QLatin1String("FINALIZADO")) {
            padrao(QLatin1Char('%') + valor);
        } else if (operador == QLatin1String("ENTRE")) {
            r.parametros.emplace_back(nome, valorTipado(valor, campo->tipo));
            r.parametros.emplace_back(nome + QStringLiteral("_2"), valorTipado(c.VALOR2.trimmed(), campo->tipo));
            // For the first criterion the marks are the prefix plus 1 and the prefix plus 1_2.
            condicao = QStringLiteral("BETWEEN :%1 AND :%1_2").arg(nome);
        } else if (operador == QLatin1String("DENTRO")) {
            QStringList marcas;
            int item = 0;
            // For example, "1, 2,3" gives three parameters, each trimmed and typed; an empty value
            // still gives one empty item.
            for (const QString& parte : valor.split(QLatin1Char(','))) {
                const QString nomeItem = nome + QStringLiteral("_") + QString::number(++item);
                r.parametros.emplace_back(nomeItem, valorTipado(parte.trimmed(), campo->tipo));
                marcas << QLatin1Char(':') + nomeItem;
            }
            condicao = QStringLiteral("IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (operador == QLatin1String("NULO")) {
            // No parameter is added; VALOR1 is ignored.
            condicao = QStringLiteral("IS NULL");
        } else {
            r.parametros.emplace_back(nome, valorTipado(valor, campo->tipo));
            condicao = comparacao(operador) + QStringLiteral(" :") + nome;
        }
        QString conector;
        // The first row has no connector; any CONECTOR other than OU means AND.
        if (n > 1)
            conector =
                c.CONECTOR.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        // The first condition line begins with the two spaces alone, straight under the WHERE
        // line.
        r.linhas << conector + QStringLiteral("  ") + alvo + QLatin1Char(' ') + condicao;
    }
    // The index where the ordering lines start again, one past the last condition line.
    r.linhaTeste = static_cast<int>(r.linhas.size());
    r.linhas << ordem;
    return r;
}

QStringList FiltroSql::linhasTeste(const Resultado& resultado)
{
    QStringList linhas = resultado.linhas;
    // The filter rows are wrapped so that an OR among them cannot escape the test.
    if (resultado.temCriterios) {
        const int where =
            ClausulasSql::ultimaLinhaCom(linhas.mid(0, resultado.linhaTeste), ClausulasSql::MarcadorWhere);
        // where + 1 is the "WHERE " line monta writes right after the marker; the conditions lie
        // between it and linhaTeste.
        linhas[where + 1] = QStringLiteral("WHERE (");
        // For example, "WHERE (", "a", "OR b", ") AND 1 = 0": no row can match, but the server
        // still checks the whole statement.
        linhas.insert(resultado.linhaTeste, QStringLiteral(") AND 1 = 0"));
    } else {
        // With no criteria monta left no WHERE, so a fresh one goes just before the ordering
        // lines.
        linhas.insert(resultado.linhaTeste, QStringLiteral("WHERE 1 = 0"));
    }
    return linhas;
}

} // namespace vorna::forms
