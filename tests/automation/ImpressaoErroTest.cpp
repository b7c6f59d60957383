// The line's error label through the print queue: a private cupsd whose
// default raw queue prints to the printer sink.
#include "automation/core/ImpressaoErro.h"
#include "automation/core/TelaAutomacao.h"
#include "platform/db/Session.h"
#include "tests/support/CupsServer.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::automation;
using vorna::test::CupsServer;
using vorna::test::PrinterSinkProcess;

namespace {

// Sends error labels through ImpressaoErro into a private CUPS server whose default raw queue,
// "etiquetas", writes to a printer sink. The server and sink are created once per suite and shared
// by its tests, so each test counts the sink's jobs first and compares against that count. When no
// cupsd can be started, cups stays null and SetUp skips every test. Each test inserts error layout
// 9401 for company 2, whose fields print "Erro ", the NUMERO value, "/" and then the IDIOMA value.
class ImpressaoErroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Returning here leaves cups null, which SetUp turns into a skip.
        if (!CupsServer::available())
            return;
        cups = std::make_unique<CupsServer>();
        cups->exportEnvironment();
        // The sink must exist before the queue, because the queue's socket URI is built from the
        // sink's address.
        sink = std::make_unique<PrinterSinkProcess>();
        cups->addRawQueue("etiquetas", QStringLiteral("socket://%1").arg(sink->address()));
        cups->setDefault("etiquetas");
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
        m_sessao = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("AUTOMACAO"),
                                            QStringLiteral("automacao"));
        m_sessao->open();
        // A field-based error layout that prints the row's number and the label's language.
        db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, codigo_empresa)"
                " values (9401, 'Erro', 'SELECT CAST(:NUMERO_CAIXA AS text) AS \"NUMERO\","
                " CAST(:ID_IDIOMA AS text) AS \"IDIOMA\"', 1, 0, 2);"
                "insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
                " values (940101, 9401, 1, 1);"
                "insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
                " tamanho, conteudo, elimina_espaco_vazio) values (94010101, 940101, 1, 'C', 5, 'Erro ', 0),"
                " (94010102, 940101, 2, 'V', NULL, 'NUMERO', 1), (94010103, 940101, 3, 'C', 1, '/', 0),"
                " (94010104, 940101, 4, 'V', NULL, 'IDIOMA', 1)");
    }

    DestinoEtiquetaErro destino(qint64 layout) const
    {
        // Company 2 matches the codigo_empresa of the inserted layout. Printing goes through the
        // spool, so the job reaches the CUPS queue.
        DestinoEtiquetaErro d;
        d.idLayoutErro = layout;
        d.codigoEmpresa = 2;
        d.nomeEstacao = QStringLiteral("ESTACAO01");
        d.usaSpoolImpressora = true;
        return d;
    }

    static std::unique_ptr<CupsServer> cups;
    static std::unique_ptr<PrinterSinkProcess> sink;
    vorna::test::TestDatabase db;
    std::unique_ptr<vorna::db::Session> m_sessao;
};

std::unique_ptr<CupsServer> ImpressaoErroTest::cups;
std::unique_ptr<PrinterSinkProcess> ImpressaoErroTest::sink;

TEST_F(ImpressaoErroTest, PrintsTheLinesErrorLayoutThroughTheQueueInLanguage14ForNone)
{
    // The sink outlives single tests, so only jobs added after this count belong to this test.
    const auto antes = sink->jobs().size();
    auto tela = std::make_shared<TelaAutomacao>();
    EXPECT_TRUE(ImpressaoErro(1, 0, QStringLiteral("5001"), destino(9401), tela, std::chrono::seconds(60)))
        << tela->retiraMensagens().join(u'\n').toStdString();
    EXPECT_TRUE(ImpressaoErro(1, 2, QStringLiteral("5002"), destino(9401), tela, std::chrono::seconds(60)))
        << tela->retiraMensagens().join(u'\n').toStdString();
    // Waits up to 30000 ms for the two new jobs.
    const auto jobs = sink->waitForJobs(int(antes) + 2, 30000);
    ASSERT_EQ(jobs.size(), antes + 2);
    EXPECT_TRUE(jobs.at(antes).contains("Erro 5001/14")) << jobs.at(antes).toStdString();
    EXPECT_TRUE(jobs.at(antes + 1).contains("Erro 5002/2")) << jobs.at(antes + 1).toStdString();
}

TEST_F(ImpressaoErroTest, AMissingLayoutPrintsNothingAndSaysSo)
{
    const auto antes = sink->jobs().size();
    auto tela = std::make_shared<TelaAutomacao>();
    // No layout 999999 exists, so the call must return false and the sink must get no new job.
    EXPECT_FALSE(ImpressaoErro(1, 0, QStringLiteral("5003"), destino(999999), tela, std::chrono::seconds(60)));
    EXPECT_EQ(sink->jobs().size(), antes);
}

} // namespace
