// The line detail's lists on the demo plant, offscreen: users and their
// shifts, processes (numbering, duplicates, the closing check), indicators
// and their bands, and one pass of the dependent settings per tab.
#include "lines/TF_LinhaProducao.h"
#include "lines/TF_LinhaProducaoDetalhe.h"
#include "lines/TF_LinhaProducaoDetalheIndicadores.h"
#include "lines/TF_LinhaProducaoDetalheIndicadoresItens.h"
#include "lines/TF_LinhaProducaoDetalheProcesso.h"

#include "forms/DBGrid.h"
#include "forms/PesquisasGlobais.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBCheckBox.h"
#include "tests/forms/RespostaModal.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::lines;
using test::RespostaModal;

namespace {

// Each test gets its own TestDatabase, a session signed in as SUPERVISOR and the line register
// already shown and exposed; the detail and its child forms are reached through the register's
// members, never created by the tests.
class LinhaProducaoDetalheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Exceptions that would reach the application handler are collected into erros instead, so
        // a test can end with EXPECT_TRUE(erros.isEmpty()) and print every collected message when
        // it fails.
        ui::ApplicationExceptions::install([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        session = test::testSession(db, "Data_Base", "SUPERVISOR", "supervisor");
        session->open();
        registro = std::make_unique<TF_LinhaProducao>();
        registro->show();
        // An ASSERT in SetUp stops the test before its body runs, so no test drives a register
        // that never reached the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(registro.get()));
    }
    void TearDown() override
    {
        // The register, and the detail it owns, go before the global lookups and the session they
        // read through.
        registro.reset();
        forms::PesquisasGlobais::libera();
        session.reset();
        // The installed handler captures this fixture; an empty one replaces it so later
        // exceptions do not write into a destroyed erros.
        ui::ApplicationExceptions::install({});
    }

    // Opens line `id` in the detail and runs `acao` in it.
    void naLinha(int id, const std::function<void(TF_LinhaProducaoDetalhe*)>& acao)
    {
        // Close and reopen so that rows the test changed with db.exec before the call are read
        // again; locate then makes line `id` the current record.
        registro->MainTable.close();
        registro->MainTable.open();
        ASSERT_TRUE(registro->MainTable.locate("ID_LINHA_PRODUCAO", id));
        TF_LinhaProducaoDetalhe* d = registro->F_LinhaProducaoDetalhe;
        // The answer has to be registered before AlteraRegistro, which shows the detail; the
        // predicate matches only this detail by pointer. If `acao` left the form open, the pending
        // edit of the line is cancelled and the form hidden, so nothing unsaved remains.
        RespostaModal::quandoAbrir(
            [&](QWidget*) {
                acao(d);
                if (d->isVisible()) {
                    registro->MainTable.cancel();
                    d->hide();
                }
            },
            [d](QWidget* w) { return w == d; });
        d->AlteraRegistro(registro->MainTable);
    }

    // Answers the next window of that name with `acao`.
    static void quandoAbrir(QWidget* janela, const std::function<void()>& acao)
    {
        // Pointer identity: another window with the same class or name does not trigger `acao`.
        RespostaModal::quandoAbrir([acao](QWidget*) { acao(); }, [janela](QWidget* w) { return w == janela; });
    }

    // Arranges for the next message box to be answered with Ok and its text copied into texto,
    // then fires gatilho. If no box appears the result stays empty, which the equality checks
    // below then report.
    static QString mensagem(const std::function<void()>& gatilho)
    {
        QString texto;
        RespostaModal::responde(QMessageBox::Ok, &texto);
        gatilho();
        return texto;
    }

    // Single value of the query as text, as the fixture's TestDatabase returns it.
    std::string banco(const std::string& sql) { return db.scalar(sql); }

    // A new database per test, so the db.exec changes a test makes do not reach the next one.
    test::TestDatabase db;
    std::unique_ptr<db::Session> session;
    std::unique_ptr<TF_LinhaProducao> registro;
    // Texts of the exceptions caught by the handler installed in SetUp.
    QStringList erros;
};

TEST_F(LinhaProducaoDetalheTest, UsersLookupOffersTheCompanysEmployeesNotYetOnTheLine)
{
    db.exec("delete from vorna_pcp.usuario_linha_producao where id_linha_producao = 3 and usuario = 'SUPERVISOR'");
    naLinha(3, [&](TF_LinhaProducaoDetalhe* d) {
        // The global lookups are created here and released in TearDown by
        // PesquisasGlobais::libera.
        forms::PesquisasGlobais::cria();
        QStringList oferecidos;
        RespostaModal::quandoAbrir(
            [&](QWidget*) {
                db::Query& q = forms::F_PesquisaGlobal5->Query;
                // Every offered user is read from the lookup's query; q.first() then moves back,
                // so OK picks the first row.
                for (q.first(); !q.eof(); q.next())
                    oferecidos << q.field(0).asString();
                q.first();
                forms::F_PesquisaGlobal5->B_OK->click();
            },
            [](QWidget* w) { return w == forms::F_PesquisaGlobal5; });
        d->B_IncluiUsuario->click();
        EXPECT_EQ(oferecidos.join(','), "SUPERVISOR");
    });
    // Concatenated columns: tipo_usuario "O" followed by the four shift flags "0000".
    EXPECT_EQ(banco("select tipo_usuario || turno1 || turno2 || turno3 || turno4 from"
                    " vorna_pcp.usuario_linha_producao where id_linha_producao = 3 and usuario = 'SUPERVISOR'"),
              "O0000");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(LinhaProducaoDetalheTest, ShiftRulesAndColumnsOfTheShiftTable)
{
    db.exec("update vorna_pcp.linha_producao set utiliza_turno_producao = 1 where id_linha_producao = 1");
    db.exec("update vorna_pcp.usuario_linha_producao set turno1 = 0, turno2 = 0, turno3 = 0, turno4 = 0"
            " where id_linha_producao = 1");
    naLinha(1, [&](TF_LinhaProducaoDetalhe* d) {
        // TabUsuarios sits two levels below the page that PageControl1 holds, so the page is its
        // grandparent.
        d->PageControl1->setCurrentWidget(d->TabUsuarios->parentWidget()->parentWidget());
        auto* model = d->DBGridUsuarios->datasetModel();
        EXPECT_FALSE(d->DBGridUsuarios->isColumnHidden(model->columnOfField("TURNO2")));
        EXPECT_TRUE(d->DBGridUsuarios->isColumnHidden(model->columnOfField("TURNO3"))) << "no third shift";
        EXPECT_FALSE(d->DBGridUsuarios->isColumnHidden(model->columnOfField("TIPO_USUARIO")));
        ASSERT_TRUE(d->Q_UsuarioLinhaProducao.locate("USUARIO", "OPERADOR"));
        d->cbTurno[1]->click();
        d->cbTurno[3]->click();
        ASSERT_TRUE(d->Q_UsuarioLinhaProducao.locate("USUARIO", "SUPERVISOR"));
        d->cbTurno[0]->click(); // a manager keeps no shift
    });
    EXPECT_EQ(banco("select string_agg(usuario || ':' || turno1 || turno2 || turno3 || turno4, ',' order by usuario)"
                    " from vorna_pcp.usuario_linha_producao where id_linha_producao = 1"),
              "OPERADOR:0001,SUPERVISOR:0000");
}

TEST_F(LinhaProducaoDetalheTest, ProcessesNumberThemselvesRefuseDuplicatesAndGuardTheClosing)
{
    naLinha(1, [&](TF_LinhaProducaoDetalhe* d) {
        TF_LinhaProducaoDetalheProcesso* p = d->F_Processo;
        quandoAbrir(p, [&] {
            db::Dataset& q = d->Q_LinhaProcesso;
            EXPECT_EQ(q.fieldByName("SEQUENCIA").asInteger(), 3);
            EXPECT_EQ(q.fieldByName("CODIGO_ALMOXARIFADO").asInteger(), 1);
            q.fieldByName("ID_PROCESSO").setValue(1); // already on line 1
            EXPECT_EQ(mensagem([&] { p->B_Grava->click(); }),
                      "Atenção! Este processo já está cadastrado para esta linha de produção!");
            q.fieldByName("ID_PROCESSO").setValue(2);
            q.fieldByName("DESCRICAO_ENTRADA").setValue("Automática");
            q.fieldByName("DESCRICAO_SAIDA").setValue("Automática");
            p->B_Grava->click();
        });
        d->B_IncluiProcesso->click();
        // The refused attempt added no row: two existing processes plus the accepted one.
        EXPECT_EQ(d->Q_LinhaProcesso.recordCount(), 3);
        // Its exit is automatic, its entry too, and nothing follows it: the form stays open.
        EXPECT_TRUE(mensagem([&] { d->B_Sair->click(); }).startsWith("Atenção! Para existir uma pesagem de saída"));
        // Leaving was refused, so the detail is still open for the second process.
        EXPECT_TRUE(d->isVisible());
        // A following process of the group with automatic entry lets it close.
        quandoAbrir(p, [&] {
            db::Dataset& q = d->Q_LinhaProcesso;
            // Numbering continues from the saved process, 3 + 1.
            EXPECT_EQ(q.fieldByName("SEQUENCIA").asInteger(), 4);
            q.fieldByName("ID_PROCESSO").setValue(3);
            q.fieldByName("DESCRICAO_ENTRADA").setValue("Automática");
            p->B_Grava->click();
        });
        d->B_IncluiProcesso->click();
        // With a following process that has automatic entry, the closing check passes and the
        // detail closes.
        d->B_Sair->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(banco("select string_agg(id_processo || ':' || sequencia || pesagem_entrada || pesagem_saida, ','"
                    " order by sequencia) from vorna_pcp.linha_producao_processo where id_linha_producao = 1"),
              "4:1MM,1:2MM,2:3AA,3:4AM");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(LinhaProducaoDetalheTest, SeventhIndicatorIsTheLast)
{
    db.exec("insert into vorna_pcp.indicador select g, 'Extra ' || g, 1 from generate_series(10, 20) g");
    db.exec("insert into vorna_pcp.linha_producao_indicador select 500 + g, g, 1 from generate_series(10, 14) g");
    naLinha(1, [&](TF_LinhaProducaoDetalhe* d) {
        EXPECT_EQ(d->Q_Indicadores.recordCount(), 6);
        EXPECT_TRUE(d->B_IncluiIndicador->isEnabled());
        // The indicator form is saved with whatever it proposes, with no field set.
        quandoAbrir(d->F_Indicadores, [&] { d->F_Indicadores->B_Grava->click(); });
        d->B_IncluiIndicador->click();
        EXPECT_EQ(d->Q_Indicadores.recordCount(), 7);
        EXPECT_FALSE(d->B_IncluiIndicador->isEnabled());
    });
    EXPECT_EQ(banco("select count(*) from vorna_pcp.linha_producao_indicador where id_linha_producao = 1"), "7");
}

TEST_F(LinhaProducaoDetalheTest, BandsStartAfterTheLastAndNeverOverlap)
{
    naLinha(1, [&](TF_LinhaProducaoDetalhe* d) {
        TF_LinhaProducaoDetalheIndicadores* ind = d->F_Indicadores;
        TF_LinhaProducaoDetalheIndicadoresItens* itens = ind->F_Itens;
        quandoAbrir(ind, [&] {
            // The indicator's choice is locked while it has band items.
            EXPECT_FALSE(ind->cmbIndicadores->isEnabled()) << "it has items";
            // 15 to 25 next to 10 to 20: refused, nothing written.
            quandoAbrir(itens, [&] {
                db::Dataset& item = ind->Q_Itens;
                EXPECT_DOUBLE_EQ(item.fieldByName("LIMITE_INICIAL").asFloat(), 20.001);
                item.fieldByName("LIMITE_INICIAL").setValue(15.0);
                item.fieldByName("LIMITE_FINAL").setValue(25.0);
                item.fieldByName("COR").setValue(255);
                EXPECT_EQ(mensagem([&] { itens->B_Grava->click(); }),
                          "Atenção! A Faixa Inicial informada já está dentro de outro intervalo de faixa cadastrado. "
                          "Por favor verifique.");
                item.fieldByName("LIMITE_INICIAL").setValue(12.0);
                item.fieldByName("LIMITE_FINAL").setValue(14.0);
                // Same refusal for 12 to 14: its start lies inside the existing band 10 to 20.
                EXPECT_TRUE(mensagem([&] { itens->B_Grava->click(); }).contains("Inicial"));
                item.fieldByName("LIMITE_INICIAL").setValue(20.001);
                item.fieldByName("LIMITE_FINAL").setValue(30.0);
                itens->B_Grava->click();
            });
            ind->B_IncluiItem->click();
            // The new item reaches the database only with this save of the indicator form.
            ind->B_Grava->click();
        });
        // Opens the indicator form on the current indicator row, which runs the handler registered
        // above.
        d->B_AlteraIndicador->click();
    });
    EXPECT_EQ(banco("select string_agg(limite_inicial || '-' || limite_final, ',' order by limite_inicial)"
                    " from vorna_pcp.linha_producao_indicador_item where id_linha_producao_indicador = 1"),
              "0.000-9.999,10.000-20.000,20.001-30.000");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// One pass per tab: changing a setting changes its dependants on the form.
TEST_F(LinhaProducaoDetalheTest, DependentSettingsOnEachTab)
{
    // The automation fields are filled in advance so the supplier change further down can be seen
    // clearing them; the pre-label flag starts at 1.
    db.exec("update vorna_pcp.linha_producao set utiliza_esteira_automatizada = 1,"
            " fornecedor_esteira_automat = 'Aplipack', host_automatizacao = '10.0.0.9', port_automatizacao = 9000,"
            " timeout_pesagem = 300, id_layout_pre_etq_produto = 2, pre_etiqueta_idalfanumerico = 1"
            " where id_linha_producao = 1");
    naLinha(1, [&](TF_LinhaProducaoDetalhe* d) {
        db::Dataset& l = registro->MainTable;
        // Header and Geral: the process type.
        l.fieldByName("TIPO_PROCESSO").setValue("M");
        // isVisibleTo(d) asks about the control within the detail, whichever tab is on screen.
        EXPECT_TRUE(d->controle("TIPO_ABATE")->isVisibleTo(d));
        EXPECT_FALSE(d->controle("UTILIZA_MIX_CORTE")->isEnabled());
        // Geral: choosing orders at the station.
        l.fieldByName("PERMITE_SELECIONAR_OP").setValue(0);
        EXPECT_FALSE(d->controle("LOCALIZA_OP_SAID_PROD_CODBARRA")->isEnabled());
        // Matéria-Prima: the return movement.
        l.fieldByName("UTILIZA_RETORNO_MATERIA_PRIMA").setValue(1);
        EXPECT_TRUE(d->controle("TP_MOV_ENTRADA_RETORNO_DES")->isEnabled());
        // Processos: the tab follows the steps flag.
        l.fieldByName("POSSUI_ETAPAS_PRODUCAO").setValue(1);
        EXPECT_TRUE(
            d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabProcessos->parentWidget()->parentWidget())));
        // Lote Abate.
        l.fieldByName("LOTE_ABATE_ETIQUETA").setValue(1);
        EXPECT_TRUE(d->controle("LOTE_ABATE_ETIQUETA_OP")->isEnabled());
        EXPECT_FALSE(d->controle("LOTE_ABATE_ETIQUETA_OP_DEFAULT")->isEnabled());
        // Contabilidade: partial closing.
        l.fieldByName("PERMITE_FECHAR_OP_ELABORACAO").setValue(1);
        EXPECT_TRUE(d->controle("CONTA_DEBITO_ELABORA")->isEnabled());
        // API.
        l.fieldByName("UTILIZA_INTEG_API_MORLAVIK").setValue(1);
        EXPECT_TRUE(d->controle("ID_INTEGRACAO_API")->isEnabled());
        // Automação: away from the line's own supplier clears, and back keeps.
        EXPECT_EQ(d->findChild<QLabel*>("LABEL_TIMEOUT")->text(), "Timeout Ping");
        // Switching away from the line's own supplier clears the host and the pre-label layout,
        // sets the pre-label flag to 0, enables that box, hides the host and changes the timeout
        // label.
        l.fieldByName("FORNECEDOR_ESTEIRA_AUTOMAT").setValue("Serial");
        EXPECT_TRUE(l.fieldByName("HOST_AUTOMATIZACAO").isNull());
        EXPECT_TRUE(l.fieldByName("ID_LAYOUT_PRE_ETQ_PRODUTO").isNull());
        EXPECT_EQ(l.fieldByName("PRE_ETIQUETA_IDALFANUMERICO").asInteger(), 0);
        EXPECT_TRUE(d->controle("PRE_ETIQUETA_IDALFANUMERICO")->isEnabled());
        EXPECT_FALSE(d->controle("HOST_AUTOMATIZACAO")->isVisibleTo(d));
        EXPECT_EQ(d->findChild<QLabel*>("LABEL_TIMEOUT")->text(), "Timeout Pesagem");
        l.fieldByName("HOST_AUTOMATIZACAO").setValue("10.0.0.7");
        // A host typed while on "Serial" survives the switch back to "Aplipack": the switch back
        // clears nothing, and the pre-label box is locked again.
        l.fieldByName("FORNECEDOR_ESTEIRA_AUTOMAT").setValue("Aplipack");
        EXPECT_EQ(l.fieldByName("HOST_AUTOMATIZACAO").asString(), "10.0.0.7");
        EXPECT_FALSE(d->controle("PRE_ETIQUETA_IDALFANUMERICO")->isEnabled());
    });
}

} // namespace
