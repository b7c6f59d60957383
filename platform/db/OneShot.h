#pragma once

#include "platform/db/MainDatabase.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace vorna::db {

// One-shot statements on a named database: each builds its own query, runs it
// and lets it go (also when it fails), so any thread may call them on the
// database it was given. Parameters travel bound; statement texts are program
// text only, never built from what a user typed.
using Parametros = QList<QPair<QString, QVariant>>;

// First column of the first row; a null variant when there is no row.
QVariant valor(const QString& databaseName, const QString& sql, const Parametros& parametros = {});
// Whether the statement returns a row.
bool existe(const QString& databaseName, const QString& sql, const Parametros& parametros = {});
// Runs a statement without rows; the number of rows it touched.
int executa(const QString& databaseName, const QString& sql, const Parametros& parametros = {});
// Next value of a sequence; the name travels bound and the server resolves it.
qint64 proximoValor(const QString& databaseName, const QString& sequencia);
// The server's wall clock (not the transaction's start, which lags inside a
// long transaction), as the plant's records carry it.
QDateTime dataHoraServidor(const QString& databaseName = QString::fromLatin1(kMainDatabase));

} // namespace vorna::db
