#include "labels/TextoAnsi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vorna::labels {

namespace {
// Qt knows Windows-1252 only with ICU; Latin-1 agrees with it on every letter
// of Portuguese and Spanish.
constexpr const char* kCodePage = "windows-1252";
} // namespace

QByteArray paraAnsi(const QString& texto)
{
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid())
        return texto.toLatin1();
    return encoder.encode(texto);
}

QString deAnsi(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

} // namespace vorna::labels
