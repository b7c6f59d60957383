// Printer graphics files sent to the printer sink on loopback: bytes as
// stored, one log row per file sent, a dead port and GENERIC failing each
// file, a failed log row saying the file reached the printer, the port lock
// held by a label job; and the package and file lists.
#include "station/core/EnvioArquivosGrf.h"

#include "labels/TFixCriticalSection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "shell/core/U_VORNA.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

class EnvioArquivosGrfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        // Package 1 on layout 1, package 2 on layouts 1 and 3, 3 without files, 4 linked to nothing.
        // The demo's packages make way for these.
        db.exec("DELETE FROM vorna_ven.layout_exp_grf; DELETE FROM vorna_pcp.arquivos_grf;"
                "DELETE FROM vorna_pcp.pacote_grf;"
                "INSERT INTO vorna_pcp.pacote_grf (id_pacote_grf, descricao) VALUES"
                " (1, 'Logotipo'), (2, 'Selos'), (3, 'Vazio'), (4, 'Antigo');"
                "INSERT INTO vorna_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES"
                " (11, 1, 'LOGO.GRF', '~DGR:LOGO.GRF,4,1,FF00' || chr(13) || chr(10) || 'ção'),"
                " (21, 2, 'SIF.GRF', '~DGR:SIF.GRF,2,1,0F'), (22, 2, 'HALAL.GRF', '~DGR:HALAL.GRF,2,1,F0'),"
                " (41, 4, 'VELHO.GRF', '~DGR:VELHO.GRF,1,1,00');"
                "INSERT INTO vorna_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 1), (1, 2), (3, 2)");
    }

    QList<ArquivoGrf> arquivos(std::initializer_list<int> pacotes)
    {
        vorna::shell::ApagaClausulaIn(1);
        // ArquivosDosPacotes takes no argument, so the package ids reach it through clause 1,
        // filled here one id at a time after ApagaClausulaIn(1).
        for (int p : pacotes)
            vorna::shell::InsereClausulaIn(1, p);
        return ArquivosDosPacotes();
    }

    std::string registros() const
    {
        // string_agg over no rows gives NULL, and coalesce turns that into "" so an empty log
        // table can be compared directly. Each row reads file@port@station@package@user, in id
        // order, with rows joined by ','.
        return db.scalar("SELECT coalesce(string_agg(nome_arquivo || '@' || porta_impressao || '@' ||"
                         " estacao_trabalho || '@' || descricao_pacote || '@' || usuario_impressao, ','"
                         " ORDER BY id_arquivos_grf_impressao), '') FROM vorna_pcp.arquivos_grf_impressao");
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

// Clause 99 carries the station's layouts 1 and 3. Packages 1 and 2 are linked to layout 1, and 2
// is also linked to 3, so both are marked 1. Package 2 still gives a single row despite its two
// links. Package 3 has no link and 4 is linked to nothing, so both are marked 0.
TEST_F(EnvioArquivosGrfTest, PackagesOfTheStationsLayoutsArePreselectedOnce)
{
    vorna::shell::ApagaClausulaIn(99);
    vorna::shell::InsereClausulaIn(99, 1);
    vorna::shell::InsereClausulaIn(99, 3);
    vorna::db::Query q(QStringLiteral("Data_Base"));
    q.setSql(sqlPacotesGrf());
    q.open();
    QStringList marcas;
    for (q.first(); !q.eof(); q.next())
        marcas << q.fieldByName(QStringLiteral("ID_PACOTE_GRF")).asString() + QLatin1Char('=') +
                      q.fieldByName(QStringLiteral("SELECIONADO")).asString();
    EXPECT_EQ(marcas.join(u' ').toStdString(), "1=1 2=1 3=0 4=0");
    // A package without files gives no row.
    const QList<ArquivoGrf> lista = arquivos({2, 3});
    // Package 3 adds nothing, so only package 2's two files come back, SIF.GRF (id 21) before
    // HALAL.GRF (id 22). Both carry the package description rather than its id.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].nome.toStdString(), "SIF.GRF");
    EXPECT_EQ(lista[1].pacote.toStdString(), "Selos");
    EXPECT_TRUE(arquivos({3}).isEmpty());
}

// Packages 1 and 2 give the list LOGO.GRF, SIF.GRF, HALAL.GRF, in that order. Every file starts
// chosen, so clearing index 1 leaves two sends. envia gets the list by reference and writes
// selecionado and status back into it, which the checks below read.
TEST_F(EnvioArquivosGrfTest, FilesReachTheSinkAsStoredAndEachSentFileIsLogged)
{
    vorna::test::PrinterSinkProcess sink;
    QList<ArquivoGrf> lista = arquivos({1, 2});
    lista[1].selecionado = false; // SIF.GRF not chosen
    const auto r = EnvioArquivosGrf(sink.address(), QStringLiteral("ESTACAO01")).envia(lista);
    EXPECT_EQ(r.falhas, 0);
    EXPECT_EQ(r.log, (QStringList{QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!"),
                                  QStringLiteral("SUCESSO: Arquivo HALAL.GRF OK!")}));
    // Each file is a job of its own, so two chosen files mean two jobs in the order sent.
    const QList<QByteArray> jobs = sink.waitForJobs(2);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0], QByteArray("~DGR:LOGO.GRF,4,1,FF00\r\nção")); // UTF-8, no BOM, no line end added
    EXPECT_EQ(jobs[1], QByteArray("~DGR:HALAL.GRF,2,1,F0"));
    EXPECT_FALSE(lista[0].selecionado);     // sent: unmarked
    EXPECT_TRUE(lista[1].status.isEmpty()); // not chosen, untouched
    EXPECT_EQ(lista[2].status.toStdString(), "Enviado com sucesso!");
    // The port written to the log is the address string given to the constructor, unchanged.
    const std::string porta = sink.address().toStdString();
    EXPECT_EQ(registros(),
              "LOGO.GRF@" + porta + "@ESTACAO01@Logotipo@OPERADOR,HALAL.GRF@" + porta + "@ESTACAO01@Selos@OPERADOR");
}

TEST_F(EnvioArquivosGrfTest, DeadPortAndGenericFailEveryFileAndLogNothing)
{
    QTcpServer fechado; // a port nobody listens on once closed
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    // The port was bound and then released, so connecting to it is refused; that gives the "Acesso
    // Negado" case.
    const QString morto = QStringLiteral("127.0.0.1:%1").arg(fechado.serverPort());
    fechado.close();
    const struct {
        QString porta;
        const char* falha;
    } casos[] = {{morto, "FALHA: Acesso Negado. Arquivo "},
                 {QStringLiteral("GENERIC"), "FALHA: Porta inválida! (GENERIC). Arquivo "}};
    // The list is reloaded for each case so that marks and statuses from the first case cannot
    // carry into the second.
    for (const auto& c : casos) {
        QList<ArquivoGrf> lista = arquivos({1, 2});
        const auto r = EnvioArquivosGrf(c.porta, QStringLiteral("ESTACAO01")).envia(lista);
        // All three files of packages 1 and 2 start chosen, so all three fail. The log gets one
        // line per file, with HALAL.GRF third.
        EXPECT_EQ(r.falhas, 3) << qPrintable(c.porta);
        ASSERT_EQ(r.log.size(), 3);
        EXPECT_EQ(r.log[2].toStdString(), std::string(c.falha) + "HALAL.GRF");
        for (const ArquivoGrf& a : lista) {
            EXPECT_TRUE(a.selecionado); // kept for another try
            EXPECT_EQ(a.status.toStdString(), "Falhou");
        }
    }
    // Neither case wrote a log row, since no file reached the printer.
    EXPECT_EQ(registros(), "");
}

TEST_F(EnvioArquivosGrfTest, AFailedLogRowSaysTheFileReachedThePrinterAndABusyPortFailsTheFile)
{
    vorna::test::PrinterSinkProcess sink;
    // The trigger rejects every insert into the log table, so the file is sent but its log row
    // fails.
    db.exec("CREATE FUNCTION public.recusa_log() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN RAISE EXCEPTION 'log refused'; END $$;"
            "CREATE TRIGGER recusa_log BEFORE INSERT ON vorna_pcp.arquivos_grf_impressao FOR EACH ROW"
            " EXECUTE FUNCTION public.recusa_log()");
    QList<ArquivoGrf> lista = arquivos({1});
    auto r = EnvioArquivosGrf(sink.address(), QStringLiteral("ESTACAO01")).envia(lista);
    // A file that reached the printer without a log row still counts as one failure.
    EXPECT_EQ(r.falhas, 1);
    ASSERT_EQ(r.log.size(), 2);
    EXPECT_TRUE(r.log[1].startsWith(
        QStringLiteral("FALHA: o arquivo LOGO.GRF chegou à impressora, mas o envio não foi registrado: ")))
        << qPrintable(r.log[1]);
    EXPECT_EQ(lista[0].status.toStdString(), "Enviado sem registro");
    EXPECT_FALSE(lista[0].selecionado); // the printer has it
    EXPECT_EQ(sink.waitForJobs(1).size(), 1);

    // A label job holding the port lock beyond the wait: the file fails, nothing is written.
    db.exec("DROP TRIGGER recusa_log ON vorna_pcp.arquivos_grf_impressao");
    // The previous send unmarked LOGO.GRF, so the list is reloaded to have it chosen again.
    lista = arquivos({1});
    // The third constructor argument bounds the wait for portLock. Holding the lock longer than
    // that makes the file fail before anything is sent.
    vorna::labels::portLock().lock();
    r = EnvioArquivosGrf(sink.address(), QStringLiteral("ESTACAO01"), 50).envia(lista);
    vorna::labels::portLock().unlock();
    // The busy-port line is the only log line, so no other outcome was recorded for the file.
    EXPECT_EQ(r.log, QStringList{QStringLiteral("FALHA: A porta está ocupada com outra impressão. Arquivo LOGO.GRF")});
    EXPECT_EQ(registros(), "");
}

} // namespace
