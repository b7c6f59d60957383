/*
 * Holds a label's parameters in insertion order and owns each entry: Add appends one and returns
 * its position, Get throws on an index outside 0..Count()-1, and GetParam matches names
 * upper-cased in the default locale.
 */
#include "labels/TParametrosEtiquetaList.h"

#include <QLocale>

#include <stdexcept>

namespace vorna::labels {

int TParametrosEtiquetaList::Add(PParametrosEtiqueta value)
{
    m_itens.emplace_back(value);
    return Count() - 1;
}

int TParametrosEtiquetaList::Add(QString nome, QVariant valor, int tipoDados)
{
    return Add(new TParametrosEtiqueta{std::move(nome), std::move(valor), tipoDados});
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds");
    return m_itens[static_cast<size_t>(index)].get();
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString& paramName) const
{
    // A default-constructed QLocale follows the system's locale settings, so how names are
    // upper-cased depends on those settings.
    const QLocale locale;
    const QString procurado = locale.toUpper(paramName);
    for (const auto& item : m_itens) {
        if (locale.toUpper(item->nome) == procurado)
            return item.get();
    }
    return nullptr;
}

} // namespace vorna::labels
