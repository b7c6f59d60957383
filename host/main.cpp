// The host: connects to the plant database and reports the session it holds.
#include "host/HostSettings.h"

#include <QApplication>
#include <QCommandLineParser>

#include <libpq-fe.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("vorna-host");

    QCommandLineParser cli;
    cli.setApplicationDescription("Opens the plant database and hands its session to the production module.");
    cli.addHelpOption();
    QCommandLineOption settingsOption("settings", "Settings file (default: VORNA_HOST_SETTINGS).", "file");
    cli.addOption(settingsOption);
    cli.process(app);

    const QString settingsPath = cli.isSet(settingsOption) ? cli.value(settingsOption)
                                                            : QString::fromLocal8Bit(qgetenv("VORNA_HOST_SETTINGS"));
    const HostSettings settings = HostSettings::load(settingsPath);
    if (settings.server.isEmpty()) {
        std::fprintf(stderr, "vorna-host: no database given (settings file %s, or VORNA_DB_SERVER)\n",
                     qPrintable(settingsPath.isEmpty() ? "<none>" : settingsPath));
        return 2;
    }

    PGconn* conn = PQconnectdb(settings.conninfo().c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "vorna-host: cannot connect to the plant database as %s: %s",
                     qPrintable(settings.user), PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    std::printf("vorna-host: session attached: database %s, user %s, server %d, backend %d\n", PQdb(conn),
                PQuser(conn), PQserverVersion(conn), PQbackendPID(conn));
    PQfinish(conn);
    return 0;
}
