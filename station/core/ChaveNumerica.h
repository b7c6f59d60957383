#pragma once

#include <QVariant>

namespace vorna::station {

// An id the station holds as text or number, as a statement's parameter:
// its integer, or NULL when it is empty.
inline QVariant ChaveNumerica(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant() : QVariant(v.toString().trimmed().toLongLong());
}

} // namespace vorna::station
