// Label jobs on their own threads: the plant database, the raw printer sink as
// the printer, and the screen steps on the user-interface thread.
#include "BancoEtiquetas.h"
#include "TelaGravada.h"

#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/Query.h"
#include "tests/support/Espera.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <libpq-fe.h>

#include <memory>
#include <thread>

using namespace vorna::labels;
using vorna::labels::test::BancoEtiquetas;
using vorna::labels::test::TelaGravada;
using vorna::test::PrinterSinkProcess;

namespace {

class TGeraEtiquetaTesteiraTest : public BancoEtiquetas {
protected:
    TGeraEtiquetaTesteiraTest()
    {
        status.setObjectName(QStringLiteral("BarraStatus"));
        progresso.setObjectName(QStringLiteral("BarraProgressao"));
        painel.setObjectName(QStringLiteral("pnlConfirmaPesagem"));
    }

    TEtiqueta job(double idLayout, int quantidade)
    {
        TEtiqueta e;
        e.idLayoutImpressao = idLayout;
        e.qtdEtiquetas = quantidade;
        e.numeroCaixa = QStringLiteral("123");
        e.pesoLiquido = 12.5;
        e.portaImpressora = sink.address();
        e.BarraStatus = &status;
        e.BarraProgressao = &progresso;
        return e;
    }

    std::shared_ptr<TarefaEtiqueta> inicia(const TEtiqueta& e, bool interna = false)
    {
        return TGeraEtiquetaTesteira::CriarEtq(e, interna, tela);
    }

    // Keeps the user-interface thread serving the job until it ends.
    static bool aguarda(const std::shared_ptr<TarefaEtiqueta>& tarefa, int ms = 20000)
    {
        vorna::test::esperar([&] { return tarefa->FprocessoTerminado(); }, ms);
        QCoreApplication::processEvents(); // lets the finished thread object go
        return tarefa->FprocessoTerminado();
    }

    // The expected jobs and any the sink took before a sentinel sent afterwards.
    QList<QByteArray> trabalhos(int esperados)
    {
        sink.waitForJobs(esperados, 5000);
        return sink.jobsBeforeSentinel();
    }

    QStringList passos(const QString& prefixo) const { return tela->passos.filter(QRegularExpression("^" + prefixo)); }

    PrinterSinkProcess sink;
    std::shared_ptr<TelaGravada> tela = std::make_shared<TelaGravada>();
    QObject status, progresso, painel;
};

TEST_F(TGeraEtiquetaTesteiraTest, AThreeLabelJobPrintsEachLabelAndKeepsTheCallersScreenCurrent)
{
    insereLayout(301, QStringLiteral("SELECT CAST(:PESO AS text) AS \"P\", CAST(:QUANTIDADE AS text) AS \"Q\""),
                 QStringLiteral("<<P>>;<<Q>>"));
    vorna::db::Query resumo;
    resumo.sql() << QStringLiteral("SELECT count(*) AS usos FROM public.uso_layout WHERE id_layout_exp = 301");
    resumo.open();
    auto e = job(301, 3);
    e.qtdPC = 4;
    e.Q_Resumo = &resumo;
    e.pnlConfirmaPesagem = &painel;

    const auto tarefa = inicia(e);
    ASSERT_TRUE(aguarda(tarefa));

    EXPECT_EQ(trabalhos(3), (QList<QByteArray>{"12.5;4\r\n", "12.5;4\r\n", "12.5;4\r\n"}));
    EXPECT_EQ(usos(301), 1);                                              // once within a minute
    EXPECT_EQ(resumo.fieldByName(QStringLiteral("usos")).asInteger(), 1); // read again after the use
    EXPECT_FALSE(tela->foraDaTela);
    EXPECT_EQ(tela->passos, (QStringList{"BarraStatus inicia Etiquetas : 1 de 3", "BarraProgressao ajusta 3",
                                         "BarraProgressao avanca", "BarraStatus status Etiquetas Impressas: 1 de 3",
                                         "pnlConfirmaPesagem mostra", "pnlConfirmaPesagem oculta",
                                         "BarraProgressao avanca", "BarraStatus status Etiquetas Impressas: 2 de 3",
                                         "pnlConfirmaPesagem mostra", "pnlConfirmaPesagem oculta",
                                         "BarraProgressao avanca", "BarraStatus status Etiquetas Impressas: 3 de 3",
                                         "pnlConfirmaPesagem mostra", "pnlConfirmaPesagem oculta"}));
}

TEST_F(TGeraEtiquetaTesteiraTest, TwoPortJobsStartedTogetherDoNotInterleave)
{
    // Labels far larger than what a busy printer takes in: the job whose
    // first label the printer holds stays inside it, port lock and all.
    insereLayout(302, QStringLiteral("SELECT 'A' || repeat('.', 200000) AS \"T\""), QStringLiteral("<<T>>"));
    insereLayout(303, QStringLiteral("SELECT 'B' || repeat('.', 200000) AS \"T\""), QStringLiteral("<<T>>"));
    PrinterSinkProcess ocupada(PrinterSinkProcess::Mode::HoldFirst);
    auto a = job(302, 4);
    auto b = job(303, 4);
    a.portaImpressora = b.portaImpressora = ocupada.address();
    // Each job on a connection of its own, so only the port lock keeps them apart.
    a.dataBaseName = QStringLiteral("etiquetas_a");
    b.dataBaseName = QStringLiteral("etiquetas_b");

    const auto tarefaA = inicia(a);
    ASSERT_TRUE(ocupada.waitForHeld()); // A is printing its first label
    const auto tarefaB = inicia(b);     // and B starts meanwhile
    ocupada.release();
    ASSERT_TRUE(aguarda(tarefaA));
    ASSERT_TRUE(aguarda(tarefaB));

    QByteArray ordem;
    for (const auto& j : ocupada.waitForJobs(8))
        ordem += j.left(1);
    EXPECT_EQ(ordem.toStdString(), "AAAABBBB");
}

TEST_F(TGeraEtiquetaTesteiraTest, OneLabelJobsTakeThePortOnlyForTheirBytesAndNeverLandAmongOtherLabels)
{
    // A one-label job holds the port only while its label goes out, so it
    // waits there, not at its start; the rows of its one label still go
    // out together, and never among the labels of a job holding the port.
    insereLayout(351, QStringLiteral("SELECT 'A' || repeat('.', 200000) AS \"T\""), QStringLiteral("<<T>>"));
    insereLayout(352, QStringLiteral("SELECT 'B' || repeat('.', 200000) AS \"T\" FROM generate_series(1, 3)"),
                 QStringLiteral("<<T>>"));
    insereLayout(353, QStringLiteral("SELECT 'C' || repeat('.', 200000) AS \"T\" FROM generate_series(1, 3)"),
                 QStringLiteral("<<T>>"));
    PrinterSinkProcess ocupada(PrinterSinkProcess::Mode::HoldFirst);
    auto a = job(351, 3);
    auto b = job(352, 1);
    auto c = job(353, 1);
    a.portaImpressora = b.portaImpressora = c.portaImpressora = ocupada.address();
    a.dataBaseName = QStringLiteral("etiquetas_a");
    b.dataBaseName = QStringLiteral("etiquetas_b");
    c.dataBaseName = QStringLiteral("etiquetas_c");

    const auto tarefaA = inicia(a);
    ASSERT_TRUE(ocupada.waitForHeld());
    const auto tarefaB = inicia(b);
    const auto tarefaC = inicia(c);
    ocupada.release();
    for (const auto& t : {tarefaA, tarefaB, tarefaC})
        ASSERT_TRUE(aguarda(t));

    QByteArray ordem;
    for (const auto& j : ocupada.waitForJobs(9))
        ordem += j.left(1);
    EXPECT_TRUE(ordem == "AAABBBCCC" || ordem == "AAACCCBBB") << ordem.toStdString();
}

TEST_F(TGeraEtiquetaTesteiraTest, AStopRequestDuringLabelTwoOfFiveEndsAfterLabelTwo)
{
    insereLayout(304, QStringLiteral("SELECT 'x' AS \"T\""), QStringLiteral("<<T>>"));
    std::shared_ptr<TarefaEtiqueta> tarefa;
    tela->aoAtualizarStatus = [&tarefa](const QString& texto) {
        if (texto.endsWith(QLatin1String("2 de 5")))
            tarefa->Terminate();
    };

    tarefa = inicia(job(304, 5));
    ASSERT_TRUE(aguarda(tarefa));

    EXPECT_EQ(trabalhos(2).size(), 2);
    EXPECT_EQ(passos("BarraStatus status"), (QStringList{"BarraStatus status Etiquetas Impressas: 1 de 5",
                                                         "BarraStatus status Etiquetas Impressas: 2 de 5"}));
}

// The module's exit stops the jobs still running before screens and data go,
// and says so when one does not stop in time.
TEST_F(TGeraEtiquetaTesteiraTest, ExitStopsRunningJobsAndCountsTheOnesItHadToAbandon)
{
    insereLayout(340, QStringLiteral("SELECT 'x' AS \"T\""), QStringLiteral("<<T>>"));
    const auto longa = inicia(job(340, 500));
    EXPECT_EQ(TGeraEtiquetaTesteira::EncerraTarefas(60000), 0);
    EXPECT_TRUE(longa->FprocessoTerminado());
    EXPECT_LT(trabalhos(1).size(), 500);

    // A job held inside its data query by a lock this test keeps.
    PGconn* trava = db().connect();
    PQclear(PQexec(trava, "select pg_advisory_lock(4711)"));
    insereLayout(341, QStringLiteral("SELECT 'y' AS \"T\" FROM (SELECT pg_advisory_lock(4711)) l"),
                 QStringLiteral("<<T>>"));
    const auto presa = inicia(job(341, 1));
    const QDeadlineTimer prazo(20000);
    while (db().scalar("select count(*) from pg_locks where locktype = 'advisory' and not granted") != "1" &&
           !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(TGeraEtiquetaTesteira::EncerraTarefas(300), 1);
    EXPECT_FALSE(presa->FprocessoTerminado());
    PQfinish(trava);
    EXPECT_TRUE(aguarda(presa));
    // Once ended, nothing is left to stop.
    EXPECT_EQ(TGeraEtiquetaTesteira::EncerraTarefas(0), 0);
}

// Closing a session at exit closes the queries of the closing thread only:
// another thread's query (a job's) may be in use or going away meanwhile.
TEST_F(TGeraEtiquetaTesteiraTest, ClosingASessionLeavesTheQueriesOfOtherThreads)
{
    vorna::db::Query daTela;
    daTela.sql() << QStringLiteral("SELECT 1 AS n");
    daTela.open();
    std::unique_ptr<vorna::db::Query> doJob;
    std::thread([&doJob] {
        doJob = std::make_unique<vorna::db::Query>();
        doJob->sql() << QStringLiteral("SELECT 2 AS n");
        doJob->open();
    }).join();

    sessao->close();
    EXPECT_FALSE(daTela.isActive());
    EXPECT_TRUE(doJob->isActive());
    std::thread([&doJob] { doJob.reset(); }).join();
}

TEST_F(TGeraEtiquetaTesteiraTest, AMissingLayoutEndsTheJobAndATemplateErrorOnlyItsLabel)
{
    const auto semLayout = inicia(job(999, 3));
    ASSERT_TRUE(aguarda(semLayout));
    EXPECT_EQ(passos("mensagem"), QStringList{"mensagem 20 1 Verifique a existência do Layout Informado(999)!"});
    EXPECT_TRUE(passos("BarraStatus status").isEmpty());

    // A template failure is shown and the secondary layout skipped; the next label still runs.
    tela->passos.clear();
    insereLayout(305, QStringLiteral("SELECT 1 AS \"N\" WHERE :OUTRO IS NULL"), QStringLiteral("x"));
    insereLayout(306, QStringLiteral("SELECT 'secundaria' AS \"T\""), QStringLiteral("<<T>>"));
    auto falha = job(305, 2);
    falha.idLayoutImpressaoSecundaria = 306;
    ASSERT_TRUE(aguarda(inicia(falha)));
    const QString erro = QStringLiteral("mensagem 20 1 Parâmetro (OUTRO) informado no SQL do Layout de Etiqueta (305)"
                                        " não previsto na Rotina de Impressão");
    EXPECT_EQ(passos("mensagem"), (QStringList{erro, erro}));
    EXPECT_EQ(passos("BarraStatus status").size(), 2);
    EXPECT_TRUE(trabalhos(0).isEmpty());

    // Primary and secondary layout both print.
    insereLayout(307, QStringLiteral("SELECT 'primaria' AS \"T\""), QStringLiteral("<<T>>"));
    auto ambas = job(307, 1);
    ambas.idLayoutImpressaoSecundaria = 306;
    ASSERT_TRUE(aguarda(inicia(ambas)));
    EXPECT_EQ(trabalhos(2), (QList<QByteArray>{"primaria\r\n", "secundaria\r\n"}));
}

TEST_F(TGeraEtiquetaTesteiraTest, FieldBasedLayoutsGoThroughTheLabelFileOrAsUnicodeText)
{
    insereLayout(310, QStringLiteral("SELECT :NUMERO_CAIXA AS \"C\", 'Olá' AS \"D\""), {}, {}, {}, QVariant());
    insereCampo(310, 1, 0, 1, QStringLiteral("V"), QStringLiteral("C"));
    insereCampo(310, 2, 0, 1, QStringLiteral("V"), QStringLiteral("D"));
    insereLayout(311, QStringLiteral("SELECT '4F006C00E100' AS \"H\""), {}, {}, {}, QVariant());
    insereCampo(311, 1, 0, 1, QStringLiteral("U"), QStringLiteral("H"));

    ASSERT_TRUE(aguarda(inicia(job(310, 1))));
    ASSERT_TRUE(aguarda(inicia(job(311, 1))));

    // Label file: lines joined in the plant's code page; Unicode text: UTF-8.
    EXPECT_EQ(trabalhos(2), (QList<QByteArray>{"123Ol\xe1\r\n", "Ol\xc3\xa1\r\n"}));
    EXPECT_EQ(usos(310), 1);
    EXPECT_TRUE(passos("mensagem").isEmpty());
}

TEST_F(TGeraEtiquetaTesteiraTest, FieldBasedFailuresAreShownAndNothingIsPrinted)
{
    insereLayout(320, QStringLiteral("SELECT 1 AS \"N\""), {}, {}, {}, QVariant(), 0);
    insereLayout(321, QStringLiteral("SELECT 1 AS \"N\" WHERE :NUMERO_CAIXA = 'outra'"), {}, {}, {}, QVariant());
    insereCampo(321, 1, 0, 1, QStringLiteral("V"), QStringLiteral("N"));

    ASSERT_TRUE(aguarda(inicia(job(320, 1))));
    ASSERT_TRUE(aguarda(inicia(job(321, 1))));

    const auto mensagens = passos("mensagem");
    ASSERT_EQ(mensagens.size(), 3);
    EXPECT_EQ(mensagens[0], "mensagem 20 1 O Layout Informado(320) encontra-se inativo! Por favor, verifique!");
    EXPECT_TRUE(mensagens[1].startsWith(
        "mensagem 9 1 Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r320 - Layout 320!\r\r"));
    EXPECT_EQ(mensagens[2], "mensagem 20 1 Etiqueta não impressa, faça a pesagem novamente.Layout (321) !"
                            " Parametros: NUMERO_CAIXA = 123\rTotal parametros: 1");
    EXPECT_TRUE(trabalhos(0).isEmpty());
    EXPECT_EQ(usos(320), 1);
}

TEST_F(TGeraEtiquetaTesteiraTest, AnInternalLabelJobPrintsOneLabelCarryingTheNumberAskedFor)
{
    insereLayout(330, QStringLiteral("SELECT CAST(:QUANTIDADE_ETIQUETAS AS text) || '/' || :EMPRESA AS \"T\""),
                 QStringLiteral("<<T>>"));
    auto e = job(330, 4);
    e.codigoProduto = QStringLiteral("1001");
    ASSERT_TRUE(aguarda(inicia(e, true)));
    EXPECT_EQ(trabalhos(1), QList<QByteArray>{"4/1001\r\n"});
    EXPECT_EQ(passos("BarraStatus"),
              (QStringList{"BarraStatus inicia Etiquetas : 1 de 1", "BarraStatus status Etiquetas Impressas: 1 de 1"}));
}

} // namespace
