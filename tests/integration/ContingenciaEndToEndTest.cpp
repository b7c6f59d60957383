// The contingency switch end to end: the module loaded as the host loads it,
// the line register's detail of line 2, "Gerenciar Integração" opening the
// switch. The supervisor goes offline; two calls are logged meanwhile; he
// goes back online and both reach the service; the detail's mode group
// follows each outcome. Then the same on the real host on a virtual display,
// checked at the service's request log and in the database.
#include "tests/integration/core/PlantaIntegracao.h"
#include "tests/support/Espera.h"
#include "tests/support/HostOnDisplay.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"

#include <QAbstractItemView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::test::HostOnDisplay;
using vorna::test::ModuleInProcess;

namespace {

void clica(QWidget* janela, const char* nome)
{
    auto* botao = ModuleInProcess::control<QToolButton>(janela, nome);
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled()) << nome;
    botao->click();
}

void selecionaLinha(QWidget* registro, const QString& descricao)
{
    auto* grade = ModuleInProcess::control<QAbstractItemView>(registro, "DBGrid1");
    ASSERT_NE(grade, nullptr);
    const QAbstractItemModel* m = grade->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->index(r, c).data().toString() == descricao) {
                grade->setCurrentIndex(m->index(r, c));
                return;
            }
        }
    }
    FAIL() << "no line " << descricao.toStdString();
}

TEST(ContingenciaEndToEndTest, OfflineThenCallsLoggedThenOnlineFromTheLineDetail)
{
    vorna::test::TestDatabase db;
    vorna::test::IntegrationSimProcess sim(vorna::test::kUsuarioServico, vorna::test::kSenhaServico);
    vorna::test::apontaServico(db, sim.port());
    ModuleInProcess module("Ex_F_LinhaProducao");
    module.signIn(db, QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));
    const auto banco = [&](const std::string& sql) { return db.scalar(sql); };

    ModalWatcher watcher(ModalWatcher::Strict);
    watcher.expect("F_LinhaProducao", [&](QWidget* registro) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(registro));
        selecionaLinha(registro, QStringLiteral("Miúdos"));
        clica(registro, "B_Altera");
        clica(registro, "B_Sair");
    });
    watcher.expect("F_LinhaProducaoDetalhe", [&](QWidget* detalhe) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(detalhe));
        clica(detalhe, "B_GerenciarIntegracao");
        EXPECT_TRUE(ModuleInProcess::control<QRadioButton>(detalhe, "rbOffline")->isChecked());

        // Two calls while the line is offline, logged by the plant's other programs.
        const std::string contingencia = banco("SELECT max(id_morlavikapi_contingencia) FROM "
                                               "vorna_pcp.morlavikapi_contingencia WHERE data_fim IS NULL");
        for (const char* lote : {"3001", "3002"})
            db.exec(std::string("SELECT vorna_mat.pkg_integracao_log_inserir_log(2, 'excluirPesagensAbate "
                                "(id_lote_abate)', '") +
                    lote + "', 'Offline', '{}', '', '', 0, " + contingencia + ", CAST(gen_random_uuid() AS text))");

        clica(detalhe, "B_GerenciarIntegracao");
        EXPECT_TRUE(ModuleInProcess::control<QRadioButton>(detalhe, "rbOnline")->isChecked());
        clica(detalhe, "B_Sair");
    });
    watcher.expect("TF_LinhaProducaoDetalheMorlavikAPIContingencia", [](QWidget* dialogo) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
        auto* motivo = ModuleInProcess::control<QPlainTextEdit>(dialogo, "DBMMotivoContingencia");
        ASSERT_NE(motivo, nullptr);
        QTest::keyClicks(motivo, "Troca do roteador");
        clica(dialogo, "bModo");
    });
    watcher.expect("TF_LinhaProducaoDetalheMorlavikAPIContingencia", [](QWidget* dialogo) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
        EXPECT_EQ(ModuleInProcess::control<QAbstractItemView>(dialogo, "DBGridLogs")->model()->rowCount(), 2);
        clica(dialogo, "bModo");
    });
    watcher.expect("", [](QWidget* box) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), "Operação Relizada com Sucesso!");
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    module.open(true);
    EXPECT_TRUE(watcher.allAnswered());

    EXPECT_EQ(sim.aplicados(), 2);
    EXPECT_EQ(banco("SELECT count(*) FROM vorna_mat.integracao_log WHERE situacao = 'Resolvido'"), "2");
    EXPECT_EQ(banco("SELECT concat_ws('|', trim(motivo), usuario_contingencia, usuario_online, data_fim IS NOT NULL) "
                    "FROM vorna_pcp.morlavikapi_contingencia"),
              "Troca do roteador|SUPERVISOR|SUPERVISOR|t");
    EXPECT_EQ(banco("SELECT modo_operacao_integracao FROM vorna_pcp.linha_producao WHERE id_linha_producao = 2"), "0");
}

// The operator's keys on the real host: Alt+I opens the switch from the
// line's detail, Alt+M switches. The first pass online meets a service that
// answers past the time-out; Esc, Alt+S and a click on "Sair" pressed while it
// waits are dropped: the dialog stays, with the failure shown. The second
// pass sends the rest, and the retried entry is applied once.
TEST(ContingenciaEndToEndTest, OnTheHostOfflineThenLoggedCallsReachTheServiceOnceOnline)
{
    if (!HostOnDisplay::available())
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    vorna::test::TestDatabase db;
    vorna::test::IntegrationSimProcess sim(vorna::test::kUsuarioServico, vorna::test::kSenhaServico);
    vorna::test::apontaServico(db, sim.port());
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(db, QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"), {"--screen", "linha"},
               {{QStringLiteral("VORNA_INTEGRACAO_TEMPO_MS"), QStringLiteral("2500")}});
    const QString registro = host.waitForWindow("^Linha de Produ");
    ASSERT_FALSE(registro.isEmpty()) << qPrintable(host.error() + host.output());
    // The grid takes no arrow keys until a row is clicked: line 2 is the second
    // row (a point read off the screenshots in build/test-artefacts).
    ASSERT_TRUE(host.click(registro, 60, 137)) << qPrintable(host.error());
    ASSERT_TRUE(host.key(QStringLiteral("alt+Return")));
    const QString detalhe = host.waitForWindow("^Detalhes Linha");
    ASSERT_FALSE(detalhe.isEmpty()) << qPrintable(host.error() + host.output());
    ASSERT_TRUE(host.key(QStringLiteral("alt+i")));

    // Offline: the reason, then the mode button.
    QString dialogo = host.waitForWindow("^Morlavik API");
    ASSERT_FALSE(dialogo.isEmpty()) << qPrintable(host.error() + host.output());
    ASSERT_TRUE(host.key(QStringLiteral("Tab")));
    ASSERT_TRUE(host.key(QStringLiteral("Tab")));
    ASSERT_TRUE(host.type(QStringLiteral("Troca do roteador")));
    host.screenshot(QStringLiteral("contingencia-host-offline"));
    ASSERT_TRUE(host.key(QStringLiteral("alt+m")));
    const std::string aberta = "SELECT max(id_morlavikapi_contingencia) FROM vorna_pcp.morlavikapi_contingencia "
                               "WHERE data_fim IS NULL AND id_linha_producao = 2";
    ASSERT_TRUE(vorna::test::esperar([&] { return !db.scalar(aberta).empty(); }, 20000)) << qPrintable(host.output());
    EXPECT_EQ(sim.pedidos().size(), 0);

    // Two calls logged meanwhile by the plant's other programs.
    const std::string contingencia = db.scalar(aberta);
    for (const char* lote : {"3001", "3002"})
        db.exec(std::string("SELECT vorna_mat.pkg_integracao_log_inserir_log(2, 'excluirPesagensAbate "
                            "(id_lote_abate)', '") +
                lote + "', 'Offline', '{}', '', '', 0, " + contingencia + ", CAST(gen_random_uuid() AS text))");

    // Online while the service answers only after the time-out; the keys and
    // the click that would leave the dialog come during the wait.
    ASSERT_FALSE(host.waitForWindow("^Detalhes Linha").isEmpty()) << qPrintable(host.error() + host.output());
    ASSERT_TRUE(host.key(QStringLiteral("alt+i")));
    dialogo = host.waitForWindow("^Morlavik API");
    ASSERT_FALSE(dialogo.isEmpty()) << qPrintable(host.error() + host.output());
    host.screenshot(QStringLiteral("contingencia-host-pendentes"));
    sim.modo(QStringLiteral("slow 6000"));
    ASSERT_TRUE(host.key(QStringLiteral("alt+m")));
    ASSERT_TRUE(vorna::test::esperar([&] { return sim.pedidos().size() == 1; }, 10000));
    ASSERT_TRUE(host.key(QStringLiteral("Escape")));
    ASSERT_TRUE(host.key(QStringLiteral("alt+s")));
    ASSERT_TRUE(host.click(dialogo, 35, 20)) << qPrintable(host.error()); // "Sair"
    ASSERT_FALSE(host.waitForWindow("^Mensagem").isEmpty()) << qPrintable(host.error() + host.output());
    host.screenshot(QStringLiteral("contingencia-host-falha"));
    EXPECT_TRUE(host.hasWindow("^Morlavik API"));
    ASSERT_TRUE(host.key(QStringLiteral("alt+o"))); // the message's "&OK"
    // The failure leaves the line offline, both entries pending, the dialog
    // open (given the keyboard again once the message is gone).
    ASSERT_TRUE(vorna::test::esperar([&] { return !host.hasWindow("^Mensagem"); }, 10000));
    dialogo = host.waitForWindow("^Morlavik API");
    ASSERT_FALSE(dialogo.isEmpty()) << qPrintable(host.error() + host.output());
    EXPECT_EQ(db.scalar(aberta), contingencia);
    EXPECT_EQ(db.scalar("SELECT modo_operacao_integracao FROM vorna_pcp.linha_producao WHERE id_linha_producao = 2"),
              "1");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE situacao = 'Resolvido'"), "0");

    // Again with the service answering: the rest goes, the retried entry applied once.
    sim.modo(QStringLiteral("ok"));
    ASSERT_TRUE(host.key(QStringLiteral("alt+m")));
    ASSERT_FALSE(host.waitForWindow("^Informa").isEmpty())
        << qPrintable(host.screenshot(QStringLiteral("contingencia-host-sem-resposta")) + host.error() + host.output());
    host.screenshot(QStringLiteral("contingencia-host-online"));
    ASSERT_TRUE(host.key(QStringLiteral("Return")));

    // Both sides: the service applied each entry once, under the key its resolution logged.
    const QList<QJsonObject> pedidos = sim.pedidos();
    ASSERT_EQ(pedidos.size(), 3) << qPrintable(host.output());
    EXPECT_EQ(sim.aplicados(), 2);
    QStringList chaves;
    for (const QJsonObject& pedido : pedidos)
        chaves << pedido.value(QStringLiteral("key")).toString();
    chaves.removeDuplicates();
    chaves.sort();
    EXPECT_EQ(
        chaves.join(QLatin1Char(',')).toStdString(),
        db.scalar(
            "SELECT string_agg(CAST(chave_idempotencia AS text), ',' ORDER BY CAST(chave_idempotencia AS text)) FROM "
            "vorna_mat.integracao_log WHERE situacao = 'Resolvido'"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE situacao = 'Resolvido'"), "2");
    EXPECT_EQ(db.scalar("SELECT concat_ws('|', trim(motivo), usuario_contingencia, usuario_online, data_fim IS NOT "
                        "NULL) FROM vorna_pcp.morlavikapi_contingencia"),
              "Troca do roteador|SUPERVISOR|SUPERVISOR|t");
    EXPECT_EQ(db.scalar("SELECT modo_operacao_integracao FROM vorna_pcp.linha_producao WHERE id_linha_producao = 2"),
              "0");

    // Leaving the detail and the register ends the host cleanly.
    ASSERT_FALSE(host.waitForWindow("^Detalhes Linha").isEmpty()) << qPrintable(host.error() + host.output());
    ASSERT_TRUE(host.key(QStringLiteral("Escape"))) << qPrintable(host.error());
    ASSERT_FALSE(host.waitForWindow("^Linha de Produ").isEmpty()) << qPrintable(host.error() + host.output());
    ASSERT_TRUE(host.key(QStringLiteral("alt+F4"))) << qPrintable(host.error());
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
    EXPECT_FALSE(host.output().contains(vorna::test::kSenhaServico)) << qPrintable(host.output());
}

} // namespace
