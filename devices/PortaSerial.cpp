/*
 * Wraps a QSerialPort under the plant's port name and stores and loads its settings in an ini
 * file. setPorta resolves the plant name to a device path through the port map, while m_porta
 * keeps the name as given. The readyRead of the owned port is forwarded as this object's signal,
 * except while lerAguardando blocks it. gravarConfiguracao and carregarConfiguracao write and read
 * the same keys under the "Porta" group, with parity and stop bits stored as text.
 */
#include "devices/PortaSerial.h"

#include "platform/io/PortMap.h"

#include <QSettings>
#include <QSignalBlocker>

namespace vorna::devices {

namespace {

// Writes the parity as text that paridadeDoIni reads back; any parity not listed is stored as
// "none".
QString paridadeTexto(QSerialPort::Parity p)
{
    switch (p) {
    case QSerialPort::EvenParity:
        return QStringLiteral("even");
    case QSerialPort::OddParity:
        return QStringLiteral("odd");
    case QSerialPort::MarkParity:
        return QStringLiteral("mark");
    case QSerialPort::SpaceParity:
        return QStringLiteral("space");
    default:
        return QStringLiteral("none");
    }
}

// Any text other than the four names, including an absent key, gives no parity.
QSerialPort::Parity paridadeDoIni(const QString& t)
{
    if (t == u"even")
        return QSerialPort::EvenParity;
    if (t == u"odd")
        return QSerialPort::OddParity;
    if (t == u"mark")
        return QSerialPort::MarkParity;
    if (t == u"space")
        return QSerialPort::SpaceParity;
    return QSerialPort::NoParity;
}

} // namespace

PortaSerial::PortaSerial(QObject* parent) : QObject(parent)
{
    // Readers connect to this object rather than to the QSerialPort, which lets lerAguardando
    // silence them by blocking the port's signals.
    connect(&m_serial, &QSerialPort::readyRead, this, &PortaSerial::readyRead);
}

PortaSerial::~PortaSerial()
{
    m_serial.close();
}

void PortaSerial::setPorta(const QString& porta)
{
    m_porta = porta;
    // The plant name, such as "COM3", is kept for saving, while the QSerialPort gets the device
    // path that the map gives for it.
    m_serial.setPortName(io::PortMap::instance().devicePath(porta));
}

bool PortaSerial::abrir()
{
    return m_serial.open(QIODevice::ReadWrite);
}

void PortaSerial::fechar()
{
    if (m_serial.isOpen())
        m_serial.close();
}

void PortaSerial::limparBuffers()
{
    // On a closed port there is nothing to discard.
    if (!m_serial.isOpen())
        return;
    // clear() drops what the driver holds, and readAll() then empties QSerialPort's own read
    // buffer.
    m_serial.clear(QSerialPort::AllDirections);
    m_serial.readAll(); // what Qt had already buffered
}

qint64 PortaSerial::escrever(const QByteArray& dados)
{
    const qint64 n = m_serial.write(dados);
    // flush() pushes the bytes to the device now instead of waiting for the event loop. The count
    // is what write accepted, or -1 on error.
    m_serial.flush();
    return n;
}

QByteArray PortaSerial::ler(qint64 maximo)
{
    return m_serial.read(maximo);
}

QByteArray PortaSerial::lerAguardando(int milissegundos, qint64 maximo)
{
    // While blocked, the forwarded readyRead is not emitted, so attached readers do not consume
    // the bytes this call returns.
    const QSignalBlocker bloqueio(&m_serial);
    // The call waits only when nothing is buffered, and returns empty if nothing arrives within
    // the given milliseconds.
    if (m_serial.bytesAvailable() == 0)
        m_serial.waitForReadyRead(milissegundos);
    return m_serial.read(maximo);
}

bool PortaSerial::gravarConfiguracao(const QString& arquivo) const
{
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Porta"));
    ini.setValue(QStringLiteral("Nome"), m_porta);
    ini.setValue(QStringLiteral("Velocidade"), m_serial.baudRate());
    ini.setValue(QStringLiteral("BitsDados"), int(m_serial.dataBits()));
    // Stop bits are stored as "1", "1.5" or "2"; carregarConfiguracao maps any other text to two.
    const QString parada = m_serial.stopBits() == QSerialPort::OneStop          ? QStringLiteral("1")
                           : m_serial.stopBits() == QSerialPort::OneAndHalfStop ? QStringLiteral("1.5")
                                                                                : QStringLiteral("2");
    ini.setValue(QStringLiteral("BitsParada"), parada);
    ini.setValue(QStringLiteral("Paridade"), paridadeTexto(m_serial.parity()));
    ini.setValue(QStringLiteral("ControleFluxo"), int(m_serial.flowControl()));
    ini.endGroup();
    // sync() writes to disk now, so status() reflects whether the file could be written.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool PortaSerial::carregarConfiguracao(const QString& arquivo)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Porta"));
    // Without a port name the file is treated as absent, and no setting is changed.
    if (!ini.contains(QStringLiteral("Nome")))
        return false;
    setPorta(ini.value(QStringLiteral("Nome")).toString());
    bool ok = false;
    const int velocidade = ini.value(QStringLiteral("Velocidade")).toInt(&ok);
    // A missing or non-positive speed leaves the current baud rate in place; data bits outside 5
    // to 8 are likewise ignored.
    if (ok && velocidade > 0)
        m_serial.setBaudRate(velocidade);
    const int dados = ini.value(QStringLiteral("BitsDados")).toInt(&ok);
    if (ok && dados >= 5 && dados <= 8)
        m_serial.setDataBits(QSerialPort::DataBits(dados));
    const QString parada = ini.value(QStringLiteral("BitsParada")).toString();
    m_serial.setStopBits(parada == u"1"     ? QSerialPort::OneStop
                         : parada == u"1.5" ? QSerialPort::OneAndHalfStop
                                            : QSerialPort::TwoStop);
    m_serial.setParity(paridadeDoIni(ini.value(QStringLiteral("Paridade")).toString()));
    const int fluxo = ini.value(QStringLiteral("ControleFluxo")).toInt();
    // The flow control is stored as the enum's integer value, and an unknown or missing value
    // gives no flow control.
    m_serial.setFlowControl(fluxo == QSerialPort::HardwareControl   ? QSerialPort::HardwareControl
                            : fluxo == QSerialPort::SoftwareControl ? QSerialPort::SoftwareControl
                                                                    : QSerialPort::NoFlowControl);
    return true;
}

} // namespace vorna::devices
