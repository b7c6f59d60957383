// The database routines of the shared unit. Each creates its own query, runs
// one statement and frees the query on return, failure included.
#include "shell/core/U_VORNA.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/OneShot.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/ValueText.h"

#include <QRegularExpression>

#include <stdexcept>

namespace vorna::shell {

namespace {

using vorna::db::Query;

// Table and column names reach the statement as text, so they must be names
// and nothing more: a (schema-)qualified identifier.
void requireIdentifier(const QString& name, const char* what)
{
    // Built once and shared by every call: a letter or underscore, then letters, digits,
    // underscores or dollars, with at most one dot-separated second part, so "VORNA.CONFIG_VORNA"
    // passes while "a.b.c" or any name with spaces, quotes or semicolons throws.
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!identifier.match(name).hasMatch())
        throw std::invalid_argument(
            QStringLiteral("Nome de %1 inválido: \"%2\"").arg(QLatin1String(what), name).toStdString());
}

} // namespace

QDateTime DataHoraServidor()
{
    return vorna::db::dataHoraServidor(QString::fromLatin1(kDataBase));
}

QString UsuarioBanco()
{
    Query q(kDataBase);
    // The login user (not the role set after connecting), upper case as the plant stores users.
    q.sql() << QStringLiteral("select vorna.usuario() \"USER\"");
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QVariant EmpresaAtual()
{
    Query q(kDataBase);
    q.sql() << QStringLiteral("select vorna.pkg_vorna_get_empresa() EMPRESA");
    q.open();
    const auto& field = q.fieldByName(QStringLiteral("EMPRESA"));
    // A null column gives an invalid variant, so callers can tell "no company set" apart from any
    // code.
    return field.isNull() ? QVariant() : QVariant(field.asInteger());
}

QString NomeEmpresa(int codigoEmpresa)
{
    // Zero and negative codes stand for all companies and never reach the server.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    Query q(kDataBase);
    q.sql() << QStringLiteral("select RAZAO_SOCIAL NOME from VORNA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    q.paramByName(QStringLiteral("empresa")).setAsInteger(codigoEmpresa);
    q.open();
    // Upper-cased here, whatever case the table stores.
    return q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

std::optional<QImage> LogotipoEmpresa()
{
    try {
        Query q(kDataBase);
        q.sql() << QStringLiteral("SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA")
                << QStringLiteral(" WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA_GET_EMPRESA()");
        q.open();
        // No row and a null logo both give no image, the same as bytes that do not decode.
        if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return std::nullopt;
        QImage image;
        if (!image.loadFromData(q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes()))
            return std::nullopt;
        return image;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key,
                    const QString& condition)
{
    requireIdentifier(table, "tabela");
    requireIdentifier(column, "coluna");
    requireIdentifier(keyColumn, "coluna");
    // Only the names are spliced in, after the checks above; the key goes as bound parameter 1.
    QString sql = "SELECT " + column + " FROM " + table + " WHERE " + keyColumn + " = :1";
    // The extra condition is wrapped in parentheses so an OR inside it cannot widen the key match:
    // "A OR B" becomes "... = :1 AND (A OR B)".
    if (!condition.isEmpty())
        sql += " AND (" + condition + ")";
    // A number travels as the integer the key columns hold, so their index serves.
    return vorna::db::valor(QString::fromLatin1(kDataBase), sql, {{QStringLiteral("1"), vorna::db::keyValue(key)}});
}

QVariant ValorConfig(const QString& column)
{
    requireIdentifier(column, "coluna");
    // The column is the only text spliced in; the table is fixed.
    return vorna::db::valor(QString::fromLatin1(kDataBase), "SELECT " + column + " FROM VORNA.CONFIG_VORNA");
}

QVariant EmpresaDaLinha(double idLinhaProducao)
{
    return vorna::db::valor(QString::fromLatin1(kDataBase),
                            QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_PCP.LINHA_PRODUCAO"
                                           " WHERE ID_LINHA_PRODUCAO = :id_linha_producao"),
                            {{QStringLiteral("id_linha_producao"), vorna::db::keyValue(idLinhaProducao)}});
}

QVariant IdParametroBalanca(const QString& estacao)
{
    // Both the stored name and the argument are upper-cased, so "balanca1" finds a station stored
    // as "Balanca1".
    return vorna::db::valor(QString::fromLatin1(kDataBase),
                            QStringLiteral("SELECT ID_PARAMETRO_BALANCA FROM VORNA_PCP.PARAMETRO_BALANCA"
                                           " WHERE upper(ESTACAO) = :estacao"),
                            {{QStringLiteral("estacao"), estacao.toUpper()}});
}

qint64 ProximoSequencial(const QString& sequenceName)
{
    // Trimmed first, so the name in the error message is the one actually asked for.
    const QString name = sequenceName.trimmed();
    try {
        return vorna::db::proximoValor(QString::fromLatin1(kDataBase), name);
    } catch (const vorna::db::ConnectionLost&) {
        throw; // not the sequence's fault: the operator must see the connection is gone
    } catch (const vorna::db::DatabaseError&) {
        throw std::runtime_error(("Sequence " + name + " não existe!").toStdString());
    }
}

void ApagaClausulaIn(int chave)
{
    Query q(kDataBase);
    q.sql() << QStringLiteral("DELETE FROM VORNA.CLAUSULA_IN WHERE CHAVE = :Chave");
    q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.execSql();
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    QString column;
    QString text;
    // Chooses the target column from the value's type; every value is then bound as text, e.g.
    // QVariant(5) goes to NUMERO as "5", and a float or double goes through floatToText.
    switch (valor.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        // Each column string also closes the column list, so the statement reads "( CHAVE , NUMERO
        // ) VALUES ( :CHAVE , :DADOS )".
        column = QStringLiteral("NUMERO ) ");
        text = valor.typeId() == QMetaType::Float || valor.typeId() == QMetaType::Double
                   ? vorna::db::floatToText(valor.toDouble())
                   : QString::number(valor.toLongLong());
        break;
    case QMetaType::QDate:
        column = QStringLiteral("DATA )");
        text = valor.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::QDateTime:
        column = QStringLiteral("DATA )");
        // Date-times keep their milliseconds; plain dates use the ISO form.
        text = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        column = QStringLiteral("CARACTER ) ");
        text = valor.toString();
        break;
    // Types not listed, 64-bit integers and booleans included, throw here, before any query
    // exists.
    default:
        throw std::runtime_error("Tipo de dado inválido!");
    }
    Query q(kDataBase);
    q.sql() << QStringLiteral("INSERT INTO VORNA.CLAUSULA_IN ( CHAVE , ") << column
            << QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q.paramByName(QStringLiteral("DADOS")).setAsString(text);
    q.execSql();
}

bool RegistroAlterado(const vorna::db::Dataset* dataset)
{
    using vorna::db::DatasetState;
    using vorna::db::FieldType;
    // Null, closed or empty datasets never count as changed.
    if (!dataset || !dataset->isActive() || dataset->isEmpty())
        return false;
    const DatasetState state = dataset->state();
    for (const vorna::db::Field* field : dataset->fields()) {
        // Calculated fields never make a record changed.
        if (field->isCalculated())
            continue;
        if (field->dataType() == FieldType::Blob) {
            // A large object counts as changed when its bytes differ from those fetched.
            if (field->value() != field->oldValue())
                return true;
            continue;
        }
        // In edit mode the current text is compared with the old value turned into text for the
        // field's type.
        if (state == DatasetState::Edit) {
            if (field->asString() != vorna::db::valueToText(field->oldValue(), field->dataType()))
                return true;
        } else if (state == DatasetState::Insert) {
            if (!field->isNull())
                return true;
        }
    }
    return false;
}

void SubstituiTextoSQL(vorna::db::Query& query, const QString& procurado, const QString& novo)
{
    // Replaced line by line, so a searched text that spans a line break is not found.
    QStringList lines = query.sql();
    for (QString& line : lines)
        line = SubstituiTexto(line, procurado, novo);
    query.setSql(lines);
}

void AtivaBlocoSQL(vorna::db::Query& query, const QStringList& blocos, bool ativar)
{
    // Joined with line breaks so a block may span lines; the query is reset only when something
    // changed.
    const QString before = query.sql().join(QLatin1Char('\n'));
    const QString after = AtivaBlocoSQL(before, blocos, ativar);
    if (after != before)
        query.setSql(after.split(QLatin1Char('\n')));
}

void SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp)
{
    Query q(databaseName);
    // One select runs both calls, so set_config, whose third argument true limits it to the
    // current transaction, covers the layout call that follows it.
    q.sql() << QStringLiteral(" select ");
    // Standing alone, the note of use commits without waiting for the log
    // flush: every label writes it, and a crash may at most lose the latest
    // time of use. Inside a caller's transaction it never changes how that
    // transaction commits.
    if (!vorna::db::Session::byName(databaseName).inTransaction())
        q.sql() << QStringLiteral("   set_config('synchronous_commit', 'off', true), ");
    q.sql() << QStringLiteral("   vorna_ven.pkg_layout_exp_setar_data_utilizacao(:id_layout_exp) ");
    q.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsLargeInt(idLayoutExp);
    q.open();
}

bool UtilizaIntegracaoApi(const vorna::db::Dataset& dataset)
{
    // Only the value 1 turns the integration on.
    return dataset.fieldByName(QStringLiteral("utiliza_integ_api_morlavik")).asInteger() == 1;
}

int ModoOperacaoIntegracao(const vorna::db::Dataset& dataset)
{
    return dataset.fieldByName(QStringLiteral("modo_operacao_integracao")).asInteger();
}

QStringList LeParametrosSessao()
{
    QStringList lines;
    {
        // The reading query lives in this scope and is freed before the delete runs.
        Query q(kDataBase);
        q.sql() << QStringLiteral("select * from vorna.vorna_session where name like '*BDE*%' order by n_value");
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            // Every "*BDE*" is cut from the name: a row "*BDE*LANGUAGE" with c_value "2" gives
            // "LANGUAGE=2", in n_value order.
            const QString name = q.fieldByName(QStringLiteral("name")).asString().remove(QStringLiteral("*BDE*"));
            lines << name + "=" + q.fieldByName(QStringLiteral("c_value")).asString();
        }
    }
    // The rows are deleted only after all were read; if the read throws, nothing is deleted.
    Query del(kDataBase);
    del.sql() << QStringLiteral("delete from vorna.vorna_session where name like '*BDE*%'");
    del.execSql();
    return lines;
}

} // namespace vorna::shell
