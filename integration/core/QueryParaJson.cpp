/*
 * Turns an open dataset into the ordered JSON that bodies carry. It walks the rows by index and,
 * for each, every field. valorDe maps the field's kind to a member value. Rows are read with
 * rowValue, not by moving the cursor, so the dataset's position stays where it was.
 */
#include "integration/core/QueryParaJson.h"

#include "platform/db/Dataset.h"
#include "platform/db/Field.h"

#include <QDateTime>

namespace vorna::integration {

namespace {

const QString kFormatoData = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The member for one value, or null when the column kind is left out.
ValorJson valorDe(db::FieldType tipo, const QVariant& valor)
{
    switch (tipo) {
    case db::FieldType::String:
        return ValorJson::texto(valor.toString());
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
        return ValorJson::inteiro(valor.toLongLong());
    case db::FieldType::Float:
        return ValorJson::numero(valor.toDouble());
    case db::FieldType::Date:
        // A date is written with 00:00:00 as its time, in the same shape a date-time takes, so the
        // service gets one format for both.
        return ValorJson::texto(valor.toDate().startOfDay().toString(kFormatoData));
    case db::FieldType::DateTime:
        return ValorJson::texto(valor.toDateTime().toString(kFormatoData));
    // Any other kind yields the null value, which the caller takes as "leave this column out".
    default:
        return {};
    }
}

} // namespace

ValorJson queryParaJson(const db::Dataset& dataset)
{
    ValorJson lista = ValorJson::lista();
    const QList<db::Field*> campos = dataset.fields();
    for (int linha = 0; linha < dataset.recordCount(); ++linha) {
        ValorJson objeto = ValorJson::objeto();
        for (const db::Field* campo : campos) {
            const QVariant& valor = dataset.rowValue(linha, campo->index());
            // Invalid and null values are skipped before conversion. A row whose columns are all
            // null still gives an object, written "{}".
            if (!valor.isValid() || valor.isNull())
                continue;
            ValorJson membro = valorDe(campo->dataType(), valor);
            // Only a null member is dropped. A valid value of a left-out kind ends here, while an
            // empty string or a zero is kept.
            if (!membro.nulo())
                objeto.membro(campo->fieldName().toLower(), std::move(membro));
        }
        // Every row adds one object, so the array has exactly recordCount elements, and it is "[]"
        // when the dataset has no rows.
        lista.acrescenta(std::move(objeto));
    }
    return lista;
}

} // namespace vorna::integration
