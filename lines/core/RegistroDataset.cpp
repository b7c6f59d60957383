/*
 * Moves records between a db::Dataset and the upper-case column maps the rules work on, and writes
 * back only the columns whose value really changed.
 */
#include "lines/core/RegistroDataset.h"

#include "platform/db/Dataset.h"

namespace vorna::lines {

namespace {

bool mesmoValor(const QVariant& a, const QVariant& b)
{
    // Any two empty values match, so null, "" and "  " are not a change; otherwise the text
    // decides, so 1 and "1" are equal.
    if (vazio(a) || vazio(b))
        return vazio(a) && vazio(b);
    return a.toString() == b.toString();
}

} // namespace

bool emEdicao(const db::Dataset& dataset)
{
    return dataset.state() == db::DatasetState::Edit || dataset.state() == db::DatasetState::Insert;
}

void gravaOuCancela(db::Dataset& dataset)
{
    try {
        dataset.post();
    } catch (...) {
        // Cancelling before rethrowing keeps the dataset from staying in Edit or Insert with the
        // refused values.
        dataset.cancel();
        throw;
    }
}

Registro leRegistro(const db::Dataset& dataset)
{
    Registro registro;
    if (!dataset.isActive() || dataset.isEmpty())
        return registro;
    for (const db::Field* field : dataset.fields())
        registro.insert(field->fieldName().toUpper(), field->value());
    return registro;
}

void gravaCampos(db::Dataset& dataset, const QVariantMap& campos)
{
    for (auto it = campos.begin(); it != campos.end(); ++it) {
        db::Field* field = dataset.findField(it.key());
        if (!field || mesmoValor(field->value(), it.value()))
            continue;
        if (it.value().isNull())
            field->clear();
        else
            field->setValue(it.value());
    }
}

void gravaAlteracoes(db::Dataset& dataset, const Registro& antes, const Registro& depois)
{
    QVariantMap mudancas;
    for (auto it = depois.begin(); it != depois.end(); ++it) {
        // A column absent from antes always counts as changed.
        if (!antes.contains(it.key()) || !mesmoValor(antes.value(it.key()), it.value()))
            mudancas.insert(it.key(), it.value());
    }
    gravaCampos(dataset, mudancas);
}

} // namespace vorna::lines
