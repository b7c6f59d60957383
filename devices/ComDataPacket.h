#pragma once

#include "devices/PacketSplitter.h"

#include <QObject>
#include <QPointer>

namespace vorna::devices {

class PortaSerial;

// Packet splitter attached to a serial port: emits each start...stop packet
// received on it. Bytes are taken one to one as characters (Latin-1).
class ComDataPacket final : public QObject {
    Q_OBJECT
public:
    explicit ComDataPacket(QObject* parent = nullptr);

    void setComPort(PortaSerial* porta);
    PortaSerial* comPort() const { return m_porta; }
    void setStartString(const QString& inicio) { m_splitter.setStartString(inicio); }
    void setStopString(const QString& fim) { m_splitter.setStopString(fim); }
    QString startString() const { return m_splitter.startString(); }
    QString stopString() const { return m_splitter.stopString(); }
    // For a scale: a frame cut short is dropped instead of spliced into the next.
    void setDescartaCortados(bool descarta) { m_splitter.setDescartaCortados(descarta); }

    // Entry for received text; the port's data arrives here too.
    void feed(const QString& dados);

signals:
    void packet(const QString& str);

private:
    void lerPorta();

    PacketSplitter m_splitter;
    QPointer<PortaSerial> m_porta;
    QMetaObject::Connection m_conexao;
};

} // namespace vorna::devices
