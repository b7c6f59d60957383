// The station's stop rules: the idle interval, the chronometer, the idle
// timer with a timer the test expires itself, and on the demo plant the
// order a station is producing and its one open stop.
#include "station/core/ParadasEstacao.h"
#include "station/core/OciosidadeEstacao.h"
#include "station/core/RelogioParada.h"

#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

// A positive company setting in minutes becomes milliseconds (5 × 60 000 = 300 000), while null,
// zero and negative values all fall back to 30 000 ms.
TEST(ParadasEstacaoRegras, IdleIntervalFromTheCompanyMinutes)
{
    const struct {
        QVariant minutos;
        int ms;
    } casos[] = {{5, 300000}, {1, 60000}, {QVariant(), 30000}, {0, 30000}, {-2, 30000}};
    for (const auto& c : casos)
        EXPECT_EQ(IntervaloOciosoMs(c.minutos), c.ms) << c.minutos.toString().toStdString();
}

// Hours never wrap at 24: 27 h 3 min 5 s prints as 27:03:05 and 100 hours takes three hour digits.
// Negative seconds clamp to zero.
TEST(ParadasEstacaoRegras, ChronometerKeepsWholeHoursAndNeverGoesNegative)
{
    const struct {
        qint64 segundos;
        const char* texto;
    } casos[] = {{0, "00:00:00"},           {59, "00:00:59"}, {3661, "01:01:01"}, {27 * 3600 + 185, "27:03:05"},
                 {100 * 3600, "100:00:00"}, {-5, "00:00:00"}};
    for (const auto& c : casos)
        EXPECT_EQ(FormataCronometro(c.segundos).toStdString(), c.texto) << c.segundos;

    // One server reading at the start, the monotonic clock's advance after it.
    CronometroParada cronometro;
    const QDateTime inicio(QDate(2026, 12, 14), QTime(22, 0, 0));
    // inicia takes the stop's start, a server reading of now and a monotonic tick in ms. The
    // elapsed time is the server reading minus the start (26 h) plus the monotonic advance since
    // that tick: 61 999 ms later adds 61 whole seconds, so the text reads 26:01:01 with the
    // fraction dropped.
    cronometro.inicia(inicio, inicio.addSecs(26 * 3600), 5000);
    EXPECT_EQ(cronometro.texto(5000).toStdString(), "26:00:00");
    EXPECT_EQ(cronometro.texto(5000 + 61999).toStdString(), "26:01:01");
}

// Counts each start and keeps its interval so the test can check restarts. expira clears the
// active flag before calling aoExpirar, so any restart seen afterwards comes from the expiry
// handling itself.
struct TemporizadorFalso final : TemporizadorOcioso {
    void inicia(int ms) override
    {
        ++inicios;
        intervalo = ms;
        m_ativo = true;
    }
    void para() override { m_ativo = false; }
    bool ativo() const override { return m_ativo; }
    void expira()
    {
        m_ativo = false;
        aoExpirar();
    }
    int inicios = 0;
    int intervalo = 0;
    bool m_ativo = false;
};

// Only a key press, or a mouse press or double-click with the left or right button, counts as
// activity. The middle button, moves, releases, key releases, the wheel and non-input events such
// as timers and paints do not.
TEST(ParadasEstacaoRegras, OnlyKeysAndLeftOrRightPressesAreActivity)
{
    const struct {
        QEvent::Type tipo;
        Qt::MouseButtons botao;
        bool atividade;
    } casos[] = {
        {QEvent::KeyPress, Qt::NoButton, true},
        {QEvent::MouseButtonPress, Qt::LeftButton, true},
        {QEvent::MouseButtonPress, Qt::RightButton, true},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, true},
        {QEvent::MouseButtonPress, Qt::MiddleButton, false},
        {QEvent::MouseMove, Qt::LeftButton, false},
        {QEvent::MouseButtonRelease, Qt::LeftButton, false},
        {QEvent::KeyRelease, Qt::NoButton, false},
        {QEvent::Wheel, Qt::NoButton, false},
        {QEvent::Timer, Qt::NoButton, false},
        {QEvent::Paint, Qt::NoButton, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AtividadeDoOperador(c.tipo, c.botao), c.atividade) << int(c.tipo) << " " << int(c.botao);
}

TEST(ParadasEstacaoRegras, IdleTimerRestartsOnActivityAndAfterEachExpiry)
{
    auto temporizador = std::make_unique<TemporizadorFalso>();
    TemporizadorFalso& t = *temporizador;
    OciosidadeEstacao ociosidade(std::move(temporizador));
    QSignalSpy ocioso(&ociosidade, &OciosidadeEstacao::ocioso);
    // Set before liga, so the first start already uses 300 000 ms.
    ociosidade.setIntervalo(300000);

    // The calls must run in this order: each step's expected start count builds on the count left
    // by the previous step.
    ociosidade.atividade(); // off: activity starts nothing
    EXPECT_EQ(t.inicios, 0);
    ociosidade.liga();
    EXPECT_EQ(t.inicios, 1);
    EXPECT_EQ(t.intervalo, 300000);
    ociosidade.atividade();
    EXPECT_EQ(t.inicios, 2);

    // Expiry emits ocioso once and starts the timer again, taking the start count from 2 to 3.
    t.expira();
    EXPECT_EQ(ocioso.count(), 1);
    EXPECT_TRUE(t.ativo()); // counting towards the next stop attempt
    EXPECT_EQ(t.inicios, 3);

    ociosidade.desliga();
    EXPECT_FALSE(t.ativo());
    // After desliga, activity no longer starts anything, so the count stays at 3.
    ociosidade.atividade();
    EXPECT_EQ(t.inicios, 3);
}

// Opens a session on "Data_Base" before each test. Because db is declared before session, the
// session is destroyed first and the database second.
class ParadasEstacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
    }

    // A box of `terminal` on line 1 in order `ordem`, produced `dias` days ago.
    void caixa(int id, const char* terminal, int linha, int ordem, int dias = 0)
    {
        // Fills only the columns used to find a terminal's active order. The id must not already
        // be in lote_entrada, and the production date is current_date minus dias.
        db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, nome_terminal, id_linha_producao,"
                " id_tabela_pcp, data_producao) VALUES (" +
                std::to_string(id) + ", '" + terminal + "', " + std::to_string(linha) + ", " + std::to_string(ordem) +
                ", current_date - " + std::to_string(dias) + ")");
    }

    std::string abertas(const char* estacao)
    {
        // Counts the station's stops that have no end time; the count comes back as text from
        // scalar.
        return db.scalar("SELECT count(*) FROM vorna_pcp.controle_parada_producao WHERE estacao_trabalho = '" +
                         std::string(estacao) + "' AND data_hora_final IS NULL");
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(ParadasEstacaoTest, ActiveOrderIsTheTerminalsWorkOnTheLineInAnOpenOrder)
{
    caixa(9001, "ESTACAO01", 1, 1, 3); // order 1, days ago
    caixa(9002, "ESTACAO01", 2, 2, 0); // today, other line
    caixa(9003, "OUTRA", 1, 1, 0);     // today, other terminal
    ParadasEstacao paradas(QStringLiteral("ESTACAO01"), TPrograma::SaidaProducao);

    const struct {
        const char* nome;
        qint64 linha, ordem, achada;
    } casos[] = {
        {"the given order, worked days ago", 1, 1, 1},
        {"no order: nothing today on line 1", 1, 0, 0},
        {"no order: today's box on line 2", 2, 0, 2},
        {"an order the terminal never worked", 1, 2, 0},
    };
    for (const auto& c : casos) {
        const auto ordem = paradas.ordemAtiva(c.linha, c.ordem);
        EXPECT_EQ(ordem ? ordem->idTabelaPcp : 0, c.achada) << c.nome;
        if (ordem)
            EXPECT_EQ(ordem->idLinhaProducao, c.linha) << c.nome;
    }

    // The newest of today's boxes names the order; a closed order is no active one.
    db.exec("INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, situacao) VALUES (77, 1, 'A')");
    caixa(9004, "ESTACAO01", 1, 1, 0);
    caixa(9005, "ESTACAO01", 1, 77, 0);
    EXPECT_EQ(paradas.ordemAtiva(1, 0)->idTabelaPcp, 77);
    // Closing order 77 through data_encerramento makes box 9004's order 1 the active one again,
    // and asking for 77 explicitly then finds nothing.
    db.exec("UPDATE vorna_pcp.tabela_pcp SET data_encerramento = now() WHERE id_tabela_pcp = 77");
    EXPECT_EQ(paradas.ordemAtiva(1, 0)->idTabelaPcp, 1);
    EXPECT_FALSE(paradas.ordemAtiva(1, 77));
}

TEST_F(ParadasEstacaoTest, AStationKeepsOneOpenStopUntilItIsClosed)
{
    ParadasEstacao paradas(QStringLiteral("ESTACAO01"), TPrograma::SaidaProducao);
    EXPECT_FALSE(paradas.aberta());
    const QDateTime inicio(QDate(2026, 12, 15), QTime(9, 30, 0));
    // The braces pass the line and the order. The returned row carries the line's description from
    // the demo data along with the station name.
    const ParadaProducao p = paradas.insere({1, 1}, inicio, QStringLiteral("OPERADOR"));
    EXPECT_GT(p.id, 0);
    EXPECT_EQ(p.dataHoraInicio, inicio);
    EXPECT_EQ(p.idTabelaPcp, 1);
    // SaidaProducao stores origin 1; the EntradaProducao station further down stores 0.
    EXPECT_EQ(p.origemParada, 1);
    EXPECT_EQ(p.operador.toStdString(), "OPERADOR");
    EXPECT_EQ(p.descricaoLinhaProducao.toStdString(), "Desossa Bovinos");
    EXPECT_EQ(p.estacaoTrabalho.toStdString(), "ESTACAO01");

    // A second opening (a stop whose end was not stored) gives the open one.
    const ParadaProducao outra = paradas.insere({2, 2}, inicio.addSecs(600), QStringLiteral("SUPERVISOR"));
    // The existing open stop comes back unchanged: same id and same start. The new line, order and
    // operator are ignored.
    EXPECT_EQ(outra.id, p.id);
    EXPECT_EQ(outra.dataHoraInicio, inicio);
    EXPECT_EQ(abertas("ESTACAO01"), "1");
    // The database refuses a second open stop written by anyone else too.
    EXPECT_THROW(db.exec("INSERT INTO vorna_pcp.controle_parada_producao (id_controle_parada_producao,"
                         " estacao_trabalho, data_hora_inicio) VALUES (999, 'ESTACAO01', now())"),
                 std::runtime_error);
    // Another station has its own.
    ParadasEstacao(QStringLiteral("ESTACAO02"), TPrograma::EntradaProducao).insere({1, 1}, inicio, "OPERADOR");
    EXPECT_EQ(db.scalar("SELECT origem_parada FROM vorna_pcp.controle_parada_producao"
                        " WHERE estacao_trabalho = 'ESTACAO02'"),
              "0");

    // assume hands the open stop to another operator without closing it.
    paradas.assume(p.id, QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(paradas.aberta()->operador.toStdString(), "SUPERVISOR");
    // encerra stores the end 900 s after the 09:30 start, the motive category 12 and the closing
    // operator, which overwrites SUPERVISOR.
    paradas.encerra(p.id, inicio.addSecs(900), 12, QStringLiteral("OPERADOR"));
    EXPECT_FALSE(paradas.aberta());
    EXPECT_EQ(db.scalar("SELECT operador || ' ' || id_categoria_parada_motivo || ' ' || data_hora_final"
                        "  FROM vorna_pcp.controle_parada_producao WHERE id_controle_parada_producao = " +
                        std::to_string(p.id)),
              "OPERADOR 12 2026-12-15 09:45:00");
    // Once the stop is closed, a new opening creates a fresh row.
    EXPECT_NE(paradas.insere({1, 1}, inicio.addSecs(1200), QStringLiteral("OPERADOR")).id, p.id);
}

TEST_F(ParadasEstacaoTest, IdleIntervalIsReadForTheCompany)
{
    ParadasEstacao paradas(QStringLiteral("ESTACAO01"), TPrograma::SaidaProducao);
    // Reads the company's tempo_ocioso_ctrl_paradas in minutes (10 → 600 000 ms). A null value or
    // a company with no parameters row falls back to 30 000 ms.
    EXPECT_EQ(paradas.intervaloOcioso(1), 600000); // the demo's 10 minutes
    db.exec("UPDATE vorna_pcp.parametros SET tempo_ocioso_ctrl_paradas = NULL WHERE codigo_empresa = 1");
    EXPECT_EQ(paradas.intervaloOcioso(1), 30000);
    EXPECT_EQ(paradas.intervaloOcioso(99), 30000); // a company without parameters
}

} // namespace
