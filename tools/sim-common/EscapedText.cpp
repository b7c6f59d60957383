/*
 * Converts text to Latin-1 bytes and replaces backslash escapes: \r, \n, \t, \x with two hex
 * digits, and any other escaped character stands for itself, so a doubled backslash yields one.
 */
#include "tools/sim-common/EscapedText.h"

namespace vorna::tools {

QByteArray unescape(const QString& text)
{
    const QByteArray in = text.toLatin1();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        // A lone backslash at the end is kept as it is.
        if (c != '\\' || i + 1 >= in.size()) {
            out.append(c);
            continue;
        }
        const char e = in.at(++i);
        switch (e) {
        case 'r':
            out.append('\r');
            break;
        case 'n':
            out.append('\n');
            break;
        case 't':
            out.append('\t');
            break;
        case 'x': {
            const QByteArray hex = in.mid(i + 1, 2);
            bool ok = false;
            const int v = hex.toInt(&ok, 16);
            // Exactly two hex digits are needed: with "\xZ1" a literal 'x' is written and "Z1"
            // passes through as text.
            if (ok && hex.size() == 2) {
                out.append(char(v));
                i += 2;
            } else {
                out.append('x');
            }
            break;
        }
        default:
            out.append(e);
            break;
        }
    }
    return out;
}

} // namespace vorna::tools
