// PLC simulator of an OPC (Asuan) automated line: a TCP server on loopback
// that the OPC client library talks to, one request line and one answer line
// ("OK ..." or "ERR ...") at a time. It holds the controller's tag table: the
// identifier tag ("1" while an item waits), 32 data tags (one character code
// each, 0 after the record's end) and the line's write tag ("1" free, "0"
// busy). Each request is printed as "call <request>", each command as
// "did <command>" once done; "ready <port>" first.
//
// Handshake: when the line writes "1" and an item is queued, the item goes
// into the data tags and the identifier becomes "1"; when the line writes
// "0", the identifier goes back to "0".
//
// Commands on standard input, one per line:
//   item <record>      queue an item
//   badcodes <record>  queue an item whose fourth tag holds 300 (no character)
//   stuck on|off       the identifier stays at "1" after the line took the item
//   missing <tag>      the tag leaves the table (adding or reading it fails)
//   restore <tag>      it comes back
//   gone               the server goes: connections cut, none accepted
//   back               it comes back
//   quit

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kTagsDados = 32;

void imprime(const QByteArray& linha)
{
    std::printf("%s\n", linha.constData());
    std::fflush(stdout);
}

class Controlador final : public QObject {
public:
    Controlador(QString servidor, const QString& identificador, const QString& dados, const QString& escrita)
        : m_servidor(std::move(servidor)), m_identificador(identificador), m_escrita(escrita)
    {
        m_ordem << identificador << escrita;
        for (int i = 0; i < kTagsDados; ++i)
            m_dados << QStringLiteral("%1[%2]").arg(dados).arg(i);
        m_ordem << m_dados;
        for (const QString& tag : std::as_const(m_ordem))
            m_valores[tag] = QStringLiteral("0");
        connect(&m_tcp, &QTcpServer::newConnection, this, &Controlador::novasConexoes);
    }

    bool escuta(quint16 porta)
    {
        if (!m_tcp.listen(QHostAddress::LocalHost, porta))
            return false;
        m_porta = m_tcp.serverPort();
        return true;
    }
    quint16 porta() const { return m_porta; }

    void comando(const QString& linha)
    {
        const qsizetype espaco = linha.indexOf(u' ');
        const QString verbo = espaco < 0 ? linha.trimmed() : linha.left(espaco);
        const QString resto = espaco < 0 ? QString() : linha.mid(espaco + 1);
        if (verbo == u"item" || verbo == u"badcodes") {
            QList<int> codigos;
            for (const QChar c : resto)
                codigos << c.unicode();
            if (verbo == u"badcodes" && codigos.size() > 3)
                codigos[3] = 300;
            m_fila.enqueue(codigos);
            carregaSeLivre();
        } else if (verbo == u"stuck") {
            m_preso = resto.trimmed() == u"on";
        } else if (verbo == u"missing") {
            m_ausentes.insert(resto.trimmed());
        } else if (verbo == u"restore") {
            m_ausentes.remove(resto.trimmed());
        } else if (verbo == u"gone") {
            m_tcp.close();
            for (const auto& c : std::as_const(m_clientes))
                if (c)
                    c->abort();
        } else if (verbo == u"back") {
            if (!m_tcp.isListening())
                m_tcp.listen(QHostAddress::LocalHost, m_porta);
        } else if (verbo == u"quit") {
            QCoreApplication::quit();
        }
    }

private:
    struct Sessao {
        bool conectada = false;
        QHash<int, QString> itens; // handle → tag
        QByteArray recebido;
    };

    void novasConexoes()
    {
        while (QTcpSocket* c = m_tcp.nextPendingConnection()) {
            m_clientes << c;
            connect(c, &QTcpSocket::readyRead, this, [this, c] { recebe(c); });
            connect(c, &QTcpSocket::disconnected, this, [this, c] {
                m_clientes.removeAll(c);
                m_sessoes.remove(c);
                c->deleteLater();
            });
        }
    }

    void recebe(QTcpSocket* c)
    {
        Sessao& s = m_sessoes[c];
        s.recebido += c->readAll();
        qsizetype fim;
        while ((fim = s.recebido.indexOf('\n')) >= 0) {
            const QByteArray pedido = s.recebido.left(fim);
            s.recebido.remove(0, fim + 1);
            imprime("call " + pedido);
            c->write(responde(s, QString::fromLatin1(pedido)).toLatin1() + '\n');
            if (pedido == "BYE") {
                c->disconnectFromHost();
                return;
            }
        }
    }

    bool existe(const QString& tag) const { return m_valores.contains(tag) && !m_ausentes.contains(tag); }

    QString responde(Sessao& s, const QString& pedido)
    {
        const QStringList p = pedido.split(u' ');
        const QString& verbo = p.value(0);
        const auto resto = [&](int depois) { return pedido.section(u' ', depois); };
        if (verbo == u"CONNECT") {
            s.conectada = resto(1) == m_servidor;
            return s.conectada ? QStringLiteral("OK 0") : QStringLiteral("ERR unknown server");
        }
        if (!s.conectada)
            return QStringLiteral("ERR not connected");
        if (verbo == u"GROUP")
            return QStringLiteral("OK 1");
        if (verbo == u"COUNT")
            return QStringLiteral("OK %1").arg(m_ordem.size());
        if (verbo == u"NAME") {
            const int i = p.value(1).toInt();
            return i >= 0 && i < m_ordem.size() ? QStringLiteral("OK ") + m_ordem[i] : QStringLiteral("ERR index");
        }
        if (verbo == u"ADD") {
            const QString tag = resto(2);
            if (!existe(tag))
                return QStringLiteral("ERR no such item");
            const int handle = ++m_ultimoHandle;
            s.itens.insert(handle, tag);
            return QStringLiteral("OK %1").arg(handle);
        }
        const int handle = p.value(2).toInt();
        const QString tag = s.itens.value(handle);
        if (verbo == u"READ")
            return existe(tag) ? QStringLiteral("OK ") + m_valores[tag] : QStringLiteral("ERR bad item");
        if (verbo == u"WRITE") {
            if (!existe(tag))
                return QStringLiteral("ERR bad item");
            m_valores[tag] = resto(3);
            if (tag == m_escrita)
                escritaDaLinha(resto(3));
            return QStringLiteral("OK");
        }
        if (verbo == u"REMOVE") {
            s.itens.remove(handle);
            return QStringLiteral("OK");
        }
        if (verbo == u"UNGROUP" || verbo == u"BYE")
            return QStringLiteral("OK");
        return QStringLiteral("ERR unknown request");
    }

    void escritaDaLinha(const QString& valor)
    {
        if (valor == u"0") {
            if (!m_preso)
                m_valores[m_identificador] = QStringLiteral("0");
            return;
        }
        carregaSeLivre();
    }

    // The next item goes into the data tags when the line is free and the
    // last one was taken.
    void carregaSeLivre()
    {
        if (m_valores[m_escrita] != u"1" || m_valores[m_identificador] != u"0" || m_fila.isEmpty())
            return;
        const QList<int> codigos = m_fila.dequeue();
        for (int i = 0; i < kTagsDados; ++i)
            m_valores[m_dados[i]] = QString::number(i < codigos.size() ? codigos[i] : 0);
        m_valores[m_identificador] = QStringLiteral("1");
    }

    QString m_servidor;
    QString m_identificador;
    QString m_escrita;
    QStringList m_dados;
    QStringList m_ordem;
    QMap<QString, QString> m_valores;
    QSet<QString> m_ausentes;
    QQueue<QList<int>> m_fila;
    bool m_preso = false;
    int m_ultimoHandle = 0;
    QTcpServer m_tcp;
    quint16 m_porta = 0;
    QList<QPointer<QTcpSocket>> m_clientes;
    QHash<QTcpSocket*, Sessao> m_sessoes;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("PLC simulator of an OPC automated line"));
    cli.addHelpOption();
    const auto opcao = [&](const char* nome, const char* texto, const char* padrao) {
        QCommandLineOption o(QLatin1String(nome), QLatin1String(texto), QStringLiteral("value"), QLatin1String(padrao));
        cli.addOption(o);
        return o;
    };
    const auto porta = opcao("port", "Port on 127.0.0.1 (0: any free)", "0");
    const auto servidor = opcao("server", "OPC server name", "Simulador.PLC.1");
    const auto identificador = opcao("ident", "Identifier tag", "Linha.Ident");
    const auto dados = opcao("data", "Data tags' base name ([0] to [31] are added)", "Linha.Dados");
    const auto escrita = opcao("write", "The line's write tag", "Linha.Livre");
    cli.process(app);

    Controlador plc(cli.value(servidor), cli.value(identificador), cli.value(dados), cli.value(escrita));
    if (!plc.escuta(quint16(cli.value(porta).toUInt()))) {
        std::fprintf(stderr, "vorna-plc-sim: cannot listen on port %s\n", qPrintable(cli.value(porta)));
        return 1;
    }
    QByteArray pendente;
    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&entrada, &QSocketNotifier::activated, &app, [&] {
        char bloco[4096];
        const ssize_t n = ::read(STDIN_FILENO, bloco, sizeof bloco);
        if (n <= 0) {
            entrada.setEnabled(false);
            return;
        }
        pendente.append(bloco, n);
        qsizetype fim;
        while ((fim = pendente.indexOf('\n')) >= 0) {
            QString linha = QString::fromLatin1(pendente.left(fim));
            pendente.remove(0, fim + 1);
            if (linha.endsWith(u'\r'))
                linha.chop(1);
            plc.comando(linha);
            imprime("did " + linha.toLatin1());
        }
    });
    imprime("ready " + QByteArray::number(plc.porta()));
    return app.exec();
}
