/*
 * Tests the spool route and the text-device route of SaidaImpressora against a private cupsd that
 * is started once for the whole suite, with its queue pointing at a printer sink. Each test first
 * says whether the raw default queue exists. It then writes label bytes to numbered files in a
 * temporary folder, sends them, and checks two things: the warnings collected by AvisosGravados
 * and the jobs the sink received. The queue state is held in a static flag, so it carries from one
 * test to the next. When cupsd cannot be started, every test is skipped.
 */
#include "AvisosGravados.h"

#include "labels/ErroImpressora.h"
#include "labels/SaidaImpressora.h"
#include "labels/ui/ImpressoraTextoQt.h"
#include "tests/support/CupsServer.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::labels;
using vorna::labels::test::AvisosGravados;
using vorna::test::CupsServer;
using vorna::test::PrinterSinkProcess;

namespace {

// Several cases expect this one message: no default queue at all, and also a named queue that does
// not exist.
const QString kSemPadrao = QStringLiteral(
    "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use impressão diretamente "
    "para porta da Impressora selecionando por exemplo a porta \"LPT1\"!");

// Returns an empty string if the PDF cannot be written, so a contains() check then fails instead
// of passing. "-" sends pdftotext's output to stdout, and the process is waited on before the
// temporary folder is removed at return.
QString textoDoPdf(const QByteArray& pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("job.pdf"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(pdf);
    file.close();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {file.fileName(), "-"});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// One private cupsd for the program: the print clients read CUPS_SERVER once.
// Its queue "etiquetas" is raw, prints to the printer sink and is the default
// while a test wants one.
class SaidaImpressoraFilaTest : public ::testing::Test {
protected:
    // If this returns early, cups stays null and SetUp skips every test. The environment is
    // exported before the text printer is installed and before any print client reads it.
    static void SetUpTestSuite()
    {
        if (!CupsServer::available())
            return;
        cups = std::make_unique<CupsServer>();
        cups->exportEnvironment();
        sink = std::make_unique<PrinterSinkProcess>();
        ImpressoraTextoQt::instala();
    }

    static void TearDownTestSuite()
    {
        sink.reset();
        cups.reset();
    }

    void SetUp() override
    {
        if (!cups)
            GTEST_SKIP() << "a private cupsd needs root here";
        ASSERT_TRUE(dir.isValid());
    }

    // filaCriada is static, so a repeated call with the same value does nothing; two tests in a
    // row asking for true add the queue once. The queue is made default only at the moment it is
    // created.
    void filaPadrao(bool existe)
    {
        if (existe && !filaCriada) {
            cups->addRawQueue("etiquetas", QStringLiteral("socket://%1").arg(sink->address()));
            cups->setDefault("etiquetas");
        } else if (!existe && filaCriada) {
            cups->removeQueue("etiquetas");
        }
        filaCriada = existe;
    }

    // Each call makes a new name from the counter (etiqueta_1, etiqueta_2, …). The QFile is closed
    // when it goes out of scope at return, so the data is written before the caller uses the path.
    QString arquivo(const QByteArray& dados)
    {
        const QString caminho = dir.filePath(QStringLiteral("etiqueta_%1").arg(++numero));
        QFile file(caminho);
        file.open(QIODevice::WriteOnly);
        file.write(dados);
        return caminho;
    }

    static inline std::unique_ptr<CupsServer> cups;
    static inline std::unique_ptr<PrinterSinkProcess> sink;
    static inline bool filaCriada = false;
    QTemporaryDir dir;
    AvisosGravados avisos;
    // Declared after avisos, so the warnings object it records into is already built when saida is
    // constructed.
    SaidaImpressora saida{avisos};
    int numero = 0;
};

} // namespace

TEST_F(SaidaImpressoraFilaTest, NoDefaultPrinter)
{
    filaPadrao(false);
    // The spool route reports failure by a nonzero code plus one warning, in font size 9 with the
    // error sound.
    EXPECT_NE(saida.EnviaArquivoSpool(arquivo("^XA^XZ\r\n"), ""), 0);
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_EQ(avisos.avisos[0].mensagem, kSemPadrao);
    EXPECT_EQ(avisos.avisos[0].tamanhoFonte, 9);
    EXPECT_TRUE(avisos.avisos[0].somErro);

    // The default printer as text device is missing too.
    try {
        // The text route throws ErroImpressora instead of recording a warning; ADD_FAILURE catches
        // the case where nothing is thrown.
        saida.EnviaTextoPorta("^XA^XZ", "TSPRN");
        ADD_FAILURE() << "printed without a printer";
    } catch (const ErroImpressora& e) {
        EXPECT_EQ(e.mensagem(), "Problemas ao abrir conexão com a porta TSPRN da impressora !");
    }
}

TEST_F(SaidaImpressoraFilaTest, QueueJobReachesThePrinterUnchanged)
{
    filaPadrao(true);
    // The sink is shared by the whole suite, so jobs from earlier tests are counted and skipped.
    const int antes = sink->jobs().size();
    // The bytes above 0x7F show that the raw queue passes the job byte for byte.
    const QByteArray etiqueta("^XA\r\n^FDA\xE7\xE3o^FS\r\n^XZ\r\n");
    EXPECT_EQ(saida.EnviaArquivoSpool(arquivo(etiqueta), ""), 0);
    EXPECT_TRUE(avisos.avisos.isEmpty());
    const QList<QByteArray> jobs = sink->waitForJobs(antes + 1, 30000);
    ASSERT_EQ(jobs.size(), antes + 1) << qPrintable(cups->errorLog());
    EXPECT_EQ(jobs.last(), etiqueta);
}

TEST_F(SaidaImpressoraFilaTest, UnknownPrinterOrUnreadableFile)
{
    filaPadrao(true);
    EXPECT_NE(saida.EnviaArquivoSpool(arquivo("^XA^XZ"), "no-such-queue"), 0);
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_EQ(avisos.avisos[0].mensagem, kSemPadrao);

    avisos.avisos.clear();
    // This path was never written, so the file is missing; the expected message ends with the very
    // code the call returned.
    const int codigo = saida.EnviaArquivoSpool(dir.filePath("etiqueta_missing"), "");
    EXPECT_NE(codigo, 0);
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_EQ(avisos.avisos[0].mensagem,
              "Problemas ao transferir dados da impressão para fila de Impressão!\r\rCódigo Técnico do Erro => " +
                  QString::number(codigo));
    EXPECT_EQ(avisos.avisos[0].tamanhoFonte, 9);
    // The half-made job does not stay in the queue.
    EXPECT_TRUE(cups->run("lpstat", {"-o"}).trimmed().isEmpty());
}

TEST_F(SaidaImpressoraFilaTest, TextDevicePrintsPlainLinesOnTheDefaultPrinter)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is needed to read the printed page";
    filaPadrao(true);
    const int antes = sink->jobs().size();
    // Labels are printed by the label job's thread, not the GUI thread.
    const QString etiqueta = arquivo("CAIXA \r\n123\r\n");
    QString erro;
    int resultado = -1;
    // Both calls run on a worker thread. erro and resultado are captured by reference and read
    // only after wait() has returned.
    std::unique_ptr<QThread> job(QThread::create([&] {
        try {
            saida.EnviaTextoPorta("LOTE 4711", "TSPRN");
        } catch (const ErroImpressora& e) {
            erro = e.mensagem();
        }
        resultado = saida.EnviaArquivoPorta(etiqueta, "PRN");
    }));
    job->start();
    ASSERT_TRUE(job->wait(60000));
    EXPECT_EQ(erro, "");
    EXPECT_EQ(resultado, 0);
    EXPECT_TRUE(avisos.avisos.isEmpty());

    // The driver turns the text into a page: the raw queue passes the PDF.
    const QList<QByteArray> jobs = sink->waitForJobs(antes + 2, 30000);
    ASSERT_EQ(jobs.size(), antes + 2) << qPrintable(cups->errorLog());
    // The text call runs first, so its job comes at index antes and the file's job comes after it.
    EXPECT_TRUE(jobs[antes].startsWith("%PDF"));
    EXPECT_TRUE(textoDoPdf(jobs[antes]).contains("LOTE 4711"));
    // The file route joins the file's lines, so "CAIXA " and "123" are expected to read back as
    // "CAIXA 123".
    EXPECT_TRUE(textoDoPdf(jobs[antes + 1]).contains("CAIXA 123"));
}
