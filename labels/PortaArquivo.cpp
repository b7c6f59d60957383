#include "labels/PortaArquivo.h"

#include "labels/PortaRede.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace vorna::labels {

PortaArquivo::PortaArquivo(const QString& caminho)
    : m_caminho(caminho)
{
}

PortaArquivo::~PortaArquivo()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool PortaArquivo::falha(const QString& acao)
{
    m_erro = QStringLiteral("%1 %2: %3").arg(acao, m_caminho, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool PortaArquivo::abre()
{
    const QByteArray caminho = QFile::encodeName(m_caminho);
    int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    // Devices are only ever opened, never made.
    if (!m_caminho.startsWith(QLatin1String("/dev/")))
        flags |= O_CREAT | O_TRUNC;
    m_fd = ::open(caminho.constData(), flags, 0666);
    if (m_fd < 0)
        return falha(QStringLiteral("Cannot open"));
    return true;
}

bool PortaArquivo::escreve(const QByteArray& dados)
{
    if (m_fd < 0) {
        m_erro = QStringLiteral("%1 is not open").arg(m_caminho);
        return false;
    }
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
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return falha(QStringLiteral("Cannot write to"));
        pollfd espera{m_fd, POLLOUT, 0};
        const int pronto = ::poll(&espera, 1, int(qMax<qint64>(parado.remainingTime(), 0)));
        if (pronto < 0 && errno != EINTR)
            return falha(QStringLiteral("Cannot write to"));
        if (pronto == 0) {
            m_erro = QStringLiteral("%1 took no data for %2 ms").arg(m_caminho).arg(limiteMs);
            if (::isatty(m_fd))
                ::tcflush(m_fd, TCOFLUSH);
            return false;
        }
        if (espera.revents & (POLLERR | POLLHUP | POLLNVAL)) {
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
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return falha(QStringLiteral("Cannot close"));
    return true;
}

} // namespace vorna::labels
