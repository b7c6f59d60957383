// The host: opens the plant database with its settings, writes the session
// hand-over rows, loads the production module from its own folder, hands it
// the session and opens the screen named on the command line.
#include "host/HostSettings.h"
#include "host/ModuleLoader.h"
#include "host/SessionHandOver.h"
#include "host/WindowAutoCloser.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <libpq-fe.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Exit codes returned from main, so a script running the host can tell a usage error (2) from a
// refused connection (1), a missing module (3), or a failed hand-over or module exception (4).
enum ExitCode { Ok = 0, NoConnection = 1, Usage = 2, NoModule = 3, HandOverFailed = 4 };

// Failures are printed, and shown too when a person sits at a real display.
int fail(ExitCode code, const QString& text)
{
    // The text always goes to stderr. The dialog is added only when the Qt platform is neither
    // "offscreen" nor "minimal", so headless runs never wait on a modal box.
    std::fprintf(stderr, "vorna-host: %s\n", qUtf8Printable(text));
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("vorna-host"), text);
    return code;
}

// Maps the --screen value to the module's export name by linear search over kScreenExports. An
// unknown name gives nullptr, which main turns into a Usage failure.
const char* screenExport(const QString& shortName)
{
    for (const auto& entry : vorna::module::kScreenExports) {
        if (shortName == QLatin1String(entry.shortName))
            return entry.exportName;
    }
    return nullptr;
}

// True while any top-level widget is shown. This decides whether a modeless screen needs an event
// loop at all.
bool anyWindowVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}

// Deleter for the unique_ptr, so PQfinish runs on every return path from main, including the
// failures after the connection was made.
struct ConnectionCloser {
    void operator()(PGconn* c) const { PQfinish(c); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("vorna-host");

    QCommandLineParser cli;
    cli.setApplicationDescription("Opens the plant database and hands its session to the production module.");
    cli.addHelpOption();
    QCommandLineOption settingsOption("settings", "Settings file (default: VORNA_HOST_SETTINGS).", "file");
    QCommandLineOption screenOption("screen", "Screen to open: login, linha, preetiqueta or automatizada.", "name",
                                    "login");
    QCommandLineOption modelessOption("modeless", "Open the screen without waiting for it (no clock check).");
    QCommandLineOption autoCloseOption("auto-close", "Close the module's windows after this many seconds.", "seconds");
    QCommandLineOption screenshotOption("screenshot", "With --auto-close: save the screen to this PNG file first.",
                                        "file");
    cli.addOptions({settingsOption, screenOption, modelessOption, autoCloseOption, screenshotOption});
    cli.process(app);

    const char* exportName = screenExport(cli.value(screenOption));
    if (!exportName)
        return fail(Usage, QStringLiteral("unknown screen \"%1\" (login, linha, preetiqueta, automatizada)")
                               .arg(cli.value(screenOption)));

    const QString settingsPath =
        cli.isSet(settingsOption) ? cli.value(settingsOption) : QString::fromLocal8Bit(qgetenv("VORNA_HOST_SETTINGS"));
    const HostSettings settings = HostSettings::load(settingsPath);
    if (settings.server.isEmpty())
        return fail(Usage, QStringLiteral("no database given (settings file %1, or VORNA_DB_SERVER)")
                               .arg(settingsPath.isEmpty() ? QStringLiteral("<none>") : settingsPath));

    // PQconnectdb hands back an object even when connecting fails, so the status is checked rather
    // than the pointer. The unique_ptr still finishes it on that path.
    std::unique_ptr<PGconn, ConnectionCloser> conn(PQconnectdb(settings.conninfo().c_str()));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        return fail(NoConnection, QStringLiteral("cannot connect to the plant database as %1: %2")
                                      .arg(settings.user, QString::fromUtf8(PQerrorMessage(conn.get())).trimmed()));

    ModuleLoader module;
    // The module is looked up in the folder of the host executable, not in the working directory.
    if (!module.load(QCoreApplication::applicationDirPath(), exportName))
        return fail(NoModule, module.errorString());

    // The hand-over steps run in order and stop at the first non-empty error: role, then company,
    // then the parameter rows. On failure the loaded module gets libExit before the process ends.
    QString handOverError = SessionHandOver::enterModuleRole(conn.get());
    if (handOverError.isEmpty())
        handOverError = SessionHandOver::setCompany(conn.get(), settings.company);
    if (handOverError.isEmpty())
        handOverError = SessionHandOver::write(conn.get(), settings);
    if (!handOverError.isEmpty()) {
        module.libExit();
        return fail(HandOverFailed, QStringLiteral("cannot write the session parameters: %1").arg(handOverError));
    }

    std::unique_ptr<WindowAutoCloser> autoClose;
    // Seconds may be fractional, so "1.5" gives 1500 ms. A value that is not a number converts to
    // 0 ms.
    if (cli.isSet(autoCloseOption))
        autoClose = std::make_unique<WindowAutoCloser>(int(cli.value(autoCloseOption).toDouble() * 1000),
                                                       cli.value(screenshotOption));

    int code = Ok;
    try {
        module.dbSync(nullptr, conn.get(), nullptr);
        // Modal unless --modeless is given, so by default this call returns only when the screen
        // has closed.
        module.screen(nullptr, !cli.isSet(modelessOption));
        // A modeless screen lives on: run until its last window closes.
        if (cli.isSet(modelessOption) && anyWindowVisible())
            QApplication::exec();
    } catch (const std::exception& e) {
        // Any std::exception from the module is reported with exit code 4. libExit and unload
        // still run below.
        code = fail(HandOverFailed, QStringLiteral("the module failed: %1").arg(QString::fromUtf8(e.what())));
    }
    // libExit comes before unload. The connection is finished only afterwards, when conn is
    // destroyed at the end of main, because it was declared before the module.
    module.libExit();
    module.unload();
    return code;
}
