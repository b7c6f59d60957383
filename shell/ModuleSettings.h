#pragma once

#include <QString>

namespace vorna::shell {

// The module's own settings: the connection it makes by itself when no host
// session was handed over. Read from an ini file (VORNA_MODULE_SETTINGS, else
// "vornaprod.ini" in the host executable's folder), each value overridable by
// the environment:
//
//   [database]
//   server=host=... port=... dbname=...   ; VORNA_DB_SERVER
//   user=...                              ; VORNA_DB_USER
//   password=...                          ; VORNA_DB_PASSWORD
//   reconnect_wait=60                     ; VORNA_DB_RECONNECT_WAIT
//
// reconnect_wait: the seconds a session of the module waits for the database
// once its connection is lost (a primary handing over to its standby) before
// it gives up; 0 gives up at once.
//
// Passwords are never logged or shown. The module's role is entered without
// a password (SET ROLE), so a role password in the file or the environment
// (role_password, VORNA_ROLE_PASSWORD) is not read at all.
struct ModuleSettings {
    QString server;
    QString user;
    QString password;
    int reconnectWaitSeconds = 60;

    static ModuleSettings load();
    static QString defaultPath();
};

} // namespace vorna::shell
