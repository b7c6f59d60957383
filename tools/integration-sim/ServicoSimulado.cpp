/*
 * Serves an HTTP or HTTPS endpoint on loopback whose answers are set by mode commands given to
 * comando. Call usaTls, if TLS is wanted, before escuta, because escuta chooses the kind of server
 * from m_tls. Each connection carries one request: novaConexao passes data to le, le waits for the
 * headers and the full body, and atende checks the credentials and the idempotency key, then
 * answers through responde. When a requests file is open, registra logs every request to it.
 */
#include "tools/integration-sim/ServicoSimulado.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vorna::tools {

namespace {

// 64 MiB is the limit both for waiting on the end of the headers and for the Content-Length.
constexpr qsizetype kMaximoPedido = qsizetype(64) * 1024 * 1024;

// Produces compact JSON such as {"result":1,"status":"Aplicado"}.
QByteArray resposta(int result, const QString& status)
{
    QJsonObject o;
    o.insert(QStringLiteral("result"), result);
    o.insert(QStringLiteral("status"), status);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Only 200, 400 and 401 get their own reason phrase. Every other status, 500 included, is labelled
// "Internal Server Error".
QByteArray razao(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    default:
        return "Internal Server Error";
    }
}

} // namespace

ServicoSimulado::ServicoSimulado(QString usuario, QString senha, const QString& arquivoPedidos)
    : m_usuario(std::move(usuario)), m_senha(std::move(senha)), m_pedidos(arquivoPedidos)
{}

ServicoSimulado::~ServicoSimulado() = default;

bool ServicoSimulado::usaTls(const QString& certificado, const QString& chave)
{
    // Only the first certificate in the file is used. The key is tried as RSA and then as EC, and
    // if both fail the service stays without TLS and m_erro says why.
    const QList<QSslCertificate> certificados = QSslCertificate::fromPath(certificado, QSsl::Pem);
    QFile arquivoChave(chave);
    if (certificados.isEmpty() || !arquivoChave.open(QIODevice::ReadOnly)) {
        m_erro = QStringLiteral("cannot read the certificate or key");
        return false;
    }
    m_certificado = certificados.first();
    const QByteArray pem = arquivoChave.readAll();
    m_chave = QSslKey(pem, QSsl::Rsa, QSsl::Pem);
    if (m_chave.isNull())
        m_chave = QSslKey(pem, QSsl::Ec, QSsl::Pem);
    m_tls = !m_chave.isNull();
    if (!m_tls)
        m_erro = QStringLiteral("cannot read the key");
    return m_tls;
}

bool ServicoSimulado::escuta(quint16 porta)
{
    // An empty file name means no request log. The file is opened for appending, so earlier lines
    // are kept, and an already open file is not opened again.
    if (!m_pedidos.isOpen() && !m_pedidos.fileName().isEmpty() && !m_pedidos.open(QIODevice::Append)) {
        m_erro = m_pedidos.errorString();
        return false;
    }
    if (m_tls) {
        auto servidor = std::make_unique<QSslServer>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(m_certificado);
        tls.setPrivateKey(m_chave);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        servidor->setSslConfiguration(tls);
        m_servidor = std::move(servidor);
    } else {
        m_servidor = std::make_unique<QTcpServer>();
    }
    connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, this, &ServicoSimulado::novaConexao);
    if (!m_servidor->listen(QHostAddress::LocalHost, porta)) {
        m_erro = m_servidor->errorString();
        return false;
    }
    // The real port is stored here, including one chosen for port 0, because comando listens again
    // on it after "down".
    m_porta = m_servidor->serverPort();
    return true;
}

// Returns the reply line for a command. For example, "slow 250" sets a delay of 250 ms and returns
// "mode slow". "down" only stops accepting connections: the mode stays as it was and open
// connections are not touched.
QString ServicoSimulado::comando(const QString& linha)
{
    const QString texto = linha.trimmed();
    const QString nome = texto.section(QLatin1Char(' '), 0, 0);
    const QString resto = texto.section(QLatin1Char(' '), 1);
    if (nome == QLatin1String("down")) {
        if (m_servidor)
            m_servidor->close();
        return QStringLiteral("mode down");
    }
    // Any other mode listens again on the same port after a "down".
    if (m_servidor && !m_servidor->isListening() && !m_servidor->listen(QHostAddress::LocalHost, m_porta))
        return QStringLiteral("error ") + m_servidor->errorString();
    // Listening resumes before the mode name is checked, so even an unknown mode reopens the port
    // after "down".
    if (nome == QLatin1String("ok")) {
        m_modo = Modo::Ok;
    } else if (nome == QLatin1String("slow")) {
        bool ok = false;
        m_atrasoMs = resto.toInt(&ok);
        if (!ok || m_atrasoMs < 0)
            return QStringLiteral("error slow takes milliseconds");
        m_modo = Modo::Slow;
    } else if (nome == QLatin1String("500")) {
        m_modo = Modo::Erro500;
    } else if (nome == QLatin1String("malformed")) {
        m_modo = Modo::Malformado;
    } else if (nome == QLatin1String("auth")) {
        m_modo = Modo::Auth;
    } else if (nome == QLatin1String("result0")) {
        m_modo = Modo::Result0;
        // The text is the rest of the line and may be empty.
        m_textoResult0 = resto;
    } else {
        return QStringLiteral("error unknown mode ") + nome;
    }
    return QStringLiteral("mode ") + nome;
}

void ServicoSimulado::novaConexao()
{
    while (QTcpSocket* socket = m_servidor->nextPendingConnection()) {
        // Each socket is owned by the service. le runs at once because data may already be waiting
        // when the connection is handed over.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { le(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        le(socket);
    }
}

void ServicoSimulado::le(QTcpSocket* socket)
{
    // Each socket has its own buffer, because a request can arrive over several reads.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype fimCabecalho = buffer.indexOf("\r\n\r\n");
    if (fimCabecalho < 0) {
        if (buffer.size() > kMaximoPedido)
            responde(socket, 400, resposta(0, QStringLiteral("pedido grande demais")));
        return;
    }
    // Header names are lower-cased and split at the first colon, so a value that contains colons
    // stays whole.
    const QList<QByteArray> linhas = buffer.left(fimCabecalho).split('\n');
    const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
    QHash<QByteArray, QByteArray> cabecalhos;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype doisPontos = linhas[i].indexOf(':');
        if (doisPontos > 0)
            cabecalhos.insert(linhas[i].left(doisPontos).trimmed().toLower(), linhas[i].mid(doisPontos + 1).trimmed());
    }
    // A missing Content-Length counts as 0. For example, with the blank line at index 100 and a
    // length of 20, the request is complete once the buffer holds 124 bytes.
    const qsizetype tamanho = cabecalhos.value("content-length", "0").toLongLong();
    if (tamanho < 0 || tamanho > kMaximoPedido) {
        responde(socket, 400, resposta(0, QStringLiteral("tamanho inválido")));
        return;
    }
    if (buffer.size() < fimCabecalho + 4 + tamanho)
        return;
    const QByteArray corpo = buffer.mid(fimCabecalho + 4, tamanho);
    // Any bytes after the body are discarded, because each connection is answered once and then
    // closed.
    buffer.clear();
    atende(socket, inicio.value(0), inicio.value(1), cabecalhos, corpo);
}

void ServicoSimulado::atende(QTcpSocket* socket, const QByteArray& metodo, const QByteArray& caminho,
                             const QHash<QByteArray, QByteArray>& cabecalhos, const QByteArray& corpo)
{
    const QByteArray autorizacao = cabecalhos.value("authorization");
    const QByteArray chave = cabecalhos.value("idempotency-key");
    // In auth mode every request gets 401, whatever its credentials, and the body echoes the
    // Authorization header that was received.
    if (m_modo == Modo::Auth) {
        registra(metodo, caminho, chave, corpo, QStringLiteral("401"));
        responde(socket, 401, "Authorization: " + autorizacao);
        return;
    }
    // The expected value is the Base64 of "user:password" in UTF-8. For example, user "a" with
    // password "b" gives "Basic YTpi".
    const QByteArray esperada = "Basic " + (m_usuario + QLatin1Char(':') + m_senha).toUtf8().toBase64();
    if (autorizacao != esperada) {
        registra(metodo, caminho, chave, corpo, QStringLiteral("401"));
        responde(socket, 401, resposta(0, QStringLiteral("credenciais inválidas")));
        return;
    }
    // A key that was already applied gets its first answer again, whatever the current mode. Only
    // the Ok and Slow modes store answers, so a key that failed can still be applied later.
    if (!chave.isEmpty() && m_aplicados.contains(chave)) {
        registra(metodo, caminho, chave, corpo, QStringLiteral("repeated"));
        const auto& [status, primeira] = m_aplicados.value(chave);
        responde(socket, status, primeira);
        return;
    }
    switch (m_modo) {
    case Modo::Ok:
    case Modo::Slow: {
        const QByteArray aplicado = resposta(1, QStringLiteral("Aplicado"));
        if (!chave.isEmpty())
            m_aplicados.insert(chave, {200, aplicado});
        registra(metodo, caminho, chave, corpo, QStringLiteral("applied"));
        if (m_modo == Modo::Ok) {
            responde(socket, 200, aplicado);
        } else {
            // In slow mode the request is logged and its key stored before the delay. If the
            // client is gone when the timer fires, the answer is dropped, but a retry with the
            // same key is then answered straight away.
            QTimer::singleShot(m_atrasoMs, this, [alvo = QPointer<QTcpSocket>(socket), aplicado] {
                if (alvo && alvo->state() == QAbstractSocket::ConnectedState)
                    responde(alvo, 200, aplicado);
            });
        }
        return;
    }
    case Modo::Erro500:
        registra(metodo, caminho, chave, corpo, QStringLiteral("500"));
        responde(socket, 500, resposta(0, QStringLiteral("Erro interno do serviço")));
        return;
    case Modo::Malformado:
        registra(metodo, caminho, chave, corpo, QStringLiteral("malformed"));
        responde(socket, 200, "<html>resposta quebrada");
        return;
    case Modo::Result0:
        registra(metodo, caminho, chave, corpo, QStringLiteral("result0"));
        responde(socket, 200, resposta(0, m_textoResult0));
        return;
    // Auth requests have already been answered above.
    case Modo::Auth:
        return;
    }
}

void ServicoSimulado::responde(QTcpSocket* socket, int status, const QByteArray& corpo)
{
    // Every answer is labelled as JSON, even the malformed and auth bodies. disconnectFromHost
    // closes the connection only after the queued bytes have been written.
    QByteArray saida = "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao(status) + "\r\n";
    saida += "Content-Type: application/json; charset=utf-8\r\n";
    saida += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    saida += "Connection: close\r\n\r\n";
    saida += corpo;
    socket->write(saida);
    socket->disconnectFromHost();
}

void ServicoSimulado::registra(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& chave,
                               const QByteArray& corpo, const QString& resultado)
{
    // Each request becomes one compact JSON line, flushed at once so that a reader of the file
    // sees it immediately.
    if (!m_pedidos.isOpen())
        return;
    QJsonObject linha;
    linha.insert(QStringLiteral("method"), QString::fromLatin1(metodo));
    linha.insert(QStringLiteral("path"), QString::fromUtf8(caminho));
    linha.insert(QStringLiteral("key"), QString::fromLatin1(chave));
    linha.insert(QStringLiteral("body"), QString::fromUtf8(corpo));
    linha.insert(QStringLiteral("outcome"), resultado);
    m_pedidos.write(QJsonDocument(linha).toJson(QJsonDocument::Compact) + '\n');
    m_pedidos.flush();
}

} // namespace vorna::tools
