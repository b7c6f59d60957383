/*
 * Runs a simulated scale that writes ScaleFrames frames to an open serial port and to each
 * connected loopback TCP client. A timer calls tick(), which sends nextFrame() in every mode
 * except Demand. In Demand mode, received() sends one frame whenever incoming serial or TCP data
 * contains the request character. setWeight and setMode change what the next frame carries, and
 * for the Sequence protocol the sequence number advances when the weight changes.
 */
#include "tools/scale-sim/ScaleSimulator.h"

namespace vorna::tools {

ScaleSimulator::ScaleSimulator(ScaleProtocol protocolo, Mode modo, double peso, int intervaloMs, char comando,
                               QObject* parent)
    : QObject(parent), m_protocolo(protocolo), m_modo(modo), m_peso(peso), m_comando(comando)
{
    // Zero or negative intervals become 1 ms.
    m_timer.setInterval(qMax(1, intervaloMs));
    connect(&m_timer, &QTimer::timeout, this, &ScaleSimulator::tick);
    connect(&m_serial, &QSerialPort::readyRead, this, [this] { received(m_serial.readAll()); });
    // Disconnected sockets delete themselves, which turns their QPointer entries null; send()
    // skips those entries.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* c = m_server.nextPendingConnection()) {
            m_clientes.append(c);
            connect(c, &QTcpSocket::readyRead, this, [this, c] { received(c->readAll()); });
            connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
        }
    });
    // The timer runs from construction, so frames sent before a port is open go nowhere.
    m_timer.start();
}

bool ScaleSimulator::modeFromName(const QString& nome, Mode& modo)
{
    const QString n = nome.toLower();
    if (n == u"steady")
        modo = Mode::Steady;
    else if (n == u"oscillating")
        modo = Mode::Oscillating;
    else if (n == u"garbled")
        modo = Mode::Garbled;
    else if (n == u"demand")
        modo = Mode::Demand;
    else
        return false;
    return true;
}

bool ScaleSimulator::openSerial(const QString& caminho, QString& erro)
{
    m_serial.setPortName(caminho);
    if (!m_serial.open(QIODevice::ReadWrite)) {
        erro = m_serial.errorString();
        return false;
    }
    return true;
}

bool ScaleSimulator::listenTcp(quint16 porta, QString& erro)
{
    if (!m_server.listen(QHostAddress::LocalHost, porta)) {
        erro = m_server.errorString();
        return false;
    }
    return true;
}

void ScaleSimulator::setWeight(double peso)
{
    // Setting the same weight again keeps the sequence number.
    if (peso != m_peso && m_protocolo == ScaleProtocol::Sequence)
        ++m_sequencia; // a new weighing
    m_peso = peso;
}

void ScaleSimulator::setMode(Mode modo)
{
    m_modo = modo;
}

QByteArray ScaleSimulator::nextFrame()
{
    switch (m_modo) {
    case Mode::Steady:
    case Mode::Demand:
        return ScaleFrames::frame(m_protocolo, m_peso, true, m_sequencia);
    case Mode::Oscillating: {
        // bounded(200) gives 0 to 199, so the offset runs from -0.100 to +0.099 kg. Clamping at
        // zero keeps 0.05 kg from going negative.
        const double desvio = (m_random.bounded(200) - 100) / 1000.0;
        return ScaleFrames::frame(m_protocolo, qMax(0.0, m_peso + desvio), false, m_sequencia);
    }
    case Mode::Garbled: {
        // Every other frame is damaged; all come after some noise.
        QByteArray f = ScaleFrames::frame(m_protocolo, m_peso, true, m_sequencia);
        // m_quadros counts garbled frames only. Count 0 leaves the frame intact, while count 1
        // overwrites 1 to 3 random positions, which may repeat.
        const int danos = (m_quadros++ % 2) ? 1 + int(m_random.bounded(3)) : 0;
        for (int i = 0; i < danos; ++i)
            f[qsizetype(m_random.bounded(quint32(f.size())))] = char(m_random.bounded(256));
        // Zero to four random noise bytes precede every frame, the intact ones included.
        QByteArray ruido(qsizetype(m_random.bounded(5)), '\0');
        for (char& c : ruido)
            c = char(m_random.bounded(256));
        return ruido + f;
    }
    }
    return {};
}

void ScaleSimulator::tick()
{
    if (m_modo != Mode::Demand)
        send(nextFrame());
}

void ScaleSimulator::received(const QByteArray& dados)
{
    if (m_modo == Mode::Demand && dados.contains(m_comando))
        send(nextFrame());
}

void ScaleSimulator::send(const QByteArray& dados)
{
    if (m_serial.isOpen()) {
        m_serial.write(dados);
        m_serial.flush();
    }
    // std::as_const stops the list from detaching during the loop.
    for (const QPointer<QTcpSocket>& c : std::as_const(m_clientes)) {
        if (c && c->state() == QAbstractSocket::ConnectedState)
            c->write(dados);
    }
}

} // namespace vorna::tools
