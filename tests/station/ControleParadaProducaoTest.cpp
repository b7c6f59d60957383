// The stop screen offscreen on the demo plant, with a fake idle timer and a
// fake clock: what counts as activity, idle and requested stops, the
// reason's choice, a stop left open and shown again at the next start,
// log-off, and a connection killed while a stop opens or closes.
#include "station/TF_ControleParadaProducao.h"

#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "tests/forms/RespostaModal.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using vorna::station::OciosidadeEstacao;
using vorna::station::RelogioParada;
using vorna::station::TemporizadorOcioso;
using vorna::station::TF_ControleParadaProducao;
using vorna::station::TPrograma;
using vorna::test::RespostaModal;
using vorna::test::TestDatabase;

namespace {

// Stands in for the idle timer: it never counts time by itself, and it counts each start in
// inicios so a test can tell whether an event restarted the idle count.
struct TemporizadorFalso final : TemporizadorOcioso {
    void inicia(int) override
    {
        ++inicios;
        m_ativo = true;
    }
    void para() override { m_ativo = false; }
    bool ativo() const override { return m_ativo; }
    // Clears the active flag before calling the base class's aoExpirar hook, so the handler sees a
    // stopped timer, and any restart it makes is counted in inicios.
    void expira()
    {
        m_ativo = false;
        aoExpirar();
    }
    int inicios = 0;
    bool m_ativo = false;
};

// A clock the test sets by hand: servidor() returns agora as given, and monotonicoMs() returns
// mono, which tests move forward by adding milliseconds.
struct RelogioFalso final : RelogioParada {
    QDateTime servidor() const override { return agora; }
    qint64 monotonicoMs() const override { return mono; }
    QDateTime agora{QDate(2026, 12, 15), QTime(10, 0, 0)};
    qint64 mono = 0;
};

class ControleParadaProducaoTest : public ::testing::Test {
protected:
    // The station name for the whole suite; it matches the nome_terminal 'ESTACAO01' of the boxed
    // row that SetUp inserts.
    static void SetUpTestSuite() { qputenv("ClientName", "ESTACAO01"); }

    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        // Selects company 1 on the Data_Base connection before the screen reads anything for that
        // company.
        vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("SELECT vorna.pkg_vorna_set_empresa(1)"));
        // ESTACAO01 has boxed order 1 on line 1 today: it is producing.
        db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, nome_terminal, id_linha_producao,"
                " id_tabela_pcp, data_producao) VALUES (9001, 'ESTACAO01', 1, 1, current_date)");
        // The raw pointer is taken before ownership moves into the screen, so tests can still call
        // expira(); it is valid only while tela lives.
        auto t = std::make_unique<TemporizadorFalso>();
        temporizador = t.get();
        tela = std::make_unique<TF_ControleParadaProducao>(nullptr, std::move(t), relogio);
        // Logoff calls this counter instead of ending the application, so a test can check how
        // many times it fired.
        tela->encerraAplicacao = [this] { ++encerrou; };
    }

    // Runs `acao` on the stop screen once it shows while `dispara` runs.
    void naTela(const std::function<void()>& dispara, const std::function<void(TF_ControleParadaProducao&)>& acao)
    {
        bool mostrou = false;
        // The watcher is set up before dispara, because the screen may show modal inside that call
        // and block until acao closes it; the predicate matches only this screen.
        QPointer<QTimer> espera = RespostaModal::quandoAbrir(
            [&](QWidget*) {
                mostrou = true;
                acao(*tela);
                // acao must close the screen; if it is still up, the test fails and the screen is
                // hidden so the modal loop returns and the test does not hang.
                if (tela->isVisible()) {
                    ADD_FAILURE() << "the stop screen stayed up";
                    tela->hide();
                }
            },
            [this](QWidget* w) { return w == tela.get(); });
        dispara();
        QTRY_VERIFY(mostrou); // at start-up it shows once the event loop runs
        // Stops the watcher; the QPointer is null if it is already gone, and deleting null does
        // nothing.
        delete espera.data();
    }

    // Presses "Voltar"; the text of the message box it raised, if any.
    QString volta(QMessageBox::StandardButton resposta = QMessageBox::Ok)
    {
        QString texto;
        // The answer is set up before the click because the box blocks inside it; texto stays
        // empty when no box opens, so an empty result means the screen closed without a warning.
        QPointer<QTimer> caixa = RespostaModal::responde(resposta, &texto);
        tela->B_Sair->click(); // a message box runs modal inside the click
        delete caixa.data();
        return texto;
    }

    void clica(const char* tile)
    {
        auto* b = tela->findChild<QPushButton*>(QString::fromLatin1(tile));
        // ASSERT_TRUE inside a void helper returns only from clica, so the test goes on after a
        // missing tile; the failure is still recorded.
        ASSERT_TRUE(b) << tile;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    std::string paradas(const std::string& colunas = "count(*)")
    {
        // colunas is spliced into the SQL as it stands, so callers may pass expressions or FILTER
        // clauses; the tests read one value from the single stop row or a count.
        return db.scalar("SELECT " + colunas + " FROM vorna_pcp.controle_parada_producao");
    }

    // A trigger that kills the connection of whoever writes the stop row.
    void mataConexaoAo(const char* evento)
    {
        // The SECURITY DEFINER function ends the backend of whichever session writes the row,
        // before the write happens, so that statement fails and nothing of it is stored; evento is
        // "INSERT" or "UPDATE".
        db.exec("CREATE FUNCTION public.mata_conexao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$"
                " BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;"
                "CREATE TRIGGER mata_conexao BEFORE " +
                std::string(evento) +
                " ON vorna_pcp.controle_parada_producao FOR EACH ROW EXECUTE FUNCTION public.mata_conexao()");
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    std::shared_ptr<RelogioFalso> relogio = std::make_shared<RelogioFalso>();
    TemporizadorFalso* temporizador = nullptr;
    std::unique_ptr<TF_ControleParadaProducao> tela;
    int encerrou = 0;
};

TEST_F(ControleParadaProducaoTest, KeysAndClicksRestartTheIdleCountMovesAndTimersDoNot)
{
    tela->gerenciarParada(TPrograma::SaidaProducao, 1);
    QLineEdit campo;
    campo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&campo));
    const struct {
        const char* nome;
        std::function<void()> faz;
        bool reinicia;
    } casos[] = {
        {"key", [&] { QTest::keyClick(&campo, Qt::Key_A); }, true},
        {"left button", [&] { QTest::mouseClick(&campo, Qt::LeftButton); }, true},
        {"right button", [&] { QTest::mouseClick(&campo, Qt::RightButton); }, true},
        {"middle button", [&] { QTest::mouseClick(&campo, Qt::MiddleButton); }, false},
        {"mouse move", [&] { QTest::mouseMove(&campo, QPoint(5, 5)); }, false},
        {"timers and repaints",
         [&] {
             QTest::qWait(30);
             campo.repaint();
         },
         false},
        {"the station's stop request", [&] { tela->pedidoParada(); }, true},
    };
    for (const auto& c : casos) {
        // Flushes events left over from the previous case, so they are not credited to this one.
        QCoreApplication::processEvents();
        const int antes = temporizador->inicios;
        c.faz();
        // Only whether inicios grew is checked, not by how much.
        EXPECT_EQ(temporizador->inicios > antes, c.reinicia) << c.nome;
    }
    // A line change starts the count again too.
    const int antes = temporizador->inicios;
    tela->atualizaLinhaProducao(2);
    EXPECT_GT(temporizador->inicios, antes);
    EXPECT_EQ(tela->vIdLinhaProducaoAtiva, 2);
}

TEST_F(ControleParadaProducaoTest, IdleStopIsDatedOneIntervalBackAndNeedsAReasonToClose)
{
    tela->gerenciarParada(TPrograma::SaidaProducao, 1);
    // 600000 ms is the 10-minute interval, and the stop start is dated back by that amount.
    EXPECT_EQ(tela->ociosidade().intervalo(), 600000); // the demo company's 10 minutes
    naTela([this] { temporizador->expira(); },
           [this](TF_ControleParadaProducao& t) {
               // The fake clock reads 10:00:00 when the timer expires, so the start is 10:00:00 −
               // 600000 ms = 09:50:00; the row is still open, hence true.
               EXPECT_EQ(paradas("to_char(data_hora_inicio, 'HH24:MI:SS') || ' ' || id_tabela_pcp || ' ' || "
                                 "origem_parada || ' ' || operador || ' ' || (data_hora_final IS NULL)"),
                         "09:50:00 1 1 OPERADOR true");
               // Elapsed time runs from the backdated start: 10:00:00 − 09:50:00 = 00:10:00.
               EXPECT_EQ(t.lblCronometro->text().toStdString(), "00:10:00");
               EXPECT_EQ(t.lblLinhaProducao->text().toStdString(), "Desossa Bovinos");
               EXPECT_EQ(t.lblOperador->text().toStdString(), "OPERADOR");

               // Idle again while the screen shows: nothing more opens.
               temporizador->expira();
               EXPECT_EQ(paradas(), "1");

               EXPECT_EQ(volta().toStdString(), "ATENÇÃO! É obrigatório informar o motivo da parada!");
               ASSERT_TRUE(t.isVisible());
               clica("categoria_1"); // Manutenção
               clica("motivo_11");
               EXPECT_EQ(t.vUltimaCategoriaParadaSelecionada, 1);
               EXPECT_EQ(t.vUltimoMotivoParadaSelecioado, 11);
               // Another category clears the reason: it is asked for again.
               clica("categoria_2");
               EXPECT_EQ(t.vUltimoMotivoParadaSelecioado, 0);
               EXPECT_FALSE(t.findChild<QPushButton*>(QStringLiteral("motivo_11")));
               EXPECT_EQ(volta().toStdString(), "ATENÇÃO! É obrigatório informar o motivo da parada!");
               clica("motivo_21");
               // Moves the server clock 300 s forward, so the stop closes at 10:05:00, as checked
               // after the screen is gone.
               relogio->agora = relogio->agora.addSecs(300);
               EXPECT_TRUE(volta().isEmpty());
           });
    EXPECT_EQ(paradas("id_categoria_parada_motivo || ' ' || to_char(data_hora_final, 'HH24:MI:SS')"), "21 10:05:00");
}

TEST_F(ControleParadaProducaoTest, WithoutAnActiveOrderIdleOpensNothingAndTheButtonWarns)
{
    // With order 1 closed, the station has no active order.
    db.exec("UPDATE vorna_pcp.tabela_pcp SET data_encerramento = now() WHERE id_tabela_pcp = 1"); // closed
    tela->gerenciarParada(TPrograma::SaidaProducao, 1);
    temporizador->expira(); // no message box may open: the watcher would fail
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(paradas(), "0");

    QString texto;
    // The answer is set up before the call because a message box blocks inside
    // ativaParadaProducao.
    QPointer<QTimer> caixa = RespostaModal::responde(QMessageBox::Ok, &texto);
    tela->ativaParadaProducao();
    delete caixa.data();
    EXPECT_EQ(texto.toStdString(), "ATENÇÃO! Não existe Ordem de Produção Ativa.");
    EXPECT_EQ(paradas(), "0");
}

TEST_F(ControleParadaProducaoTest, AStopLeftOpenIsShownAtTheNextStartFromItsStoredStart)
{
    // An open stop from the day before, by another operator; gerenciarParada must find it and show
    // it instead of opening a new one.
    db.exec("INSERT INTO vorna_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
            " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
            " VALUES (nextval('vorna_pcp.sq_controle_parada_producao'), 1, 1, 'ESTACAO01',"
            " '2026-12-14 07:45:30', 'SUPERVISOR', 1)");
    naTela([this] { tela->gerenciarParada(TPrograma::SaidaProducao, 1); },
           [this](TF_ControleParadaProducao& t) {
               EXPECT_EQ(paradas("operador"), "OPERADOR"); // who is at the station now
               EXPECT_EQ(t.lblParadoDesde->text().toStdString(), "14/12/2026 07:45:30");
               // From 2026-12-14 07:45:30 to the fake 2026-12-15 10:00:00 is 24 h + 2:14:30 =
               // 26:14:30.
               EXPECT_EQ(t.lblCronometro->text().toStdString(), "26:14:30");
               // Adding 3000 ms gives 26:14:33, while the server time stays where it is.
               relogio->mono += 3000; // the chronometer runs on the monotonic clock
               QTRY_COMPARE(t.lblCronometro->text(), QStringLiteral("26:14:33"));
               // F12 meanwhile shows nothing new.
               t.ativaParadaProducao();
               clica("categoria_3");
               clica("motivo_31");
               EXPECT_TRUE(volta().isEmpty());
           });
    EXPECT_EQ(paradas(), "1");
    EXPECT_EQ(paradas("id_categoria_parada_motivo"), "31");
}

TEST_F(ControleParadaProducaoTest, LogoffLeavesTheStopOpenAndEndsThisApplicationOnly)
{
    tela->gerenciarParada(TPrograma::SaidaProducao, 1);
    naTela([this] { tela->ativaParadaProducao(); },
           [this](TF_ControleParadaProducao& t) {
               // Asked for by hand, the stop starts at the clock's present 10:00:00, not one
               // interval back.
               EXPECT_EQ(paradas("to_char(data_hora_inicio, 'HH24:MI:SS')"), "10:00:00"); // asked: now
               QString pergunta;
               // The first logoff is refused with No and must leave encerrou at 0; only the Yes
               // answer calls encerraAplicacao.
               QPointer<QTimer> nao = RespostaModal::responde(QMessageBox::No, &pergunta);
               t.B_Logoff->click();
               delete nao.data();
               EXPECT_EQ(pergunta.toStdString(), "Confirma o Logoff da Aplicação?");
               EXPECT_EQ(encerrou, 0);
               QPointer<QTimer> sim = RespostaModal::responde(QMessageBox::Yes);
               t.B_Logoff->click();
               delete sim.data();
               EXPECT_EQ(encerrou, 1);
               // encerraAplicacao is only a counter here, so the screen is closed by hand; the
               // stop stays open, as the check after naTela shows.
               t.reject(); // the application's end leaves the screen's loop
           });
    EXPECT_EQ(paradas("count(*) FILTER (WHERE data_hora_final IS NULL)"), "1");
}

TEST_F(ControleParadaProducaoTest, ConnectionKilledWhileOpeningWarnsAndStoresNothing)
{
    tela->gerenciarParada(TPrograma::SaidaProducao, 1);
    // Set up after gerenciarParada, so only the stop's own insert is hit.
    mataConexaoAo("INSERT");
    QString texto;
    QPointer<QTimer> caixa = RespostaModal::responde(QMessageBox::Ok, &texto);
    tela->ativaParadaProducao();
    delete caixa.data();
    // The failed insert warns, the screen stays hidden, and no row is left.
    EXPECT_EQ(texto.toStdString(), "Erro na inserção da Parada!");
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(paradas(), "0");
}

TEST_F(ControleParadaProducaoTest, ConnectionKilledWhileClosingKeepsTheStopOpenOnTheScreen)
{
    tela->gerenciarParada(TPrograma::SaidaProducao, 1);
    naTela([this] { tela->ativaParadaProducao(); },
           [this](TF_ControleParadaProducao& t) {
               // Set up once the stop row exists, so only closing it fails.
               mataConexaoAo("UPDATE");
               clica("categoria_4");
               clica("motivo_41");
               // The closing update fails: the screen stays up with the row still open, so the
               // operator can try again.
               EXPECT_EQ(volta().toStdString(), "Erro ao gravar o motivo da parada!");
               EXPECT_TRUE(t.isVisible());
               EXPECT_EQ(paradas("count(*) FILTER (WHERE data_hora_final IS NULL)"), "1");
               db.exec("DROP TRIGGER mata_conexao ON vorna_pcp.controle_parada_producao");
               EXPECT_TRUE(volta().isEmpty()); // the choice stands; the new connection stores it
           });
    EXPECT_EQ(paradas("count(*) FILTER (WHERE id_categoria_parada_motivo = 41 AND data_hora_final IS NOT NULL)"), "1");
}

} // namespace
