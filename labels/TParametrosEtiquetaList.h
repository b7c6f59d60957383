#pragma once

#include "labels/TParametrosEtiqueta.h"

#include <QString>

#include <memory>
#include <vector>

namespace vorna::labels {

// The parameters of one label, in insertion order. The list owns its
// entries. Look-up by name takes the first match, so an entry added later
// never overrides an earlier one of the same name.
class TParametrosEtiquetaList final {
public:
    TParametrosEtiquetaList() = default;
    TParametrosEtiquetaList(const TParametrosEtiquetaList&) = delete;
    TParametrosEtiquetaList& operator=(const TParametrosEtiquetaList&) = delete;

    // Takes ownership; returns the entry's position.
    int Add(PParametrosEtiqueta value);
    int Add(QString nome, QVariant valor, int tipoDados);
    PParametrosEtiqueta Get(int index) const;
    // First entry whose name equals paramName, both upper-cased; nullptr when none.
    PParametrosEtiqueta GetParam(const QString& paramName) const;

    PParametrosEtiqueta Items(int index) const { return Get(index); }
    PParametrosEtiqueta Params(const QString& paramName) const { return GetParam(paramName); }
    int Count() const { return static_cast<int>(m_itens.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_itens;
};

} // namespace vorna::labels
