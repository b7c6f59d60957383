#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>

namespace vorna::devices {

// A station serial port. Keeps the port name as the plant stores it ("COM3")
// and opens the device that the port map gives for it. Settings live on the
// owned QSerialPort; readers listen to readyRead() and call ler().
class PortaSerial final : public QObject {
    Q_OBJECT
public:
    explicit PortaSerial(QObject* parent = nullptr);
    ~PortaSerial() override;

    QString porta() const { return m_porta; }
    void setPorta(const QString& porta);
    QString caminho() const { return m_serial.portName(); }

    QSerialPort& serial() { return m_serial; }
    const QSerialPort& serial() const { return m_serial; }

    bool abrir();
    void fechar();
    bool aberta() const { return m_serial.isOpen(); }
    void limparBuffers();
    QString erro() const { return m_serial.errorString(); }

    qint64 escrever(const QByteArray& dados);
    QByteArray ler(qint64 maximo = 1 << 20);
    // Waits for data without letting attached readers take it.
    QByteArray lerAguardando(int milissegundos, qint64 maximo);

    // The port's name and settings in an ini file of our own layout.
    bool gravarConfiguracao(const QString& arquivo) const;
    bool carregarConfiguracao(const QString& arquivo);

signals:
    void readyRead();

private:
    QString m_porta;
    QSerialPort m_serial;
};

} // namespace vorna::devices
