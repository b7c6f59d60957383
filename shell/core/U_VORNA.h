#pragma once

#include "platform/db/MainDatabase.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vorna::db {
class Dataset;
class Query;
} // namespace vorna::db

// The module's shared routines. Each one that reads the database creates its
// own query on the named database, runs one statement and frees the query
// before returning, also when the statement fails; none keeps state between
// calls, so the UI thread and the label threads may call them alike.
namespace vorna::shell {

inline constexpr auto kDataBase = vorna::db::kMainDatabase;

// Server's current date and time (the clock the plant's records carry).
QDateTime DataHoraServidor();
// Database user of the session, as the plant writes user names (upper case).
QString UsuarioBanco();
// Company the session works for; a null variant when the server has none set.
QVariant EmpresaAtual();
// Company name in upper case; "<Todas>" for codes ≤ 0 without a query.
QString NomeEmpresa(int codigoEmpresa);
// Logo of the current company; none when absent, null or on any failure.
std::optional<QImage> LogotipoEmpresa();

// First column of the first row of `column` in `table` where `keyColumn` equals
// the key, with an optional extra condition; a null variant when no row.
// Table, column, key column and condition are program text and must never be
// built from what a user typed: the key is the only value and travels bound.
// Table and column names are checked to be plain (qualified) identifiers.
QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key,
                    const QString& condition = {});
// Named column of the one-row configuration table; null when it is empty.
QVariant ValorConfig(const QString& column);
// Company of a production line; a null variant when the line is unknown.
QVariant EmpresaDaLinha(double idLinhaProducao);
// Scale settings of the station whose name, upper-cased, is the given one;
// a null variant when the station has none.
QVariant IdParametroBalanca(const QString& estacao);
// Next value of a sequence; any failure becomes "Sequence <name> não existe!".
qint64 ProximoSequencial(const QString& sequenceName);

void ApagaClausulaIn(int chave);
// Inserts one key-value row; the column follows the value's type. Throws
// "Tipo de dado inválido!" before anything is sent for other types.
void InsereClausulaIn(int chave, const QVariant& valor);

// Whether the current record holds changes.
bool RegistroAlterado(const vorna::db::Dataset* dataset);

// Every occurrence, left to right, case-sensitive; replaced text is not searched again.
QString SubstituiTexto(const QString& texto, const QString& procurado, const QString& novo);
void SubstituiTextoSQL(vorna::db::Query& query, const QString& procurado, const QString& novo);

// Switches the marked optional blocks of a statement on or off:
// on  "/*N(I)*/ … /*N(F)*/"  (active SQL),
// off "/*N(R) … N(R)*/"      (one comment, parameter colons doubled).
QString AtivaBlocoSQL(const QString& sql, const QStringList& blocos, bool ativar);
void AtivaBlocoSQL(vorna::db::Query& query, const QStringList& blocos, bool ativar);

// The work-station name that the station settings are keyed by.
QString NomeEstacao();

// Every two hex digits give one byte; the bytes are read as UTF-16 little-endian.
QString HexParaTexto(const QString& hex);

// Records that a label layout was used, on the named database.
void SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp);

bool UtilizaIntegracaoApi(const vorna::db::Dataset& dataset);
int ModoOperacaoIntegracao(const vorna::db::Dataset& dataset);

// Up to 22 characters after the first "=", or the first 22 without one.
QString ValorAposIgual(const QString& texto);

// The host's session parameters ("NAME=value" lines in hand-over order); the
// hand-over rows are deleted afterwards.
QStringList LeParametrosSessao();

// The chosen value: the condition is read as a boolean by the variant rules.
QVariant Iif(const QVariant& condicao, const QVariant& verdadeiro, const QVariant& falso);

} // namespace vorna::shell
