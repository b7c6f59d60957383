#pragma once

#include <QString>

// How the host reaches the plant database: an ini file (VORNA_HOST_SETTINGS or
// the --settings option), every value overridable by the environment.
//
//   [database]
//   server=host=/path/to/socket port=5432 dbname=vorna   ; libpq connection string
//   user=OPERADOR
//   password=...                                          ; or VORNA_DB_PASSWORD
//   [session]
//   company=1
//   language=1
struct HostSettings {
    QString server;
    QString user;
    QString password;
    int company = 1;
    int language = 1;

    static HostSettings load(const QString& path);
    // libpq connection string; the password travels in it but is never printed.
    std::string conninfo() const;
};
