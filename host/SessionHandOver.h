#pragma once

#include "host/HostSettings.h"

#include <QList>
#include <QPair>
#include <QString>

struct pg_conn;

// Writes the session parameters that the module's DBSync reads: one row of
// vorna.vorna_session per parameter, named "*BDE*" + the parameter name and
// numbered in n_value. The password is never written: the module reads it
// from the session it is handed when it needs a second connection.
class SessionHandOver final {
public:
    // The parameters in hand-over order. "SERVER NAME" is taken from the open
    // session (serverName()), so no password can travel in it.
    static QList<QPair<QString, QString>> parameters(pg_conn* conn, const HostSettings& settings);

    // The open session's connection options as a libpq connection string:
    // host, port and database, and every other option set away from its
    // default (TLS mode, certificates, timeouts), without the user, the
    // password or any other secret.
    static QString serverName(pg_conn* conn);

    // Empty on success, else the server's message.
    static QString write(pg_conn* conn, const HostSettings& settings);

    // Plant logins inherit no rights: the session enters the module's role
    // before anything else (PostgreSQL lets members only). Empty on success,
    // else the server's message.
    static QString enterModuleRole(pg_conn* conn);

    // The plant system's own session works for one company from the start; an
    // attached session is not prepared by the module, so the host sets it.
    // Empty on success, else the server's message.
    static QString setCompany(pg_conn* conn, int company);
};
