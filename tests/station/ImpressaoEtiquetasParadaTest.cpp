// The station's stop control on the demo plant (company 1 controls stops):
// F12 opens the stop screen for the order the station produces on its line,
// a stop left open shows once the station is up, and a line change reaches
// the stop screen.
#include "station/TF_ControleParadaProducao.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "platform/db/Session.h"
#include "tests/forms/RespostaModal.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ControleParadaProducao;
using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::RespostaModal;
using vorna::test::TestDatabase;

namespace {

class ImpressaoEtiquetasParadaTest : public ::testing::Test {
protected:
    // Set before any station exists, so each one takes ESTACAO01 as its terminal name.
    static void SetUpTestSuite() { qputenv("ClientName", "ESTACAO01"); }

    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, nome_terminal, id_linha_producao,"
                " id_tabela_pcp, data_producao) VALUES (9001, 'ESTACAO01', 1, 1, current_date)");
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
        login->DBLookupComboBox2CloseUp();
    }

    void TearDown() override
    {
        // The station was built from `*login`, so it goes first.
        estacao.reset();
        login.reset();
    }

    // The station shown; message boxes of its start-up are answered unread.
    // `naParada` acts on the stop screen when it shows while the station opens.
    void abre(const std::function<void(TF_ControleParadaProducao&)>& naParada = {})
    {
        estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        // Start-up message boxes are closed unread while the station is shown.
        QPointer<QTimer> avisos = RespostaModal::quandoAbrir([](QWidget* w) { w->close(); },
                                                             [](QWidget* w) { return qobject_cast<QMessageBox*>(w); });
        // `mostrou` is captured by reference, so both it and the handler are valid only while
        // `abre` runs. The timers are therefore deleted before it returns.
        bool mostrou = false;
        QPointer<QTimer> parada;
        if (naParada)
            parada = RespostaModal::quandoAbrir(
                [&](QWidget* w) {
                    mostrou = true;
                    naParada(*qobject_cast<TF_ControleParadaProducao*>(w));
                },
                [](QWidget* w) { return qobject_cast<TF_ControleParadaProducao*>(w); });
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        // `QTRY_VERIFY` keeps processing events until the stop screen has shown or its timeout
        // ends.
        if (naParada)
            QTRY_VERIFY(mostrou);
        // `QPointer` becomes null if its timer is already gone, and deleting null does nothing.
        delete avisos.data();
        delete parada.data();
    }

    // Chooses a reason and leaves the stop screen.
    static void encerra(TF_ControleParadaProducao& tela)
    {
        // The buttons are found by object name. `motivo_41` is the reason the F12 test looks for
        // as `id_categoria_parada_motivo = 41`.
        QTest::mouseClick(tela.findChild<QPushButton*>(QStringLiteral("categoria_4")), Qt::LeftButton);
        QTest::mouseClick(tela.findChild<QPushButton*>(QStringLiteral("motivo_41")), Qt::LeftButton);
        tela.B_Sair->click();
        EXPECT_FALSE(tela.isVisible());
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<TF_ImpressaoEtiquetas> estacao;
};

TEST_F(ImpressaoEtiquetasParadaTest, F12OpensAStopForTheStationsOrderOnItsLine)
{
    abre();
    ASSERT_TRUE(estacao->pnlParar->isVisible());
    ASSERT_TRUE(estacao->F_ControleParadaProducao);
    EXPECT_TRUE(estacao->F_ControleParadaProducao->ociosidade().ligada());
    EXPECT_EQ(estacao->F_ControleParadaProducao->vIdLinhaProducaoAtiva, 1);

    bool mostrou = false;
    QPointer<QTimer> parada = RespostaModal::quandoAbrir(
        [&](QWidget* w) {
            mostrou = true;
            auto& tela = *qobject_cast<TF_ControleParadaProducao*>(w);
            EXPECT_EQ(db.scalar("SELECT id_linha_producao || ' ' || id_tabela_pcp || ' ' || estacao_trabalho"
                                "  FROM vorna_pcp.controle_parada_producao WHERE data_hora_final IS NULL"),
                      "1 1 ESTACAO01");
            encerra(tela);
        },
        [](QWidget* w) { return qobject_cast<TF_ControleParadaProducao*>(w); });
    estacao->setFocus();
    // The modal runs inside this key click, and the timer's handler answers and closes it before
    // the click returns.
    QTest::keyClick(estacao.get(), Qt::Key_F12);
    delete parada.data();
    EXPECT_TRUE(mostrou);
    // The stop is now closed with reason 41.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_pcp.controle_parada_producao"
                        " WHERE data_hora_final IS NOT NULL AND id_categoria_parada_motivo = 41"),
              "1");
}

TEST_F(ImpressaoEtiquetasParadaTest, AStopLeftOpenShowsOnceTheStationIsUp)
{
    // A stop opened an hour earlier by SUPERVISOR and never closed.
    db.exec("INSERT INTO vorna_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
            " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
            " VALUES (nextval('vorna_pcp.sq_controle_parada_producao'), 1, 1, 'ESTACAO01', now() - interval '1 hour',"
            " 'SUPERVISOR', 1)");
    // The stop screen appears only after the station is visible, and names the logged-in OPERADOR
    // rather than the stop's opener.
    abre([this](TF_ControleParadaProducao& tela) {
        EXPECT_TRUE(estacao->isVisible());
        EXPECT_EQ(tela.lblOperador->text().toStdString(), "OPERADOR");
        encerra(tela);
    });
    // Closing the screen leaves no open stop.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_pcp.controle_parada_producao WHERE data_hora_final IS NULL"), "0");
}

TEST_F(ImpressaoEtiquetasParadaTest, ALineChangeReachesTheStopScreen)
{
    abre();
    ASSERT_TRUE(estacao->F_ControleParadaProducao);
    // The login's line moves to 2. The station's close-up handler then has to carry it to the stop
    // screen.
    ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 2));
    QPointer<QTimer> avisos = RespostaModal::quandoAbrir([](QWidget* w) { w->close(); },
                                                         [](QWidget* w) { return qobject_cast<QMessageBox*>(w); });
    estacao->DBLookupComboBox2CloseUp();
    delete avisos.data();
    EXPECT_EQ(estacao->F_ControleParadaProducao->vIdLinhaProducaoAtiva, 2);
}

} // namespace
