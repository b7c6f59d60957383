/*
 * Turns lines from standard input into calls on the three Acoes callbacks that each peer program
 * supplies. escutarEntrada gathers raw bytes in m_pendente and passes each complete line to
 * executar. executar sends messages with the peer's terminator appended and keeps the last one in
 * m_ultima so that resend can repeat it. Unknown commands are ignored.
 */
#include "tools/conveyor-peers/ComandosPeer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace vorna::tools {

ComandosPeer::ComandosPeer(QByteArray terminador, Acoes acoes, QObject* parent)
    : QObject(parent), m_terminador(std::move(terminador)), m_acoes(std::move(acoes))
{}

void ComandosPeer::escutarEntrada()
{
    auto* entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(entrada, &QSocketNotifier::activated, this, [this, entrada] {
        char bloco[4096];
        const ssize_t n = ::read(STDIN_FILENO, bloco, sizeof bloco);
        // On end of input or a read error the notifier is switched off, so a closed stdin does not
        // keep firing it. Any unfinished line left in m_pendente is never run.
        if (n <= 0) {
            entrada->setEnabled(false);
            return;
        }
        m_pendente.append(bloco, n);
        qsizetype fim;
        // One read can hold several lines or only part of one. For example, "send a\nre" runs
        // "send a" and keeps "re" until the rest arrives.
        while ((fim = m_pendente.indexOf('\n')) >= 0) {
            const QByteArray linha = m_pendente.left(fim);
            m_pendente.remove(0, fim + 1);
            executar(QString::fromLatin1(linha));
        }
    });
}

void ComandosPeer::executar(const QString& linhaLida)
{
    QString linha = linhaLida;
    // A trailing CR is dropped, so CRLF input works as well.
    if (linha.endsWith(u'\r'))
        linha.chop(1);
    const qsizetype espaco = linha.indexOf(u' ');
    const QString comando = espaco < 0 ? linha.trimmed() : linha.left(espaco);
    // The rest of the line is kept exactly as typed, with no trimming. So "send  a" sends " a".
    const QByteArray resto = espaco < 0 ? QByteArray() : linha.mid(espaco + 1).toLatin1();
    if (comando == u"send") {
        m_ultima = resto;
        m_acoes.escrever(resto + m_terminador);
    } else if (comando == u"resend") {
        m_acoes.escrever(m_ultima + m_terminador);
    } else if (comando == u"garbled") {
        // garbled leaves m_ultima unchanged, so a later resend repeats the last real message.
        m_acoes.escrever(QByteArray("\x01#!?garbage", 11) + m_terminador);
    } else if (comando == u"burst") {
        QByteArray tudo;
        // "burst a|b" writes a, terminator, b, terminator in a single call, and b becomes the
        // message that resend repeats.
        for (const QByteArray& m : resto.split('|')) {
            tudo += m + m_terminador;
            m_ultima = m;
        }
        m_acoes.escrever(tudo);
    } else if (comando == u"split") {
        m_ultima = resto;
        const QByteArray inteira = resto + m_terminador;
        // The terminated message is cut at half its size. "ab" with "\r\n" is 4 bytes, so 2 bytes
        // go now and 2 bytes go 50 ms later through the event loop.
        const qsizetype meio = inteira.size() / 2;
        m_acoes.escrever(inteira.left(meio));
        QTimer::singleShot(50, this, [this, resto = inteira.mid(meio)] { m_acoes.escrever(resto); });
    } else if (comando == u"drop") {
        m_acoes.derrubar();
    } else if (comando == u"quit") {
        m_acoes.sair();
    }
}

} // namespace vorna::tools
