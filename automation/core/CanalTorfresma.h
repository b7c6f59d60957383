#pragma once

#include "automation/core/CanalSocket.h"
#include "devices/SocketServidor.h"

#include <QHash>
#include <QHostAddress>
#include <QPointer>

class QTcpSocket;

namespace vorna::automation {

// Torfresma: the equipment connects to the line's server and sends one
// reading record per item; each is answered on the connection that brought
// it with "200: Transação OK" or "400: " and the error, in the plant's 8-bit
// code page.
class CanalTorfresma final : public CanalSocket {
    Q_OBJECT
public:
    static constexpr quint16 kPortaPadrao = 9096;

    explicit CanalTorfresma(quint16 porta = kPortaPadrao, const QHostAddress& endereco = QHostAddress::Any,
                            QObject* parent = nullptr);

    bool abrir(vorna::devices::AvisoDispositivo& aviso) override;
    void fechar() override;
    quint16 porta() const { return m_servidor.port(); }
    int conexoes() const { return m_servidor.connectionCount(); }

    static QString respostaAceito();
    static QString respostaRejeitado(const QString& vERRO);

protected:
    RegistroComposto compor(const QString& mensagem, ConsultasCanal& consultas) override;
    void envia(quint64 conexao, const QString& resposta) override;

private:
    vorna::devices::SocketServidor m_servidor;
    QHash<QTcpSocket*, quint64> m_idDe;
    QHash<quint64, QPointer<QTcpSocket>> m_conexoes;
    quint64 m_proximaConexao = 1;
};

} // namespace vorna::automation
