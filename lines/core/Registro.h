#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace vorna::lines {

// One record as the rules read and change it: column names in upper case.
using Registro = QVariantMap;

// Whether a value counts as not filled: null, or a text that is blank.
inline bool vazio(const QVariant& valor)
{
    return valor.isNull() || !valor.isValid() || valor.toString().trimmed().isEmpty();
}

inline bool vazio(const Registro& registro, const QString& coluna)
{
    return vazio(registro.value(coluna));
}

// A 0/1 flag; empty counts as 0.
inline int flag(const Registro& registro, const QString& coluna)
{
    return vazio(registro, coluna) ? 0 : registro.value(coluna).toInt();
}

inline QString texto(const Registro& registro, const QString& coluna)
{
    return registro.value(coluna).toString();
}

} // namespace vorna::lines
