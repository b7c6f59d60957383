// The pre-label reading at the station (line 1, order 1, product 1001) with
// the demo plant's pre-labels: F9 only while weighing, a reading that
// confirms itself with the pre-label's pieces, each refusal leaving nothing
// to confirm, quantity labels, and a box made from a pre-label that makes
// the pre-label used.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_LeituraPreEtiqueta.h"

#include "forms/TF_MensagemPadrao.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/Session.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/support/Espera.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using vorna::station::TF_LeituraPreEtiqueta;
using vorna::test::TestDatabase;

namespace {

// Builds a scanned code as the fixed prefix "000001001" followed by the id padded to ten digits,
// e.g. codigo(505) gives "0000010010000000505".
QString codigo(int id)
{
    return QStringLiteral("000001001%1").arg(id, 10, 10, QLatin1Char('0'));
}

class LeituraPreEtiquetaEstacaoTest : public ::testing::Test {
protected:
    // Runs once for the suite, before any station window exists, so every test sees the same
    // client name and the label module registered.
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        vorna::labels::registraEtiquetasModulo();
    }

    // Each test starts with its own temporary directory, printer sink and database changes, and a
    // running timer that answers modal windows.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        sink = std::make_unique<vorna::test::PrinterSinkProcess>();
        db.exec("UPDATE vorna_pcp.pre_etiqueta SET pecas = 4 WHERE id_pre_etiqueta IN (505, 506);"
                "UPDATE vorna_pcp.pre_etiqueta SET id_tabela_pcp = 62 WHERE id_pre_etiqueta = 503;"
                "UPDATE vorna_pcp.pre_etiqueta SET amostra = 'S' WHERE id_pre_etiqueta = 502;"
                "UPDATE vorna_pcp.parametros SET utiliza_coleta_amostra_lote = 1 WHERE codigo_empresa = 1;"
                "UPDATE vorna_pcp.linha_producao SET pre_etiqueta_saida_producao = 1 WHERE id_linha_producao = 1;"
                "INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada) VALUES (7001);"
                "INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada)"
                " VALUES (9001, 506, 7001)");
        respostas.setInterval(20);
        // Polls the active modal window every 20 ms, because the station's dialogs and messages
        // run their own event loops and block the test until closed.
        QObject::connect(&respostas, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // The emCurso check keeps a reading dialog that is still open from being counted and
            // answered again on later polls.
            if (!w || !w->isVisible() || w == emCurso)
                return;
            if (auto* d = qobject_cast<TF_LeituraPreEtiqueta*>(w)) {
                emCurso = d;
                ++leituras;
                // Answered after this poll returns: the poll answers the windows it opens.
                QTimer::singleShot(0, d, [this, d] {
                    if (naLeitura)
                        naLeitura(*d);
                });
                return;
            }
            // Message texts are recorded before closing, so tests compare the exact wording. Any
            // other modal window is closed unread.
            if (auto* m = qobject_cast<vorna::forms::TF_MensagemPadrao*>(w))
                mensagens << m->lblMsg->text();
            w->close();
        });
        respostas.start();
    }

    void TearDown() override
    {
        // The timer stops first so no poll touches windows while they are being destroyed.
        respostas.stop();
        if (estacao)
            estacao->AguardaEtiqueta();
        // The station is built from the login window, so it is released before the login.
        estacao.reset();
        login.reset();
    }

    void abre(const char* linha = nullptr)
    {
        if (linha)
            db.exec(std::string("UPDATE vorna_pcp.linha_producao SET ") + linha + " WHERE id_linha_producao = 1");
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        login = std::make_unique<vorna::station::TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
        login->DBLookupComboBox2CloseUp();
        // Sends printing to the test sink's address instead of a real printer.
        login->ComboBox1->setCurrentText(sink->address());
        estacao = std::make_unique<vorna::station::TF_ImpressaoEtiquetas>(*login);
        estacao->avisoDispositivo = &vorna::test::avisosDispositivo();
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        // Clears messages raised while opening, so tests see only their own.
        mensagens.clear();
    }

    // F9 with `acao` on the reading dialog.
    void le(const std::function<void(TF_LeituraPreEtiqueta&)>& acao)
    {
        // Resetting emCurso lets the next reading dialog be recognised even if the previous one is
        // still referenced.
        emCurso = nullptr;
        naLeitura = acao;
        estacao->btnLerPreEtiquetaClick();
    }

    // The code read, as a reader's Enter leaves the field.
    static void leCodigo(TF_LeituraPreEtiqueta& d, const QString& texto)
    {
        d.edtEtiqueta->setText(texto);
        d.edtEtiquetaExit();
    }

    QTemporaryDir tmp;
    TestDatabase db;
    std::unique_ptr<vorna::test::PrinterSinkProcess> sink;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<vorna::station::TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<vorna::station::TF_ImpressaoEtiquetas> estacao;
    QTimer respostas;
    // QPointer becomes null once the dialog is deleted, which the last test waits for.
    QPointer<QWidget> emCurso;
    std::function<void(TF_LeituraPreEtiqueta&)> naLeitura;
    int leituras = 0;
    QStringList mensagens;
};

TEST_F(LeituraPreEtiquetaEstacaoTest, EachRefusalLeavesNothingToConfirm)
{
    abre();
    // Without weighing, F9 only shows the warning and opens no reading dialog.
    estacao->btnLerPreEtiquetaClick();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Atenção! Pesagem não esta ativa!")});
    EXPECT_EQ(leituras, 0);
    // Starts weighing, after which F9 opens the reading dialog.
    estacao->B_ProducaoClick();

    const struct {
        QString codigo;
        const char* mensagem;
    } casos[] = {
        {codigo(9999), "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"},
        {QStringLiteral("0000010020000000505"), "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"},
        {codigo(502), "Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!"},
        {codigo(503), "Operação não permitida! Pré Etiqueta pertente a OP 62"},
        {codigo(506), "ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)"},
    };
    // All five codes are read in one dialog, since a refusal keeps the dialog open for the next
    // scan.
    le([&](TF_LeituraPreEtiqueta& d) {
        for (const auto& c : casos) {
            mensagens.clear();
            leCodigo(d, c.codigo);
            EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.mensagem)}) << qPrintable(c.codigo);
            // After each refusal no pre-label is held and Confirm stays off, so nothing from an
            // earlier code can be confirmed.
            EXPECT_EQ(d.vID_PreEtiqueta, 0) << qPrintable(c.codigo);
            EXPECT_FALSE(d.btnConfirmar->isEnabled()) << qPrintable(c.codigo);
            EXPECT_TRUE(d.isVisible()) << qPrintable(c.codigo);
        }
        d.btnCancelar->click();
    });
    // One dialog was opened for all five refusals, and cancelling leaves the station with no
    // pre-label and no automatic reading.
    EXPECT_EQ(leituras, 1);
    EXPECT_EQ(estacao->vPreEtiquetasID, 0);
    EXPECT_FALSE(estacao->vAumomatizarLeituraPreEtiquetaSaidaProducao);
}

TEST_F(LeituraPreEtiquetaEstacaoTest, QuantityLabelIsReadAndAZeroCountRefused)
{
    // With quantity labels on, the count comes from a second scan instead of the pre-label's
    // pieces.
    abre("utiliza_pre_etq_quantidade = 1");
    estacao->B_ProducaoClick();
    le([&](TF_LeituraPreEtiqueta& d) {
        leCodigo(d, codigo(505));
        EXPECT_EQ(d.vID_PreEtiqueta, 505);
        // The pre-label is held, but Confirm stays off until a valid quantity label is read.
        EXPECT_TRUE(d.isVisible()); // waits for the quantity label
        EXPECT_FALSE(d.btnConfirmar->isEnabled());
        d.edtQtdePecas->setText(QStringLiteral("0"));
        d.edtQtdePecasExit();
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("A quantidade de peças não pode ser zero.")});
        // Zero is refused and Confirm stays off; the following count of 3 enables it.
        EXPECT_FALSE(d.btnConfirmar->isEnabled());
        d.edtQtdePecas->setText(QStringLiteral("3"));
        d.edtQtdePecasExit();
        ASSERT_TRUE(d.btnConfirmar->isEnabled());
        d.btnConfirmar->click();
    });
    EXPECT_EQ(estacao->vPreEtiquetasID, 505);
    // The station takes the 3 read rather than the pre-label's 4, and locks both the count and
    // product 1001 so they cannot be edited.
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 3);
    EXPECT_FALSE(estacao->AdrockSpinEdit1->isEnabled());
    EXPECT_EQ(estacao->Edit2->text(), "1001");
    EXPECT_TRUE(estacao->Edit2->isReadOnly());
}

TEST_F(LeituraPreEtiquetaEstacaoTest, ABoxFromAPreLabelMakesItUsedAndTheNextReadingOpens)
{
    abre();
    estacao->B_ProducaoClick();
    // Without quantity labels, a valid code closes the dialog at once with the pre-label's 4
    // pieces.
    le([&](TF_LeituraPreEtiqueta& d) { leCodigo(d, codigo(505)); }); // confirms itself with its 4 pieces
    ASSERT_EQ(estacao->vPreEtiquetasID, 505) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 4);
    EXPECT_TRUE(estacao->vAumomatizarLeituraPreEtiquetaSaidaProducao); // the line reads pre-labels for every box

    // The next reading opens by itself once the box is confirmed: it is refused as used.
    emCurso = nullptr;
    // Set before the box is made, because the next dialog opens from the station without le.
    naLeitura = [&](TF_LeituraPreEtiqueta& d) {
        mensagens.clear();
        leCodigo(d, codigo(505));
        EXPECT_EQ(mensagens,
                  QStringList{QStringLiteral("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)")});
        d.btnCancelar->click();
    };
    // Readings counted so far, to detect the dialog that opens after the box.
    const int antes = leituras;
    // Tare, net weight and an enabled button stand in for a weighing, so BitBtn31Click can make
    // the box.
    estacao->lblTara->setText(QStringLiteral("0.800"));
    estacao->lblPesoLiq->setText(QStringLiteral("20.500"));
    estacao->BitBtn3->setEnabled(true);
    estacao->BitBtn31Click();
    ASSERT_TRUE(estacao->v_gera_etiqueta) << qPrintable(mensagens.join(u'|'));
    // The box task runs in the background; the check waits up to 60 s for it to end before looking
    // at the database.
    ASSERT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
    // Exactly one automatic production for 505 with a lot of 4 pieces shows the box was recorded
    // from the pre-label.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_pcp.producao_automatica pa JOIN vorna_pcp.lote_entrada le"
                        " ON le.id_lote_entrada = pa.id_lote_entrada WHERE pa.id_pre_etiqueta = 505"
                        " AND le.quantidade = 4"),
              "1");
    // Waits until a new reading was counted and its dialog was deleted, so the refusal and cancel
    // have run.
    ASSERT_TRUE(vorna::test::esperar([&] { return leituras > antes && !emCurso; }, 10000));
    EXPECT_FALSE(estacao->vAumomatizarLeituraPreEtiquetaSaidaProducao); // cancelled: off
}

} // namespace
