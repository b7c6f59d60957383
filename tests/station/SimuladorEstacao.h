#pragma once

// A device simulator of tools/ for the station's end-to-end tests: the scale
// or the bar-code reader on a pty (or loopback TCP), fed lines by the test.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vorna::test {

// A simulator of tools/ (scale or reader), running until the test ends; it
// prints "ready <where>" once it serves.
class Simulador final {
public:
    Simulador(const QString& programa, const QStringList& args)
    {
        m_proc.start(qEnvironmentVariable("VORNA_BINARY_DIR") + programa, args);
        while (m_onde.isEmpty() && m_proc.waitForReadyRead(10000)) {
            while (m_proc.canReadLine()) {
                const QByteArray linha = m_proc.readLine();
                if (linha.startsWith("ready"))
                    m_onde = QString::fromLatin1(linha.mid(6).trimmed());
            }
        }
    }
    ~Simulador()
    {
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }
    Simulador(const Simulador&) = delete;
    Simulador& operator=(const Simulador&) = delete;

    QString onde() const { return m_onde; }
    QString erro() { return QString::fromLocal8Bit(m_proc.readAllStandardError()); }
    // A line for its standard input: "weight 12.345" to the scale, a code to the reader.
    // Written at once: a test waiting outside the event loop sends nothing otherwise.
    void envia(const QString& linha)
    {
        m_proc.write(linha.toLatin1() + '\n');
        m_proc.waitForBytesWritten(5000);
    }
    void peso(double kg) { envia(QStringLiteral("weight ") + QString::number(kg, 'f', 3)); }

private:
    QProcess m_proc;
    QString m_onde;
};

} // namespace vorna::test
