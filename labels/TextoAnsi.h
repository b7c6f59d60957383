#pragma once

#include <QByteArray>
#include <QString>

namespace vorna::labels {

// The plant's 8-bit code page (Windows-1252, the Western code page of the
// stations), used for label files and their ports.
QByteArray paraAnsi(const QString& texto);
QString deAnsi(const QByteArray& bytes);

} // namespace vorna::labels
