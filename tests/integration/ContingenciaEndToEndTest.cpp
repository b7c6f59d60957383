// The contingency switch end to end: the module loaded as the host loads it,
// the line register's detail of line 2, "Gerenciar Integração" opening the
// switch. The supervisor goes offline; two calls are logged meanwhile; he
// goes back online and both reach the service; the detail's mode group
// follows each outcome.
#include "tests/integration/core/PlantaIntegracao.h"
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

} // namespace
