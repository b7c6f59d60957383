#pragma once

#include <QString>

namespace vorna::sys {

// A folder for the current user alone, for files another user of the
// station must neither read nor plant a link in (label files, port
// settings): created with mode 0700 when missing, never followed through a
// symbolic link, owned by the user, and closed to others when it was not.
struct PrivateFolder {
    enum class Status { Ready, CannotCreate, NotAFolder, OtherOwner, CannotMakePrivate };
    Status status = Status::CannotCreate;
    QString systemError; // the system's text when it could not be created

    bool ready() const { return status == Status::Ready; }
};

// Makes `path` (no trailing '/') such a folder, or says why it cannot be one.
PrivateFolder makePrivateFolder(const QString& path);

} // namespace vorna::sys
