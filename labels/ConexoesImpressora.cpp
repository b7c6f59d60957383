#include "labels/ConexoesImpressora.h"

#include "labels/PortaRede.h"

#include <QDeadlineTimer>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorna::labels {

namespace {

// Plain sockets, not QTcpSocket: the connection passes from one label job's
// thread to the next, and a Qt socket belongs to the thread that made it.
class Conexao {
public:
    Conexao(QString host, quint16 porta) : m_host(std::move(host)), m_porta(porta) {}
    ~Conexao() { fechaJa(); }
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // One label at a time.
    std::mutex uso;
    int pedidos = 0; // runs holding it (under the registry's mutex)

    // A live connection for the next label: the kept one when the printer
    // has not dropped it, else a new one.
    bool abre()
    {
        if (m_fd >= 0 && !viva())
            fechaJa();
        return m_fd >= 0 || conecta();
    }

    // Sends a label and waits for the printer to acknowledge all of it; a
    // connection dropped before that gets one new connection and the label
    // once more.
    bool envia(const QByteArray& dados)
    {
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            if (!abre())
                return false;
            const Resultado r = escreve(dados);
            if (r == Resultado::Confirmado)
                return true;
            fechaJa();
            if (r == Resultado::Falhou)
                return false;
            qWarning("printer %s:%u dropped the connection before taking a label; sending it again",
                     qUtf8Printable(m_host), unsigned(m_porta));
        }
        return false;
    }

    // The end of the run: the printer has every label, so just close.
    void encerra()
    {
        if (m_fd < 0)
            return;
        ::shutdown(m_fd, SHUT_WR);
        aguardaConfirmacao();
        fechaJa();
    }

    QString erro() const { return m_erro; }

private:
    enum class Resultado { Confirmado, Caiu, Falhou };

    bool conecta()
    {
        addrinfo dica{};
        dica.ai_family = AF_UNSPEC;
        dica.ai_socktype = SOCK_STREAM;
        addrinfo* enderecos = nullptr;
        const QByteArray servico = QByteArray::number(m_porta);
        if (const int e = ::getaddrinfo(m_host.toUtf8().constData(), servico.constData(), &dica, &enderecos)) {
            m_erro = QString::fromUtf8(::gai_strerror(e));
            return false;
        }
        const QDeadlineTimer prazo(PortaRede::tempoConexaoMs());
        for (const addrinfo* a = enderecos; a && m_fd < 0; a = a->ai_next) {
            const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
            if (fd < 0)
                continue;
            if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0 || (errno == EINPROGRESS && conectou(fd, prazo))) {
                const int um = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
                m_fd = fd;
            } else {
                m_erro = QString::fromLocal8Bit(std::strerror(errno));
                ::close(fd);
            }
        }
        ::freeaddrinfo(enderecos);
        return m_fd >= 0;
    }

    static bool conectou(int fd, const QDeadlineTimer& prazo)
    {
        pollfd p{fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, int(prazo.remainingTime()));
        if (r <= 0) {
            errno = r == 0 ? ETIMEDOUT : errno;
            return false;
        }
        int erro = 0;
        socklen_t tamanho = sizeof erro;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho) != 0 || erro != 0) {
            errno = erro ? erro : errno;
            return false;
        }
        return true;
    }

    // Reads and drops what the printer sent (status bytes); false once the
    // printer closed or reset the connection.
    bool esvazia()
    {
        char lixo[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, lixo, sizeof lixo, MSG_DONTWAIT);
            if (n > 0)
                continue;
            if (n == 0)
                return false;
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
    }

    bool viva()
    {
        pollfd p{m_fd, POLLIN | POLLRDHUP, 0};
        if (::poll(&p, 1, 0) < 0 || (p.revents & (POLLERR | POLLHUP | POLLRDHUP | POLLNVAL)))
            return false;
        return !(p.revents & POLLIN) || esvazia();
    }

    Resultado escreve(const QByteArray& dados)
    {
        const QDeadlineTimer prazo(PortaRede::tempoEscritaMs());
        qsizetype feito = 0;
        while (feito < dados.size()) {
            const ssize_t n =
                ::send(m_fd, dados.constData() + feito, size_t(dados.size() - feito), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                feito += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // A printer that takes nothing for the write time-out fails the label.
                pollfd p{m_fd, POLLOUT, 0};
                if (prazo.hasExpired() || ::poll(&p, 1, int(prazo.remainingTime())) <= 0) {
                    m_erro = QStringLiteral("the printer took no data for %1 ms").arg(PortaRede::tempoEscritaMs());
                    return Resultado::Falhou;
                }
                continue;
            }
            m_erro = QString::fromLocal8Bit(std::strerror(errno));
            return Resultado::Caiu;
        }
        return aguardaConfirmacao();
    }

    // Until the printer has acknowledged every byte sent.
    Resultado aguardaConfirmacao()
    {
        const QDeadlineTimer prazo(PortaRede::tempoEscritaMs());
        long esperaNs = 100'000; // acknowledgements come fast; a slow printer gets polled less
        for (;;) {
            const bool aberta = esvazia();
            int faltam = 0;
            if (::ioctl(m_fd, SIOCOUTQ, &faltam) != 0) {
                m_erro = QString::fromLocal8Bit(std::strerror(errno));
                return Resultado::Caiu;
            }
            if (faltam == 0)
                return Resultado::Confirmado;
            int erroSocket = 0;
            socklen_t tamanho = sizeof erroSocket;
            ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &erroSocket, &tamanho);
            if (!aberta || erroSocket != 0) {
                m_erro = erroSocket ? QString::fromLocal8Bit(std::strerror(erroSocket))
                                    : QStringLiteral("the printer closed the connection");
                return Resultado::Caiu;
            }
            if (prazo.hasExpired()) {
                m_erro = QStringLiteral("the printer acknowledged nothing for %1 ms").arg(PortaRede::tempoEscritaMs());
                return Resultado::Falhou;
            }
            pollfd p{m_fd, POLLIN | POLLRDHUP, 0};
            const timespec espera{0, esperaNs};
            ::ppoll(&p, 1, &espera, nullptr);
            esperaNs = std::min(esperaNs * 2, 10'000'000L);
        }
    }

    void fechaJa()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    QString m_host;
    quint16 m_porta;
    int m_fd = -1;
    QString m_erro;
};

struct Registro {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<Conexao>> conexoes;
};

Registro& registro()
{
    static Registro r;
    return r;
}

// "host:port" with the host in lower case; empty for other ports.
QString chave(const QString& porta, QString* host = nullptr, quint16* numero = nullptr)
{
    QString h;
    quint16 n = 0;
    if (!PortaImpressora::enderecoRede(porta, &h, &n))
        return {};
    if (host)
        *host = h;
    if (numero)
        *numero = n;
    return h.toLower() + QLatin1Char(':') + QString::number(n);
}

class PortaMantida final : public PortaImpressora {
public:
    explicit PortaMantida(std::shared_ptr<Conexao> conexao) : m_conexao(std::move(conexao)) {}

    bool abre() override
    {
        m_uso = std::unique_lock(m_conexao->uso);
        return resultado(m_conexao->abre());
    }
    bool escreve(const QByteArray& dados) override { return m_uso.owns_lock() && resultado(m_conexao->envia(dados)); }
    bool fecha() override
    {
        if (m_uso.owns_lock())
            m_uso.unlock();
        return true;
    }
    QString errorString() const override { return m_erro; }

private:
    // The reason is copied while this label holds the connection: the next
    // label's thread may be using it when the caller reads the reason.
    bool resultado(bool ok)
    {
        if (!ok)
            m_erro = m_conexao->erro();
        return ok;
    }

    std::shared_ptr<Conexao> m_conexao;
    std::unique_lock<std::mutex> m_uso;
    QString m_erro;
};

} // namespace

namespace ConexoesImpressora {

void mantem(const QString& porta)
{
    QString host;
    quint16 numero = 0;
    const QString k = chave(porta, &host, &numero);
    if (k.isEmpty())
        return;
    auto& r = registro();
    const std::lock_guard lock(r.mutex);
    auto& conexao = r.conexoes[k];
    if (!conexao)
        conexao = std::make_shared<Conexao>(host, numero);
    ++conexao->pedidos;
}

void solta(const QString& porta)
{
    const QString k = chave(porta);
    if (k.isEmpty())
        return;
    std::shared_ptr<Conexao> ultima;
    {
        auto& r = registro();
        const std::lock_guard lock(r.mutex);
        const auto it = r.conexoes.find(k);
        if (it == r.conexoes.end() || --it->second->pedidos > 0)
            return;
        ultima = std::move(it->second);
        r.conexoes.erase(it);
    }
    // After a label still going out on it, if any.
    const std::lock_guard uso(ultima->uso);
    ultima->encerra();
}

std::unique_ptr<PortaImpressora> porta(const QString& nome)
{
    const QString k = chave(nome);
    if (k.isEmpty())
        return nullptr;
    auto& r = registro();
    const std::lock_guard lock(r.mutex);
    const auto it = r.conexoes.find(k);
    if (it == r.conexoes.end())
        return nullptr;
    return std::make_unique<PortaMantida>(it->second);
}

} // namespace ConexoesImpressora
} // namespace vorna::labels
