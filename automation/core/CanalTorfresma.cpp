/*
 * Runs the line's TCP server. Each accepted connection gets a number, kept in maps in both
 * directions; its text reaches recebido under that number, and its answers are sent back by it.
 * Answers are encoded on the reading thread and written on the channel's thread.
 */
#include "automation/core/CanalTorfresma.h"

#include "devices/AvisoDispositivo.h"
#include "devices/RotinasPeriferico.h"
#include "labels/TextoAnsi.h"

#include <QMetaObject>
#include <QTcpSocket>

namespace vorna::automation {

CanalTorfresma::CanalTorfresma(quint16 porta, const QHostAddress& endereco, QObject* parent) : CanalSocket(true, parent)
{
    m_servidor.setPort(porta);
    m_servidor.setAddress(endereco);
    connect(&m_servidor, &vorna::devices::SocketServidor::clientConnected, this, [this](QTcpSocket* conexao) {
        // Numbers start at 1 and are never reused, so a late answer cannot reach a newer
        // connection.
        const quint64 id = m_proximaConexao++;
        m_idDe.insert(conexao, id);
        m_conexoes.insert(id, conexao);
        // A closed connection loses both of its map entries and its partial text.
        connect(conexao, &QTcpSocket::disconnected, this, [this, conexao, id] {
            m_idDe.remove(conexao);
            m_conexoes.remove(id);
            esqueceConexao(id);
        });
    });
    connect(&m_servidor, &vorna::devices::SocketServidor::read, this,
            [this](QTcpSocket* conexao, const QString& texto) {
                // Text from a socket without a number is ignored.
                if (const auto it = m_idDe.constFind(conexao); it != m_idDe.constEnd())
                    recebido(*it, texto);
            });
}

QString CanalTorfresma::respostaAceito()
{
    return QStringLiteral("200: Transação OK");
}

QString CanalTorfresma::respostaRejeitado(const QString& vERRO)
{
    return QStringLiteral("400: ") + vERRO;
}

bool CanalTorfresma::abrir(vorna::devices::AvisoDispositivo& aviso)
{
    // A server that is already open is left as it is.
    if (m_servidor.active())
        return true;
    if (!m_servidor.open()) {
        aviso.advertencia(vorna::devices::tituloAdvertencia(),
                          tr("Não foi possível abrir a porta de comunicação \"") + m_servidor.erro());
        return false;
    }
    return true;
}

void CanalTorfresma::fechar()
{
    m_servidor.close();
    // m_proximaConexao is not reset, so numbers stay unique across reopenings.
    m_idDe.clear();
    m_conexoes.clear();
}

RegistroComposto CanalTorfresma::compor(const QString& mensagem, ConsultasCanal& /*consultas*/)
{
    return {mensagem, {}};
}

void CanalTorfresma::envia(quint64 conexao, const QString& resposta)
{
    QMetaObject::invokeMethod(
        this,
        [this, conexao, bytes = vorna::labels::paraAnsi(resposta)] {
            // The QPointer is null once the socket is destroyed. A closed or unknown connection
            // gets nothing.
            const QPointer<QTcpSocket> socket = m_conexoes.value(conexao);
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write(bytes);
        },
        Qt::QueuedConnection);
}

} // namespace vorna::automation
