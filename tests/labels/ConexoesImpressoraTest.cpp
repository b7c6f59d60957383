// A network printer's connection kept across a run of labels, against the
// raw printer sink on loopback: stopped and started again at the same port
// between two labels, as a printer switched off and on.
#include "AvisosGravados.h"

#include "labels/ConexoesImpressora.h"
#include "labels/ErroImpressora.h"
#include "labels/PortaRede.h"
#include "labels/SaidaImpressora.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using namespace vorna::labels;
using vorna::labels::test::AvisosGravados;
using vorna::test::PrinterSinkProcess;

namespace {

class ConexoesImpressoraTest : public ::testing::Test {
protected:
    ConexoesImpressoraTest() { PortaRede::setTempos(2000, 2000); }
    ~ConexoesImpressoraTest() override
    {
        if (m_mantida)
            ConexoesImpressora::solta(m_porta);
        PortaRede::setTempos(5000, 10000);
    }

    void mantem(const QString& porta)
    {
        m_porta = porta;
        m_mantida = true;
        ConexoesImpressora::mantem(porta);
    }
    void solta()
    {
        m_mantida = false;
        ConexoesImpressora::solta(m_porta);
    }

    // The operator's message for the label, "" when it was sent.
    QString envia(const QString& rotulo)
    {
        try {
            saida.EnviaTextoPorta(QStringLiteral("^XA^FD%1^FS^XZ").arg(rotulo), m_porta);
        } catch (const ErroImpressora& e) {
            return e.mensagem();
        }
        return {};
    }

    static QByteArray etiqueta(const char* rotulo) { return QByteArray("^XA^FD") + rotulo + "^FS^XZ\r\n"; }

    // What the sink has received once it holds `esperado` (its writes may
    // trail the acknowledgement a little), or what it has after a while.
    static QByteArray recebido(const PrinterSinkProcess& sink, const QByteArray& esperado)
    {
        const QDeadlineTimer prazo(3000);
        while (sink.received() != esperado && !prazo.hasExpired())
            QThread::msleep(5);
        return sink.received();
    }

    AvisosGravados avisos;
    SaidaImpressora saida{avisos};

private:
    QString m_porta;
    bool m_mantida = false;
};

TEST_F(ConexoesImpressoraTest, ARunOfLabelsGoesOutOnOneConnectionClosedWhenTheRunLetsGo)
{
    PrinterSinkProcess sink;
    mantem(sink.address());
    for (const char* r : {"1", "2", "3"})
        EXPECT_EQ(envia(QString::fromLatin1(r)), "");
    // Each label was acknowledged before the next; the job ends with the run.
    const QByteArray tres = etiqueta("1") + etiqueta("2") + etiqueta("3");
    EXPECT_EQ(recebido(sink, tres), tres);
    EXPECT_TRUE(sink.jobs().isEmpty());
    solta();
    EXPECT_EQ(sink.waitForJobs(1), QList<QByteArray>{tres});

    // Without a run holding it, each label has a connection of its own again.
    EXPECT_EQ(envia(QStringLiteral("4")), "");
    EXPECT_EQ(sink.waitForJobs(2).value(1), etiqueta("4"));
}

TEST_F(ConexoesImpressoraTest, APrinterRestartedBetweenTwoLabelsGetsTheNextOnANewConnection)
{
    std::optional<PrinterSinkProcess> antes(std::in_place);
    const quint16 porta = antes->port();
    mantem(antes->address());
    EXPECT_EQ(envia(QStringLiteral("1")), "");
    EXPECT_EQ(recebido(*antes, etiqueta("1")), etiqueta("1"));
    antes->stop();
    PrinterSinkProcess depois(PrinterSinkProcess::Mode::Normal, porta);

    EXPECT_EQ(envia(QStringLiteral("2")), "");
    EXPECT_EQ(envia(QStringLiteral("3")), "");
    solta();
    // Each label once, on the printer that was up when it went out.
    EXPECT_EQ(antes->received(), etiqueta("1"));
    EXPECT_EQ(depois.waitForJobs(1), (QList<QByteArray>{etiqueta("2") + etiqueta("3")}));
    EXPECT_TRUE(avisos.avisos.isEmpty());
}

TEST_F(ConexoesImpressoraTest, APrinterGoneBetweenTwoLabelsFailsTheNextWithTheConnectionMessage)
{
    std::optional<PrinterSinkProcess> antes(std::in_place);
    const quint16 porta = antes->port();
    const QString endereco = antes->address();
    mantem(endereco);
    EXPECT_EQ(envia(QStringLiteral("1")), "");
    EXPECT_EQ(recebido(*antes, etiqueta("1")), etiqueta("1"));
    antes->stop();

    EXPECT_EQ(envia(QStringLiteral("2")),
              QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(endereco));
    // Back at its address, the printer takes the run's next label; the failed one is not sent later.
    PrinterSinkProcess depois(PrinterSinkProcess::Mode::Normal, porta);
    EXPECT_EQ(envia(QStringLiteral("3")), "");
    solta();
    EXPECT_EQ(antes->received(), etiqueta("1"));
    EXPECT_EQ(depois.waitForJobs(1), (QList<QByteArray>{etiqueta("3")}));
}

} // namespace
