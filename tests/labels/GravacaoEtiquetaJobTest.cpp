// Whole label jobs that record boxes, on their threads, against the plant
// database and the raw printer sink: every way a recorded label can fail,
// and exactly the rows each leaves behind.
#include "tests/labels/BancoProducao.h"
#include "tests/labels/TelaGravada.h"

#include "forms/core/LanguageSwitch.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/Session.h"
#include "tests/support/Espera.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <functional>

#include <libpq-fe.h>

using namespace vorna::labels;
using vorna::labels::test::BancoProducao;
using vorna::labels::test::TelaGravada;

namespace {

// Fixture on the plant database from BancoProducao, with a new raw printer sink for each test, a
// TelaGravada that records the job's screen steps in passos, and a status object the job is given
// as BarraStatus.
class GravacaoEtiquetaJobTest : public BancoProducao {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the layout rows below are written through its db.
        BancoProducao::SetUp();
        // A new sink for each test, so jobs() and jobsBeforeSentinel() hold only what this test's
        // jobs sent.
        sink = std::make_unique<vorna::test::PrinterSinkProcess>();
        status.setObjectName(QStringLiteral("BarraStatus"));
        // A field-based layout of one line with the box number, read back from the recorded box.
        layout(401, "SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA");
    }

    // Inserts a field-based layout as three rows that share one id: the layout with its SQL, one
    // record that is not fixed at order 1, and one field of type 'V' whose content names the
    // column to print. The SQL goes in $q$ dollar quotes, so its own quotes need no escaping.
    // Because all three rows share the id, two calls need two different ids.
    void layout(int id, const std::string& sql, const std::string& coluna = "N")
    {
        const auto ids = std::to_string(id);
        db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) values (" + ids +
                ", 'Caixa " + ids + "', $q$" + sql + "$q$, 1, 0)");
        db.exec("insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
                " values (" +
                ids + ", " + ids + ", 1, 0)");
        db.exec("insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
                " conteudo) values (" +
                ids + ", " + ids + ", 1, 'V', '" + coluna + "')");
    }

    // A template layout of one 203 dpi template.
    void modelo(int id, const std::string& sql, const std::string& zpl)
    {
        // A template layout is a single layout_exp row with novo_layout 1 and the template text in
        // layout_etiqueta, in $z$ quotes. Unlike layout() it has no record or field rows.
        const auto ids = std::to_string(id);
        db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta)"
                " values (" +
                ids + ", 'Modelo " + ids + "', $q$" + sql + "$q$, 1, 1, $z$" + zpl + "$z$)");
    }

    // Starts from the demo box and points it at this test's sink, thread database and status
    // object. numeroCaixa is cleared so the job numbers the box itself; with the sequence at 41,
    // the first test gets 00000042001 and 00000043001. Tests that need a fixed number set it again
    // after this call.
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
        // The job runs off this thread, and esperar polls FprocessoTerminado for at most 60000 ms.
        const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(e, false, tela);
        vorna::test::esperar([&] { return tarefa->FprocessoTerminado(); }, 60000);
        // One more pass of the event loop handles what the job posted just before it ended, before
        // tela is read.
        QCoreApplication::processEvents();
        // If the wait ran out, the test stops here and does not check the rows of a job that is
        // still running.
        ASSERT_TRUE(tarefa->FprocessoTerminado());
    }

    // Whether the test database takes new connections, set from the cluster's maintenance database.
    void aceitaConexoes(bool aceita) const
    {
        // The change goes through a separate libpq connection to the postgres database as
        // superuser. ALLOW_CONNECTIONS false refuses only new connections, while the job's open
        // one keeps working until it is lost.
        const auto& c = db.cluster();
        const std::string conninfo = "host=" + c.host.toStdString() + " port=" + std::to_string(c.port) +
                                     " dbname=postgres user=" + c.superuser.toStdString();
        PGconn* conexao = PQconnectdb(conninfo.c_str());
        const std::string sql =
            "ALTER DATABASE \"" + db.name().toStdString() + "\" WITH ALLOW_CONNECTIONS " + (aceita ? "true" : "false");
        PGresult* r = PQexec(conexao, sql.c_str());
        // The status is read before PQclear and PQfinish. The assertion comes after them, so the
        // maintenance connection is closed even when the ALTER fails.
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        PQfinish(conexao);
        ASSERT_TRUE(ok);
    }

    // Keeps only the operator messages among the recorded steps. Each one reads "mensagem", two
    // numbers, then the text, as the expected strings below show.
    QStringList mensagens() const { return tela->passos.filter(QRegularExpression(QStringLiteral("^mensagem "))); }

    // Boxes, cancelled boxes with their reasons, occupied shelf positions, slaughter lot rows.
    std::string pegada() const
    {
        // Four counts in this fixed order, joined by commas. For example "2,0,2,0" means two
        // boxes, no cancelled box, two occupied shelf positions and no slaughter lot link.
        return conta("vorna_pcp.lote_entrada") + "," + conta("vorna_pcp.lote_entrada_nao_impresso") + "," +
               conta("vorna_pcp.item_prateleira", "id_lote_entrada is not null") + "," +
               conta("vorna_pcp.lote_entrada_lote_abate");
    }

    std::string motivos() const
    {
        // Takes the first three characters of each reason, that is the code and its dash, in id
        // order. coalesce turns the null of an empty string_agg into "", so no cancellation reads
        // as "".
        return db.scalar("select coalesce(string_agg(substr(motivo, 1, 3), ',' order by id_lote_entrada), '')"
                         " from vorna_pcp.lote_entrada_nao_impresso");
    }

    // Held in a unique_ptr so that a test can destroy the sink in the middle of a job and take the
    // printer away.
    std::unique_ptr<vorna::test::PrinterSinkProcess> sink;
    // Shared with each job through CriarEtq, so its passos outlive the job's thread.
    std::shared_ptr<TelaGravada> tela = std::make_shared<TelaGravada>();
    QObject status;
};

// The job numbers, validates, records and prints each label in turn, and reading the number back
// proves each box was recorded before its label went out.
TEST_F(GravacaoEtiquetaJobTest, EachLabelOfTheJobIsValidatedRecordedAndPrinted)
{
    // Setting the sequence to 41 makes the next two box numbers 42 and 43. Padded and followed by
    // the factory code 001, they become the two numbers printed and recorded below.
    db.exec("select setval('vorna_pcp.sq_numero_caixa', 41)");
    auto e = job(2);
    // With shelf allocation on, each box takes a position, which is the 2 in the third count of
    // pegada.
    e.atualizaPrateleira = true;
    executa(e);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    // Layout 401 prints only the box number read back from lote_entrada, so each job is the
    // recorded number followed by CRLF.
    EXPECT_EQ(sink->waitForJobs(2), (QList<QByteArray>{"00000042001\r\n", "00000043001\r\n"}));
    EXPECT_EQ(pegada(), "2,0,2,0");
    EXPECT_EQ(db.scalar("select string_agg(numero_caixa || ':' || producao, ',' order by numero_caixa) from"
                        " vorna_pcp.lote_entrada"),
              "00000042001:1,00000043001:1");
}

TEST_F(GravacaoEtiquetaJobTest, GenericOrderItemClosedByALabelThatIsStillPrinted)
{
    // The plan is 100 with tolerance 5, and a 104 box is already on item 1. This label's 1.5
    // brings the total to 105.5, which is past 105, so the item closes to 'C' while the label
    // still prints.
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
    // Two boxes: G1, inserted directly, and G2, recorded by the job.
    EXPECT_EQ(pegada(), "2,0,0,0");
}

TEST_F(GravacaoEtiquetaJobTest, ALabelFailingItsChecksIsNeitherRecordedNorPrinted)
{
    auto e = job(1);
    // With weight validation on, a zero net weight is refused before anything is written. No table
    // gets a row and the sink gets nothing.
    e.validaPeso = true;
    e.pesoLiquido = 0;
    executa(e);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("mensagem 30 1 Peso inválido!\rPeso 0(zerado)!")});
    EXPECT_EQ(pegada(), "0,0,0,0");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

TEST_F(GravacaoEtiquetaJobTest, RecordingFailsTheBoxGoesWithReason05AndTheJobStops)
{
    // The constraint refuses only id_pre_etiqueta 77. The automatic-production insert therefore
    // fails after the box was inserted, and the box goes with reason 05.
    db.exec("alter table vorna_pcp.producao_automatica add constraint ck_teste check (id_pre_etiqueta <> 77)");
    auto e = job(3);
    e.geraProducaoAutomatica = true;
    e.PreEtiquetaID = 77;
    executa(e);
    // Three labels were asked for, but there is one message and one cancelled box, so the job
    // stopped at the first.
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("mensagem 12 1 Problemas ao gerar Etiqueta Testeira! \r")));
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "05-");
    // The refused automatic-production row is not left behind either.
    EXPECT_EQ(conta("vorna_pcp.producao_automatica"), "0");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

TEST_F(GravacaoEtiquetaJobTest, SlaughterLotsFailTheBoxGoesWithReason06AndTheJobStops)
{
    auto e = job(2);
    e.atualizaLoteAbate = 1;
    // Lot 101 can be linked but lot 999 cannot. The failure on the second lot takes the box back
    // with reason 06, so a job of two labels leaves a single cancelled box.
    e.listaLoteAbate = {{QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 2})},
                        {QStringLiteral("999"), std::make_shared<TLoteAbate>(TLoteAbate{999, 3})}};
    executa(e);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("mensagem 12 1 Problemas ao gerar Etiqueta Testeira! \r")));
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "06-");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

TEST_F(GravacaoEtiquetaJobTest, ShelfFailsTheBoxGoesWithReason01AndItsLabelIsNotPrinted)
{
    // Layout 402 prints :NUMERO_CAIXA without reading lote_entrada. It would print even for a
    // cancelled box, so the empty sink shows that no print was attempted.
    layout(402, "SELECT :NUMERO_CAIXA AS \"N\"");
    // Renaming the shelf function makes every allocation call fail and leaves the rest of the
    // schema as it was.
    db.exec("alter function vorna_pcp.pkg_lote_entrada_aloca_prateleira(text, numeric, text) rename to fora");
    auto e = job(2, 402);
    e.atualizaPrateleira = true;
    // Both labels use the fixed number CX1, so the two reasons found are one from each label.
    e.numeroCaixa = QStringLiteral("CX1");
    executa(e);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    // Both labels ran; neither printed a label for a box that no longer exists.
    EXPECT_EQ(pegada(), "0,2,0,0");
    EXPECT_EQ(motivos(), "01-,01-");
    EXPECT_TRUE(sink->jobs().isEmpty());
}

// Every way a recorded label can fail to go out takes its box back with the
// reason, and the operator's message names the box.
TEST_F(GravacaoEtiquetaJobTest, EveryLabelThatDoesNotGoOutTakesItsBoxBackWithItsReason)
{
    // Layout 410 asks for a parameter :OUTRO that the printing routine does not supply, which is
    // reported as a layout error (03).
    modelo(410, "SELECT 1 AS \"N\" WHERE :OUTRO IS NULL", "<<N>>");
    // Layout 411 returns no row for a box that has a number, so the template has no data (02).
    modelo(411, "SELECT 1 AS \"N\" WHERE :NUMERO_CAIXA IS NULL", "<<N>>");
    // Layout 412 always has data, so it fails only through its printer or through a station
    // resolution with no template.
    modelo(412, "SELECT :NUMERO_CAIXA AS \"N\"", "<<N>>");
    // Layout 413 is field-based, and its field is switched to type 'U' below. It prints the H
    // column and is sent only to a dead printer.
    layout(413, "SELECT '4F006C00E100' AS \"H\" WHERE :NUMERO_CAIXA IS NOT NULL", "H");
    db.exec("update vorna_ven.layout_exp_campo set tipo = 'U' where id_layout_exp_campo = 413");
    // Nothing listens on port 1 of loopback, so opening the connection fails and the box goes with
    // reason 04.
    const QString semImpressora = QStringLiteral("127.0.0.1:1");
    struct Caso {
        const char* nome;
        int layout;
        QString porta;
        const char* motivo;
        QString mensagem; // start of the operator's message
        // Runs before its case and stays in effect for every later case. This is why the case that
        // makes the layout row unreadable comes last.
        std::function<void()> antes;
    };
    const Caso casos[] = {
        {"layout missing",
         999,
         {},
         "03-",
         QStringLiteral("mensagem 20 1 Verifique a existência do Layout Informado(999)!"),
         {}},
        {"template error", 410, {}, "03-", QStringLiteral("mensagem 20 1 Parâmetro (OUTRO) informado no SQL"), {}},
        {"template without rows",
         411,
         {},
         "02-",
         QStringLiteral("mensagem 20 1 Etiqueta não impressa, faça a pesagem novamente.Layout (411) ! Parametros: "),
         {}},
        {"template to a dead printer",
         412,
         semImpressora,
         "04-",
         QStringLiteral("mensagem 20 1 Problemas ao abrir conexão com a porta 127.0.0.1:1 da impressora !"),
         {}},
        {"unicode text to a dead printer",
         413,
         semImpressora,
         "04-",
         QStringLiteral("mensagem 20 1 Problemas ao abrir conexão com a porta 127.0.0.1:1 da impressora !"),
         {}},
        {"template without a template for the resolution",
         412,
         {},
         "02-",
         QStringLiteral("mensagem 20 1 Etiqueta não impressa: a resolução da impressora Zebra da estação (7)"),
         [this] {
             // The station comes from ClientName. Its parameter row gives it a Zebra resolution of
             // 7, for which layout 412 has no template, as the expected message states.
             qputenv("ClientName", "ETIQUETAS-JOB");
             m_principal->exec(QStringLiteral("select vorna.pkg_vorna_set_empresa(1)"));
             db.exec("insert into vorna_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa,"
                     " resolucao_impressora_zebra) values (990001, 'ETIQUETAS-JOB', 1, '7')");
         }},
        {"layout row unreadable",
         401,
         {},
         "03-",
         QStringLiteral("mensagem 12 1 "),
         [this] { db.exec("alter table vorna_ven.layout_exp rename column sql to sql_fora"); }},
    };
    // n gives each case its own box, CX1, CX2 and so on. Cancelled rows from earlier cases stay in
    // the table, so each case looks up only its own number.
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.antes)
            c.antes();
        // Steps from the previous case are cleared, so mensagens() holds only this case's steps.
        tela->passos.clear();
        const QString caixa = QStringLiteral("CX%1").arg(++n);
        auto e = job(1, c.layout);
        e.numeroCaixa = caixa;
        // An empty porta keeps the sink address set by job().
        if (!c.porta.isEmpty())
            e.portaImpressora = c.porta;
        executa(e);
        const std::string numero = "numero_caixa = '" + caixa.toStdString() + "'";
        // No case leaves its box recorded, and the reason kept under its number must be the case's
        // own code.
        EXPECT_EQ(conta("vorna_pcp.lote_entrada", numero), "0");
        EXPECT_EQ(db.scalar("select string_agg(substr(motivo, 1, 3), ',') from vorna_pcp.lote_entrada_nao_impresso"
                            " where " +
                            numero),
                  c.motivo);
        ASSERT_EQ(mensagens().size(), 1) << mensagens().join('\n').toStdString();
        EXPECT_TRUE(mensagens()[0].startsWith(c.mensagem)) << mensagens()[0].toStdString();
        // Whatever the start, every message ends by naming the cancelled box.
        EXPECT_TRUE(mensagens()[0].endsWith(QStringLiteral("\rCaixa %1 cancelada.").arg(caixa)))
            << mensagens()[0].toStdString();
    }
    // ClientName was set for the process by one case, so it is unset here to keep later tests on
    // their own station.
    qunsetenv("ClientName");
    EXPECT_EQ(conta("vorna_pcp.lote_entrada"), "0");
    // No case reached the sink: the dead-printer cases went to port 1, and the others failed
    // before sending.
    EXPECT_TRUE(sink->jobs().isEmpty());
}

// The operator reads the failure in the active language; the reason kept
// with the cancelled box stays in Portuguese.
TEST_F(GravacaoEtiquetaJobTest, CancelledBoxKeepsItsReasonInPortugueseWhateverTheLanguage)
{
    // The same :OUTRO layout as above, used for the case where the layout errors.
    modelo(410, "SELECT 1 AS \"N\" WHERE :OUTRO IS NULL", "<<N>>");
    vorna::forms::LanguageSwitch idioma;
    // Spanish is made the active language for the jobs below.
    idioma.setActiveLanguage(vorna::forms::LanguageSwitch::Spanish);
    const struct {
        int layout;
        const char* mensagem;
        const char* motivo;
    } casos[] = {
        {999, "mensagem 20 1 ¡Verifique la existencia del Layout Informado(999)!\rCaja CX1 cancelada.",
         "03-Verifique a existência do Layout Informado(999)!"},
        {410,
         "mensagem 20 1 Parámetro (OUTRO) informado en el SQL del Layout de Etiqueta (410) no previsto en la Rutina "
         "de Impresión\rCaja CX2 cancelada.",
         "03-Parâmetro (OUTRO) informado no SQL do Layout de Etiqueta (410) não previsto na Rotina de Impressão"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        tela->passos.clear();
        const QString caixa = QStringLiteral("CX%1").arg(++n);
        auto e = job(1, c.layout);
        e.numeroCaixa = caixa;
        executa(e);
        // The whole message is compared, including the translated "Caja ... cancelada." ending.
        EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        // The kept reason is the code followed by the Portuguese text, whatever language the
        // operator saw.
        EXPECT_EQ(db.scalar("select motivo from vorna_pcp.lote_entrada_nao_impresso where numero_caixa = '" +
                            caixa.toStdString() + "'"),
                  c.motivo);
    }
}

// A reprocessed box whose shelf fails: the new box goes once, the old box is
// back in stock with only the exit this label posted taken away, and the
// dead printer never hears of it.
TEST_F(GravacaoEtiquetaJobTest, ACancelledReprocessingIsUndoneOnceAndExactly)
{
    // The old box, made today, with 4 pieces of 19.75 kg and movement type 1 'E', is the box this
    // label reprocesses.
    const auto anterior = insereCaixa("numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,"
                                      " especie_movimento, quantidade",
                                      "'00000900001', current_date, 1, 19.75, 1, 'E', 4");
    // Today's movements of the old box that this label did not post.
    db.exec("insert into vorna_pcp.conta_corrente_lote (id_lote_entrada, entrada_saida) values (" + anterior +
            ", 'E'), (" + anterior + ", 'S')");
    // Shelf allocation fails after the reprocessing has taken the old box out, so the new box goes
    // with reason 01.
    db.exec("alter function vorna_pcp.pkg_lote_entrada_aloca_prateleira(text, numeric, text) rename to fora");
    auto e = job(1);
    e.validaTesteira = false;
    e.reprocessamento = 1;
    e.idLoteAnteriorRep = anterior.c_str();
    e.atualizaPrateleira = true;
    // The label never reaches this port: the single 01 reason shows that printing was not tried.
    e.portaImpressora = QStringLiteral("127.0.0.1:1");
    executa(e);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    // 1,1 means the old box stays and the new one is cancelled.
    EXPECT_EQ(pegada(), "1,1,0,0");
    EXPECT_EQ(motivos(), "01-");
    // Both the reprocessing flag and the cancelled flag of the old box are back to 0.
    EXPECT_EQ(db.scalar("select reprocessamento || ',' || cancelado from vorna_pcp.lote_entrada where"
                        " id_lote_entrada = " +
                        anterior),
              "0,0");
    // "E,S" in id order are exactly the two rows inserted before the job.
    EXPECT_EQ(db.scalar("select string_agg(entrada_saida, ',' order by id_conta_corrente_lote) from"
                        " vorna_pcp.conta_corrente_lote"),
              "E,S");
}

// A cancellation that cannot run is tried once and told once, whichever
// path asked for it.
TEST_F(GravacaoEtiquetaJobTest, ACancellationThatFailsIsNotRunAgain)
{
    // Layout 407 yields no row for a box that has a number, so the first label asks for a
    // cancellation with reason 02.
    layout(407, "SELECT 1 AS \"N\" WHERE :NUMERO_CAIXA IS NULL");
    // With the cancel function renamed, the cancellation itself fails.
    db.exec("alter function vorna_pcp.pkg_lote_entrada_cancela_impressao(numeric, text) rename to fora");
    auto e = job(2, 407);
    e.numeroCaixa = QStringLiteral("CX7");
    executa(e);
    // One message for two labels. It carries the reason meant for the box, here 02 for the empty
    // layout.
    ASSERT_EQ(mensagens().size(), 1) << mensagens().join('\n').toStdString();
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("mensagem 12 1 Não foi possível cancelar a caixa CX7, que ficou gravada sem etiqueta!\r"
                       "Motivo do cancelamento: 02-")));
    // The job stopped at the first label; its box stays for the operator to take back.
    EXPECT_EQ(pegada(), "1,0,0,0");
}

TEST_F(GravacaoEtiquetaJobTest, LayoutWithoutDataCancelsWithReason02AndFreesTheShelf)
{
    // "AND false" keeps the query empty while it still refers to the box, so every label finds no
    // data.
    layout(403, "SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA"
                " AND false");
    auto e = job(2, 403);
    e.atualizaPrateleira = true;
    executa(e);
    // Two messages: after a reason 02 cancellation the job goes on to the next label, unlike the
    // 05 and 06 failures above.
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
    // The field content NAO_EXISTE names no column of the query, so the layout fails after data
    // was found and the reason is 03.
    layout(404, "SELECT 1 AS \"N\" WHERE :NUMERO_CAIXA IS NOT NULL", "NAO_EXISTE");
    auto e = job(1, 404);
    executa(e);
    ASSERT_EQ(mensagens().size(), 1);
    // "404 - Caixa 404" is the layout id followed by the description that layout() gave it.
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("mensagem 9 1 Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r404 - Caixa 404!")));
    EXPECT_EQ(pegada(), "0,1,0,0");
    EXPECT_EQ(motivos(), "03-");
}

TEST_F(GravacaoEtiquetaJobTest, PrinterThatDiesMidJobCancelsOnlyTheUnprintedBoxes)
{
    // Runs on each status update the job posts. Once the first label is counted, the sink is made
    // to receive it and is then destroyed, so labels 2 and 3 find no printer.
    tela->aoAtualizarStatus = [this](const QString& texto) {
        if (texto == QStringLiteral("Etiquetas Impressas: 1 de 3")) {
            // Waiting first makes sure label 1 reached the sink before the sink goes.
            sink->waitForJobs(1);
            sink.reset(); // the printer goes away after the first label
        }
    };
    // The address is read while the sink still exists, because sink is null after the callback
    // runs.
    const QString porta = sink->address();
    auto e = job(3);
    e.portaImpressora = porta;
    executa(e);
    // 1,2 means the printed box stays and the two unprinted ones are cancelled with reason 04.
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
    // Losing the connection during the layout counts as a layout error, and the cancellation still
    // reached the database.
    EXPECT_EQ(motivos(), "03-");
}

TEST_F(GravacaoEtiquetaJobTest, CancellationThatCannotRunNamesTheBoxLeftWithoutLabel)
{
    // The same query that ends its own connection, but here the job cannot open a new one.
    layout(406, "SELECT CAST(pg_terminate_backend(pg_backend_pid()) AS text) AS \"N\" WHERE :NUMERO_CAIXA IS NOT NULL");
    // The database refuses new connections, so the job cannot reconnect to cancel.
    aceitaConexoes(false);
    auto e = job(1, 406);
    e.numeroCaixa = QStringLiteral("CX9");
    executa(e);
    // Connections are allowed again before any check runs, so a failed expectation cannot leave
    // the database closed to later tests.
    aceitaConexoes(true);

    // The messages are joined so that the check finds the text in whichever message carries it.
    const auto todas = mensagens().join(QLatin1Char('\n'));
    EXPECT_TRUE(
        todas.contains(QStringLiteral("Não foi possível cancelar a caixa CX9, que ficou gravada sem etiqueta!")))
        << todas.toStdString();
    // After reconnecting: the box is there, once, and no label was printed.
    EXPECT_EQ(pegada(), "1,0,0,0");
    // Exactly one CX9 row: the failed cancellation neither removed the box nor recorded it a
    // second time.
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "numero_caixa = 'CX9'"), "1");
    EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
}

} // namespace
