/*
 * Opens, writes and closes a printer port that the system reaches as a file descriptor. abre
 * decides by where an absolute path resolves: a character device goes to abreDispositivo, and
 * anything else goes to abreNoSpool, which walks the spool folder one component at a time with
 * openat. escreve pushes the bytes through the non-blocking descriptor, waiting with poll when the
 * device is full, and fecha releases it. All three share m_fd (-1 when closed) and report through
 * m_erro, which falha fills with the errno text and recusa with a refusal that has no system
 * error. Calls go abre, escreve, fecha; escreve on a port that is not open fails.
 */
#include "labels/PortaArquivo.h"

#include "labels/PortaRede.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace vorna::labels {

PortaArquivo::PortaArquivo(const QString& caminho, const QString& pastaSpool)
    : m_caminho(caminho), m_pastaSpool(pastaSpool)
{}

PortaArquivo::~PortaArquivo()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool PortaArquivo::falha(const QString& acao)
{
    // falha reads errno itself, so it must be called while errno still holds the failing call's
    // code; the openat paths save and restore errno around close for this reason.
    m_erro = QStringLiteral("%1 %2: %3").arg(acao, m_caminho, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool PortaArquivo::recusa(const QString& motivo)
{
    m_erro = QStringLiteral("Port %1 refused: %2").arg(m_caminho, motivo);
    return false;
}

bool PortaArquivo::abre()
{
    // A blank or whitespace-only name is refused before any lookup, so it can never end up naming
    // the spool folder itself.
    if (m_caminho.trimmed().isEmpty())
        return recusa(QStringLiteral("no port name"));
    // A device is known by what the path leads to.
    if (QDir::isAbsolutePath(m_caminho)) {
        // realpath follows every link, so "/dev/printer" linking to "/dev/usb/lp0" is opened by
        // the resolved name. A relative name, one that does not resolve, or one that is not a
        // character device falls through to the spool folder.
        char resolvido[PATH_MAX];
        struct stat st {};
        if (::realpath(QFile::encodeName(m_caminho).constData(), resolvido) && ::stat(resolvido, &st) == 0 &&
            S_ISCHR(st.st_mode))
            return abreDispositivo(QByteArray(resolvido));
    }
    return abreNoSpool();
}

bool PortaArquivo::abreDispositivo(const QByteArray& resolvido)
{
    // Devices are only ever opened, never made; a link swapped in after the
    // path was resolved is not followed.
    m_fd = ::open(resolvido.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (m_fd < 0)
        return falha(QStringLiteral("Cannot open"));
    struct stat st {};
    // The path may have been replaced between stat and open, so fstat on the open descriptor
    // checks what was actually opened.
    if (::fstat(m_fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
        ::close(m_fd);
        // Reset so that neither fecha nor the destructor closes the descriptor a second time.
        m_fd = -1;
        return recusa(QStringLiteral("%1 is no longer a character device").arg(QFile::decodeName(resolvido)));
    }
    return true;
}

bool PortaArquivo::abreNoSpool()
{
    if (m_pastaSpool.isEmpty())
        return recusa(QStringLiteral("neither a character device, a network printer (host:port) nor a file of the "
                                     "label spool folder, and no spool folder is configured"));
    QString relativo = m_caminho;
    if (QDir::isAbsolutePath(m_caminho)) {
        relativo.clear();
        // Both the cleaned and the canonical spelling are tried, so a spool folder reached through
        // a link matches either one. canonicalFilePath is empty for a folder that does not exist,
        // hence the isEmpty check. Example: spool "/var/spool/lbl" and path
        // "/var/spool/lbl/a/b.prn" give relativo "a/b.prn".
        for (const QString& pasta : {QDir::cleanPath(m_pastaSpool), QFileInfo(m_pastaSpool).canonicalFilePath()}) {
            if (!pasta.isEmpty() && m_caminho.startsWith(pasta + QLatin1Char('/'))) {
                relativo = m_caminho.mid(pasta.size() + 1);
                break;
            }
        }
        if (relativo.isEmpty())
            return recusa(
                QStringLiteral("neither a character device nor inside the label spool folder %1").arg(m_pastaSpool));
    }
    // SkipEmptyParts turns "a//b" into ["a","b"]; a name made only of slashes yields no part and
    // is refused.
    const QStringList partes = relativo.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (partes.isEmpty())
        return recusa(QStringLiteral("no file name"));
    if (partes.contains(QStringLiteral("..")) || partes.contains(QStringLiteral(".")))
        return recusa(QStringLiteral("\".\" and \"..\" are not allowed in a port name"));

    // Folder by folder from the spool folder, never through a link.
    int pasta = ::open(QFile::encodeName(m_pastaSpool).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return falha(QStringLiteral("Cannot open the label spool folder for"));
    // Every part but the last must be a folder. Each openat is relative to the previous folder's
    // descriptor, and O_NOFOLLOW makes a linked folder fail with ELOOP or ENOTDIR, which is
    // reported as a refusal rather than a system error.
    for (qsizetype i = 0; i + 1 < partes.size(); ++i) {
        const int dentro =
            ::openat(pasta, QFile::encodeName(partes[i]).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // close may overwrite errno, and both the refusal test and falha below need the openat
        // error.
        const int erro = errno;
        ::close(pasta);
        errno = erro;
        if (dentro < 0)
            return erro == ELOOP || erro == ENOTDIR
                       ? recusa(QStringLiteral("%1 is not a folder of the label spool folder").arg(partes[i]))
                       : falha(QStringLiteral("Cannot open"));
        pasta = dentro;
    }
    // O_CREAT without O_EXCL opens an existing file as well as making a new one (0640 before the
    // umask); O_NOFOLLOW makes a final link fail with ELOOP.
    m_fd = ::openat(pasta, QFile::encodeName(partes.last()).constData(),
                    O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0640);
    const int erro = errno;
    ::close(pasta);
    errno = erro;
    if (m_fd < 0)
        return erro == ELOOP ? recusa(QStringLiteral("a link in the label spool folder is not followed"))
                             : falha(QStringLiteral("Cannot open"));
    // Only a plain file that has no other name is overwritten.
    struct stat st {};
    // st_nlink != 1 refuses a file that is also reachable under another name. The check comes
    // before ftruncate, so nothing is cut from a file that is refused.
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(m_fd);
        m_fd = -1;
        return recusa(QStringLiteral("not a plain file of its own in the label spool folder"));
    }
    // Only now, with the file known to be plain and single-named, is the previous label's content
    // discarded.
    if (::ftruncate(m_fd, 0) != 0)
        return falha(QStringLiteral("Cannot truncate"));
    return true;
}

bool PortaArquivo::escreve(const QByteArray& dados)
{
    if (m_fd < 0) {
        m_erro = QStringLiteral("%1 is not open").arg(m_caminho);
        return false;
    }
    // The same time-out as network ports. Example: with 10000 ms, a device that takes a chunk
    // every 3 s never times out, but one that takes nothing for 10 s fails.
    const int limiteMs = PortaRede::tempoEscritaMs();
    QDeadlineTimer parado(limiteMs);
    qint64 feito = 0;
    while (feito < dados.size()) {
        const ssize_t n = ::write(m_fd, dados.constData() + feito, size_t(dados.size() - feito));
        if (n > 0) {
            feito += n;
            parado.setRemainingTime(limiteMs); // the time-out counts from the last byte taken
            continue;
        }
        // A signal interrupted the write before any byte went out; it is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN or EWOULDBLOCK means the device buffer is full; only those, or a zero-byte write,
        // go on to poll.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return falha(QStringLiteral("Cannot write to"));
        pollfd espera{m_fd, POLLOUT, 0};
        // The remaining time is clamped at 0, so an expired timer polls without waiting and then
        // reports the time-out.
        const int pronto = ::poll(&espera, 1, int(qMax<qint64>(parado.remainingTime(), 0)));
        // A poll interrupted by a signal falls through and the loop writes again.
        if (pronto < 0 && errno != EINTR)
            return falha(QStringLiteral("Cannot write to"));
        if (pronto == 0) {
            m_erro = QStringLiteral("%1 took no data for %2 ms").arg(m_caminho).arg(limiteMs);
            // On a terminal line, the output still queued is discarded so that closing does not
            // wait for a printer that takes nothing.
            if (::isatty(m_fd))
                ::tcflush(m_fd, TCOFLUSH);
            return false;
        }
        if (espera.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            // poll reported an error or a hang-up without setting errno, so EIO is set to give
            // falha a readable reason.
            errno = EIO;
            return falha(QStringLiteral("Cannot write to"));
        }
    }
    return true;
}

bool PortaArquivo::fecha()
{
    if (m_fd < 0)
        return true;
    const int fd = m_fd;
    // Cleared before close, so even a failed close leaves the port closed and a second fecha or
    // the destructor does nothing; EINTR from close counts as closed.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return falha(QStringLiteral("Cannot close"));
    return true;
}

} // namespace vorna::labels
