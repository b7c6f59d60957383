/*
 * Feeds each read from the attached serial port, as Latin-1 text, through the splitter and emits
 * every complete packet it returns.
 */
#include "devices/ComDataPacket.h"

#include "devices/PortaSerial.h"

namespace vorna::devices {

ComDataPacket::ComDataPacket(QObject* parent) : QObject(parent)
{}

void ComDataPacket::setComPort(PortaSerial* porta)
{
    if (m_conexao)
        disconnect(m_conexao);
    m_porta = porta;
    // Drops leftover partial data so it is never joined with the new port's bytes.
    m_splitter.clear();
    if (porta)
        m_conexao = connect(porta, &PortaSerial::readyRead, this, &ComDataPacket::lerPorta);
}

void ComDataPacket::lerPorta()
{
    if (m_porta)
        feed(QString::fromLatin1(m_porta->ler()));
}

void ComDataPacket::feed(const QString& dados)
{
    const QStringList pacotes = m_splitter.feed(dados);
    for (const QString& p : pacotes)
        emit packet(p);
}

} // namespace vorna::devices
