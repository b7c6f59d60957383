#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace vorna::tools {

// The plant's integration service, as the client's tests need it: HTTP/1.1
// on 127.0.0.1, optionally over TLS, basic authentication against the
// credentials it was given, one reply mode at a time, and each idempotency
// key applied once (a repeat gets the first reply). Every request it reads
// is written to the requests file as one JSON line.
class ServicoSimulado final : public QObject {
    Q_OBJECT
public:
    enum class Modo { Ok, Slow, Erro500, Malformado, Auth, Result0 };

    ServicoSimulado(QString usuario, QString senha, const QString& arquivoPedidos);
    ~ServicoSimulado() override;

    // TLS with this certificate and key (PEM); false when they cannot be read.
    bool usaTls(const QString& certificado, const QString& chave);
    bool escuta(quint16 porta);
    quint16 porta() const { return m_porta; }
    QString erro() const { return m_erro; }

    // A line of standard input: "ok", "down", "slow MS", "500", "malformed",
    // "auth", "result0 TEXT". Returns what it answers on standard output.
    QString comando(const QString& linha);

private:
    void novaConexao();
    void le(QTcpSocket* socket);
    void atende(QTcpSocket* socket, const QByteArray& metodo, const QByteArray& caminho,
                const QHash<QByteArray, QByteArray>& cabecalhos, const QByteArray& corpo);
    static void responde(QTcpSocket* socket, int status, const QByteArray& corpo);
    void registra(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& chave, const QByteArray& corpo,
                  const QString& resultado);

    QString m_usuario;
    QString m_senha;
    QFile m_pedidos;
    std::unique_ptr<QTcpServer> m_servidor;
    bool m_tls = false;
    QSslCertificate m_certificado;
    QSslKey m_chave;
    quint16 m_porta = 0;
    QString m_erro;
    Modo m_modo = Modo::Ok;
    int m_atrasoMs = 0;
    QString m_textoResult0;
    // Replies of the keys applied so far.
    QHash<QByteArray, std::pair<int, QByteArray>> m_aplicados;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace vorna::tools
