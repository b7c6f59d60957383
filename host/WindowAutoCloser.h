#pragma once

#include <QObject>
#include <QTimer>

// Closes the application's windows once a time has passed, as a person
// pressing Esc would: the module's modal screen or message box first, then
// every other visible window. For unattended runs (smoke tests, kiosks that
// restart the host).
class WindowAutoCloser final : public QObject {
public:
    explicit WindowAutoCloser(int afterMs, QObject* parent = nullptr);

private:
    void closeOne();

    QTimer m_timer;
};
