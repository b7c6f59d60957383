#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace vorna::labels {

// One-shot statements of the production steps on a named database: each
// builds its own query, runs it and lets it go, so label threads may call
// them on their own database. Parameters travel bound; statement texts are
// program text only.
class ConsultaProducao final {
public:
    using Parametros = QList<QPair<QString, QVariant>>;

    // First column of the first row; a null variant when there is no row.
    static QVariant valor(const QString& databaseName, const QString& sql, const Parametros& parametros = {});
    // Whether the statement returns a row.
    static bool existe(const QString& databaseName, const QString& sql, const Parametros& parametros = {});
    // Runs a statement without rows; the number of rows it touched.
    static int executa(const QString& databaseName, const QString& sql, const Parametros& parametros = {});
    // Next value of a sequence named in program text.
    static qint64 proximoValor(const QString& databaseName, const QString& sequencia);
    // The server's wall clock.
    static QDateTime dataHoraServidor(const QString& databaseName);
    // A date or date-time variant, or a day number, as a date-time; null stays null.
    static QVariant dataHora(const QVariant& valor);
};

} // namespace vorna::labels
