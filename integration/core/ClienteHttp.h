#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>

namespace vorna::integration {

// Settings of the integration client's HTTP connection.
struct OpcoesHttp {
    // Inactivity time-out: a request that moves no byte for this long fails.
    int tempoLimiteMs = 120000;
    // PEM file of CA certificates trusted in addition to the system's, for a
    // service whose certificate comes from the plant's own CA; empty: none.
    QString arquivoCa;

    // VORNA_INTEGRACAO_TEMPO_MS and VORNA_INTEGRACAO_CA when set, else the defaults.
    static OpcoesHttp doAmbiente();
};

struct RespostaHttp {
    bool respondeu = false; // an HTTP reply arrived (any status)
    int status = 0;
    QByteArray corpo;
    QString erro; // why it failed: HTTP status, connection, TLS or time-out
};

// One blocking HTTP request at a time, straight to the URL's host and port
// (never through a proxy). While it waits, the calling thread serves its
// events and drops user input, so no click or key reaches the screen, then
// or after the call. Basic
// authentication travels in the Authorization header; TLS checks the
// certificate chain and the host name, and a TLS error is never ignored.
class ClienteHttp final {
    Q_DECLARE_TR_FUNCTIONS(vorna::integration::ClienteHttp)
public:
    explicit ClienteHttp(OpcoesHttp opcoes);

    RespostaHttp envia(const QByteArray& metodo, const QUrl& url, const QByteArray& corpo, const QString& usuario,
                       const QString& senha, const QString& chaveIdempotencia) const;

    const OpcoesHttp& opcoes() const { return m_opcoes; }

private:
    OpcoesHttp m_opcoes;
};

} // namespace vorna::integration
