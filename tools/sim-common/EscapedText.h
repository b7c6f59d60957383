#pragma once

#include <QByteArray>
#include <QString>

namespace vorna::tools {

// Command-line text with C escapes (\r, \n, \t, \\, \xNN) as bytes.
QByteArray unescape(const QString& text);

} // namespace vorna::tools
