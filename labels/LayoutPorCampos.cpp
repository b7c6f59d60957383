/*
 * Turns a field-based layout into label text. Gera opens the layout's data query, reads the
 * layout's field rows in record and field order, gets one SELECT expression per field from
 * MontaColunaLayout and wraps them with MontaSelect in an outer query over the data query with the
 * same parameter values. Each field's alias is X plus its record's order, so the fields of one
 * record share a name group, and grupo() splits each result row into one line per record. When any
 * field has TIPO 'U', the row is instead joined into one text with its UNICODE columns decoded.
 */
#include "labels/LayoutPorCampos.h"

#include "labels/LeituraLayout.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

namespace vorna::labels {

using vorna::db::FieldType;
using vorna::db::Query;

namespace {

// Kinds a data column is formatted as; Nenhum makes MontaColunaLayout drop the field.
enum class Tipo { Constante, Numero, Data, Texto, Nenhum };

// A single-quoted SQL literal with embedded quotes doubled, e.g. O'Neil becomes 'O''Neil'.
QString aspas(const QString& texto)
{
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The column as the database reports it, quoted as an identifier: the
// layouts name columns in the plant's upper case, the server may report
// them otherwise.
QString coluna(const vorna::db::Field& campo)
{
    QString nome = campo.fieldName();
    // Embedded double quotes are doubled the same way; the name keeps the case the driver
    // reported.
    return QLatin1Char('"') + nome.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Every data type not listed maps to Nenhum.
Tipo tipoDaColuna(FieldType tipo)
{
    switch (tipo) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        return Tipo::Numero;
    case FieldType::Date:
    case FieldType::DateTime:
        return Tipo::Data;
    case FieldType::String:
    case FieldType::Memo:
        return Tipo::Texto;
    default:
        return Tipo::Nenhum;
    }
}

// Third TO_CHAR argument: fixes ',' as decimal separator and '.' as group separator whatever the
// session's settings; it also closes the call's parenthesis.
const QString kNls = QStringLiteral(", 'NLS_NUMERIC_CHARACTERS='',.''')");

// The group of a column: its name up to the first "_" (repeated names count
// as one group, whatever suffix a driver gives them).
QString grupo(const QString& nome)
{
    // E.g. "X2" and "X2_1" fall in group "X2"; "X3" starts another.
    const qsizetype sublinhado = nome.indexOf(QLatin1Char('_'));
    return sublinhado < 0 ? nome : nome.left(sublinhado);
}

} // namespace

QString LayoutPorCampos::MontaColunaLayout(const vorna::db::Dataset& campo, const vorna::db::Dataset& dados,
                                           bool* unicode)
{
    const bool fixo = campo.fieldByName(QStringLiteral("FIXO")).asInteger() == 1;
    const QString t = campo.fieldByName(QStringLiteral("TIPO")).asString();
    const QString c = campo.fieldByName(QStringLiteral("CONTEUDO")).asString();
    // FORMATO is quoted once here and used as the TO_CHAR format mask.
    const QString m = aspas(campo.fieldByName(QStringLiteral("FORMATO")).asString());
    const QString w = campo.fieldByName(QStringLiteral("TAMANHO")).asString();
    const QString o = campo.fieldByName(QStringLiteral("ordem_registro")).asString();
    const bool elimina = campo.fieldByName(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asInteger() == 1;

    // TIPO "V" and "U" read the data column named by CONTEUDO; any other TIPO prints CONTEUDO
    // itself as a constant. "U" also appends UNICODE to the alias, e.g. X2UNICODE.
    const bool valor = t == QLatin1String("V") || t == QLatin1String("U");
    const QString s = t == QLatin1String("U") ? QStringLiteral("UNICODE") : QString();
    if (t == QLatin1String("U") && unicode)
        *unicode = true;
    // The alias depends only on the record's order, so all fields of one record share it; that is
    // what later puts them on one line.
    const QString alias = QStringLiteral(" AS X") + o;

    if (!valor) {
        // Here and below ELIMINA_ESPACO_VAZIO takes precedence over FIXO; FIXO pads to TAMANHO,
        // which goes into the SQL as given.
        if (elimina)
            return QStringLiteral(" TRIM(") + aspas(c) + QLatin1Char(')') + alias;
        if (fixo)
            return QStringLiteral(" RPAD(") + aspas(c) + QStringLiteral(", ") + w + QLatin1Char(')') + alias;
        return aspas(c) + alias;
    }

    // Throws when the data query has no column of that name.
    const auto& origem = dados.fieldByName(c);
    const QString col = coluna(origem);
    switch (tipoDaColuna(origem.dataType())) {
    case Tipo::Numero: {
        // Numbers go through the format mask with fixed separators; for padding, the formatted
        // text is trimmed first, since TO_CHAR can leave a leading blank for the sign.
        const QString numero = QStringLiteral("TO_CHAR(") + col + QStringLiteral(", ") + m + kNls;
        if (elimina)
            return (fixo ? QStringLiteral(" TRIM(") : QStringLiteral(" TRIM( ")) + numero + QLatin1Char(')') + alias +
                   s;
        if (fixo)
            return QStringLiteral(" RPAD(TRIM(") + numero + QStringLiteral("), ") + w + QLatin1Char(')') + alias + s;
        return QLatin1Char(' ') + numero + alias + s;
    }
    case Tipo::Data: {
        // Dates use the mask alone, with no numeric-character setting.
        const QString data = QStringLiteral("TO_CHAR(") + col + QStringLiteral(" , ") + m + QLatin1Char(')');
        if (elimina)
            return (fixo ? QStringLiteral(" TRIM(") : QStringLiteral(" TRIM( ")) + data + QLatin1Char(')') + alias + s;
        if (fixo)
            return QStringLiteral(" RPAD(") + data + QStringLiteral(", ") + w + QLatin1Char(')') + alias + s;
        return QLatin1Char(' ') + data + alias + s;
    }
    case Tipo::Texto:
        if (elimina)
            return QStringLiteral(" TRIM(") + col + QLatin1Char(')') + alias + s;
        if (fixo)
            return QStringLiteral(" RPAD(") + col + QStringLiteral(", ") + w + QLatin1Char(')') + alias + s;
        return QLatin1Char(' ') + col + alias + s;
    // Empty, so Gera leaves the field out.
    default:
        return {};
    }
}

// An empty field list still selects one NULL column for each data row; expressions are separated
// by a comma and a carriage return.
QString LayoutPorCampos::MontaSelect(const QStringList& expressoes, const QString& sqlDados)
{
    // The server wants a name for a subquery in FROM.
    const QString origem = QStringLiteral("   FROM (") + sqlDados + QStringLiteral(") DADOS");
    if (expressoes.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM (") + sqlDados + QStringLiteral(") DADOS");
    return QStringLiteral("SELECT ") + expressoes.join(QStringLiteral(", \r")) + origem;
}

LayoutPorCampos::Texto LayoutPorCampos::Gera(const QString& databaseName, double idLayout, const QString& sqlDados,
                                             const std::function<void(vorna::db::ParamList&)>& preenche)
{
    Texto resultado;
    Query dados(databaseName);
    dados.setSql(sqlDados);
    // preenche gets the data query's unbound parameters to set their types and values before the
    // open.
    preenche(dados.params());
    for (int i = 0; i < dados.params().count(); ++i) {
        const auto& p = dados.params().at(i);
        resultado.parametros.append({p.name(), p.value().toString()});
    }
    LeituraLayout leitura(databaseName);
    // Opened first because MontaColunaLayout reads its column names and types to build each
    // field's expression.
    dados.open();

    Query campos(databaseName);
    campos.setSql(QStringList{
        QStringLiteral("SELECT /*PRG #8214*/ r.ordem ordem_registro,"),
        QStringLiteral("       l.ID_LAYOUT_EXP_CAMPO, l.ID_LAYOUT_EXP_REGISTRO, l.ORDEM, l.TIPO, l.FORMATO,"),
        QStringLiteral("       l.TAMANHO, l.CONTEUDO, l.NOME, l.ELIMINA_ESPACO_VAZIO, r.FIXO"),
        QStringLiteral("  FROM VORNA_VEN.LAYOUT_EXP_CAMPO l"),
        QStringLiteral("  JOIN vorna_ven.layout_exp_registro r ON r.id_layout_exp_registro = l.id_layout_exp_registro"),
        QStringLiteral(" WHERE r.id_layout_exp = :id_layout_exp"),
        QStringLiteral("   ORDER BY r.ordem, l.ordem"),
    });
    campos.paramByName(QStringLiteral("id_layout_exp")).setValue(vorna::db::keyValue(idLayout));
    campos.open();
    QStringList expressoes;
    for (campos.first(); !campos.eof(); campos.next()) {
        // Sets resultado.unicode for any TIPO 'U' field, which switches the row handling below for
        // the whole result.
        const QString expressao = MontaColunaLayout(campos, dados, &resultado.unicode);
        if (!expressao.isEmpty())
            expressoes << expressao;
    }

    Query externa(databaseName);
    externa.setSql(MontaSelect(expressoes, sqlDados));
    // The outer query declares the same parameters: copies with their types and values.
    externa.params().assignValues(dados.params());
    externa.open();
    // The transaction ends once both queries are open, before their rows are turned into text.
    leitura.termina();
    // No rows from the outer query: semLinhas is set and neither text nor lines are produced.
    if (externa.isEmpty()) {
        resultado.semLinhas = true;
        return resultado;
    }

    for (externa.first(); !externa.eof(); externa.next()) {
        // Unicode mode: all columns of all rows are joined into one text, and those whose name
        // contains UNICODE are decoded from hexadecimal; no line breaks are added.
        if (resultado.unicode) {
            for (const auto* coluna : externa.fields()) {
                const QString valor = coluna->asString();
                resultado.texto += coluna->fieldName().contains(QLatin1String("UNICODE"), Qt::CaseInsensitive)
                                       ? vorna::shell::HexParaTexto(valor)
                                       : valor;
            }
            continue;
        }
        QString linha;
        QString grupoAtual;
        bool primeira = true;
        for (const auto* coluna : externa.fields()) {
            const QString g = grupo(coluna->fieldName());
            // Plain mode: a new line starts whenever the column's group changes, e.g. columns X1,
            // X1_1, X2 give two lines; each line is trimmed.
            if (!primeira && g != grupoAtual) {
                resultado.linhas << linha.trimmed();
                linha.clear();
            }
            linha += coluna->asString();
            grupoAtual = g;
            primeira = false;
        }
        resultado.linhas << linha.trimmed();
    }
    return resultado;
}

} // namespace vorna::labels
