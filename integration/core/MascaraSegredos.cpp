/*
 * Collects every form of the password to hide once, at construction, then masks a text by
 * replacing each form in turn with the fixed mask. With an empty password the list stays empty and
 * aplica returns the text unchanged.
 */
#include "integration/core/MascaraSegredos.h"

#include <QByteArray>

#include <algorithm>

namespace vorna::integration {

MascaraSegredos::MascaraSegredos(const QString& usuario, const QString& senha)
{
    if (senha.isEmpty())
        return;
    m_segredos << QString::fromLatin1((usuario + QLatin1Char(':') + senha).toUtf8().toBase64())
               << QString::fromLatin1(senha.toUtf8().toBase64());
    constexpr int kMinimo = 4;
    if (senha.size() >= kMinimo)
        m_segredos << senha;
    // The longest first, so a secret inside another is not half-masked.
    std::sort(m_segredos.begin(), m_segredos.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

QString MascaraSegredos::aplica(QString texto) const
{
    // Each replacement runs on the text the previous one left, so the longest-first order decides
    // which form is masked when two forms overlap.
    for (const QString& segredo : m_segredos)
        texto.replace(segredo, QLatin1String(kMascara));
    return texto;
}

} // namespace vorna::integration
