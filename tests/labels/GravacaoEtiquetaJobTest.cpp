// Whole label jobs that record boxes, on their threads, against the plant
// database and the raw printer sink: every way a recorded label can fail,
// and exactly the rows each leaves behind.
#include "tests/labels/BancoProducao.h"
#include "tests/labels/TelaGravada.h"

#include "labels/RotinasEtiquetaBanco.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/Session.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <libpq-fe.h>

using namespace vorna::labels;
using vorna::labels::test::BancoProducao;
using vorna::labels::test::TelaGravada;

namespace {

class GravacaoEtiquetaJobTest : public BancoProducao {
protected:
    void SetUp() override
    {
        BancoProducao::SetUp();
        sink = std::make_unique<vorna::test::PrinterSinkProcess>();
        status.setObjectName(QStringLiteral("BarraStatus"));
        // A field-based layout of one line with the box number, read back from the recorded box.
        layout(401, "SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA");
    }

    void layout(int id, const std::string& sql, const std::string& coluna = "N")
    {
        const auto ids = std::to_string(id);
        db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) values (" + ids +
                ", 'Caixa " + ids + "', $q$" + sql + "$q$, 1, 0)");
        db.exec("insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
                " values (" + ids + ", " + ids + ", 1, 0)");
        db.exec("insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
                " conteudo) values (" + ids + ", " + ids + ", 1, 'V', '" + coluna + "')");
    }

    TEtiqueta job(int etiquetas, int idLayout = 401)
    {
        TEtiqueta e = caixaDemo();
        e.qtdEtiquetas = etiquetas;
        e.numeroCaixa.clear();
        e.idLayoutImpressao = idLayout;
        e.imprimeTesteira = true;
        e.portaImpressora = sink->address();
        e.dataBaseName = QString::fromLatin1(kThread);
        e.BarraStatus = &status;
        return e;
    }

    // Runs the job to its end, serving its screen steps on this thread.
    void executa(const TEtiqueta& e)
    {
        const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(e, false, tela, std::make_shared<RotinasEtiquetaBanco>());
        const QDeadlineTimer prazo(60000);
        while (!tarefa->FprocessoTerminado() && !prazo.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(tarefa->FprocessoTerminado());
    }

    // Whether the test database takes new connections, set from the cluster's maintenance database.
    void aceitaConexoes(bool aceita) const
    {
        const auto& c = db.cluster();
        const std::string conninfo = "host=" + c.host.toStdString() + " port=" + std::to_string(c.port) +
                                     " dbname=postgres user=" + c.superuser.toStdString();
        PGconn* conexao = PQconnectdb(conninfo.c_str());
        const std::string sql = "ALTER DATABASE \"" + db.name().toStdString() + "\" WITH ALLOW_CONNECTIONS " +
                                (aceita ? "true" : "false");
        PGresult* r = PQexec(conexao, sql.c_str());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        PQfinish(conexao);
        ASSERT_TRUE(ok);
    }

    QStringList mensagens() const { return tela->passos.filter(QRegularExpression(QStringLiteral("^mensagem "))); }

    // Boxes, cancelled boxes with their reasons, occupied shelf positions, slaughter lot rows.
    std::string pegada() const
    {
        return conta("vorna_pcp.lote_entrada") + "," + conta("vorna_pcp.lote_entrada_nao_impresso") + "," +
               conta("vorna_pcp.item_prateleira", "id_lote_entrada is not null") + "," +
               conta("vorna_pcp.lote_entrada_lote_abate");
    }

    std::string motivos() const
    {
        return db.scalar("select coalesce(string_agg(substr(motivo, 1, 3), ',' order by id_lote_entrada), '')"
                         " from vorna_pcp.lote_entrada_nao_impresso");
    }

    std::unique_ptr<vorna::test::PrinterSinkProcess> sink;
    std::shared_ptr<TelaGravada> tela = std::make_shared<TelaGravada>();
    QObject status;
};

TEST_F(GravacaoEtiquetaJobTest, EachLabelOfTheJobIsValidatedRecordedAndPrinted)
{
    db.exec("select setval('vorna_pcp.sq_numero_caixa', 41)");
    auto e = job(2);
    e.atualizaPrateleira = true;
    executa(e);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    EXPECT_EQ(sink->waitForJobs(2), (QList<QByteArray>{"00000042001\r\n", "00000043001\r\n"}));
    EXPECT_EQ(pegada(), "2,0,2,0");
    EXPECT_EQ(db.scalar("select string_agg(numero_caixa || ':' || producao, ',' order by numero_caixa) from"
                        " vorna_pcp.lote_entrada"),
              "00000042001:1,00000043001:1");
}

TEST_F(GravacaoEtiquetaJobTest, GenericOrderItemClosedByALabelThatIsStillPrinted)
{
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 100, tolerancia = 5 where"
            " id_item_tabela_pcp = 1");
    insereCaixa("numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp, id_item_tabela_pcp",
                "'G1', 1, 104, 1, 1, 1");
    auto e = job(1);
    e.numeroCaixa = QStringLiteral("G2");
    e.OrdemProducaoGenerica = true;
    e.pesoLiquido = 1.5;
    executa(e);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    EXPECT_EQ(sink->waitForJobs(1), QList<QByteArray>{"G2\r\n"});
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"), "C");
    EXPECT_EQ(pegada(), "2,0,0,0");
}

TEST_F(GravacaoEtiquetaJobTest, ALabelFailingItsChecksIsNeitherRecordedNorPrinted)
{
    auto e = job(1);
    e.validaPeso = true;
    e.pesoLiquido = 0;
    executa(e);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("mensagem 30 1 Peso inválido!\rPeso 0(zerado)!")});
    EXPECT_EQ(pegada(), "0,0,0,0");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

TEST_F(GravacaoEtiquetaJobTest, RecordingFailsTheBoxGoesWithReason05AndTheJobStops)
{
    db.exec("alter table vorna_pcp.producao_automatica add constraint ck_teste check (id_pre_etiqueta <> 77)");
    auto e = job(3);
    e.geraProducaoAutomatica = true;
    e.PreEtiquetaID = 77;
    executa(e);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("mensagem 12 1 Problemas ao gerar Etiqueta Testeira! \r")));
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "05-");
    EXPECT_EQ(conta("vorna_pcp.producao_automatica"), "0");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

TEST_F(GravacaoEtiquetaJobTest, SlaughterLotsFailTheBoxGoesWithReason06AndTheJobStops)
{
    auto e = job(2);
    e.atualizaLoteAbate = 1;
    e.listaLoteAbate = {{QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 2})},
                        {QStringLiteral("999"), std::make_shared<TLoteAbate>(TLoteAbate{999, 3})}};
    executa(e);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("mensagem 12 1 Problemas ao gerar Etiqueta Testeira! \r")));
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "06-");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

TEST_F(GravacaoEtiquetaJobTest, ShelfFailsTheBoxGoesWithReason01AndTheLabelStillPrints)
{
    layout(402, "SELECT :NUMERO_CAIXA AS \"N\"");
    db.exec("alter function vorna_pcp.pkg_lote_entrada_aloca_prateleira(text, numeric, text) rename to fora");
    auto e = job(1, 402);
    e.atualizaPrateleira = true;
    e.numeroCaixa = QStringLiteral("CX1");
    executa(e);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    EXPECT_EQ(sink->waitForJobs(1), QList<QByteArray>{"CX1\r\n"});
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "01-");
}

TEST_F(GravacaoEtiquetaJobTest, LayoutWithoutDataCancelsWithReason02AndFreesTheShelf)
{
    layout(403, "SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA"
                " AND false");
    auto e = job(2, 403);
    e.atualizaPrateleira = true;
    executa(e);
    ASSERT_EQ(mensagens().size(), 2);
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("mensagem 20 1 Etiqueta não impressa, faça a pesagem novamente.Layout (403) ! Parametros: ")));
    // Both labels of the job ran; neither left a box or a shelf position behind.
    EXPECT_EQ(pegada(), "0,2,0,0");
    EXPECT_EQ(motivos(), "02-,02-");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

TEST_F(GravacaoEtiquetaJobTest, LayoutErrorCancelsWithReason03)
{
    layout(404, "SELECT 1 AS \"N\" WHERE :NUMERO_CAIXA IS NOT NULL", "NAO_EXISTE");
    auto e = job(1, 404);
    executa(e);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("mensagem 9 1 Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r404 - Caixa 404!")));
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "03-");
}

TEST_F(GravacaoEtiquetaJobTest, PrinterThatDiesMidJobCancelsOnlyTheUnprintedBoxes)
{
    tela->aoAtualizarStatus = [this](const QString& texto) {
        if (texto == QStringLiteral("Etiquetas Impressas: 1 de 3")) {
            sink->waitForJobs(1);
            sink.reset(); // the printer goes away after the first label
        }
    };
    const QString porta = sink->address();
    auto e = job(3);
    e.portaImpressora = porta;
    executa(e);
    EXPECT_EQ(pegada(), "1,2,0,0");
    EXPECT_EQ(db.scalar("select string_agg(motivo, ',') from vorna_pcp.lote_entrada_nao_impresso"),
              "04-Falha na impressão,04-Falha na impressão");
    // The box that was printed is the first one of the job.
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada l where l.id_lote_entrada <"
                        " (select min(id_lote_entrada) from vorna_pcp.lote_entrada_nao_impresso)"),
              "1");
}

TEST_F(GravacaoEtiquetaJobTest, ConnectionLostWhilePrintingCancelsTheBoxOnANewConnection)
{
    // The layout's data query loses the job's connection after the box was recorded.
    layout(405, "SELECT CAST(pg_terminate_backend(pg_backend_pid()) AS text) AS \"N\" WHERE :NUMERO_CAIXA IS NOT NULL");
    auto e = job(1, 405);
    executa(e);
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("mensagem 9 1 Erro ao Imprimir Etiqueta.")));
    // Never left recorded twice or without its reason.
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "03-");
}

TEST_F(GravacaoEtiquetaJobTest, CancellationThatCannotRunNamesTheBoxLeftWithoutLabel)
{
    layout(406, "SELECT CAST(pg_terminate_backend(pg_backend_pid()) AS text) AS \"N\" WHERE :NUMERO_CAIXA IS NOT NULL");
    // The database refuses new connections, so the job cannot reconnect to cancel.
    aceitaConexoes(false);
    auto e = job(1, 406);
    e.numeroCaixa = QStringLiteral("CX9");
    executa(e);
    aceitaConexoes(true);

    const auto todas = mensagens().join(QLatin1Char('\n'));
    EXPECT_TRUE(todas.contains(QStringLiteral("Não foi possível cancelar a caixa CX9, que ficou gravada sem etiqueta!")))
        << todas.toStdString();
    // After reconnecting: the box is there, once, and no label was printed.
    EXPECT_EQ(pegada(), "1,0,0,0");
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "numero_caixa = 'CX9'"), "1");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

} // namespace
