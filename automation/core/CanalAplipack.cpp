/*
 * TCP client channel that reconnects for as long as it is open. abrir() sets m_aberto and opens
 * the socket; a disconnection while open reconnects at once, and a failed open or a socket error
 * starts the single-shot retry timer, whose timeout calls conecta() again. Each received line goes
 * to recebido() tagged with m_conexao, which advances on every new connection. fechar() clears
 * m_aberto before closing, so the resulting disconnection does not reconnect.
 */
#include "automation/core/CanalAplipack.h"

#include "devices/AvisoDispositivo.h"
#include "devices/RotinasPeriferico.h"

#include <exception>

namespace vorna::automation {

CanalAplipack::CanalAplipack(const QString& host, quint16 porta, QObject* parent) : CanalSocket(false, parent)
{
    m_socket.setHost(host);
    m_socket.setPort(porta);
    // Single-shot: each failure schedules one retry, and conecta() starts the timer again if that
    // retry fails too.
    m_retentativa.setSingleShot(true);
    m_retentativa.setInterval(kRetentativaMs);
    connect(&m_retentativa, &QTimer::timeout, this, &CanalAplipack::conecta);
    connect(&m_socket, &vorna::devices::SocketCliente::read, this,
            [this](const QString& texto) { recebido(m_conexao, texto); });
    connect(&m_socket, &vorna::devices::SocketCliente::connected, this, [this] {
        ++m_conexoes;
        esqueceConexao(m_conexao); // a message cut by the drop is not completed by the next one
        ++m_conexao;
    });
    connect(&m_socket, &vorna::devices::SocketCliente::disconnected, this, [this] {
        if (m_aberto)
            conecta();
    });
    // Only when nothing is connected and no retry is pending, so a burst of errors does not keep
    // restarting the countdown.
    connect(&m_socket.socket(), &QTcpSocket::errorOccurred, this, [this] {
        if (m_aberto && !m_socket.active() && !m_retentativa.isActive())
            m_retentativa.start();
    });
}

void CanalAplipack::conecta()
{
    // Does nothing after fechar() or while a connection is up.
    if (!m_aberto || m_socket.active())
        return;
    try {
        m_socket.open();
    } catch (const std::exception&) {
        m_retentativa.start();
    }
}

bool CanalAplipack::abrir(vorna::devices::AvisoDispositivo& aviso)
{
    m_aberto = true;
    try {
        m_socket.open();
    } catch (const std::exception& e) {
        aviso.advertencia(vorna::devices::tituloAdvertencia(),
                          tr("Não foi possível abrir a porta de comunicação \"") + QString::fromStdString(e.what()));
        m_aberto = false;
        return false;
    }
    // The equipment may come later: the channel keeps trying, the warning
    // only says it is not there yet.
    if (!m_socket.socket().waitForConnected(600)) {
        aviso.advertencia(vorna::devices::tituloAdvertencia(), tr("Não foi possível abrir a porta de comunicação \""));
        m_retentativa.start();
    }
    return true;
}

void CanalAplipack::fechar()
{
    // Cleared before close() so the disconnected signal it raises does not call conecta(); the
    // timer is stopped so a pending retry cannot reopen.
    m_aberto = false;
    m_retentativa.stop();
    m_socket.close();
}

// Gives composicaoAplipack a lookup from an alpha id to its pre-label id through the channel's
// queries.
RegistroComposto CanalAplipack::compor(const QString& mensagem, ConsultasCanal& consultas)
{
    return composicaoAplipack(mensagem,
                              [&consultas](const QString& idAlfa) { return consultas.idPreEtiquetaDoAlfa(idAlfa); });
}

} // namespace vorna::automation
