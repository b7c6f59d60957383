/*
 * Decodes hex digit pairs into bytes, then joins each pair of bytes, low byte first, into one
 * UTF-16 code unit: "4100" gives 'A'.
 */
#include "platform/sys/HexText.h"

#include <QByteArray>
#include <QStringView>

namespace vorna::sys {

QString hexToUtf16Text(const QString& hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int value = QStringView(hex).mid(i, 2).toInt(&ok, 16);
        bytes.append(char(ok ? value : 0));
    }
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    return text;
}

} // namespace vorna::sys
