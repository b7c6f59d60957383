#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace vorna::shell {

// Opens a screen that an export created. Modal: the server clock is checked
// first; a station clock more than three hours off shows the warning instead
// of the screen, and the form is freed in both cases once done. Modeless: the
// form is shown at once, without a check, and lives on.
class ScreenLauncher final {
public:
    using Clock = std::function<QDateTime()>;

    static constexpr const char* kClockWarning =
        QT_TRANSLATE_NOOP("ScreenLauncher", "Data/hora do servidor é muito diferente do computador local.");

    // Defaults: DataHoraServidor and the station's local clock.
    explicit ScreenLauncher(Clock serverClock = {}, Clock localClock = {});

    // Takes the form; returns whether it was shown.
    bool open(QWidget* form, bool modal) const;

private:
    static void execModal(QWidget* form);

    Clock m_serverClock;
    Clock m_localClock;
};

} // namespace vorna::shell
