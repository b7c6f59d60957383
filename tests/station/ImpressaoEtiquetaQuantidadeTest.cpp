// The label quantity dialog of "&Múltiplas Etiquetas" at the station,
// offscreen on the demo plant at ESTACAO01 with the printer sink: copies
// printed through the station's job, the company's maximum, a second
// "&Imprimir" while a job still runs, "&Cancela", and "&Sair" leaving no job
// behind.
#include "station/TF_ImpressaoEtiquetaQuantidade.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "forms/TF_MensagemPadrao.h"
#include "forms/TNumEdit.h"
#include "labels/TFixCriticalSection.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/Session.h"
#include "tests/forms/RespostaModal.h"
#include "tests/station/EstacaoAberta.h"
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
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ImpressaoEtiquetaQuantidade;
using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::PrinterSinkProcess;
using vorna::test::RespostaModal;
using vorna::test::TestDatabase;

namespace {

class ImpressaoEtiquetaQuantidadeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // ClientName and the labels module are set once for the suite, before any fixture runs.
        qputenv("ClientName", "ESTACAO01");
        vorna::labels::registraEtiquetasModulo();
    }

    void TearDown() override
    {
        // If abre stopped on a failed assertion before building the station, estacao is null and
        // the wait is skipped.
        if (estacao)
            estacao->AguardaEtiqueta();
        estacao.reset();
        login.reset();
    }

    // Striploin entered at the deboning line, 20.5 kg shown, "&Múltiplas Etiquetas" ticked.
    void abre()
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
        login->DBLookupComboBox2CloseUp();
        // The sink's address becomes the printer port chosen at login, so printed labels reach the
        // sink.
        login->ComboBox1->setCurrentText(sink.address());
        estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
        estacao->avisoDispositivo = &vorna::test::avisosDispositivo();
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        estacao->B_ProducaoClick();
        estacao->Edit2->setText(QStringLiteral("1001"));
        estacao->Edit2Exit();
        // The values are 4 pieces, a tare of 0.800 and a net weight of 20.500. The button and
        // checkbox are enabled below, as a steady reading would enable them.
        estacao->AdrockSpinEdit1->setValue(4);
        estacao->lblTara->setText(QStringLiteral("0.800"));
        estacao->lblPesoLiq->setText(QStringLiteral("20.500"));
        estacao->BitBtn3->setEnabled(true);
        estacao->CheckBox1->setEnabled(true);
        estacao->CheckBox1->setChecked(true);
        // Messages from login and start-up are dropped, so each test checks only its own.
        mensagens.clear();
    }

    // The standard message a step shows, read and closed (by this answer or
    // by the watcher, whichever sees it first).
    QString mensagemDe(const std::function<void()>& passo)
    {
        mensagens.clear();
        QString texto;
        // Only a TF_MensagemPadrao gives its label text; any other modal is closed unread. If the
        // watcher handled the box first, texto stays empty and the watcher's messages are
        // returned, joined by '|'.
        QPointer<QTimer> resposta = RespostaModal::quandoAbrir([&texto](QWidget* w) {
            if (auto* m = qobject_cast<vorna::forms::TF_MensagemPadrao*>(w))
                texto = m->lblMsg->text();
            w->close();
        });
        passo();
        delete resposta.data();
        return texto.isEmpty() ? mensagens.join(u'|') : texto;
    }

    // One lote_entrada row is written per confirmed box, so this counts the labels made.
    std::string caixas() { return db.scalar("select count(*) from vorna_pcp.lote_entrada"); }

    TestDatabase db;
    PrinterSinkProcess sink;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<TF_ImpressaoEtiquetas> estacao;
    QStringList mensagens;
    // Records the label text of a standard message, or the object name of any other modal.
    ModalWatcher watcher{[this](QWidget* w) {
        auto* m = qobject_cast<vorna::forms::TF_MensagemPadrao*>(w);
        mensagens << (m ? m->lblMsg->text() : w->objectName());
    }};
};

TEST_F(ImpressaoEtiquetaQuantidadeTest, TheCopiesArePrintedByTheStationsJobWithTheDialogsGauge)
{
    abre();
    int multiplasDuranteDialogo = -1;
    watcher.expect(QStringLiteral("TF_ImpressaoEtiquetaQuantidade"), [&](QWidget* w) {
        auto* q = static_cast<TF_ImpressaoEtiquetaQuantidade*>(w);
        // Read while the dialog is open, then checked after it closes: it must be 1 during the
        // dialog and 0 afterwards.
        multiplasDuranteDialogo = estacao->multiplas_etiquetas;
        EXPECT_FALSE(q->SpeedButton1->isEnabled()); // nothing to cancel yet
        q->nedQtdEtq->setValue(3);
        q->ImprimirClick();
        EXPECT_EQ(q->qtde_etiquetas, 3);
        EXPECT_EQ(q->Label2->text(), "Processando Impressão de Etiquetas...");
        ASSERT_TRUE(estacao->v_gera_etiqueta);
        // Waits up to 60 s for the job to finish. processEvents then lets the job's queued gauge
        // updates reach the dialog before the gauge is read at 3.
        EXPECT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
        QCoreApplication::processEvents();
        EXPECT_EQ(q->Gauge1->value(), 3);
        q->SairClick();
    });
    estacao->BitBtn3->click();
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(multiplasDuranteDialogo, 1);
    // Three copies give three rows and three sink jobs.
    EXPECT_EQ(caixas(), "3");
    EXPECT_EQ(sink.waitForJobs(3).size(), 3);
    // Back to one label per confirmation.
    EXPECT_EQ(estacao->multiplas_etiquetas, 0);
    EXPECT_FALSE(estacao->CheckBox1->isChecked());
    EXPECT_FALSE(estacao->v_gera_etiqueta);
    EXPECT_EQ(estacao->lblPesoLiq->text(), "0.000");
}

TEST_F(ImpressaoEtiquetaQuantidadeTest, MaximumSecondPrintWhileOneRunsCancelAndLeaving)
{
    // Sets a maximum of 3 for company 1, so the dialog opens at 3 and refuses 4.
    db.exec("update vorna_pcp.parametros set quantidade_max_etiq_multipla = 3 where codigo_empresa = 1");
    abre();
    std::shared_ptr<vorna::labels::TarefaEtiqueta> primeira;
    watcher.expect(QStringLiteral("TF_ImpressaoEtiquetaQuantidade"), [&](QWidget* w) {
        auto* q = static_cast<TF_ImpressaoEtiquetaQuantidade*>(w);
        EXPECT_EQ(q->nedQtdEtq->value(), 3); // starts at the maximum
        q->nedQtdEtq->setValue(4);
        EXPECT_EQ(mensagemDe([q] { q->ImprimirClick(); }),
                  "A quantidade máxima de etiquetas múltiplas não pode exceder o valor de 3!\rEste parâmetro está "
                  "definido na guia Etiquetas.");
        EXPECT_FALSE(estacao->v_gera_etiqueta);
        q->nedQtdEtq->setValue(0);
        EXPECT_EQ(mensagemDe([q] { q->ImprimirClick(); }), "Informe a quantidade de Etiquetas!");

        // A job that cannot reach its port yet keeps running.
        std::unique_lock trava(vorna::labels::portLock());
        q->nedQtdEtq->setValue(3);
        q->ImprimirClick();
        primeira = estacao->v_gera_etiqueta;
        ASSERT_TRUE(primeira);
        EXPECT_EQ(mensagemDe([q] { q->ImprimirClick(); }), "Processo em andamento !!!\r\rAguarde o encerramento");
        EXPECT_EQ(estacao->v_gera_etiqueta, primeira); // no second job
        q->CancelaClick();
        EXPECT_EQ(q->Label2->text(), "Processo Cancelado");
        // This only shows that a stop was requested; the job can finish only once the lock is
        // released.
        EXPECT_TRUE(primeira->terminacaoPedida());
        trava.unlock();
        // Leaving waits for the job it stops: none outlives the station's grids.
        q->SairClick();
        EXPECT_TRUE(primeira->FprocessoTerminado());
    });
    estacao->BitBtn3->click();
    EXPECT_TRUE(watcher.allAnswered());
    // After Sair, the station holds no job and is back to one label per confirmation.
    EXPECT_FALSE(estacao->v_gera_etiqueta);
    EXPECT_EQ(estacao->multiplas_etiquetas, 0);
    // The label in hand when the stop came, no further one.
    EXPECT_LE(std::stoi(caixas()), 1);
}

} // namespace
