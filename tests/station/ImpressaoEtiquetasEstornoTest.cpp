// The station's reversal (F11, Alt+F11), second copy (F10) and reprint (F8)
// offscreen on the demo plant at ESTACAO01, with the printer sink as printer
// port and boxes written straight into the box table: rows counted after
// each operation, the label lookup answered as the operator answers it.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasDetalhe.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/TF_VerificaSenha.h"

#include "forms/ModalResult.h"
#include "forms/TF_MensagemPadrao.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/Session.h"
#include "tests/forms/RespostaModal.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/station/TextoJanela.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasDetalhe;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::PrinterSinkProcess;
using vorna::test::TestDatabase;

namespace {

using vorna::test::textoDe;

// Each test gets a fresh TestDatabase, its own printer sink and three boxes. Members are destroyed
// in reverse order of declaration: station, login, session, sink, then the database. TearDown
// still resets the station before the login by hand, because the station is built from a reference
// to the login.
class ImpressaoEtiquetasEstornoTest : public ::testing::Test {
protected:
    // Runs once for the suite. ClientName makes ESTACAO01 the terminal for every test, and the
    // label module is registered once for all of them.
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        vorna::labels::registraEtiquetasModulo();
    }

    // The sink starts before any station exists, so abre can hand its address to the login as the
    // printer port.
    void SetUp() override
    {
        sink = std::make_unique<PrinterSinkProcess>();
        // Two boxes of striploin printed here for order 1 (deboning, origin P),
        // the newer 9002; 9009 of the offal order (origin M).
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                " tara_total, producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal,"
                " data_etiqueta) values"
                " (9001, '00009001001', 1, 20.5, 0.8, 1, 1, 1, 1, 'ESTACAO01', localtimestamp - interval '1 minute'),"
                " (9002, '00009002001', 1, 21.5, 0.8, 1, 1, 1, 1, 'ESTACAO01', localtimestamp),"
                " (9009, '00009009001', 3, 10.0, 0.5, 1, 2, 3, 2, 'ESTACAO01', localtimestamp)");
    }

    void TearDown() override
    {
        // The station is asked to AguardaEtiqueta while it still exists. It is then destroyed
        // before the login it was built on.
        if (estacao)
            estacao->AguardaEtiqueta();
        estacao.reset();
        login.reset();
    }

    // Signed in as `usuario` at the deboning line with the sink as printer
    // port, production started and striploin entered (its order loaded).
    void abre(const QString& usuario = QStringLiteral("SUPERVISOR"))
    {
        // The explicit reset ends the previous connection before testSession opens the next one. A
        // plain assignment would build the new session while the old one is still alive, and the
        // per-case loop calls abre repeatedly.
        session.reset();
        // The password is the user name in lower case: SUPERVISOR signs in with supervisor.
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), usuario, usuario.toLower());
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
        login->DBLookupComboBox2CloseUp();
        login->ComboBox1->setCurrentText(sink->address());
        // Parameters take effect on open. The query is therefore closed, given company 1, and
        // opened again in that order.
        login->Q_DireitosUsuarioEstorno.close();
        login->Q_DireitosUsuarioEstorno.paramByName(QStringLiteral("codigo_empresa")).setValue(1);
        login->Q_DireitosUsuarioEstorno.open();
        // F_ImpressaoEtiquetas is pointed at this station, so code that reaches the station
        // through that global acts on the one under test.
        estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
        estacao->avisoDispositivo = &vorna::test::avisosDispositivo();
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        // Production is started first. Then product 1001 is typed and Edit2Exit runs as if focus
        // had left the field. mensagens is cleared so only messages from the operation under test
        // are compared.
        estacao->B_ProducaoClick();
        estacao->Edit2->setText(QStringLiteral("1001"));
        estacao->Edit2Exit();
        mensagens.clear();
    }

    // The lookup answered: typed box number (looked up), reason, OK.
    void respondeDetalhe(const QString& numero, const QString& motivo, bool preEtiqueta = false)
    {
        // Registers one answer for the next detail dialog. Captures are by value because the
        // lambda runs after this function has returned. With preEtiqueta the number goes to Edit4
        // instead of Edit1. The reason goes to Edit3 only when origemChamada is NORMAL; otherwise
        // it goes to edtMotivoEstorno. If the dialog is still visible after OK, Cancel closes it
        // so the modal call returns.
        watcher.expect(QStringLiteral("TF_ImpressaoEtiquetasDetalhe"), [=, this](QWidget* w) {
            auto* d = static_cast<TF_ImpressaoEtiquetasDetalhe*>(w);
            titulos << d->windowTitle();
            d->AdrockRadioButton2->click();
            if (preEtiqueta)
                d->CheckBox3->click();
            (preEtiqueta ? d->Edit4 : d->Edit1)->setText(numero);
            d->Edit1Exit();
            (d->origemChamada == QLatin1String("NORMAL") ? d->Edit3 : d->edtMotivoEstorno)->setText(motivo);
            d->B_OkClick();
            if (d->isVisible()) // refused: the operator gives up
                d->B_CancelaClick();
        });
    }

    void respondeSenha(const QString& usuario, const QString& senha)
    {
        // Fills the password dialog and presses its OK, for operations that ask a supervisor to
        // authorise them.
        watcher.expect(QStringLiteral("TF_VerificaSenha"), [=](QWidget* w) {
            auto* s = static_cast<vorna::station::TF_VerificaSenha*>(w);
            s->Usuario->setText(usuario);
            s->Senha->setText(senha);
            s->OkClick();
        });
    }

    void responde(const char* nome, QMessageBox::StandardButton botao)
    {
        // Matches the box by object name and records its text before clicking. The chosen button
        // must exist on that box, because button() is dereferenced without a check.
        watcher.expect(QString::fromLatin1(nome), [=, this](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            mensagens << box->text();
            box->button(botao)->click();
        });
    }

    // Returns the single value of colunas for one box. With the default, "0/1" means produced and
    // not reversed, and "1/0" means reversed. colunas is pasted into the SQL unquoted.
    std::string caixa(int id, const char* colunas = "estorno || '/' || producao")
    {
        return db.scalar(std::string("select ") + colunas +
                         " from vorna_pcp.lote_entrada where id_lote_entrada = " + std::to_string(id));
    }
    std::string movimentos() { return db.scalar("select count(*) from vorna_pcp.conta_corrente_lote"); }
    std::string caixas() { return db.scalar("select count(*) from vorna_pcp.lote_entrada"); }

    // Polls FprocessoTerminado for up to 60 s, but only when a label job exists. processEvents
    // then delivers whatever the finished job queued before the test asserts. An ASSERT failure
    // here returns only from this helper.
    void aguardaJob()
    {
        if (estacao->v_gera_etiqueta) {
            ASSERT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
        }
        QCoreApplication::processEvents();
    }

    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<TF_ImpressaoEtiquetas> estacao;
    QStringList mensagens, titulos;
    // Any modal that no expectation claims has its text appended to mensagens, so an unexpected
    // box shows up in the message comparisons.
    ModalWatcher watcher{[this](QWidget* w) { mensagens << textoDe(w); }};
};

// SUPERVISOR reverses 9001 with reason 2. The row keeps existing (three boxes), turns to estorno 1
// and producao 0, and records the reason and the user. One account movement is written. The
// station then waits for F1: Estorno is false, production is enabled and the product field is
// disabled.
TEST_F(ImpressaoEtiquetasEstornoTest, ChosenLabelIsReversedWithItsReasonAndTheStationWaitsForF1)
{
    abre();
    ASSERT_TRUE(estacao->B_Estorno->isEnabled());
    respondeDetalhe(QStringLiteral("00009001001"), QStringLiteral("2"));
    estacao->B_Estorno->click();
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Estorno de Etiqueta")});
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Estorno de Etiqueta realizado com sucesso!")});
    EXPECT_EQ(caixa(9001, "estorno || '/' || producao || '/' || id_motivo_estorno || '/' || usuario_estorno"),
              "1/0/2/SUPERVISOR");
    EXPECT_EQ(caixa(9002), "0/1");
    EXPECT_EQ(movimentos(), "1");
    EXPECT_EQ(caixas(), "3");
    EXPECT_FALSE(estacao->Estorno);
    EXPECT_TRUE(estacao->B_Producao->isEnabled());
    EXPECT_FALSE(estacao->Edit2->isEnabled());
}

TEST_F(ImpressaoEtiquetasEstornoTest, ChosenLabelsThatMayNotBeReversedHereChangeNothing)
{
    // 9003 is shipped, 9004 is already reversed (estorno 1, producao 0) and 9005 is cancelled.
    // These cover the refusal messages that follow.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
            " id_tabela_pcp, id_item_tabela_pcp, nome_terminal, expedido, estorno, cancelado) values"
            " (9003, '00009003001', 1, 20, 1, 1, 1, 'ESTACAO01', 1, 0, 0),"
            " (9004, '00009004001', 1, 20, 0, 1, 1, 'ESTACAO01', 0, 1, 0),"
            " (9005, '00009005001', 1, 20, 1, 1, 1, 'ESTACAO01', 0, 0, 1)");
    const struct {
        const char* numero;
        const char* motivo;
        QStringList mensagens;
    } casos[] = {
        {"00009009001", "1", {QStringLiteral("A Etiqueta 00009009001 deverá ser estornada pelo Miúdos!")}},
        {"00009003001",
         "1", // shipped: the lookup finds nothing
         {QStringLiteral("Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for expedida, utilize a "
                         "reimpressão.")}},
        {"00009004001", "1", {QStringLiteral("A Etiqueta 00009004001 já passou pelo Estorno!")}},
        {"00009005001", "1", {QStringLiteral("Etiqueta está Cancelada!")}},
        {"00009001001", "", {QStringLiteral("É necessário informar o motivo do Estorno!")}},
        {"00009001001", "99", {QStringLiteral("O Motivo de Estorno informado(99) não foi encontrado!")}},
        {"ABC",
         "1",
         {QStringLiteral("Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for expedida, utilize a "
                         "reimpressão.")}},
    };
    // Each case clears the messages and registers one detail answer, so each refusal must produce
    // exactly the one message listed.
    abre();
    for (const auto& c : casos) {
        mensagens.clear();
        respondeDetalhe(QString::fromLatin1(c.numero), QString::fromLatin1(c.motivo));
        estacao->B_EstornoClick();
        EXPECT_EQ(mensagens, c.mensagens) << c.numero;
    }
    // No movement is written. In id order (9001–9005, 9009) only 9004 shows "10", its own earlier
    // reversal, and every other row is still "01".
    EXPECT_EQ(movimentos(), "0");
    EXPECT_EQ(db.scalar("select string_agg(estorno || '' || producao, ',' order by id_lote_entrada)"
                        " from vorna_pcp.lote_entrada"),
              "01,01,01,10,01,01");
}

TEST_F(ImpressaoEtiquetasEstornoTest, ABoxOfAClosedPalletAsksAndOnlyYesReversesAndAsksForThePalletLabel)
{
    // Item 1 now prints pallet labels, and both striploin boxes sit on closed pallet 70. Pallet 71
    // is closed too, but no box is put on it.
    db.exec("update vorna_pcp.item_tabela_pcp set imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 91"
            " where id_item_tabela_pcp = 1");
    db.exec("insert into vorna_pcp.pallet (id_pallet, situacao, sequencial_produto)"
            " values (70, 'F', 1), (71, 'F', 1)");
    db.exec("update vorna_pcp.lote_entrada set id_pallet = 70 where id_lote_entrada in (9001, 9002)");
    abre();
    respondeDetalhe(QStringLiteral("00009001001"), QStringLiteral("1"));
    responde("ConfirmaPalletFinalizado", QMessageBox::No);
    estacao->B_EstornoClick();
    // Answering No leaves the box unreversed and on pallet 70, and no pallet label is requested
    // (0).
    EXPECT_EQ(caixa(9001, "estorno || '/' || id_pallet"), "0/70");
    EXPECT_EQ(estacao->idPalletEtiquetaPedida, 0);

    respondeDetalhe(QStringLiteral("00009001001"), QStringLiteral("1"));
    responde("ConfirmaPalletFinalizado", QMessageBox::Yes);
    estacao->B_EstornoClick();
    EXPECT_TRUE(watcher.allAnswered());
    // mensagens is not cleared between the two rounds, so first() is the question text recorded in
    // the No round.
    EXPECT_TRUE(mensagens.first().startsWith(QStringLiteral("Atenção! Essa etiqueta pertence ao Pallet 70 já")));
    // Yes takes the box off its pallet (null id_pallet shows as '-') and keeps 70 in
    // id_pallet_estorno. The station then asks for pallet 70's label.
    EXPECT_EQ(caixa(9001, "estorno || '/' || coalesce(id_pallet::text, '-') || '/' || id_pallet_estorno"), "1/-/70");
    EXPECT_EQ(estacao->idPalletEtiquetaPedida, 70);

    // Now alone on its closed pallet: reversed without asking.
    mensagens.clear();
    // With 9001 gone, 9002 is the only box left on pallet 70. Only the success message is
    // recorded, so no pallet question is asked.
    respondeDetalhe(QStringLiteral("00009002001"), QStringLiteral("1"));
    estacao->B_EstornoClick();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Estorno de Etiqueta realizado com sucesso!")});
    EXPECT_EQ(caixa(9002), "1/0");
}

TEST_F(ImpressaoEtiquetasEstornoTest, UnderApprovalTheStationSaysTheReversalWasSent)
{
    // With production workflow on, the box goes to estorno 2 with producao still 1, and one
    // approval request row is written instead of a reversal.
    db.exec("update vorna.config_vorna set utiliza_wf_producao = 1");
    abre();
    respondeDetalhe(QStringLiteral("00009001001"), QStringLiteral("1"));
    estacao->B_EstornoClick();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Estorno encaminhado para aprovação!")});
    EXPECT_EQ(caixa(9001), "2/1");
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.solicitacao_estorno_producao"), "1");
}

TEST_F(ImpressaoEtiquetasEstornoTest, LastLabelIsTheNewestOfTheGridWithinTheTimeLimit)
{
    abre(QStringLiteral("OPERADOR")); // may reverse the last label only
    EXPECT_FALSE(estacao->B_Estorno->isEnabled());
    ASSERT_TRUE(estacao->b_EstornaUltimaEtiqueta->isEnabled());
    ASSERT_FALSE(estacao->Q_Resumo.isEmpty());
    // B_EstornoClick is called directly, bypassing the disabled button, to show that the handler
    // itself refuses an operator without the right.
    estacao->B_EstornoClick(); // F11 without the right: nothing
    EXPECT_EQ(caixa(9001), "0/1");

    responde("ConfirmaEstornoUltima", QMessageBox::No);
    estacao->b_EstornaUltimaEtiquetaClick();
    EXPECT_EQ(caixa(9002), "0/1");

    // The first row of Q_Resumo is made current before asking, and 9002, the newest, is the box
    // that gets reversed.
    estacao->Q_Resumo.first();
    responde("ConfirmaEstornoUltima", QMessageBox::Yes);
    estacao->b_EstornaUltimaEtiquetaClick();
    EXPECT_TRUE(watcher.allAnswered());
    // Both rounds asked the same question, and the Yes round adds no success text. The reason
    // recorded is 1, with one movement.
    EXPECT_EQ(mensagens, QStringList(2, QStringLiteral("Deseja estornar a última pesagem?")));
    // The company's reason for the last label (1), no success message.
    EXPECT_EQ(caixa(9002, "estorno || '/' || producao || '/' || id_motivo_estorno"), "1/0/1");
    EXPECT_EQ(movimentos(), "1");
}

TEST_F(ImpressaoEtiquetasEstornoTest, LastLabelPastTheTimeLimitOrFromAPreLabelIsNotReversed)
{
    const struct {
        const char* caso;
        const char* preparo;
        const char* mensagem;
    } casos[] = {
        {"past the limit",
         "update vorna_pcp.lote_entrada set data_etiqueta = localtimestamp - interval '61 seconds'"
         " where id_lote_entrada = 9002; update vorna_pcp.parametros set"
         " limite_tempo_estorno_etiqueta = 60",
         "ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\rA mesma ultrapassou o limite de 60"},
        {"from a pre-label",
         "insert into vorna_pcp.producao_automatica (id_producao_automatica, id_lote_entrada, id_pre_etiqueta)"
         " values (1, 9002, 501)",
         "Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão \"Estorno\" !"},
        {"shipped meanwhile", "update vorna_pcp.lote_entrada set expedido = 1 where id_lote_entrada = 9002",
         "Número de Etiqueta inexistente ou já expedida!"},
    };
    // Each case rebuilds the station after restoring the baseline in one transaction. 9002 is
    // unshipped and stamped now, 9001 is an hour older, and every pre-label link is deleted. The
    // previous case's setup therefore cannot leak into this one.
    for (const auto& c : casos) {
        estacao.reset();
        login.reset();
        // 9002 the newest label, 9001 long before it.
        db.exec("begin; update vorna_pcp.lote_entrada set expedido = 0, data_etiqueta = localtimestamp"
                " where id_lote_entrada = 9002; update vorna_pcp.lote_entrada set data_etiqueta = localtimestamp -"
                " interval '1 hour' where id_lote_entrada = 9001; delete from vorna_pcp.producao_automatica; commit");
        // Examples: with a 60 s limit and 9002 stamped 61 s ago, the label is 1 s over. In the
        // next case, 9002 is linked to pre-label 501.
        db.exec(c.preparo);
        abre(QStringLiteral("OPERADOR"));
        estacao->Q_Resumo.first();
        responde("ConfirmaEstornoUltima", QMessageBox::Yes);
        estacao->b_EstornaUltimaEtiquetaClick();
        // Two messages are expected, the confirmation question and then the refusal, so
        // mensagens[1] must be the refusal.
        ASSERT_EQ(mensagens.size(), 2) << c.caso << ": " << qPrintable(mensagens.join(u'|'));
        EXPECT_TRUE(mensagens[1].startsWith(QString::fromUtf8(c.mensagem)))
            << c.caso << ": " << qPrintable(mensagens[1]);
        EXPECT_EQ(caixa(9002), "0/1") << c.caso;
        EXPECT_EQ(movimentos(), "0") << c.caso;
    }
}

TEST_F(ImpressaoEtiquetasEstornoTest, SecondCopyPrintsTheBoxAgainMarkedAndAddsNoBox)
{
    // OPERADOR signs in the password dialog first and is refused for lack of the copy right.
    // SUPERVISOR then authorises and answers the lookup with reason 2.
    abre(QStringLiteral("OPERADOR"));
    // The operator may not authorise copies; the supervisor may.
    respondeSenha(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    estacao->B_SegundaViaClick();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Usuário sem permissão para emitir segunda via de etiqueta! "
                                                    "Verifique as permissões no cadastro de funcionário!")});
    mensagens.clear();
    respondeSenha(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));
    respondeDetalhe(QStringLiteral("00009001001"), QStringLiteral("2"));
    estacao->B_SegundaViaClick();
    aguardaJob();
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Segunda Via")});
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    // Exactly one job reaches the sink and carries the box number. The copy is recorded in
    // segunda_via and flagged on the box, and no box row is added.
    const QList<QByteArray> jobs = sink->waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains("00009001001"));
    EXPECT_EQ(caixa(9001, "segunda_via"), "1");
    EXPECT_EQ(db.scalar("select count(*) || '/' || min(id_lote_entrada) || '/' || min(id_motivo_segunda_via) || '/'"
                        " || min(estacao) from vorna_pcp.segunda_via"),
              "1/9001/2/ESTACAO01");
    EXPECT_EQ(caixas(), "3");

    // The company allows one copy: the next is refused, the label being marked copied.
    mensagens.clear();
    // A second copy of the same box is refused with the limit of 1. It adds no segunda_via row and
    // sends no further job to the sink.
    respondeSenha(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));
    respondeDetalhe(QStringLiteral("00009001001"), QStringLiteral("2"));
    estacao->B_SegundaViaClick();
    aguardaJob();
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral(
                  "A quantidade permitida de 2° Via para etiqueta \"00009001001\" foi atingida. Limite: 1")});
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.segunda_via"), "1");
    EXPECT_EQ(sink->jobs().size(), 1);
}

TEST_F(ImpressaoEtiquetasEstornoTest, ReprintOfTheLastLabelOfThisTerminalAndOrder)
{
    abre(QStringLiteral("SUPERVISOR"));
    respondeSenha(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));
    // Reprinting after the supervisor's password sends 9002, the newest box of this terminal and
    // order, and records it in segunda_via.
    estacao->B_UltimaEtiquetaClick();
    aguardaJob();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    const QList<QByteArray> jobs = sink->waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains("00009002001")); // the newest
    EXPECT_EQ(caixas(), "3");
    EXPECT_EQ(db.scalar("select string_agg(id_lote_entrada::text, ',') from vorna_pcp.segunda_via"), "9002");

    // With no produced label of this order here: nothing to reprint.
    db.exec("update vorna_pcp.lote_entrada set producao = 0 where id_tabela_pcp = 1");
    respondeSenha(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));
    estacao->B_UltimaEtiquetaClick();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Etiqueta Inexistente!")});
    EXPECT_TRUE(estacao->B_Producao->isEnabled());
    EXPECT_EQ(sink->jobs().size(), 1);
}

} // namespace

namespace {

TEST(ImpressaoEtiquetasMensagemTest, AnswersGiveTheResultAndTheModalResult)
{
    // pergunta is true only when resultado is 6. SpeedButton3 and Escape both give 7 with
    // mrCancel, and SpeedButton2 gives 6 with mrOk.
    vorna::station::TF_ImpressaoEtiquetasMensagem m;
    const struct {
        const char* botao;
        int resultado;
        int modal;
    } casos[] = {{"SpeedButton2", 6, vorna::forms::mrOk},
                 {"SpeedButton3", 7, vorna::forms::mrCancel},
                 {"Esc", 7, vorna::forms::mrCancel}};
    for (const auto& c : casos) {
        // The responder is registered before pergunta, because pergunta blocks in the modal until
        // it is answered.
        QPointer<QTimer> resposta = vorna::test::RespostaModal::quandoAbrir([&](QWidget* w) {
            if (QLatin1String(c.botao) == QLatin1String("Esc"))
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->findChild<QPushButton*>(QString::fromLatin1(c.botao))->click();
        });
        const bool sim = m.pergunta(QStringLiteral("Deseja substituí-la?"));
        // Deleting the timer keeps this responder from answering a later dialog. If the timer is
        // already gone, data() is null and the delete does nothing.
        delete resposta.data();
        EXPECT_EQ(m.resultado, c.resultado) << c.botao;
        EXPECT_EQ(m.result(), c.modal) << c.botao;
        EXPECT_EQ(sim, c.resultado == 6) << c.botao;
    }
    // A plain message waits for "&OK": Esc does not answer it.
    QPointer<QTimer> resposta = vorna::test::RespostaModal::quandoAbrir([](QWidget* w) {
        // Escape must leave the plain message open. Only SpeedButton1 answers it, setting
        // resultado to 1.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        w->findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
    });
    m.mostraOk(QStringLiteral("Etiqueta Inexistente!"));
    delete resposta.data();
    EXPECT_EQ(m.resultado, 1);
}

} // namespace
