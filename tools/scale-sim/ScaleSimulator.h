#pragma once

#include "tools/scale-sim/ScaleFrames.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vorna::tools {

// A scale on a serial port or as a TCP server. Modes: steady (stable frames of
// one weight), oscillating (unstable frames around it), garbled (frames with
// noise before each and damaged bytes in every other one) and demand (one stable frame for each
// request character received).
class ScaleSimulator final : public QObject {
    Q_OBJECT
public:
    enum class Mode { Steady, Oscillating, Garbled, Demand };

    ScaleSimulator(ScaleProtocol protocolo, Mode modo, double peso, int intervaloMs, char comando,
                   QObject* parent = nullptr);

    bool openSerial(const QString& caminho, QString& erro);
    bool listenTcp(quint16 porta, QString& erro);
    quint16 tcpPort() const { return m_server.serverPort(); }

    void setWeight(double peso);
    void setMode(Mode modo);
    static bool modeFromName(const QString& nome, Mode& modo);

    QByteArray nextFrame();

private:
    void tick();
    void received(const QByteArray& dados);
    void send(const QByteArray& dados);

    ScaleProtocol m_protocolo;
    Mode m_modo;
    double m_peso;
    char m_comando;
    int m_sequencia = 1;
    int m_quadros = 0;
    QTimer m_timer;
    QSerialPort m_serial;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_clientes;
    QRandomGenerator m_random{20261215};
};

} // namespace vorna::tools
