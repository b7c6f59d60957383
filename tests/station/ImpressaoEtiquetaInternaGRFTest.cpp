// The printer graphics dialogs offscreen: no port chosen, the port dialog
// writing PORT.INI, packages of the station's layouts marked, a package
// without files, and the files sent to the printer sink with their statuses.
#include "station/TF_ImpressaoEtiquetaInternaGRF.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "labels/ArquivoPorta.h"
#include "platform/db/Session.h"
#include "shell/core/U_VORNA.h"
#include "tests/forms/RespostaModal.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::RespostaModal;
using vorna::test::TestDatabase;

namespace {

// Tests the GRF package dialog and its send dialog offscreen, on a test database whose GRF
// packages are replaced in SetUp. There are four packages: three with one file each, and package 3
// with none. They are linked to layouts 3 and 1 of the station's order. SetUp also switches to a
// temporary working folder, so the port file the port dialog writes lands there, and TearDown
// restores the previous folder. The first test tries to send without a port, sets the port through
// the port dialog, checks the refusal for a package without files, and sends two files to the
// printer sink. The second test opens the station through its login and checks that the "Carregar
// GRF" button appears once a product is entered.
class ImpressaoEtiquetaInternaGRFTest : public ::testing::Test {
protected:
    // Sets ClientName to ESTACAO01 once for the whole suite, before any fixture is built.
    static void SetUpTestSuite() { qputenv("ClientName", "ESTACAO01"); }

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The previous folder is kept so that TearDown can restore it, since later tests would
        // otherwise run inside a removed temporary folder.
        anterior = QDir::currentPath();
        QDir::setCurrent(tmp.path()); // PORT.INI is the working folder's
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        // The demo's packages make way for these.
        db.exec("DELETE FROM vorna_ven.layout_exp_grf; DELETE FROM vorna_pcp.arquivos_grf;"
                "DELETE FROM vorna_pcp.pacote_grf;"
                "INSERT INTO vorna_pcp.pacote_grf (id_pacote_grf, descricao) VALUES"
                " (1, 'Logotipo'), (2, 'Selos'), (3, 'Vazio'), (4, 'Antigo');"
                "INSERT INTO vorna_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES"
                " (11, 1, 'LOGO.GRF', '~DGR:LOGO.GRF,1,1,FF'), (21, 2, 'SIF.GRF', '~DGR:SIF.GRF,1,1,0F'),"
                " (41, 4, 'VELHO.GRF', '~DGR:VELHO.GRF,1,1,00');"
                "INSERT INTO vorna_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (3, 1), (1, 2), (3, 2);"
                "UPDATE vorna_pcp.item_tabela_pcp SET id_layout_exp_secundario = 1 WHERE id_item_tabela_pcp = 2");
        // The station's orders (order 1) use layouts 3 and, as secondary, 1.
        vorna::shell::ApagaClausulaIn(9);
        // Clause 9 is emptied and then given order 1, so GravaLayoutsDaEstacao records that
        // order's layouts (3, and 1 as secondary) for the station.
        vorna::shell::InsereClausulaIn(9, 1);
        GravaLayoutsDaEstacao();
    }

    void TearDown() override { QDir::setCurrent(anterior); }

    // Clicks `b`; the text of the message box it raised.
    static QString clica(QPushButton* b)
    {
        QString texto;
        // The timer answers Ok to the box the click raises and copies its text. Deleting through
        // the QPointer removes the timer if no box appeared, and deletes nothing if the timer is
        // already gone.
        QPointer<QTimer> r = RespostaModal::responde(QMessageBox::Ok, &texto);
        b->click();
        delete r.data();
        return texto;
    }

    // Joins the column 1 texts of the rows whose column 0 is checked. For example, packages 1 and
    // 2 marked give "1,2".
    QString marcados(QTableWidget* g)
    {
        QStringList m;
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 0)->checkState() == Qt::Checked)
                m << g->item(i, 1)->text();
        return m.join(u',');
    }

    QTemporaryDir tmp;
    QString anterior;
    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(ImpressaoEtiquetaInternaGRFTest, ChoosesThePortThenSendsTheMarkedPackagesFiles)
{
    EXPECT_TRUE(PossuiPacoteGrf());
    TF_ImpressaoEtiquetaInternaGRF pacotes;
    pacotes.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pacotes));
    EXPECT_EQ(marcados(pacotes.grdPacotes), "1,2"); // package 2 through both layouts, once
    // All four packages are listed, marked or not, and the layouts grid holds the order's two
    // layouts.
    EXPECT_EQ(pacotes.grdPacotes->rowCount(), 4);
    EXPECT_EQ(pacotes.grdLayouts->rowCount(), 2);
    // The fresh temporary folder has no port file yet, so the files button refuses.
    EXPECT_EQ(clica(pacotes.btnArquivos), "A porta de impressão não foi selecionada!");

    vorna::test::PrinterSinkProcess sink;
    // Runs when the port dialog opens. An empty port raises a box, which is answered Ok, and the
    // dialog stays open; the sink's address is then accepted and the dialog closes.
    QPointer<QTimer> porta = RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* p = qobject_cast<TF_PortaImpressao*>(w);
        p->ComboBox1->setCurrentText(QString());
        QPointer<QTimer> vazia = RespostaModal::responde(QMessageBox::Ok);
        p->btnOK->click(); // no port: stays
        delete vazia.data();
        EXPECT_TRUE(p->isVisible());
        p->ComboBox1->setCurrentText(sink.address());
        p->btnOK->click();
    });
    pacotes.btnPorta->click();
    delete porta.data();
    // Reads back the port file that the dialog wrote in the working folder.
    EXPECT_EQ(vorna::labels::ArquivoPorta::le(), sink.address());

    // Only a package without files: nothing to send.
    pacotes.btnDesmarcaTodos->click();
    // Row 2 is package 3, 'Vazio', which has no files in arquivos_grf.
    pacotes.grdPacotes->item(2, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(clica(pacotes.btnArquivos), "É Necessário selecionar ao menos um pacote com arquivo!");

    pacotes.btnInverte->click(); // 1, 2 and 4
    // Unmarking row 3, package 4 with VELHO.GRF, leaves packages 1 and 2 with one file each, so
    // the send dialog lists two rows.
    pacotes.grdPacotes->item(3, 0)->setCheckState(Qt::Unchecked);
    QStringList status;
    QString fim;
    // The predicate at the end matches only the send dialog. The handler checks the port it
    // received, clicks Enviar, reads the status in column 4 of each row, and leaves.
    QPointer<QTimer> envio = RespostaModal::quandoAbrir(
        [&](QWidget*) {
            auto* e = pacotes.F_Enviar;
            ASSERT_TRUE(e);
            EXPECT_EQ(e->sPorta, sink.address());
            ASSERT_EQ(e->grdArquivos->rowCount(), 2);
            fim = clica(e->btnEnviar);
            for (int i = 0; i < e->grdArquivos->rowCount(); ++i)
                status << e->grdArquivos->item(i, 4)->text();
            EXPECT_EQ(e->mmLog->toPlainText().toStdString(),
                      "SUCESSO: Arquivo LOGO.GRF OK!\nSUCESSO: Arquivo SIF.GRF OK!");
            e->btnSair->click();
        },
        [](QWidget* w) { return qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar*>(w) != nullptr; });
    pacotes.btnArquivos->click();
    delete envio.data();
    EXPECT_EQ(fim.toStdString(), "Procedimento de Envio concluído!");
    EXPECT_EQ(status, (QStringList{QStringLiteral("Enviado com sucesso!"), QStringLiteral("Enviado com sucesso!")}));
    // The two jobs are the stored file contents, in the order LOGO.GRF then SIF.GRF.
    const QList<QByteArray> jobs = sink.waitForJobs(2);
    EXPECT_EQ(jobs, (QList<QByteArray>{"~DGR:LOGO.GRF,1,1,FF", "~DGR:SIF.GRF,1,1,0F"}));
    // One row is written to arquivos_grf_impressao for each file sent.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_pcp.arquivos_grf_impressao"), "2");
    pacotes.btnSair->click();
    EXPECT_FALSE(PossuiPacoteGrf()); // "Sair" clears the station's layouts
}

// The station shows "Carregar GRF" once a product of an order whose layouts
// carry packages is entered (the demo's packages 91 and 92 on layout 3).
TEST(ImpressaoEtiquetaInternaGRFEstacao, ButtonShowsForTheOrdersLayouts)
{
    // This test is outside the fixture, so it sets ClientName itself and sees the demo's packages,
    // not the fixture's.
    qputenv("ClientName", "ESTACAO01");
    TestDatabase db;
    const auto session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                                  QStringLiteral("operador"));
    // Messages of the start-up (unmapped devices) are closed unread.
    QTimer fecha;
    // Every 20 ms the timer closes whatever modal window is active, so start-up messages never
    // block the test.
    fecha.setInterval(20);
    QObject::connect(&fecha, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    fecha.start();
    vorna::station::TF_ImpressaoEtiquetasLogin login;
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    ASSERT_TRUE(login.Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
    login.DBLookupComboBox2CloseUp();
    vorna::station::TF_ImpressaoEtiquetas estacao(login);
    vorna::station::F_ImpressaoEtiquetas = &estacao;
    estacao.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&estacao));
    // The button is hidden before any product has been entered.
    EXPECT_FALSE(estacao.btnCarregarGRF->isVisible());
    estacao.B_ProducaoClick();
    estacao.Edit2->setText(QStringLiteral("1001"));
    estacao.Edit2Exit();
    EXPECT_TRUE(estacao.btnCarregarGRF->isVisible());
    // Called before the station goes out of scope, as in the fixtures' TearDown.
    estacao.AguardaEtiqueta();
}

} // namespace
