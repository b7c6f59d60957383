#pragma once

// The real host program on a virtual X display, driven as an operator and a
// keyboard-wedge scanner drive it: Xvfb on a free display number (no TCP),
// build/host/vorna-host signed in to a test database through the
// environment (VORNA_DB_SERVER, VORNA_DB_USER, VORNA_DB_PASSWORD; no settings
// file), xdotool waiting for windows by title and typing into the focused
// one, screenshots kept as artefacts in the build folder
// (build/test-artefacts/), and the exit code and everything the host printed
// at the end:
//
//   HostOnDisplay host;
//   ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
//   host.start(db, "OPERADOR", "operador", {"--screen", "login"}, {{"ClientName", "ESTACAO01"}});
//   ASSERT_FALSE(host.waitForWindow("^Login$").isEmpty()) << qPrintable(host.output());
//   host.type("operador");          // the operator's keys
//   host.key("Return");
//   host.screenshot("login-station"); // build/test-artefacts/login-station.png
//   EXPECT_EQ(host.waitForExit(), 0);
//   EXPECT_FALSE(host.output().contains("operador"));
//
// Needs Xvfb, xdotool and ImageMagick's import (scripts/install-deps);
// available() says whether they are there.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

namespace vorna::test {

class TestDatabase;

class HostOnDisplay final {
public:
    static bool available();
    // Ends the host and the display if still running (its processes make it
    // neither copyable nor movable).
    ~HostOnDisplay();

    // Starts Xvfb on the first free display number from :90 up.
    bool startDisplay();
    QString display() const { return m_display; }

    // Runs vorna-host with args, signed in as user; extra variables are set
    // for it (ClientName, VORNA_PORT_MAP, ...).
    void start(const TestDatabase& db, const QString& user, const QString& password, const QStringList& args,
               const QList<std::pair<QString, QString>>& environment = {});

    // Waits (up to timeoutMs) for a visible window whose title matches the
    // regular expression title (xdotool's; keep it ASCII: "^Login$",
    // "Produ"), gives it the pointer and the keyboard focus (there is no
    // window manager) and returns its X id ("" when none came).
    QString waitForWindow(const QString& title, int timeoutMs = 30000);
    // Whether a visible window whose title matches is there now.
    bool hasWindow(const QString& title);
    // How many visible windows' titles match (a message box titled as the
    // window that raised it makes two).
    int windowCount(const QString& title);
    // Types text into the focused window, a key at a time as a keyboard or a
    // keyboard-wedge scanner sends it.
    bool type(const QString& text);
    // What a keyboard-wedge scanner sends for a bar code of digits and
    // letters: its characters and Enter in one burst, with no pause between them.
    bool scan(const QString& code);
    // Presses keys by X keysym name ("Return", "Escape", "F1", "ctrl+s").
    bool key(const QString& keys);
    // Clicks the left button at x, y of the window whose X id is window (from
    // waitForWindow): for controls that only the mouse reaches. Keep the point
    // well inside the control, away from its edges.
    bool click(const QString& window, int x, int y);
    // Saves the whole screen to build/test-artefacts/<name>.png; the path, or
    // "" when it could not be saved.
    QString screenshot(const QString& name);

    // Waits for the host to end: its exit code, or -1 when it crashed or did
    // not end within timeoutMs (then it is killed).
    int waitForExit(int timeoutMs = 30000);
    // Everything the host printed so far, standard output and error together.
    QString output();
    // What went wrong starting the display or running a tool.
    QString error() const { return m_error; }

private:
    bool xdotool(const QStringList& args, QString* out = nullptr, int timeoutMs = 30000);

    QProcess m_xvfb;
    QProcess m_host;
    QString m_display;
    QString m_output;
    QString m_error;
};

} // namespace vorna::test
