#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Closes the application's windows once a time has passed, as a person
// pressing Esc would: the module's modal screen or message box first, then
// every other visible window. For unattended runs (smoke tests, kiosks that
// restart the host). With a screenshot path, the whole screen is saved there
// first, so a run on a virtual display shows what it displayed.
class WindowAutoCloser final : public QObject {
public:
    explicit WindowAutoCloser(int afterMs, QString screenshotPath = {}, QObject* parent = nullptr);

private:
    void closeOne();
    void takeScreenshot();

    QTimer m_timer;
    QString m_screenshotPath;
};
