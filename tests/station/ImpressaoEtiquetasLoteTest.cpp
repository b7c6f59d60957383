// The station's production lot and slaughter lots, offscreen on the demo
// plant at ESTACAO01 (deboning line) with the printer sink as printer port:
// the lot shown, the lot button with its rights, second login and dialog,
// the slaughter-lot panel of order 189 (product 8901, lots 101 and 102 as
// sequences 1 and 2) typed with the station's keys, and the box's lots
// recorded and shown.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasAlteraLote.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/TF_LoginLiberacaoPesagemDesossa.h"

#include "forms/TF_MensagemPadrao.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/Session.h"
#include "platform/ui/DBEdit.h"
#include "station/GradeLotesAbate.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/station/TextoJanela.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::PrinterSinkProcess;
using vorna::test::TestDatabase;

namespace {

// Every modal the watcher records goes through this one helper, so all expectations on mensagens
// compare strings made the same way.
QString textoDe(QWidget* w)
{
    return vorna::test::textoOuNome(w);
}

// Each test gets its own printer sink and a started lot order for order 189 from SetUp. abre
// builds the login window first and the station from it, and resets any windows left from an
// earlier call. The remaining helpers then drive the station as the operator would: keys go to the
// focused control, labels carry the weights, and the ModalWatcher answers dialogs and collects the
// messages. TearDown lets a label still being made finish before it tears the windows down.
class ImpressaoEtiquetasLoteTest : public ::testing::Test {
protected:
    // Runs once, before the first SetUp, so the ClientName variable and the label module's
    // registration are in place for every station the suite builds.
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        vorna::labels::registraEtiquetasModulo();
    }

    void SetUp() override
    {
        // A fresh sink per test, so the jobs counted by waitForJobs come only from that test's
        // prints.
        sink = std::make_unique<PrinterSinkProcess>();
        // The lot order started, as a supervisor starts it.
        db.exec("insert into vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)"
                " values (189, 'A', current_date + time '06:00', null)");
    }

    void TearDown() override
    {
        // A test may already have reset the station, as the rights cases do between cases, so the
        // wait only runs when one is left.
        if (estacao)
            estacao->AguardaEtiqueta();
        // The station is built from *login, so resetting it first keeps the login alive for as
        // long as that station exists.
        estacao.reset();
        login.reset();
    }

    // Logged in as `usuario` at the deboning line, production started (F1).
    void abre(const char* usuario = "SUPERVISOR")
    {
        // Resetting station, login and session in this order lets a second call within one test,
        // once per case in the loops, start from clean windows and a new user's session.
        estacao.reset();
        login.reset();
        session.reset();
        const QString nome = QString::fromLatin1(usuario);
        // The password is the user name in lower case: "SUPERVISOR" logs in with "supervisor", as
        // respondeLiberacao also assumes.
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), nome, nome.toLower());
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        // After the line's row is located in the query, the close-up handler is called directly,
        // as it would run when the operator picks the line in the combo.
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
        login->DBLookupComboBox2CloseUp();
        // The sink's address is set as the printer port before the station is built from this
        // login, so prints from the station reach the sink.
        login->ComboBox1->setCurrentText(sink->address());
        estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
        estacao->avisoDispositivo = &vorna::test::avisosDispositivo();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        estacao->B_ProducaoClick();
        // Messages raised while opening are dropped, so each test compares only what its own steps
        // produced.
        mensagens.clear();
    }

    void digita(const QString& codigo)
    {
        // The station is brought forward first, because a message box that just closed may have
        // left another window active.
        estacao->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
        estacao->Edit2->setFocus();
        // A message just closed may still hand the focus back: type once it is here.
        ASSERT_TRUE(QTest::qWaitFor([&] { return estacao->Edit2->hasFocus(); }));
        estacao->Edit2->clear();
        QTest::keyClicks(estacao->Edit2, codigo);
        QTest::keyClick(estacao->Edit2, Qt::Key_Return);
        // Focus leaving Edit2 is taken as the sign that the Enter handler ran. Without this wait,
        // the test could read labels before the product was looked up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !estacao->Edit2->hasFocus(); })) << "the entry ran";
    }

    // The station back in front once a message closed, as the operator sees it.
    void ativa()
    {
        // Only re-activates when needed, so keys sent right after a closed message still reach the
        // station.
        if (!estacao->isActiveWindow()) {
            estacao->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
        }
    }

    // A key as the operator presses it: to the control that has the focus.
    void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        ativa();
        // focusWidget can be null when no control of the station holds the focus; the key then
        // goes to the window itself.
        QWidget* alvo = estacao->focusWidget();
        QTest::keyClick(alvo ? alvo : estacao.get(), Qt::Key(key), mods);
    }

    void escreve(const QString& texto)
    {
        ativa();
        QWidget* alvo = estacao->focusWidget();
        ASSERT_TRUE(alvo);
        // A line edit's text is selected and erased first, so the new text replaces the old one
        // instead of being appended to it; any other focused control gets the keys as they are.
        if (auto* edit = qobject_cast<QLineEdit*>(alvo)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace); // typed away, as a field's text goes
        }
        QTest::keyClicks(alvo, texto);
    }

    // One slaughter-lot row typed: number, Enter, pieces, Enter.
    void linha(const QString& numero, const QString& pecas)
    {
        // Enter after the number moves on to the pieces, and Enter after the pieces posts the row.
        // As the keys test shows, the focus then returns to the number field of a new row.
        escreve(numero);
        tecla(Qt::Key_Return);
        escreve(pecas);
        tecla(Qt::Key_Return);
    }

    // The widget the keys of tecla and escreve would reach.
    QWidget* foco() const { return estacao->focusWidget(); }

    // Sets the weight labels directly, with the tare at 0.800 and the net weight written with
    // three decimals: 21.2 becomes "21.200".
    void pesa(double liquido)
    {
        estacao->lblTara->setText(QStringLiteral("0.800"));
        estacao->lblPesoLiq->setText(QString::number(liquido, 'f', 3));
    }

    void confirma()
    {
        // F5 goes to whatever control holds the focus, as the operator presses it.
        tecla(Qt::Key_F5);
        // Only when a label task was started does the test wait, for up to a minute, for it to
        // finish. The events processed afterwards let the station's follow-ups to that task run
        // before the test reads the database.
        if (estacao->v_gera_etiqueta)
            ASSERT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
        QCoreApplication::processEvents();
    }

    // The lot dialog answered with a number, "Alterar Definitivo" as told, OK.
    void respondeLote(const char* numero, bool definitivo)
    {
        // Registered before the click that opens the dialog, as every test here does, so the
        // watcher can answer the dialog by its class name when it appears.
        watcher.expect(QStringLiteral("TF_ImpressaoEtiquetasAlteraLote"), [=](QWidget* w) {
            auto* d = qobject_cast<vorna::station::TF_ImpressaoEtiquetasAlteraLote*>(w);
            ASSERT_TRUE(d);
            d->Edit1->setText(QString::fromLatin1(numero));
            d->CheckBox1->setChecked(definitivo);
            d->SpeedButton2->click();
        });
    }

    // Answers the second-login dialog with the given user and the lower-case name as password, the
    // same convention abre uses.
    void respondeLiberacao(const char* usuario)
    {
        watcher.expect(QStringLiteral("TF_LoginLiberacaoPesagemDesossa"), [=](QWidget* w) {
            auto* d = qobject_cast<vorna::station::TF_LoginLiberacaoPesagemDesossa*>(w);
            ASSERT_TRUE(d);
            d->Edit1->setText(QString::fromLatin1(usuario));
            d->Edit2->setText(QString::fromLatin1(usuario).toLower());
            d->B_OkClick();
        });
    }

    // Returns the first value of the query as text, so a count of one compares as "1".
    std::string valor(const std::string& sql) const { return db.scalar(sql); }

    // Members are destroyed in reverse order, so the watcher and windows go before the session,
    // the sink and the database they used.
    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<TF_ImpressaoEtiquetas> estacao;
    QStringList mensagens;
    // Each modal the watcher sees is added to mensagens through this callback, including messages
    // no test answers, so unexpected messages show up in the comparisons.
    ModalWatcher watcher{[this](QWidget* w) { mensagens << textoDe(w); }};
};

TEST_F(ImpressaoEtiquetasLoteTest, TheOrdersLotShowsInBlueAndANumberOfNoneLoadsNothing)
{
    abre();
    digita(QStringLiteral("8901"));
    EXPECT_EQ(estacao->Label22->text(), "1");
    EXPECT_EQ(estacao->Label16->text(), "Lote Padrão Produção");
    EXPECT_TRUE(estacao->Label22->styleSheet().contains(QLatin1String("blue")));
    EXPECT_TRUE(estacao->B_Lote->styleSheet().contains(QLatin1String("navy")));
    EXPECT_EQ(estacao->parametro_lote.toLongLong(), 1);
    // Zero, empty and blank numbers leave parametro_lote at the order's 1, so CarregaParametroLote
    // loads nothing for them. A number such as 77 is looked up and refused with a message instead.
    for (const char* numero : {"0", "", " "}) {
        estacao->Label22->setText(QString::fromLatin1(numero));
        estacao->CarregaParametroLote();
        EXPECT_EQ(estacao->parametro_lote.toLongLong(), 1) << numero;
    }
    // Cleared so that only the message for 77 is compared.
    mensagens.clear();
    estacao->Label22->setText(QStringLiteral("77"));
    estacao->CarregaParametroLote();
    EXPECT_EQ(mensagens, QStringList{"Lote inválido!"});
}

TEST_F(ImpressaoEtiquetasLoteTest, TheLotButtonAsksForTheRightAndASecondLoginWhenTheUserNeedsOne)
{
    const struct {
        const char* caso;
        const char* usuario;
        const char* solicita;  // SOLICITA_SENHA_ALTERA_LOTE of the station's user
        const char* liberador; // "" no second login
        const char* mensagem;  // "" the lot dialog opens
    } casos[] = {
        {"no right", "OPERADOR", "0", "", "O usuário \"OPERADOR\" não possui permissão para alterar o lote!"},
        {"right, no second login", "SUPERVISOR", "0", "", ""},
        {"second login with the right", "SUPERVISOR", "1", "SUPERVISOR", ""},
        {"second login without the right", "SUPERVISOR", "1", "OPERADOR",
         "O usuário \"OPERADOR\" não possui permissão para alterar o lote!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case sets the second-login flag of its own user only, and the flag is reset for all
        // users after the case.
        db.exec(std::string("update vorna_rh.funcionario set solicita_senha_altera_lote = ") + c.solicita +
                " where username = '" + c.usuario + "'");
        abre(c.usuario);
        digita(QStringLiteral("8901"));
        mensagens.clear();
        // Only cases that name a liberador get their second login answered. Only cases without an
        // expected message answer the lot dialog, so in a refusal no lot dialog should appear.
        if (*c.liberador)
            respondeLiberacao(c.liberador);
        if (!*c.mensagem)
            respondeLote("5", false);
        estacao->B_LoteClick();
        // Checks that every dialog the case expected was shown and answered. In "second login
        // without the right", OPERADOR answers for SUPERVISOR, the lot dialog is never opened, and
        // the lot stays 1.
        EXPECT_TRUE(watcher.allAnswered());
        if (*c.mensagem) {
            EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(estacao->Label22->text(), "1");
            EXPECT_FALSE(estacao->gerandoCaixaEmLoteEspecificadoPeloUsuario);
        } else {
            EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
            EXPECT_EQ(estacao->Label22->text(), "5");
            // The typed number 5 loads parametro_lote 893, marks the lot as the user's own, and
            // turns the button into its "Voltar" form.
            EXPECT_EQ(estacao->parametro_lote.toLongLong(), 893);
            EXPECT_TRUE(estacao->gerandoCaixaEmLoteEspecificadoPeloUsuario);
            EXPECT_EQ(estacao->B_Lote->text(), "<F9>&Voltar Lote");
            EXPECT_TRUE(estacao->Label22->styleSheet().contains(QLatin1String("red")));
        }
        // The station is dropped before the next case's abre, while the database flags are put
        // back.
        estacao.reset();
        db.exec("update vorna_rh.funcionario set solicita_senha_altera_lote = 0");
    }
}

TEST_F(ImpressaoEtiquetasLoteTest, TheOperatorsOwnLotOutlivesTheOrdersLotUntilTheButtonGivesItBack)
{
    abre();
    digita(QStringLiteral("8901"));
    respondeLote("5", false);
    estacao->B_LoteClick();
    // Entering the product again, followed by BuscaLote, would normally load the order's lot; here
    // the operator's lot 5 and 893 stay.
    digita(QStringLiteral("8901")); // the product entered again
    estacao->BuscaLote();
    EXPECT_EQ(estacao->Label22->text(), "5");
    EXPECT_EQ(estacao->parametro_lote.toLongLong(), 893);
    // A second press of the button returns to the order's lot 1, and the button's text goes back
    // to "<F9>&Lote".
    estacao->B_LoteClick(); // back to the order's lot
    EXPECT_EQ(estacao->B_Lote->text(), "<F9>&Lote");
    EXPECT_EQ(estacao->Label22->text(), "1");
    EXPECT_EQ(estacao->parametro_lote.toLongLong(), 1);
    EXPECT_TRUE(watcher.allAnswered());
}

TEST_F(ImpressaoEtiquetasLoteTest, DefinitiveChangeWithoutAnOrderOnlyLoadsTheLotWithOneItChangesTheItem)
{
    abre();
    // Without a product there is no order, so the definitive change is refused with a message. The
    // lot is still loaded, but it is not marked as the user's own, and the button shows
    // "<Alt+F9>&Lote".
    respondeLote("5", true); // no product yet, so no order
    estacao->B_LoteClick();
    EXPECT_EQ(mensagens,
              QStringList{"O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!"});
    EXPECT_EQ(estacao->Label22->text(), "5");
    EXPECT_EQ(estacao->parametro_lote.toLongLong(), 893);
    EXPECT_FALSE(estacao->gerandoCaixaEmLoteEspecificadoPeloUsuario);
    EXPECT_EQ(estacao->B_Lote->text(), "<Alt+F9>&Lote");
    // Item 1891 keeps its lot 1, because nothing was written without an order.
    EXPECT_EQ(valor("select id_parametro_lote from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1891"), "1");

    mensagens.clear();
    digita(QStringLiteral("8901"));
    EXPECT_EQ(estacao->Label22->text(), "1")
        << "not the operator's own: the order's lot again" << qPrintable(mensagens.join(u'|'));
    mensagens.clear();
    // With the order now found, the same definitive answer raises no message and writes 893 to
    // item 1891, and to that item alone. BuscaLote then reads 5 back from the item.
    respondeLote("5", true);
    estacao->B_LoteClick();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(valor("select id_parametro_lote from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1891"), "893");
    EXPECT_EQ(valor("select count(*) from vorna_pcp.item_tabela_pcp where id_parametro_lote = 893"), "1");
    estacao->BuscaLote();
    EXPECT_EQ(estacao->Label22->text(), "5");
}

TEST_F(ImpressaoEtiquetasLoteTest, AReclassificationLotMarksTheBoxesUntilSomethingClearsIt)
{
    // Item 1 gets lot 891, which is also given to OPERADOR. Product 1001 then shows that lot's
    // number 3 and sets reclassifica.
    db.exec("update vorna_pcp.item_tabela_pcp set id_parametro_lote = 891 where id_item_tabela_pcp = 1;"
            " insert into vorna_pcp.parametro_lote_usuario values (891, 'OPERADOR')");
    abre("OPERADOR");
    digita(QStringLiteral("1001"));
    EXPECT_EQ(estacao->Label22->text(), "3");
    EXPECT_TRUE(estacao->reclassifica);
    // A box of 4 pieces and 20.5 net, confirmed with F5, writes the lote_entrada row whose lot and
    // movement are checked below.
    estacao->AdrockSpinEdit1->setValue(4);
    pesa(20.5);
    confirma();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    // The box moves as a reclassification (the company's movement type 3).
    EXPECT_EQ(valor("select id_parametro_lote || ':' || tipo_movimento from vorna_pcp.lote_entrada"), "891:3");
    // A reversal or line change clears it; the next look-up of that lot sets it again.
    estacao->reclassifica = false;
    estacao->BuscaLote();
    EXPECT_TRUE(estacao->reclassifica);
}

TEST_F(ImpressaoEtiquetasLoteTest, ThePanelShowsForAnOrderWhoseDestinationPrintsLots)
{
    abre();
    digita(QStringLiteral("1001"));
    // Product 1001's order has no lot panels, and the window stays shorter than the 757 it takes
    // once they show.
    EXPECT_TRUE(estacao->pnlLoteAbate->isHidden());
    EXPECT_TRUE(estacao->pnlResumoLote->isHidden());
    EXPECT_LT(estacao->height(), 757);
    digita(QStringLiteral("8901"));
    EXPECT_FALSE(estacao->pnlLoteAbate->isHidden());
    EXPECT_FALSE(estacao->pnlResumoLote->isHidden());
    EXPECT_EQ(estacao->height(), 757);
    // While the panel shows, the pieces come from the lot rows and can't be typed into the spin
    // box.
    EXPECT_TRUE(estacao->AdrockSpinEdit1->isReadOnly());
    EXPECT_EQ(estacao->pnlLoteAbate->title(), "Lote Abate (F3)");
    EXPECT_EQ(foco(), estacao->dbeNumeroLote) << "the entry ends in the lot rows";
    // A single record: the empty row opened for typing.
    EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.recordCount(), 1);

    // A destination that prints none hides it.
    estacao.reset();
    // With lote_abate_testeira zeroed for destination 89, the same product no longer shows the
    // panel. The station was reset before the update, so a fresh station reads it.
    db.exec("update vorna_pec.destino_abate set lote_abate_testeira = 0 where id_destino_abate = 89");
    abre();
    digita(QStringLiteral("8901"));
    EXPECT_TRUE(estacao->pnlLoteAbate->isHidden());
}

TEST_F(ImpressaoEtiquetasLoteTest, RowsTypedWithTheKeysGiveTheBoxItsPiecesAndItsLots)
{
    abre();
    digita(QStringLiteral("8901"));
    ASSERT_EQ(foco(), estacao->dbeNumeroLote);
    linha(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(foco(), estacao->dbeNumeroLote) << "a whole row opens the next";
    linha(QStringLiteral("2"), QStringLiteral("10"));
    // Worked: two rows of 10 give 20 pieces. The three records are the two posted rows plus the
    // new empty one.
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 20);
    EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.recordCount(), 3);
    // Up leaves the empty new row behind (to lot 101); Down goes to lot 102,
    // whose pieces become 6, and Up posts them.
    tecla(Qt::Key_Up);
    EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.recordCount(), 2);
    EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.recNo(), 1);
    tecla(Qt::Key_Down);
    EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.recNo(), 2);
    tecla(Qt::Key_Right);
    ASSERT_EQ(foco(), estacao->dbeQuantidadePecas);
    escreve(QStringLiteral("6"));
    tecla(Qt::Key_Up);
    // Lot 102's pieces change from 10 to 6, so the box's pieces are 10 + 6 = 16, posted by the Up
    // key.
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 16);
    EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.recNo(), 1);
    tecla(Qt::Key_F3);
    EXPECT_EQ(foco(), estacao->dbeNumeroLote);
    // F3 returns to the lot number while the box button stays disabled. F5 then confirms the rows,
    // disables the lot confirmation and moves the focus on to the box.
    EXPECT_FALSE(estacao->BitBtn3->isEnabled()) << "no box while the lots are typed";
    tecla(Qt::Key_F5); // "Confirma (F5)"
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_FALSE(estacao->b_confirmaLote->isEnabled());
    EXPECT_EQ(foco(), estacao->BitBtn3);
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 16);

    pesa(21.2);
    confirma();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    // The box carries the 16 pieces, split as lot 101 with 10 and lot 102 with 6.
    EXPECT_EQ(valor("select quantidade from vorna_pcp.lote_entrada"), "16");
    EXPECT_EQ(valor("select string_agg(l.numero_lote || ':' || ll.quantidade_peca, ' ' order by l.numero_lote)"
                    "  from vorna_pcp.lote_entrada_lote_abate ll"
                    "  join vorna_pec.lote_abate l on l.id_lote_abate = ll.id_lote_abate"),
              "101:10 102:6");
    // Exactly one print job reached the sink, and the pieces are back at 0 for the next box.
    EXPECT_EQ(sink->waitForJobs(1).size(), 1);
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 0);
    // The summary shows the box's lots.
    auto& resumo = estacao->lotesAbate->Q_ResumoLote;
    // Polled for up to a minute rather than read at once, until the summary holds the box's two
    // lots.
    ASSERT_TRUE(vorna::test::esperar([&] { return resumo.recordCount() == 2; }, 60000));
}

TEST_F(ImpressaoEtiquetasLoteTest, RefusedRowsStayInEditingWithTheFocusOnTheFaultyField)
{
    // Enter posts a row with both fields; Down posts any row with pieces.
    const struct {
        // numero and pecas are typed into the row, posta is the key that tries to post it,
        // mensagem is the refusal expected, and noNumero says whether the focus returns to the
        // number field or stays on the pieces.
        const char* numero;
        const char* pecas;
        Qt::Key posta;
        const char* mensagem;
        bool noNumero;
    } casos[] = {
        {"3", "5", Qt::Key_Return, "Lote de Abate 3 não informado na Matéria-Prima da OP!", true},
        {"0", "5", Qt::Key_Return, "Lote de Abate 0 não informado na Matéria-Prima da OP!", true},
        {"", "5", Qt::Key_Down, "Lote de Abate  não informado na Matéria-Prima da OP!", true},
        {"1", "0", Qt::Key_Return, "É necessário Informar a Quantidade de Peças!", false},
    };
    abre();
    digita(QStringLiteral("8901"));
    // In the empty-number case, posted with Down, the message carries the empty number between two
    // spaces: "Lote de Abate  não informado".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // Each case starts again from the number field, because a refusal leaves the focus on the
        // number or the pieces.
        estacao->dbeNumeroLote->setFocus();
        mensagens.clear();
        escreve(QString::fromLatin1(c.numero));
        tecla(Qt::Key_Return);
        escreve(QString::fromLatin1(c.pecas));
        tecla(c.posta);
        EXPECT_EQ(mensagens.join(u'|').toStdString(), c.mensagem);
        EXPECT_EQ(foco(), c.noNumero ? static_cast<QWidget*>(estacao->dbeNumeroLote) : estacao->dbeQuantidadePecas);
        // A refused row stays in Insert and gives the box no lots and no pieces.
        EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.state(), vorna::db::DatasetState::Insert);
        EXPECT_TRUE(estacao->lotesAbate->ListaDaCaixa().isEmpty());
        EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 0);
    }
    // Ctrl+Delete drops the row; "Confirma (F5)" wants rows; the box wants lots.
    tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(estacao->lotesAbate->Q_LoteAbate.isEmpty());
    mensagens.clear();
    estacao->b_confirmaLoteClick();
    EXPECT_EQ(mensagens, QStringList{"É necessário Informar Lote Abate e a Quantidade de Peças!"});
    mensagens.clear();
    // The box button is enabled by hand, because it stays disabled while the lots are typed; that
    // way BitBtn31Click reaches its own check. The message is trimmed before it is compared.
    estacao->BitBtn3->setEnabled(true);
    pesa(21.2);
    estacao->BitBtn31Click();
    EXPECT_EQ(mensagens.join(u'|').trimmed().toStdString(), "É necessário confirmar os Lotes <F3>");
    // The refusal writes no box.
    EXPECT_EQ(valor("select count(*) from vorna_pcp.lote_entrada"), "0");
}

TEST_F(ImpressaoEtiquetasLoteTest, EnteringTheRowsCopiesTheNewestBoxOfTheProduct)
{
    // Two earlier boxes of the product, made at another terminal: 7001 with lot 1 ×9, and 7002
    // with lot 2 ×4 and lot 1 ×3.
    db.exec(
        "insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
        " id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal)"
        " values (7001, '7001', 89, 20, 1, 189, 1891, 1, 'OUTRA'), (7002, '7002', 89, 20, 1, 189, 1891, 1, 'OUTRA');"
        " insert into vorna_pcp.lote_entrada_lote_abate values (7001, 7001, 1, 9), (7002, 7002, 2, 4),"
        " (7003, 7002, 1, 3)");
    abre();
    digita(QStringLiteral("8901"));
    // Box 7002's two rows are copied rather than 7001's, giving 4 + 3 = 7 pieces, with no empty
    // new row left open.
    EXPECT_EQ(estacao->lotesAbate->Q_LoteAbate.recordCount(), 2);
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 7);
    // The copied rows can be confirmed straight away, which sends the focus to the box.
    tecla(Qt::Key_F5);
    EXPECT_EQ(foco(), estacao->BitBtn3);
    pesa(20.9);
    confirma();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    // The new box's rows repeat 7002's: lot 1 with 3 and lot 2 with 4. The two seeded boxes are
    // left out of the query.
    EXPECT_EQ(valor("select string_agg(id_lote_abate || ':' || quantidade_peca, ' ' order by id_lote_abate)"
                    "  from vorna_pcp.lote_entrada_lote_abate where id_lote_entrada not in (7001, 7002)"),
              "1:3 2:4");
}

} // namespace
