#pragma once

#include <QString>

namespace vorna::sys {

// The folder for temporary files, with a trailing '/'.
QString temporaryFolder();

// The computer's name as the plant knows it: the host name, at most 15 characters.
QString computerName();

// The name that identifies this station in the plant's settings: the
// environment variable "ClientName" (a remote session's client computer),
// unless it is unusable, then the computer name; upper case.
QString stationName();

// The choice behind stationName, for a given environment value; clientName
// is null when the variable is not set.
QString stationNameFor(const QString& clientName, const QString& computer);

} // namespace vorna::sys
