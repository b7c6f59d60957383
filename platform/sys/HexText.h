#pragma once

#include <QString>

namespace vorna::sys {

// Text stored as hexadecimal UTF-16 little-endian bytes (how label data keeps
// characters the printer's code page lacks): every two digits give one byte,
// every two bytes one character; a digit pair that is not hexadecimal counts
// as 0 and an odd last digit or byte is ignored.
QString hexToUtf16Text(const QString& hex);

} // namespace vorna::sys
