#pragma once

#include <QString>
#include <QStringList>

namespace vorna::integration {

// Hides the service password in texts that reach the log, a raised message or
// a screen: the password itself and the base64 forms an Authorization header
// carries (user:password, and the password alone). A password shorter than
// four characters is masked only in its base64 forms, or every such letter of
// a reply would vanish.
class MascaraSegredos final {
public:
    MascaraSegredos() = default;
    MascaraSegredos(const QString& usuario, const QString& senha);

    QString aplica(QString texto) const;

    static constexpr auto kMascara = "*****";

private:
    QStringList m_segredos;
};

} // namespace vorna::integration
