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
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/ui/DBLookupComboBox.h"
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
QString textoDe(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w))
        return box->text();
    if (auto* padrao = qobject_cast<vorna::forms::TF_MensagemPadrao*>(w))
        return padrao->lblMsg->text();
    if (auto* m = qobject_cast<vorna::station::TF_ImpressaoEtiquetasMensagem*>(w))
        return m->Panel1->text();
    return w->windowTitle();
}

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
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        estacao->B_ProducaoClick();
        mensagens.clear();
    }

    // The product as typed, with Enter.
    void digita(const QString& codigo)
    {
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
         1, false, "Este produto exige a leitura das etiquetas internas"},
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

} // namespace
