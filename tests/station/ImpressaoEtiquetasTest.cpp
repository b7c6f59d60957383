// The station's start-up on the demo plant, offscreen, under its login:
// origins, reversal buttons, the scale list, movement types, the factory
// code, F1 and the separators it keeps while open.
#include "station/BarraProgressoDelegate.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/TF_ImpressaoEtiquetasTara.h"

#include "forms/TNumEdit.h"
#include "forms/ToolBarPanel.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/sys/FormatSettings.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/forms/RespostaModal.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::RespostaModal;
using vorna::test::TestDatabase;

namespace {

// A key as the operator presses it: to the control that has the focus.
void tecla(QWidget* janela, Qt::Key k)
{
    // The key goes to the focused control when there is one, as the operator's press would.
    QWidget* alvo = janela->focusWidget();
    QTest::keyClick(alvo ? alvo : janela, k);
}

// Fixture for start-up tests. `entra` prepares a login for a given user and line, and `abre` hands
// back a station the test owns. Tests that call `entra` again get a new session and login each
// time.
class ImpressaoEtiquetasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("ClientName", "ESTACAO01"); }

    // The login as OK leaves it for the station: line chosen, rights read.
    void entra(const QString& usuario, const QString& senha, int linha)
    {
        login.reset();
        session.reset();
        // The old login goes before the old session, and a new session is opened as `usuario`.
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), usuario, senha);
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), linha)) << linha;
        login->DBLookupComboBox2CloseUp();
        login->Q_DireitosUsuarioEstorno.close();
        // The rights query is reopened for the company of the line just chosen, not a fixed
        // company.
        login->Q_DireitosUsuarioEstorno.paramByName(QStringLiteral("codigo_empresa"))
            .setValue(login->Q_Linha.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        login->Q_DireitosUsuarioEstorno.open();
    }

    // The station shown; the text of a message box or station message it raised.
    std::unique_ptr<TF_ImpressaoEtiquetas> abre(QString* mensagem = nullptr)
    {
        auto estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
        // Device warnings go to the test's collector instead of the screen.
        estacao->avisoDispositivo = &vorna::test::avisosDispositivo();
        vorna::station::F_ImpressaoEtiquetas = estacao.get(); // as the login's OK keeps it
        // Both kinds of start-up message are answered. If several appear, `*mensagem` keeps only
        // the last one's text.
        QPointer<QTimer> resposta = RespostaModal::quandoAbrir([mensagem](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                if (mensagem)
                    *mensagem = box->text();
                box->accept();
            } else if (auto* m = qobject_cast<vorna::station::TF_ImpressaoEtiquetasMensagem*>(w)) {
                if (mensagem)
                    *mensagem = m->Panel1->text();
                m->SpeedButton1->click();
            }
        });
        estacao->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        // The responder lives only while the station opens, so later modals are not answered by
        // it.
        delete resposta.data();
        // The caller owns the station, and it is destroyed when its `unique_ptr` goes out of
        // scope. The separator test relies on that.
        return estacao;
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
};

TEST_F(ImpressaoEtiquetasTest, ToolbarCaptionsAreWholeAndTheFormMakesRoomForThem)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 1);
    auto estacao = abre();
    QToolBar* barra = estacao->Panel_ToolBar->toolBar();
    int botoes = 0;
    for (QToolButton* b : barra->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        // Qt's own `qt_` buttons and icon-only buttons are skipped.
        if (b->objectName().startsWith(QLatin1String("qt_")) || b->text().isEmpty())
            continue;
        ++botoes;
        // '&' only marks a mnemonic and is not drawn, so it is removed before measuring.
        const QString legenda = QString(b->text()).remove(u'&');
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(legenda)) << qPrintable(b->objectName());
    }
    EXPECT_GE(botoes, 12);
    // The form is at least as wide as the toolbar wants, capped at the screen's available width.
    EXPECT_GE(estacao->minimumWidth(), qMin(barra->sizeHint().width(), estacao->screen()->availableGeometry().width()));
}

TEST_F(ImpressaoEtiquetasTest, LineTypeGivesTheOriginAndItsName)
{
    // Adds a row with `imprime_empresa = 0` for each company that has none. With 1 and a blank
    // factory code, start-up stops, and here every line must open without a message.
    db.exec("insert into vorna_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa)"
            " select codigo_empresa, 0 from vorna_fis.empresa on conflict do nothing");
    const struct {
        int linha;
        const char *origem, *nome;
    } cases[] = {{1, "P", "Desossa"},
                 {2, "M", "Miúdos"},
                 {3, "T", "Tendal"},
                 {4, "E", "Embutidos"},
                 {5, "I", "Industrializados"}};
    for (const auto& c : cases) {
        // As SUPERVISOR, so the user label can be checked as well.
        entra(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"), c.linha);
        QString mensagem;
        auto estacao = abre(&mensagem);
        EXPECT_EQ(estacao->Origem.toStdString(), c.origem) << c.linha;
        EXPECT_EQ(estacao->Label15->text().toStdString(), c.nome) << c.linha;
        EXPECT_EQ(estacao->DBLookupComboBox2->currentText().toStdString(),
                  login->Q_Linha.fieldByName(QStringLiteral("DESCRICAO")).asString().toStdString());
        EXPECT_TRUE(mensagem.isEmpty()) << qPrintable(mensagem);
        EXPECT_EQ(estacao->Label14->text(), "SUPERVISOR");
        EXPECT_EQ(estacao->windowTitle(), "Saída da Produção");
    }
}

TEST_F(ImpressaoEtiquetasTest, ReversalRightDecidesBothButtonsWhereverButtonsAreSet)
{
    const struct {
        const char* direito;
        bool estorno, ultima;
    } cases[] = {{"T", true, true}, {"U", false, true}, {"X", false, false}};
    for (const auto& c : cases) {
        // Only OPERADOR's reversal right changes between cases.
        db.exec(std::string("update vorna_pcp.parametro_usuario_estorno set tipo_permissao_estorno = '") + c.direito +
                "' where usuario = 'OPERADOR'");
        entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 1);
        auto estacao = abre();
        const auto confere = [&](const char* quando) {
            EXPECT_EQ(estacao->B_Estorno->isEnabled(), c.estorno) << c.direito << ' ' << quando;
            EXPECT_EQ(estacao->b_EstornaUltimaEtiqueta->isEnabled(), c.ultima) << c.direito << ' ' << quando;
        };
        confere("start-up");
        // F1 starts production: the production button goes off, product entry goes on, weighing is
        // active and `Operacao` is "PR".
        tecla(estacao.get(), Qt::Key_F1);
        EXPECT_FALSE(estacao->B_Producao->isEnabled());
        EXPECT_TRUE(estacao->Edit2->isEnabled());
        EXPECT_TRUE(estacao->pesagemAtiva);
        EXPECT_EQ(estacao->Operacao, "PR");
        confere("F1");
        // False turns both reversal buttons off whatever the right, and true brings back exactly
        // what the right allows.
        estacao->Habilita_Desabilita_Botoes(false);
        EXPECT_FALSE(estacao->B_Estorno->isEnabled()) << c.direito;
        EXPECT_FALSE(estacao->b_EstornaUltimaEtiqueta->isEnabled()) << c.direito;
        EXPECT_TRUE(estacao->B_Producao->isEnabled());
        EXPECT_FALSE(estacao->Edit2->isEnabled());
        estacao->Habilita_Desabilita_Botoes(true);
        confere("enabled again");
    }
}

TEST_F(ImpressaoEtiquetasTest, NoScaleWarnsAndF1StaysOff)
{
    // Without items for scale parameter 1, the station warns at start-up and production cannot
    // begin.
    db.exec("delete from vorna_pcp.parametro_balanca_item where id_parametro_balanca = 1");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 1);
    QString mensagem;
    auto estacao = abre(&mensagem);
    EXPECT_EQ(mensagem.toStdString(), "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.");
    EXPECT_FALSE(estacao->B_Producao->isEnabled());
    tecla(estacao.get(), Qt::Key_F1);
    EXPECT_FALSE(estacao->Edit2->isEnabled());
    EXPECT_FALSE(estacao->pesagemAtiva);
}

TEST_F(ImpressaoEtiquetasTest, StationWithScalesShowsThemDefaultFirst)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 1);
    auto estacao = abre();
    // Two scales, with the default listed first and selected.
    EXPECT_EQ(estacao->cmbBalanca->count(), 2);
    EXPECT_EQ(estacao->cmbBalanca->currentText(), "Toledo Desossa");
    EXPECT_TRUE(estacao->cmbBalanca->isEnabled());
    EXPECT_TRUE(estacao->B_Producao->isEnabled());
    EXPECT_TRUE(estacao->parametrizado);
    EXPECT_EQ(estacao->parametroPeriferico.PortaComunicacao, "COM1");
    EXPECT_FALSE(estacao->cmbPrioridadeOP->isEnabled());
    EXPECT_FALSE(estacao->edtEtiqueta->isEnabled());
    EXPECT_TRUE(estacao->pnlParar->isVisible()); // the demo company controls stops
    EXPECT_FALSE(estacao->pnlProcesso->isVisible());
}

TEST_F(ImpressaoEtiquetasTest, MissingMovementTypeLeavesOnlyExit)
{
    // With no movement type for production, only exit stays usable.
    db.exec("update vorna_pcp.parametros set producao = null where codigo_empresa = 1");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 1);
    QString mensagem;
    auto estacao = abre(&mensagem);
    EXPECT_EQ(mensagem.toStdString(),
              "É necessário informar os Tipos de Movimento no Cadastro de Parâmetros de Produção! "
              "Complete os dados para dar início à Pesagem");
    EXPECT_TRUE(estacao->B_Sair->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{estacao->B_Producao, estacao->B_SegundaVia,
                                                      estacao->B_UltimaEtiqueta, estacao->b_EstornaUltimaEtiqueta,
                                                      estacao->cmbBalanca, estacao->CheckBox2, estacao->BitBtn3})
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    // Product entry may be blocked either by being read-only or by being disabled.
    EXPECT_TRUE(estacao->Edit2->isReadOnly() || !estacao->Edit2->isEnabled());
}

TEST_F(ImpressaoEtiquetasTest, EmptyFactoryCodePrintedByTheCompanyStopsStartUpWithF1Off)
{
    // The upsert makes company 1 print the company on labels, whether or not it had a row.
    db.exec("insert into vorna_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) values (1, 1)"
            " on conflict (codigo_empresa) do update set imprime_empresa = 1");
    // A single blank as the factory code is treated as missing, as the expected message shows.
    db.exec("update vorna_pcp.linha_producao set codigo_fabrica = ' ' where id_linha_producao = 1");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 1);
    QString mensagem;
    auto estacao = abre(&mensagem);
    EXPECT_EQ(mensagem.toStdString(), "É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!");
    EXPECT_FALSE(estacao->B_Producao->isEnabled());
    tecla(estacao.get(), Qt::Key_F1);
    EXPECT_FALSE(estacao->pesagemAtiva);
}

TEST_F(ImpressaoEtiquetasTest, WeightsUseADotWhileTheStationIsOpen)
{
    auto formato = vorna::sys::formatSettings();
    // A comma-decimal format is set before the station opens.
    formato.decimalSeparator = QLatin1Char(',');
    formato.thousandSeparator = QLatin1Char('.');
    vorna::sys::setFormatSettings(formato);
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 1);
    {
        auto estacao = abre();
        // While the station is open, the separators are swapped to dot decimal and comma
        // thousands.
        EXPECT_EQ(vorna::sys::formatSettings().decimalSeparator, QLatin1Char('.'));
        EXPECT_EQ(vorna::sys::formatSettings().thousandSeparator, QLatin1Char(','));
        EXPECT_EQ(estacao->lblPesoLiq->text(), "0.000");
    }
    // The station's destruction at the end of the block restores the comma format.
    EXPECT_EQ(vorna::sys::formatSettings().decimalSeparator, QLatin1Char(','));
    EXPECT_EQ(vorna::sys::formatSettings().thousandSeparator, QLatin1Char('.'));
}

TEST_F(ImpressaoEtiquetasTest, OrdersForAProductTheDaysOrderTwiceInKeyNine)
{
    for (const int permite : {0, 1}) {
        db.exec("update vorna_pcp.linha_producao set permite_selecionar_op = " + std::to_string(permite) +
                " where id_linha_producao = 6");
        entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
        auto estacao = abre();
        ASSERT_EQ(login->Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).asInteger(), 2);
        estacao->Edit2->setText(QStringLiteral("1001"));
        // Set by hand as product entry would, since `LocalizaOrdemProducao` is called directly.
        estacao->codigo_produto_new = QStringLiteral("1001");
        estacao->LocalizaOrdemProducao(QStringLiteral("1001"));
        // Read on the station's own connection: the IN-list is private to it.
        EXPECT_EQ(vorna::db::valor(QStringLiteral("Data_Base"),
                                   QStringLiteral("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero)"
                                                  " FROM vorna.clausula_in WHERE chave = 9"))
                      .toString()
                      .toStdString(),
                  "4,4,5");
        EXPECT_EQ(estacao->vIdTabelaPcP, 4);
        EXPECT_EQ(estacao->generica, 0);
        // The order combo is open to the operator only when the line allows choosing; otherwise it
        // lists just the chosen order.
        EXPECT_EQ(estacao->cmbPrioridadeOP->isEnabled(), permite == 1);
        EXPECT_EQ(estacao->cmbPrioridadeOP->currentText().toStdString(), "4 - OP Porcionamento");
        EXPECT_EQ(estacao->cmbPrioridadeOP->count(), permite == 1 ? 2 : 1);
        EXPECT_EQ(estacao->id_item_tabela_pcp_new, "5");
        // The last-labels grid of the order found: its captions, the box id out of sight.
        QStringList cabecalhos;
        auto* grade = estacao->DBCtrlGrid1;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (!grade->isColumnHidden(c))
                cabecalhos << grade->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(cabecalhos.join(u',').toStdString(), "Etiqueta,Peso,Hora,Produto");
    }
}

TEST_F(ImpressaoEtiquetasTest, NoOrderForTheProductSaysSoAndGoesIdle)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
    auto estacao = abre();
    tecla(estacao.get(), Qt::Key_F1);
    ASSERT_TRUE(estacao->Edit2->isEnabled());
    estacao->Edit2->setText(QStringLiteral("9999"));
    estacao->codigo_produto_new = QStringLiteral("9999");
    QString mensagem;
    // The station's message is answered and its text is kept. The assertion fails if another kind
    // of window shows.
    RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* m = qobject_cast<vorna::station::TF_ImpressaoEtiquetasMensagem*>(w);
        ASSERT_NE(m, nullptr);
        mensagem = m->Panel1->text();
        m->SpeedButton1->click();
    });
    estacao->LocalizaOrdemProducao(QStringLiteral("9999"));
    EXPECT_EQ(mensagem.toStdString(), "Não existe Ordem de Produção ativa para o Produto 9999!");
    EXPECT_FALSE(estacao->Edit2->isEnabled());
    EXPECT_TRUE(estacao->B_Producao->isEnabled());
    // -1 marks that no order was found.
    EXPECT_EQ(estacao->vIdTabelaPcP, -1);
}

TEST_F(ImpressaoEtiquetasTest, InactiveDefaultOrderIsReportedAndTheStationGoesIdle)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
    auto estacao = abre();
    tecla(estacao.get(), Qt::Key_F1);
    estacao->Edit2->setText(QStringLiteral("1001"));
    estacao->codigo_produto_new = QStringLiteral("1001");
    estacao->LocalizaOrdemProducao(QStringLiteral("1001"));
    ASSERT_EQ(estacao->cmbPrioridadeOP->currentText(), QStringLiteral("4 - OP Porcionamento"));
    // The product entry settled on the order's item: the same product and item
    // keep the listed orders, and the chosen one is inactivated meanwhile.
    estacao->id_item_tabela_pcp_old = estacao->id_item_tabela_pcp_new;
    // Order 4 goes inactive between the two lookups.
    db.exec("update vorna_pcp.tabela_pcp set situacao = 'I' where id_tabela_pcp = 4");
    QString mensagem;
    RespostaModal::quandoAbrir([&](QWidget* w) {
        if (auto* m = qobject_cast<vorna::station::TF_ImpressaoEtiquetasMensagem*>(w)) {
            mensagem = m->Panel1->text();
            m->SpeedButton1->click();
        }
    });
    estacao->Edit2->setText(QStringLiteral("1001"));
    estacao->LocalizaOrdemProducao(QStringLiteral("1001"));
    // The message ends with a space.
    EXPECT_EQ(mensagem.toStdString(),
              "A Ordem de Produção escolhida como padrão (4 - OP Porcionamento) está Inativa! ");
    EXPECT_FALSE(estacao->Edit2->isEnabled());
    // With the order gone, second copy and both reversals are off, as when idle.
    EXPECT_FALSE(estacao->B_SegundaVia->isEnabled());
    EXPECT_FALSE(estacao->B_Estorno->isEnabled());
    EXPECT_FALSE(estacao->b_EstornaUltimaEtiqueta->isEnabled());
}

TEST_F(ImpressaoEtiquetasTest, NextOrderTakesTheEansProductOnlyWhenFound)
{
    db.exec("insert into vorna_ven.produto_ean (codigo_ean, sequencial_produto, codigo_empresa)"
            " values ('7890000000021', 2, 1)");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
    // Process 3 is chosen on the login before the station opens.
    ASSERT_TRUE(login->Q_Processo.locate(QStringLiteral("ID_PROCESSO"), 3)); // packing makes the rump
    auto estacao = abre();
    estacao->Edit2->setText(QStringLiteral("7890000000021"));
    // The EAN entered resolves to product 1002 and order 4.
    estacao->LocalizaProximaOrdem();
    EXPECT_EQ(estacao->Edit2->text(), "1002");
    EXPECT_EQ(estacao->vIdTabelaPcP, 4);

    // Nothing found: the typed text stays and no product entry starts.
    estacao->vIdTabelaPcP = -1;
    estacao->Edit2->setText(QStringLiteral("7890000000099"));
    estacao->LocalizaProximaOrdem();
    EXPECT_EQ(estacao->Edit2->text(), "7890000000099");
    EXPECT_EQ(estacao->vIdTabelaPcP, -1);
}

// The text of an operator message of any of the station's kinds.
QString textoMensagem(QWidget* w)
{
    // Order of checks: a plain message box, then the station's message, then any window with a
    // `lblMsg` label, and the object name when none of these match.
    if (auto* box = qobject_cast<QMessageBox*>(w))
        return box->text();
    if (auto* m = qobject_cast<vorna::station::TF_ImpressaoEtiquetasMensagem*>(w))
        return m->Panel1->text();
    if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblMsg")))
        return l->text();
    return w->objectName();
}

TEST_F(ImpressaoEtiquetasTest, ProductionOrderLabelsChooseTheOrderAndItsProduct)
{
    db.exec("update vorna_pcp.linha_producao set permite_selecionar_op = 1, localiza_op_said_prod_codbarra = 1"
            " where id_linha_producao = 6");
    // Order 4's rump (item 6) was weighed at deboning in packing, a process alone in its group: its label turns
    // into the product whose technical sheet takes the rump (the striploin). Its striploin (item 5) was
    // consumed by a weighing of an item without process: no group, the weighed product itself.
    db.exec("insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,"
            " quantidade_produzir, tipo_unidade_medida, prioridade_producao, id_processo) values"
            " (30, 4, 1, 'C', 0, 'P', 9, NULL)");
    db.exec("insert into vorna_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) values (1, 4)");
    db.exec("insert into vorna_pec.pesagem_desossa (id_pesagem_desossa, id_linha_producao, id_tabela_pcp,"
            " id_item_tabela_pcp) values (1, 6, 4, 6), (2, 6, 4, 30)");
    db.exec("insert into vorna_pcp.saida_producao_processos (id_saida_producao_processos, id_tabela_pcp,"
            " id_ordem_producao, id_item_tabela_pcp, id_pesagem_desossa) values (1, 4, 1, 6, 1), (2, 4, 1, 5, 2)");
    db.exec("insert into vorna_pcp.ficha_tecnica_item (especie, codigo_material, sequencial_produto) values"
            " ('M', 1002, 1), ('M', 1001, 2)");
    // Order 6 is scheduled for tomorrow: found by its label, never offered today.
    db.exec("insert into vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
            " prioridade, descricao, origem, lote_abate_etiqueta, producao_conjunta) values"
            " (6, 6, current_date + 1, 'A', 3, 'OP Amanhã', 'P', 0, 0)");
    db.exec("insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,"
            " quantidade_produzir, tipo_unidade_medida, prioridade_producao, id_processo) values"
            " (31, 6, 1, 'A', 100, 'P', 1, 2)");
    // Order 6 gets an active period starting tomorrow.
    db.exec("insert into vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)"
            " values (6, 'A', current_date + time '06:00', NULL)");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
    auto estacao = abre();
    ASSERT_TRUE(estacao->pnlEtiqueta->isVisible());
    ASSERT_EQ(login->Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).asInteger(), 2);

    const char* const kNaoLocalizada = "Ordem de Produção não Localizada para a Etiqueta Lida!";
    const struct {
        const char* etiqueta;
        const char* mensagem; // "" none
        const char* produto;
        // Labels starting with "OP" are read as ten characters of order number followed by the
        // product code, as the cases show. Plain digits are an order or item number.
        int ordem;
    } cases[] = {
        {"OP0000000041002", "", "1001", 4}, // grouped process: the technical sheet's product
        {"OP0000000041001", "", "1001", 4}, // no group: the weighed product
        {"000000005", "", "1001", 5},       // plain: the order's item of the process
        {"4", "", "1001", 4},
        {"6", kNaoLocalizada, "", 0},               // found, but not among today's orders
        {"999", kNaoLocalizada, "", 0},             // no such order
        {"OP0000000049999", kNaoLocalizada, "", 0}, // no weighing consumed that item
        {"OP12X4567891001", kNaoLocalizada, "", 0}, // order part not a number
        {"ABC", kNaoLocalizada, "", 0},
    };
    for (const auto& c : cases) {
        // Producing, nothing entered yet.
        estacao->Habilita_Desabilita_Botoes(false);
        tecla(estacao.get(), Qt::Key_F1);
        ASSERT_TRUE(estacao->Edit2->isEnabled()) << c.etiqueta;
        QStringList mensagens;
        {
            // The watcher records every modal raised while the label is read, and stops when the
            // block ends.
            ModalWatcher respostas([&](QWidget* w) { mensagens << textoMensagem(w); });
            // F7 moves focus to the label field, where the label is typed and confirmed with
            // Return.
            tecla(estacao.get(), Qt::Key_F7);
            ASSERT_EQ(estacao->focusWidget(), estacao->edtEtiqueta) << c.etiqueta;
            QTest::keyClicks(estacao->edtEtiqueta, QString::fromLatin1(c.etiqueta));
            QTest::keyClick(estacao->edtEtiqueta, Qt::Key_Return);
        }
        // An empty expected string means no message appeared.
        EXPECT_EQ(mensagens.join(u'|').toStdString(), c.mensagem) << c.etiqueta;
        // The label field is cleared whether the label was found or not.
        EXPECT_TRUE(estacao->edtEtiqueta->text().isEmpty()) << c.etiqueta;
        if (*c.mensagem) {
            // A refused label leaves the station idle.
            EXPECT_FALSE(estacao->Edit2->isEnabled()) << c.etiqueta;
            EXPECT_TRUE(estacao->B_Producao->isEnabled()) << c.etiqueta;
            continue;
        }
        EXPECT_EQ(estacao->Edit2->text().toStdString(), c.produto) << c.etiqueta;
        // `keyValue` gives the id of the chosen order.
        EXPECT_EQ(estacao->cmbPrioridadeOP->keyValue().toInt(), c.ordem) << c.etiqueta;
        EXPECT_TRUE(estacao->Edit2->isEnabled()) << c.etiqueta;
    }
}

TEST_F(ImpressaoEtiquetasTest, SlaughterDatePanelShowsTheItemsDateOnlyWhenItIsPrinted)
{
    const struct {
        int permite, imprime;
        bool visivel;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
    for (const auto& c : cases) {
        // Slaughter-date printing is switched on or off for the whole system.
        db.exec("update vorna.config_vorna set permite_data_abate_impres_etq = " + std::to_string(c.permite));
        // Item 5 gets a fixed slaughter date. Whether it is printed on reprocessing depends on the
        // case.
        db.exec("update vorna_pcp.item_tabela_pcp set data_abate = timestamp '2026-01-10 00:00',"
                " imprimir_data_abate_reprocesso = " +
                std::to_string(c.imprime) + " where id_item_tabela_pcp = 5");
        entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
        auto estacao = abre();
        // The panel stays hidden before any product is entered.
        EXPECT_FALSE(estacao->pnlDataAbate->isVisible());
        tecla(estacao.get(), Qt::Key_F1);
        estacao->Edit2->setText(QStringLiteral("1001"));
        estacao->codigo_produto_new = QStringLiteral("1001");
        estacao->LocalizaOrdemProducao(QStringLiteral("1001"));
        // The panel shows only when both settings are 1.
        EXPECT_EQ(estacao->pnlDataAbate->isVisible(), c.visivel) << c.permite << c.imprime;
        EXPECT_EQ(estacao->v_imprime_data_abate_reprocesso, c.visivel) << c.permite << c.imprime;
        if (c.visivel) {
            EXPECT_EQ(estacao->edtDataAbate->date(), QDate(2026, 1, 10));
            EXPECT_EQ(estacao->findChild<QLabel*>(QStringLiteral("lbl_DataAbate"))->text(), "Data Abate(Rep.)");
            // The order goes inactive: the panel goes with it.
            db.exec("update vorna_pcp.tabela_pcp set situacao = 'I' where id_tabela_pcp = 4");
            // As in the inactive-order test: the same product and item keep the listed orders.
            estacao->id_item_tabela_pcp_old = estacao->id_item_tabela_pcp_new;
            ModalWatcher inativa;
            estacao->Edit2->setText(QStringLiteral("1001"));
            estacao->LocalizaOrdemProducao(QStringLiteral("1001"));
            // Exactly one modal appears: the inactive-order message.
            EXPECT_EQ(inativa.seen(), 1);
            EXPECT_FALSE(estacao->pnlDataAbate->isVisible());
            // Order 4 is made active again, so the next case finds it.
            db.exec("update vorna_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = 4");
        }
    }
}

TEST_F(ImpressaoEtiquetasTest, ProgressGridDrawsEachShareAndAClickEntersItsProduct)
{
    // Order 4 in portioning: the striploin has 150 of 600 kg, the rump (added) is concluded.
    db.exec("insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,"
            " quantidade_produzir, tipo_unidade_medida, prioridade_producao, id_processo) values"
            " (20, 4, 2, 'C', 400, 'P', 3, 2)");
    // Two boxes of 100 and 50 give item 5 150 kg, which is 150/600 = 25 %.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
            " id_tabela_pcp, id_item_tabela_pcp) values (3001, 'A', 1, 100, 4, 5), (3002, 'B', 1, 50, 4, 5)");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
    auto estacao = abre();
    estacao->Edit2->setText(QStringLiteral("1001"));
    estacao->codigo_produto_new = QStringLiteral("1001");
    estacao->LocalizaOrdemProducao(QStringLiteral("1001"));
    estacao->cmbItens->setCurrentIndex(0);       // "Todos"
    estacao->cmbClassificar->setCurrentIndex(1); // by code: 1001, then 1002
    estacao->atualizarGridProdutosProcessos();
    QTableView* grade = estacao->ctrlProdutos;
    ASSERT_EQ(grade->model()->rowCount(), 2);

    QStringList cabecalhos;
    int colunaBarra = -1;
    for (int v = 0; v < grade->model()->columnCount(); ++v) {
        // Columns are walked in visual order, so `colunaBarra` ends on the last visible column,
        // the bar.
        const int c = grade->horizontalHeader()->logicalIndex(v);
        if (grade->isColumnHidden(c))
            continue;
        cabecalhos << grade->model()->headerData(c, Qt::Horizontal).toString();
        colunaBarra = c;
    }
    EXPECT_EQ(cabecalhos.join(u',').toStdString(), "Produto,Código,CX,Produzido");
    // The bar column's delegate paints a cell: filled from the left up to the share, empty beyond it.
    QAbstractItemDelegate* delegado = grade->itemDelegateForColumn(colunaBarra);
    ASSERT_NE(delegado, nullptr);
    // Paints one cell into a 200×30 image and reads the pixel at `fracao` of the bar's width, 2 px
    // below its top.
    const auto pixel = [&](int linha, double fracao) {
        QImage imagem(200, 30, QImage::Format_ARGB32);
        imagem.fill(Qt::gray);
        QPainter pintor(&imagem);
        QStyleOptionViewItem opcao;
        opcao.initFrom(grade->viewport());
        opcao.rect = imagem.rect();
        delegado->paint(&pintor, opcao, grade->model()->index(linha, colunaBarra));
        pintor.end();
        const QRect barra = vorna::station::BarraProgressoDelegate::areaBarra(imagem.rect());
        return imagem.pixelColor(barra.left() + int(fracao * barra.width()), barra.top() + 2);
    };
    const QColor base = grade->palette().color(QPalette::Base);
    // At 5 % the point lies inside the 25 % fill. At 60 % it lies past the fill and must show the
    // palette's base.
    const QColor inicio = pixel(0, 0.05); // 25 %: green where it starts
    EXPECT_GT(inicio.green(), 2 * inicio.red()) << qPrintable(inicio.name());
    EXPECT_EQ(pixel(0, 0.6), base) << qPrintable(pixel(0, 0.6).name());
    // The concluded row is filled to 100 %, so 97 % is still inside the fill.
    const QColor fim = pixel(1, 0.97); // concluded: 100 %, red at its end
    EXPECT_GT(fim.red(), 2 * fim.green()) << qPrintable(fim.name());

    // A click on the striploin's row (on its code) while producing enters it; idle, nothing happens.
    const QPoint naLinha = grade->visualRect(grade->model()->index(0, 1)).center();
    estacao->Habilita_Desabilita_Botoes(false);
    // While idle, a click enters nothing.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, naLinha);
    EXPECT_TRUE(estacao->Edit2->text().isEmpty());
    tecla(estacao.get(), Qt::Key_F1);
    ModalWatcher respostas;
    // After F1, product entry is enabled and still empty, so the next click is what fills it.
    ASSERT_TRUE(estacao->Edit2->text().isEmpty());
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, naLinha);
    EXPECT_EQ(estacao->Edit2->text(), "1001");
    // Entering the product by click raises no message.
    EXPECT_EQ(respostas.seen(), 0);
}

TEST_F(ImpressaoEtiquetasTest, TareDialogIsMadeWithTheStationAndTakesTheOuterPackagingWeight)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
    auto estacao = abre();
    // The tare dialog exists as soon as the station does, still hidden.
    ASSERT_NE(estacao->F_Tara, nullptr);
    EXPECT_EQ(estacao->F_Tara->windowTitle(), "Informe a Tara...");
    EXPECT_FALSE(estacao->F_Tara->isVisible());
    tecla(estacao.get(), Qt::Key_F1);
    ModalWatcher respostas;
    estacao->Edit2->setText(QStringLiteral("1001"));
    estacao->Edit2Exit();
    ASSERT_GT(estacao->peso_embalagem_externa, 0);
    // Entering product 1001 passes its outer packaging weight to the tare dialog.
    EXPECT_DOUBLE_EQ(estacao->F_Tara->NumEdit2->value(), estacao->peso_embalagem_externa);
    EXPECT_EQ(respostas.seen(), 0);
}

TEST_F(ImpressaoEtiquetasTest, LineOrProcessChangeForgetsTheOrdersAndGoesIdle)
{
    db.exec("update vorna_pcp.linha_producao set permite_selecionar_op = 1 where id_linha_producao = 6");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"), 6);
    auto estacao = abre();
    tecla(estacao.get(), Qt::Key_F1);
    estacao->Edit2->setText(QStringLiteral("1001"));
    estacao->codigo_produto_new = QStringLiteral("1001");
    estacao->LocalizaOrdemProducao(QStringLiteral("1001"));
    ASSERT_TRUE(estacao->cmbPrioridadeOP->isEnabled());
    // Counts the order list on the station's connection.
    const auto chave9 = [] {
        return vorna::db::valor(QStringLiteral("Data_Base"),
                                QStringLiteral("SELECT count(*) FROM vorna.clausula_in WHERE chave = 9"))
            .toInt();
    };
    // Three entries after the lookup, as in the key-nine test.
    ASSERT_EQ(chave9(), 3);

    // Another process of the line.
    const int embalagem = estacao->cmbProcessoDetalhe->findText(QStringLiteral("Embalagem"));
    ASSERT_GE(embalagem, 0);
    // Emitting `activated` stands in for the operator picking "Embalagem".
    emit estacao->cmbProcessoDetalhe->activated(embalagem);
    EXPECT_EQ(login->Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).asInteger(), 3);
    // Changing the process empties the order list and leaves the station idle.
    EXPECT_EQ(chave9(), 0);
    EXPECT_FALSE(estacao->cmbPrioridadeOP->isEnabled());
    EXPECT_FALSE(estacao->Edit2->isEnabled());
    EXPECT_TRUE(estacao->B_Producao->isEnabled());

    // Another line: the login follows (no processes on it) and so does the station.
    tecla(estacao.get(), Qt::Key_F1);
    const int miudos = estacao->DBLookupComboBox2->findText(QStringLiteral("Miúdos"));
    ASSERT_GE(miudos, 0);
    // Picking the line in the station moves the login too, so its origin becomes "M" and, with no
    // processes on that line, the process combos hide.
    emit estacao->DBLookupComboBox2->activated(miudos);
    EXPECT_EQ(login->v_origem, "M");
    EXPECT_EQ(estacao->Origem, "M");
    EXPECT_EQ(estacao->Label15->text().toStdString(), "Miúdos");
    EXPECT_FALSE(login->cmbProcessos->isVisible());
    EXPECT_FALSE(estacao->pnlProcesso->isVisible());
    EXPECT_FALSE(estacao->Edit2->isEnabled());
    EXPECT_TRUE(estacao->B_Producao->isEnabled());
}

} // namespace
