#include "platform/sys/PrivateFolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorna::sys {

PrivateFolder makePrivateFolder(const QString& path)
{
    using Status = PrivateFolder::Status;
    const QByteArray caminho = QFile::encodeName(path);
    if (::mkdir(caminho.constData(), 0700) != 0 && errno != EEXIST)
        return {Status::CannotCreate, QString::fromLocal8Bit(std::strerror(errno))};
    // Opened without following a link, then checked and changed through the
    // descriptor, so nothing can be swapped in between.
    const int fd = ::open(caminho.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {Status::NotAFolder, {}};
    struct stat st {};
    const bool minha = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid();
    const bool privada = minha && ((st.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    if (!minha)
        return {Status::OtherOwner, {}};
    if (!privada)
        return {Status::CannotMakePrivate, {}};
    return {Status::Ready, {}};
}

} // namespace vorna::sys
