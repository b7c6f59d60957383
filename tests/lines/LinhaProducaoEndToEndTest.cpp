// The line register end to end: the module loaded as the host loads it,
// Ex_F_LinhaProducao after DBSync, driven by objectName. The supervisor
// creates a line with a user, a process with an entry station and an
// indicator band; the operator only looks. Then the real host on a virtual
// display, driven by the keys a user types: the supervisor creates a line,
// the operator's keys change nothing.
#include "tests/support/Espera.h"
#include "tests/support/HostOnDisplay.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/TestCluster.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::test::HostOnDisplay;
using vorna::test::ModuleInProcess;
using vorna::test::TestDatabase;

namespace {

// Types into a data edit and moves on, so that the text reaches the record.
void digita(QWidget* janela, const char* nome, const QString& texto)
{
    // The control is looked up by objectName; an ASSERT in a void helper only returns from the
    // helper, and the failure is still recorded for the test.
    auto* edit = ModuleInProcess::control<QLineEdit>(janela, nome);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Selecting everything first makes the typed text replace what the edit held, not add to it.
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    // Losing the focus is what sends the text on; without it the save would find the old value.
    edit->clearFocus();
}

void clica(QWidget* janela, const char* nome)
{
    auto* botao = ModuleInProcess::control<QToolButton>(janela, nome);
    ASSERT_NE(botao, nullptr);
    // A disabled button fails here with its name; clicking it would do nothing.
    ASSERT_TRUE(botao->isEnabled()) << nome;
    botao->click();
}

// The handlers run as the windows open one inside another. The register's B_Novo opens the detail;
// in the detail, B_IncluiUsuario opens the lookup, B_IncluiProcesso opens the process form, whose
// B_IncluiEntrada opens the station form, and B_IncluiIndicador opens the indicator form, whose
// B_IncluiItem opens the band form. B_Sair on the register runs only after the detail has been
// saved and closed.
TEST(LinhaProducaoEndToEndTest, SupervisorCreatesALineWithUserProcessStationAndBand)
{
    TestDatabase db;
    ModuleInProcess module("Ex_F_LinhaProducao");
    module.signIn(db, QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));

    ModalWatcher watcher(ModalWatcher::Strict);
    watcher.expect("F_LinhaProducao", [](QWidget* registro) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(registro));
        // B_Sair runs only after B_Novo's detail has closed, so the register closes last.
        clica(registro, "B_Novo");
        clica(registro, "B_Sair");
    });
    watcher.expect("F_LinhaProducaoDetalhe", [](QWidget* detalhe) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(detalhe));
        digita(detalhe, "CODIGO_EMPRESA", "1");
        digita(detalhe, "DESCRICAO", "Linha Ponta a Ponta");
        digita(detalhe, "CODIGO_FABRICA", "321");
        // The steps flag is set so the processes part is available to B_IncluiProcesso below.
        ModuleInProcess::control<QCheckBox>(detalhe, "POSSUI_ETAPAS_PRODUCAO")->click();
        clica(detalhe, "B_IncluiUsuario"); // saves the new line first
        clica(detalhe, "B_IncluiProcesso");
        clica(detalhe, "B_IncluiIndicador");
        clica(detalhe, "B_Grava");
    });
    // B_OK takes the lookup's current row as the line's user.
    watcher.expect("F_PesquisaGlobal5", [](QWidget* pesquisa) { clica(pesquisa, "B_OK"); });
    watcher.expect("F_LinhaProducaoDetalheProcesso", [](QWidget* processo) {
        digita(processo, "ID_PROCESSO", "1");
        clica(processo, "B_IncluiEntrada");
        clica(processo, "B_Grava");
    });
    watcher.expect("F_LinhaProducaoDetalheProcessoTerminal", [](QWidget* terminal) {
        digita(terminal, "ID_PARAMETRO_BALANCA", "1");
        clica(terminal, "B_Grava");
    });
    watcher.expect("F_LinhaProducaoDetalheIndicadores", [](QWidget* indicador) {
        auto* combo = ModuleInProcess::control<QComboBox>(indicador, "cmbIndicadores");
        ASSERT_NE(combo, nullptr);
        // findText with MatchContains selects the first entry whose text contains "Faixas".
        combo->setCurrentIndex(combo->findText("Faixas", Qt::MatchContains));
        clica(indicador, "B_IncluiItem");
        clica(indicador, "B_Grava");
    });
    watcher.expect("F_LinhaProducaoDetalheIndicadoresItens", [](QWidget* item) {
        digita(item, "LIMITE_FINAL", "12");
        auto* cor = ModuleInProcess::control<QComboBox>(item, "cmbCor");
        ASSERT_NE(cor, nullptr);
        cor->setFocus();
        QTest::keyClick(cor, Qt::Key_Down); // a choice as the user makes it
        clica(item, "B_Grava");
    });
    // Runs the module until its register closes; every expected window must have been answered by
    // then.
    module.open(true);
    EXPECT_TRUE(watcher.allAnswered());

    const std::string linha =
        db.scalar("select id_linha_producao from vorna_pcp.linha_producao where descricao = 'Linha Ponta a Ponta'");
    ASSERT_FALSE(linha.empty());
    // "321D10": factory code 321, the default process type D, the steps flag 1 from the click,
    // integration mode 0.
    EXPECT_EQ(db.scalar("select codigo_fabrica || tipo_processo || possui_etapas_producao || modo_operacao_integracao"
                        " from vorna_pcp.linha_producao where id_linha_producao = " +
                        linha),
              "321D10");
    // "1O0": one user, of type O, with the four shift flags adding to zero.
    EXPECT_EQ(db.scalar("select count(*) || min(tipo_usuario) || min(turno1 + turno2 + turno3 + turno4)"
                        " from vorna_pcp.usuario_linha_producao where id_linha_producao = " +
                        linha),
              "1O0");
    // "1:1E1": process 1 at sequence 1, with a station of type E on scale parameter 1.
    EXPECT_EQ(db.scalar("select lp.id_processo || ':' || lp.sequencia || t.tipo || t.id_parametro_balanca"
                        " from vorna_pcp.linha_producao_processo lp join vorna_pcp.linha_producao_proc_terminal t"
                        " on t.id_linha_producao_processo = lp.id_linha_producao_processo"
                        " where lp.id_linha_producao = " +
                        linha),
              "1:1E1");
    // "2:0.000-12.000:true": indicator 2 is the one chosen by "Faixas", its band runs from 0 to
    // the 12 typed, and the colour was set by the key press.
    EXPECT_EQ(db.scalar("select li.id_indicador || ':' || i.limite_inicial || '-' || i.limite_final"
                        " || ':' || (i.cor is not null) from vorna_pcp.linha_producao_indicador li"
                        " join vorna_pcp.linha_producao_indicador_item i"
                        " on i.id_linha_producao_indicador = li.id_linha_producao_indicador"
                        " where li.id_linha_producao = " +
                        linha),
              "2:0.000-12.000:true");
}

TEST(LinhaProducaoEndToEndTest, OperatorSeesTheLinesReadOnly)
{
    TestDatabase db;
    ModuleInProcess module("Ex_F_LinhaProducao");
    module.signIn(db, QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    ModalWatcher watcher(ModalWatcher::Strict);
    watcher.expect("F_LinhaProducao", [](QWidget* registro) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(registro));
        for (const char* nome : {"B_Novo", "B_Altera", "B_Exclui"})
            EXPECT_FALSE(ModuleInProcess::control<QToolButton>(registro, nome)->isEnabled()) << nome;
        // The operator still sees the list: the grid has rows even with every editing button off.
        EXPECT_GT(ModuleInProcess::control<QAbstractItemView>(registro, "DBGrid1")->model()->rowCount(), 0);
        clica(registro, "B_Sair");
    });
    module.open(true);
    EXPECT_TRUE(watcher.allAnswered());
}

TEST(LinhaProducaoEndToEndTest, OnTheHostTheSupervisorCreatesALineWithTheKeyboard)
{
    // The test is skipped, not failed, when the display tools are missing.
    if (!HostOnDisplay::available())
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    TestDatabase db;
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(db, QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"), {"--screen", "linha"});
    // The window title is matched as a pattern; an empty result means no such window appeared, and
    // the host's error and output are shown.
    ASSERT_FALSE(host.waitForWindow("^Linha de Produ").isEmpty()) << qPrintable(host.error() + host.output());
    // Insert on the register opens a new line's detail.
    ASSERT_TRUE(host.key(QStringLiteral("Insert"))) << qPrintable(host.error());
    ASSERT_FALSE(host.waitForWindow("^Detalhes Linha").isEmpty()) << qPrintable(host.error() + host.output());
    // The company box has the focus; Enter moves on as Tab does.
    ASSERT_TRUE(host.type(QStringLiteral("1")));
    ASSERT_TRUE(host.key(QStringLiteral("Return")));
    ASSERT_TRUE(host.type(QStringLiteral("Linha do Host")));
    // Cost object, process type, "Ativa", storage plan, the tabs, S.I.F., factory code.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(host.key(QStringLiteral("Tab")));
    // After the 7 Tabs listed above, the focus is in the factory code.
    ASSERT_TRUE(host.type(QStringLiteral("654")));
    host.screenshot(QStringLiteral("linha-host-detalhe"));
    // Ctrl+S saves the detail; the row is written by another process, so the database is polled
    // rather than read at once.
    ASSERT_TRUE(host.key(QStringLiteral("ctrl+s"))) << qPrintable(host.error());

    const std::string linha = "select codigo_empresa || ':' || codigo_fabrica || ':' || tipo_processo || ':' || ativa"
                              " from vorna_pcp.linha_producao where descricao = 'Linha do Host'";
    // Polls with a limit of 20000, and shows the host's output if the row never appears.
    EXPECT_TRUE(vorna::test::esperar([&] { return !db.scalar(linha).empty(); }, 20000)) << qPrintable(host.output());
    // "1:654:D:1": company 1, factory 654, the default type D, active 1.
    EXPECT_EQ(db.scalar(linha), "1:654:D:1");
    // Saving closed the detail: the register is back, and closes the host.
    ASSERT_FALSE(host.waitForWindow("^Linha de Produ").isEmpty()) << qPrintable(host.error() + host.output());
    EXPECT_FALSE(host.hasWindow("^Detalhes Linha"));
    host.screenshot(QStringLiteral("linha-host-registro"));
    ASSERT_TRUE(host.key(QStringLiteral("alt+F4"))) << qPrintable(host.error());
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
    // The output is checked for the password used to sign in.
    EXPECT_FALSE(host.output().contains(QStringLiteral("supervisor"))) << qPrintable(host.output());
}

TEST(LinhaProducaoEndToEndTest, OnTheHostTheOperatorsKeysChangeNothing)
{
    if (!HostOnDisplay::available())
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    TestDatabase db;
    // Row count and total description length together: a change to any description changes the
    // total unless lengths happen to balance.
    const std::string linhas = "select count(*) || ':' || sum(length(descricao)) from vorna_pcp.linha_producao";
    const std::string antes = db.scalar(linhas);
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(db, QStringLiteral("OPERADOR"), QStringLiteral("operador"), {"--screen", "linha"});
    ASSERT_FALSE(host.waitForWindow("^Linha de Produ").isEmpty()) << qPrintable(host.error() + host.output());
    // New, delete and change: none opens the detail or asks anything, so the
    // register keeps the keyboard and Alt+F4 closes the host.
    for (const char* tecla : {"Insert", "ctrl+Delete", "alt+Return"})
        ASSERT_TRUE(host.key(QString::fromLatin1(tecla))) << tecla << qPrintable(host.error());
    host.screenshot(QStringLiteral("linha-host-operador"));
    EXPECT_FALSE(host.hasWindow("^Detalhes Linha"));
    ASSERT_TRUE(host.key(QStringLiteral("alt+F4"))) << qPrintable(host.error());
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
    // The same count and length as before the keys were pressed.
    EXPECT_EQ(db.scalar(linhas), antes);
}

} // namespace
