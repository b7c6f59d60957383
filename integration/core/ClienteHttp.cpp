/*
 * Sends one HTTP request and waits for it in a local event loop, turning the outcome into a
 * RespostaHttp. OpcoesHttp::doAmbiente reads the time-out and an extra CA file from the
 * environment. envia builds the request with a JSON content type, Basic credentials and an
 * idempotency key, and sets up peer verification for https. While it waits, DescartaEntradaUsuario
 * is installed, so user input is discarded instead of queued. Afterwards the reply's status, body
 * and error are reduced to one error text.
 */
#include "integration/core/ClienteHttp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>

#include <memory>

namespace vorna::integration {

namespace {

// Swallows user input (keys, shortcuts, clicks, wheel) sent to any object of
// the UI thread while it lives. A loop that only excludes user input holds
// it back and hands it over when the call ends: an Esc pressed during the
// wait would then close the dialog that shows the call's outcome.
class DescartaEntradaUsuario final : public QObject {
public:
    // The filter sits on the application object, which sees events meant for every object. Without
    // an application instance it installs nothing.
    DescartaEntradaUsuario()
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    ~DescartaEntradaUsuario() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }
    DescartaEntradaUsuario(const DescartaEntradaUsuario&) = delete;
    DescartaEntradaUsuario& operator=(const DescartaEntradaUsuario&) = delete;

    // Returning true consumes the event. Every other type, such as paint, timer and network
    // events, passes through, so windows keep repainting and the reply can finish.
    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::InputMethod:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

OpcoesHttp OpcoesHttp::doAmbiente()
{
    OpcoesHttp opcoes;
    bool ok = false;
    // Only a positive integer replaces the default: "0", "-5" or "abc" all leave 120000.
    const int tempo = qEnvironmentVariableIntValue("VORNA_INTEGRACAO_TEMPO_MS", &ok);
    if (ok && tempo > 0)
        opcoes.tempoLimiteMs = tempo;
    opcoes.arquivoCa = qEnvironmentVariable("VORNA_INTEGRACAO_CA");
    return opcoes;
}

ClienteHttp::ClienteHttp(OpcoesHttp opcoes) : m_opcoes(std::move(opcoes))
{}

RespostaHttp ClienteHttp::envia(const QByteArray& metodo, const QUrl& url, const QByteArray& corpo,
                                const QString& usuario, const QString& senha, const QString& chaveIdempotencia) const
{
    RespostaHttp resposta;
    QNetworkAccessManager rede;
    // NoProxy forces a direct connection whatever the application or system proxy settings are.
    rede.setProxy(QNetworkProxy::NoProxy);
    // A fresh connection per call: nothing of an earlier call (a half-read
    // reply after a time-out) leaks into this one.
    QNetworkRequest pedido(url);
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    pedido.setRawHeader(QByteArrayLiteral("Authorization"),
                        QByteArrayLiteral("Basic ") + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64());
    pedido.setRawHeader(QByteArrayLiteral("Idempotency-Key"), chaveIdempotencia.toLatin1());
    // The transfer time-out measures inactivity. When it expires, Qt aborts the reply with
    // OperationCanceledError, which the end of this method reports as the time-out message.
    pedido.setTransferTimeout(m_opcoes.tempoLimiteMs);
    // Redirects are not followed, so a 3xx status comes back as the reply itself.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_opcoes.arquivoCa.isEmpty()) {
            // A path that yields no PEM certificate fails the call before anything is sent,
            // instead of falling back to the system CAs alone.
            const QList<QSslCertificate> ca = QSslCertificate::fromPath(m_opcoes.arquivoCa, QSsl::Pem);
            if (ca.isEmpty()) {
                resposta.erro = tr("nenhum certificado legível em %1").arg(m_opcoes.arquivoCa);
                return resposta;
            }
            tls.addCaCertificates(ca);
        }
        pedido.setSslConfiguration(tls);
    }

    std::unique_ptr<QNetworkReply> reply(rede.sendCustomRequest(pedido, metodo, corpo));
    QStringList errosTls;
    // sslErrors is only recorded and ignoreSslErrors is never called, so a TLS error aborts the
    // connection. The collected texts explain the failure later.
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, [&errosTls](const QList<QSslError>& erros) {
        for (const QSslError& e : erros)
            errosTls << e.errorString();
    });
    // A reply that has already finished needs no loop.
    if (!reply->isFinished()) {
        // Input that arrives meanwhile is dropped, not held back (see above);
        // what the window system still queues at the end goes the same way.
        const DescartaEntradaUsuario descarta;
        QEventLoop espera;
        QObject::connect(reply.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
        espera.exec();
        // One more pass over pending events, while the filter still lives, so input queued by the
        // end of the wait is dropped too.
        QCoreApplication::processEvents();
    }

    // A status attribute means the server answered. The body is read even on error, so the caller
    // also gets the server's error text.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    resposta.corpo = reply->readAll();
    if (status.isValid()) {
        resposta.respondeu = true;
        resposta.status = status.toInt();
    }
    if (reply->error() == QNetworkReply::NoError)
        return resposta;
    // Errors are reported in this order: an HTTP status, then TLS, then time-out, then Qt's own
    // error string. For example, a 500 gives "HTTP 500" with respondeu true and the body kept.
    if (resposta.respondeu)
        resposta.erro = tr("HTTP %1").arg(resposta.status);
    else if (!errosTls.isEmpty())
        resposta.erro = tr("TLS recusado: %1").arg(errosTls.join(QStringLiteral("; ")));
    else if (reply->error() == QNetworkReply::OperationCanceledError)
        resposta.erro = tr("sem resposta em %1 ms").arg(m_opcoes.tempoLimiteMs);
    else
        resposta.erro = reply->errorString();
    return resposta;
}

} // namespace vorna::integration
