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
//
// Passwords are never logged or shown. The module's role is entered without
// a password (SET ROLE), so a role password in the file or the environment
// (role_password, VORNA_ROLE_PASSWORD) is not read at all.
struct ModuleSettings {
    QString server;
    QString user;
    QString password;

    static ModuleSettings load();
    static QString defaultPath();
};

} // namespace vorna::shell
