#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace vorna::tools {

// The commands both conveyor peers take on standard input, one per line:
//   send <message>        one message (the rest of the line, spaces kept)
//   resend                the last message again
//   garbled               a line of garbage
//   burst <m1>|<m2>|...   several messages in one write
//   split <message>       one message over two writes 50 ms apart
//   drop                  the connection cut
//   quit
// Each message goes out followed by the peer's terminator.
class ComandosPeer final : public QObject {
    Q_OBJECT
public:
    struct Acoes {
        std::function<void(const QByteArray&)> escrever;
        std::function<void()> derrubar;
        std::function<void()> sair;
    };

    ComandosPeer(QByteArray terminador, Acoes acoes, QObject* parent = nullptr);

    // Starts reading standard input.
    void escutarEntrada();
    void executar(const QString& linha);

private:
    QByteArray m_terminador;
    Acoes m_acoes;
    QByteArray m_ultima;
    QByteArray m_pendente;
};

} // namespace vorna::tools
