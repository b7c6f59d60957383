// The station's product entry and confirmation, offscreen on the demo plant
// as OPERADOR at ESTACAO01, with the printer sink as printer port: a
// confirmed box is one row and one label; every refusal shows its text,
// changes nothing and starts no job; portioned, internal and GTIN-13 codes;
// the item reaching its quantity; the sink stopped mid-shift; closing while
// a job runs.
//
// The scale readings are not part of these tests: the weight reaches the
// confirmation as the operator sees it, in the net and tare labels, with the
// confirm button enabled as a steady reading enables it.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"

#include "forms/TF_MensagemPadrao.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/station/TextoJanela.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

// The text of any message the station shows.
using vorna::test::textoDe;

class ImpressaoEtiquetasConfirmacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        vorna::labels::registraEtiquetasModulo();
    }

    void SetUp() override { sink = std::make_unique<PrinterSinkProcess>(); }

    void TearDown() override
    {
        if (estacao)
            estacao->AguardaEtiqueta();
        estacao.reset();
        login.reset();
    }

    // Logged in at the deboning line with the sink as printer port, production started (F1).
    void abre(int linha = 1)
    {
        estacao.reset();
        login.reset();
        session.reset();
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), linha));
        login->DBLookupComboBox2CloseUp();
        login->ComboBox1->setCurrentText(sink->address());
        estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
        estacao->avisoDispositivo = &vorna::test::avisosDispositivo();
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        estacao->B_ProducaoClick();
        mensagens.clear();
    }

    // The product as typed, with Enter.
    void digita(const QString& codigo)
    {
        // Keys reach the focused control of the active window, as at the terminal.
        estacao->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
        estacao->Edit2->setFocus();
        estacao->Edit2->clear();
        QTest::keyClicks(estacao->Edit2, codigo);
        QTest::keyClick(estacao->Edit2, Qt::Key_Return);
    }

    // The weight as a steady reading shows it.
    void pesa(double liquido, double tara = 0.8)
    {
        estacao->lblTara->setText(QString::number(tara, 'f', 3));
        estacao->lblPesoLiq->setText(QString::number(liquido, 'f', 3));
        estacao->BitBtn3->setEnabled(true);
    }

    // F5 as the operator presses it: to the control that has the focus.
    void f5()
    {
        QWidget* alvo = estacao->focusWidget();
        QTest::keyClick(alvo ? alvo : estacao.get(), Qt::Key_F5);
    }

    // F5, and the job served to its end.
    void confirma()
    {
        f5();
        if (estacao->v_gera_etiqueta)
            ASSERT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
        QCoreApplication::processEvents();
    }

    std::string conta(const std::string& tabela, const std::string& condicao = "true") const
    {
        return db.scalar("select count(*) from " + tabela + " where " + condicao);
    }

    // Boxes, cancelled boxes, item and order states.
    std::string pegada() const
    {
        return conta("vorna_pcp.lote_entrada") + "," + conta("vorna_pcp.lote_entrada_nao_impresso") + "," +
               db.scalar("select string_agg(situacao, '' order by id_item_tabela_pcp) from vorna_pcp.item_tabela_pcp") +
               "," + db.scalar("select string_agg(situacao, '' order by id_tabela_pcp) from vorna_pcp.tabela_pcp");
    }

    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<TF_ImpressaoEtiquetas> estacao;
    QStringList mensagens;
    ModalWatcher watcher{[this](QWidget* w) { mensagens << textoDe(w); }};
};

TEST_F(ImpressaoEtiquetasConfirmacaoTest, ConfirmedBoxIsOneRowAndOneLabelWithItsNumber)
{
    abre();
    digita(QStringLiteral("1001"));
    EXPECT_EQ(estacao->Label5->text(), "Contrafilé Bovino Resfriado");
    EXPECT_EQ(estacao->id_item_tabela_pcp_new, "1");
    EXPECT_DOUBLE_EQ(estacao->peso_minimo, 5);
    EXPECT_DOUBLE_EQ(estacao->peso_maximo, 30);
    estacao->AdrockSpinEdit1->setValue(4);
    pesa(20.5);
    confirma();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    ASSERT_TRUE(estacao->v_gera_etiqueta);
    EXPECT_EQ(conta("vorna_pcp.lote_entrada"), "1");
    EXPECT_EQ(conta("vorna_pcp.lote_entrada_nao_impresso"), "0");
    const std::string caixa = db.scalar("select numero_caixa from vorna_pcp.lote_entrada");
    EXPECT_EQ(caixa, "00001001001"); // the demo mask and factory code, sequence at 1001
    EXPECT_EQ(db.scalar("select id_tabela_pcp || ':' || id_item_tabela_pcp || ':' || nome_terminal || ':' || peso ||"
                        " ':' || quantidade || ':' || tara_total from vorna_pcp.lote_entrada"),
              "1:1:ESTACAO01:20.5:4:0.8");
    const QList<QByteArray> jobs = sink->waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains(QByteArray::fromStdString(caixa)));
    // The box heads the last labels.
    ASSERT_FALSE(estacao->Q_Resumo.isEmpty());
    estacao->Q_Resumo.first();
    EXPECT_EQ(estacao->Q_Resumo.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString().toStdString(), caixa);
    EXPECT_EQ(estacao->Edit2->text(), "1001"); // the product stays for the next box
    EXPECT_TRUE(sink->jobsBeforeSentinel().size() == 1);
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, EachRefusalShowsItsTextChangesNothingAndStartsNoJob)
{
    const struct {
        const char* nome;
        const char* preparo; // SQL run before the station opens
        double liquido;
        int pecas;
        bool variavel;
        const char* texto;
    } cases[] = {
        {"no days set", "update vorna_pcp.parametros set dias_limite_producao = 0", 20, 4, false,
         "É necessário parametrizar \"Dias Limite de Produção\""},
        {"print date outside the window", "update vorna_pcp.item_tabela_pcp set data_etiqueta = current_date + 5", 20,
         4, false, "Data de Impressão não permitida! "},
        {"negative net weight", "", -0.5, 4, false, "Peso Líquido inválido!"},
        {"pre-weighed product without its pre-label", "update vorna_ven.produto set utiliza_pre_pesagem = 1", 20, 4,
         false, "É Necessário ler a Pré-Etiqueta!"},
        {"variable standard weight out of range",
         "update vorna_ven.produto set variacao_peso_padrao_minimo = 0.5, variacao_peso_padrao_maximo = 0.5", 25, 4,
         true, "Peso Líquido Inválido\nDeve estar entre 19.500 Kg e 20.500 Kg !"},
        {"internal labels required",
         "update vorna_pcp.tabela_pcp set operacao = 'P'; update vorna_ven.produto set exige_etiqueta_interna = 1", 20,
         1, false, "É necessário informar as etiquetas Internas <F3>"},
        {"pieces outside the range the lot checks", "update vorna_pcp.parametro_lote set valida_qtde_peca = 1", 20, 50,
         false, "A quantidade de peças informada está fora do intervalo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        db.exec("begin; " + std::string(c.preparo) + "; commit");
        abre();
        digita(QStringLiteral("1001"));
        const std::string antes = pegada();
        estacao->AdrockSpinEdit1->setValue(c.pecas);
        estacao->cbPesoPadraoVariavel->setChecked(c.variavel);
        pesa(c.liquido);
        mensagens.clear();
        confirma();
        ASSERT_EQ(mensagens.size(), 1) << qPrintable(mensagens.join(u'|'));
        EXPECT_TRUE(mensagens[0].startsWith(QString::fromUtf8(c.texto))) << qPrintable(mensagens[0]);
        EXPECT_FALSE(estacao->v_gera_etiqueta);
        EXPECT_FALSE(estacao->validou);
        EXPECT_EQ(pegada(), antes);
        EXPECT_TRUE(sink->jobsBeforeSentinel().isEmpty());
        EXPECT_EQ(estacao->Edit2->text(), "1001");
        estacao.reset();
        db.exec("update vorna_pcp.parametros set dias_limite_producao = 3;"
                " update vorna_pcp.item_tabela_pcp set data_etiqueta = null;"
                " update vorna_ven.produto set utiliza_pre_pesagem = 0, exige_etiqueta_interna = 0;"
                " update vorna_pcp.tabela_pcp set operacao = null;"
                " update vorna_pcp.parametro_lote set valida_qtde_peca = 0");
    }
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, RecipientAndRodsGoWithTheBoxAndAreSuggestedForTheNext)
{
    // Cooked tripe, in a recipient on rods of 0.150, weighed at the deboning line.
    db.exec("update vorna_pcp.item_tabela_pcp set id_tabela_pcp = 1 where id_item_tabela_pcp = 11;"
            " insert into vorna_ven.produto_ean (codigo_ean, sequencial_produto, codigo_empresa, padrao)"
            " values ('7890000020020', 6, 1, '13')");
    abre();
    digita(QStringLiteral("2002"));
    ASSERT_FALSE(estacao->pnlTaraRecipienteIndustrial->isHidden());
    ASSERT_TRUE(estacao->Q_RecipienteIndustrial.locate(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"), 2)); // 8.500
    estacao->edtVaras->setValue(3);
    estacao->CalculaTaraRecipiente();
    pesa(20.5, estacao->lblTara->text().toDouble());
    confirma();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(db.scalar("select id_recipiente_industrial || ':' || peso_recipiente || ':' || qtde_vara || ':' ||"
                        " round(tara_total_vara, 3) from vorna_pcp.lote_entrada"),
              "2:8.5:3:0.450");
    // The station suggests the recipient and rods of the line's last box of the product.
    abre();
    digita(QStringLiteral("2002"));
    EXPECT_EQ(estacao->edtVaras->value(), 3);
    EXPECT_EQ(estacao->Q_RecipienteIndustrial.fieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).asInteger(), 2);
    EXPECT_EQ(estacao->lblTaraRecipiente->text().toStdString(), "8.500");
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, PiecesOutOfRangePassWithoutTheLotsCheckAndTheWindowsEdgesPass)
{
    for (const int dias : {-3, 3}) {
        db.exec("update vorna_pcp.item_tabela_pcp set data_etiqueta = current_date + " + std::to_string(dias));
        abre();
        const QDate hoje = vorna::db::dataHoraServidor(QStringLiteral("Data_Base")).date();
        digita(QStringLiteral("1001"));
        EXPECT_EQ(estacao->AdrockDateTimeEdit1->date(), hoje.addDays(dias));
        estacao->AdrockSpinEdit1->setValue(50); // outside 1 to 10; the demo lot does not check pieces
        pesa(20);
        confirma();
        EXPECT_TRUE(mensagens.isEmpty()) << dias << ' ' << qPrintable(mensagens.join(u'|'));
        ASSERT_TRUE(estacao->v_gera_etiqueta);
    }
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "quantidade = 50"), "2");
    EXPECT_EQ(sink->waitForJobs(2).size(), 2);
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, ProductEntryRefusalsShowTheirTextAndLoadNothing)
{
    db.exec(
        "insert into vorna_mat.historico_bloqueio_material (tipo, codigo_material, data) values ('B', 1002, now())");
    abre();
    const struct {
        const char* codigo;
        const char* texto;
    } cases[] = {
        {"F0000100A012345011000003150320261", "Código de Barras de Porcionados inválido!"}, // letter in the product
        {"F00001001012345011000003310220261", "Código de Barras de Porcionados inválido!"}, // 31 February
        {"F000010010123450110000031503202", "Código de Barras de Porcionados inválido!"},   // 31 characters
        {"1002", "O Produto informado está bloqueado. Verifique!"},
        // The order search says it and leaves the station idle: no second message.
        {"9999", "Não existe Ordem de Produção ativa para o Produto 9999!"},
    };
    for (const auto& c : cases) {
        mensagens.clear();
        digita(QString::fromLatin1(c.codigo));
        ASSERT_EQ(mensagens.size(), 1) << c.codigo << ' ' << qPrintable(mensagens.join(u'|'));
        EXPECT_EQ(mensagens[0].toStdString(), c.texto) << c.codigo;
        EXPECT_TRUE(estacao->Label5->text().isEmpty()) << c.codigo;
        EXPECT_FALSE(estacao->leituraEtiquetaPorcionado) << c.codigo;
    }
    EXPECT_EQ(conta("vorna_pcp.lote_entrada"), "0");
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, PortionedLabelFixesProductPiecesAndDate)
{
    abre();
    const QDate hoje = vorna::db::dataHoraServidor(QStringLiteral("Data_Base")).date();
    // product 1001, gross 21.300, net 20.500, 3 pieces, made yesterday
    const QString codigo =
        QStringLiteral("F00001001021300020500003") + hoje.addDays(-1).toString(QStringLiteral("ddMMyyyy"));
    digita(codigo);
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_TRUE(estacao->leituraEtiquetaPorcionado);
    EXPECT_EQ(estacao->codigo_produto_new, "1001");
    EXPECT_EQ(estacao->Label5->text(), "Contrafilé Bovino Resfriado");
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 3);
    EXPECT_FALSE(estacao->AdrockSpinEdit1->isEnabled());
    EXPECT_EQ(estacao->AdrockDateTimeEdit1->date(), hoje.addDays(-1));
    EXPECT_TRUE(estacao->cbDataFixa->isChecked());
    EXPECT_FALSE(estacao->Checkbox_Data->isEnabled());
    pesa(20.5);
    confirma();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(db.scalar("select quantidade || ':' || to_char(data_impressa, 'YYYY-MM-DD') from vorna_pcp.lote_entrada"),
              "3:" + hoje.addDays(-1).toString(Qt::ISODate).toStdString());
    // The portioned label is used up: the next box starts from an empty product.
    EXPECT_TRUE(estacao->Edit2->text().isEmpty());
    EXPECT_FALSE(estacao->leituraEtiquetaPorcionado);
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, InternalLabelCodeAndKeyboardWedgeGtinSelectTheProduct)
{
    abre();
    // 22 digits typed or scanned: the product is in characters 11 to 18.
    digita(QStringLiteral("1234567890000010029999"));
    EXPECT_EQ(estacao->Edit2->text(), "1002");
    EXPECT_EQ(estacao->Label5->text(), "Alcatra Bovina Resfriada");
    EXPECT_EQ(estacao->id_item_tabela_pcp_new, "2");
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));

    // A line taking products by bar code only, at a terminal whose reader types
    // into the product edit (keyboard wedge): the GTIN-13 and its Enter.
    db.exec("update vorna_pcp.linha_producao set identifica_produto_produzir = 'B' where id_linha_producao = 1");
    db.exec("update vorna_pcp.parametro_balanca set tipo_leitor = 'T' where estacao = 'ESTACAO01'");
    abre();
    digita(QStringLiteral("7890000010014"));
    EXPECT_EQ(estacao->Edit2->text(), "1001");
    EXPECT_EQ(estacao->Label5->text(), "Contrafilé Bovino Resfriado");
    EXPECT_EQ(estacao->codigoEAN13LidoOld, "7890000010014");
    // Letters never reach the edit there.
    QTest::keyClicks(estacao->Edit2, QStringLiteral("x"));
    EXPECT_EQ(estacao->Edit2->text(), "1001");
    // An unknown GTIN: told, and nothing loaded.
    mensagens.clear();
    digita(QStringLiteral("7890000099999"));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0].toStdString(), "Produto não localizado. Verifique o código GTIN-13 informado.");
    EXPECT_TRUE(estacao->Edit2->text().isEmpty());
    // Digits left without their Enter go after 200 ms.
    QTest::keyClicks(estacao->Edit2, QStringLiteral("78900"));
    EXPECT_EQ(estacao->Edit2->text(), "78900");
    EXPECT_TRUE(vorna::test::esperar([&] { return estacao->Edit2->text().isEmpty(); }, 5000));

    // With a serial reader there, the reader brings the product: the edit takes no keys.
    db.exec("update vorna_pcp.parametro_balanca set tipo_leitor = 'S' where estacao = 'ESTACAO01'");
    abre();
    estacao->ComDataPacketLeitorPacket(QStringLiteral("7890000010021"));
    EXPECT_EQ(estacao->Edit2->text(), "1002");
    EXPECT_TRUE(estacao->Edit2->isReadOnly());
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, ReaderPacketAndProductSearchEnterTheProduct)
{
    abre();
    // A serial reader's packet, trimmed, is the product.
    estacao->ComDataPacketLeitorPacket(QStringLiteral(" 1002\r\n"));
    EXPECT_EQ(estacao->Edit2->text(), "1002");
    EXPECT_EQ(estacao->Label5->text(), "Alcatra Bovina Resfriada");

    // The word search lists the products of the line's active items; the one chosen is entered.
    int listados = 0;
    watcher.expect(QStringLiteral("F_PesquisaGlobal5"), [&](QWidget* w) {
        auto* pesquisa = static_cast<vorna::forms::TF_PesquisaGlobal5*>(w);
        listados = pesquisa->Query.recordCount();
        EXPECT_TRUE(pesquisa->Query.locate(QStringLiteral("Código"), QStringLiteral("1001")));
        pesquisa->B_OKClick();
    });
    estacao->btnPesquisaProduto->click();
    EXPECT_EQ(listados, 4); // 1001 and 1002 of order 1, 1090 and 1091 of order 960
    EXPECT_EQ(estacao->Edit2->text(), "1001");
    EXPECT_EQ(estacao->Label5->text(), "Contrafilé Bovino Resfriado");
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, ConfirmingTheProductForEveryBoxEmptiesTheEdit)
{
    db.exec("update vorna_pcp.parametros set confirmar_produto_saida_prod = 1 where codigo_empresa = 1");
    abre();
    digita(QStringLiteral("1001"));
    pesa(20.5);
    confirma();
    EXPECT_EQ(conta("vorna_pcp.lote_entrada"), "1");
    EXPECT_TRUE(estacao->Edit2->text().isEmpty());
    // A refusal keeps the product.
    digita(QStringLiteral("1001"));
    pesa(-1);
    confirma();
    EXPECT_EQ(estacao->Edit2->text(), "1001");
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, AutomaticConfirmationConcludesAnItemThatReachedItsQuantity)
{
    // Item 1 of order 1 (weight, 1000 kg + 5 %) already produced; item 2 concluded.
    db.exec("update vorna_pcp.item_tabela_pcp set situacao = 'C' where id_item_tabela_pcp = 2");
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_tabela_pcp,"
            " sequencial_produto, peso, producao) values (nextval('vorna_pcp.sq_lote_entrada'), 1, 1, 1, 1050, 1)");
    abre();
    digita(QStringLiteral("1001"));
    EXPECT_EQ(estacao->generica, 0);
    estacao->CheckBox2->setChecked(true);
    pesa(20.5);
    estacao->ConfirmacaoAutomatica();
    if (estacao->v_gera_etiqueta)
        ASSERT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"), "C");
    EXPECT_EQ(db.scalar("select situacao || (data_encerramento is not null) from vorna_pcp.tabela_pcp"
                        " where id_tabela_pcp = 1"),
              "Ctrue");
    // The concluded item takes no further box.
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "id_item_tabela_pcp = 1"), "1");
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, SinkStoppedMidShiftTellsTheOperatorAndTheNextBoxPrintsOnce)
{
    abre();
    digita(QStringLiteral("1001"));
    pesa(20.5);
    confirma();
    ASSERT_EQ(sink->waitForJobs(1).size(), 1);
    const QString porta = sink->address();

    sink.reset(); // the printer goes away
    mensagens.clear();
    pesa(21.5);
    confirma();
    EXPECT_FALSE(mensagens.isEmpty()); // the operator is told
    const std::string semImpressao = db.scalar("select numero_caixa from vorna_pcp.lote_entrada_nao_impresso");
    EXPECT_FALSE(semImpressao.empty());
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "numero_caixa = '" + semImpressao + "'"), "0");

    sink = std::make_unique<PrinterSinkProcess>(); // back, at its new address
    login->ComboBox1->setCurrentText(sink->address());
    ASSERT_NE(sink->address(), porta);
    mensagens.clear();
    pesa(22.5);
    confirma();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    const QList<QByteArray> jobs = sink->waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    const std::string terceira = db.scalar("select numero_caixa from vorna_pcp.lote_entrada where peso = 22.5");
    EXPECT_TRUE(jobs[0].contains(QByteArray::fromStdString(terceira)));
    EXPECT_FALSE(jobs[0].contains(QByteArray::fromStdString(semImpressao)));
    EXPECT_EQ(sink->jobsBeforeSentinel().size(), 1); // nothing twice
    EXPECT_EQ(conta("vorna_pcp.lote_entrada"), "2");
    EXPECT_EQ(conta("vorna_pcp.lote_entrada_nao_impresso"), "1");
}

TEST_F(ImpressaoEtiquetasConfirmacaoTest, ClosingWhileAJobRunsWaitsWithItsEventLoopThenCloses)
{
    abre();
    digita(QStringLiteral("1001"));
    pesa(20.5);
    f5(); // no event served: the job waits for its screen steps
    ASSERT_TRUE(estacao->v_gera_etiqueta);
    const auto tarefa = estacao->v_gera_etiqueta;
    EXPECT_FALSE(tarefa->FprocessoTerminado());
    estacao->close();
    EXPECT_TRUE(tarefa->FprocessoTerminado());
    EXPECT_FALSE(estacao->isVisible());
    EXPECT_EQ(conta("vorna_pcp.lote_entrada"), "1");
    EXPECT_EQ(sink->waitForJobs(1).size(), 1);
}

} // namespace
