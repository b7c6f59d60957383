// The line register and its detail on the demo plant, offscreen: a new
// line's defaults and save, each save check's refusal, the coercions, locked
// boxes, the active/inactive lists, rights, a failing save's rollback of the
// line with its input rules, and the contingency hook.
#include "lines/ContingenciaLinha.h"
#include "lines/TF_LinhaProducao.h"
#include "lines/TF_LinhaProducaoDetalhe.h"

#include "forms/DBGrid.h"
#include "platform/db/Dataset.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "shell/core/U_VORNA.h"
#include "tests/forms/RespostaModal.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::lines;
using db::DatasetState;
using test::RespostaModal;

namespace {

// Unlike the detail tests, the session is opened by entra inside each test, so a test can choose
// its user and change the database first.
class LinhaProducaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler captures this fixture and is removed in TearDown.
        ui::ApplicationExceptions::install([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        registro.reset();
        session.reset();
        ui::ApplicationExceptions::install({});
        // Tests register contingency dialogs whose lambdas capture their locals; an empty one
        // removes them before those locals are gone.
        registraDialogoContingencia({});
    }

    // The register and the session are reset first, so a second call signs in again cleanly, the
    // form always going before the session.
    void entra(const QString& usuario = "SUPERVISOR", const QString& senha = "supervisor")
    {
        registro.reset();
        session.reset();
        session = test::testSession(db, "Data_Base", usuario, senha);
        session->open();
        registro = std::make_unique<TF_LinhaProducao>();
        registro->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(registro.get()));
    }

    // Runs `acao` inside the detail form that `botao` opens, and makes sure
    // the form is gone afterwards.
    void noDetalhe(QToolButton* botao, const std::function<void(TF_LinhaProducaoDetalhe*)>& acao)
    {
        // rodou tells a detail that opened and did nothing apart from one that never opened;
        // hiding it lets the click that opened it return.
        TF_LinhaProducaoDetalhe* d = registro->F_LinhaProducaoDetalhe;
        bool rodou = false;
        RespostaModal::quandoAbrir(
            [&](QWidget*) {
                rodou = true;
                acao(d);
                if (d->isVisible())
                    d->hide();
            },
            [d](QWidget* w) { return w == d; });
        botao->click();
        EXPECT_TRUE(rodou) << "the detail form did not open";
    }

    // Clicks Save expecting one message box; returns its text.
    static QString gravaComMensagem(TF_LinhaProducaoDetalhe* d)
    {
        // Answers the next message box with Ok and keeps its text; an empty result means the save
        // asked nothing.
        QString texto;
        RespostaModal::responde(QMessageBox::Ok, &texto);
        d->B_Grava->click();
        return texto;
    }

    // A null QVariant empties the field with clear() instead of storing a null value, so a case
    // can express a missing value with QVariant().
    static void poe(db::Dataset& linha, const char* campo, const QVariant& valor)
    {
        if (valor.isNull())
            linha.fieldByName(campo).clear();
        else
            linha.fieldByName(campo).setValue(valor);
    }

    std::string banco(const std::string& sql) { return db.scalar(sql); }

    test::TestDatabase db;
    std::unique_ptr<db::Session> session;
    std::unique_ptr<TF_LinhaProducao> registro;
    QStringList erros;
};

TEST_F(LinhaProducaoTest, NewLineStartsWithItsDefaultsAndSaves)
{
    entra();
    noDetalhe(registro->B_Novo, [&](TF_LinhaProducaoDetalhe* d) {
        db::Dataset& l = registro->MainTable;
        EXPECT_EQ(l.state(), DatasetState::Insert);
        const std::pair<const char*, const char*> padroes[] = {{"TIPO_PROCESSO", "D"},
                                                               {"FORMA_ENTRADA_PADRAO", "B"},
                                                               {"REABERTURA_PRODUCAO", "2"},
                                                               {"DIAS_LIMITE_DATA_ABATE", "5"},
                                                               {"IMPRIME_ETIQUETA_ERRO", "1"},
                                                               {"VALIDA_DATA_ENCERRAMENTO_OP", "M"},
                                                               {"IDENTIFICA_PRODUTO_PRODUZIR", "P"},
                                                               {"MODO_OPERACAO_INTEGRACAO", "0"},
                                                               {"UTILIZA_INTEG_API_MORLAVIK", "0"},
                                                               {"ATIVA", "1"}};
        for (const auto& [campo, valor] : padroes)
            EXPECT_EQ(l.fieldByName(campo).asString(), valor) << campo;
        // The new key is generated above 100, clear of every demo line's id.
        EXPECT_GT(l.fieldByName("ID_LINHA_PRODUCAO").asInteger(), 100);
        EXPECT_TRUE(d->controle("CODIGO_EMPRESA")->isEnabled());
        EXPECT_FALSE(d->controle("ID_LAYOUT_PRE_ETQ_ERRO")->isEnabled());
        // The company's exit check shows its name.
        poe(l, "CODIGO_EMPRESA", 1);
        // Leaving the company box fills RAZAO_SOCIAL from company 1.
        d->saiCaixa("CODIGO_EMPRESA");
        EXPECT_EQ(l.fieldByName("RAZAO_SOCIAL").asString(), "Frigorífico Vorna Demonstração Ltda");
        poe(l, "DESCRICAO", "Linha Nova d'Oeste");
        poe(l, "CODIGO_FABRICA", "077");
        d->B_Grava->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The string in order: D, B, 2, 5, 1, M, P, 0, company 1, then the description, whose
    // apostrophe is stored as typed.
    EXPECT_EQ(banco("select tipo_processo || forma_entrada_padrao || reabertura_producao || dias_limite_data_abate"
                    " || imprime_etiqueta_erro || valida_data_encerramento_op || identifica_produto_produzir"
                    " || modo_operacao_integracao || codigo_empresa || descricao"
                    " from vorna_pcp.linha_producao where codigo_fabrica = '077'"),
              "DB251MP01Linha Nova d'Oeste");
}

// Every case is tried on the same new record: each refusal has to leave it in Insert, on screen
// and outside any transaction, or the following cases would run on a different state.
TEST_F(LinhaProducaoTest, EachSaveCheckRefusesWritesNothingAndStaysInEdit)
{
    entra();
    const std::string antes = banco("select count(*) from vorna_pcp.linha_producao");
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, QVariant>> campos;
        const char* mensagem;
    };
    // Each case lists only the fields that make its check fail; the rest of the line is made valid
    // again in the loop before the case is applied.
    const Caso casos[] = {
        {"empresa de fora", {{"CODIGO_EMPRESA", 3}}, "Empresa não informada ou sem permissão para o usuário!"},
        {"endereço de outro almoxarifado",
         {{"CODIGO_ALMOXARIFADO_PRODUCAO", 1}, {"ID_ENDERECO_ALMOXARIFADO", 3}},
         "Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado"},
        {"código fábrica", {{"CODIGO_FABRICA", QVariant()}}, "É Necessário informar o Código Fábrica!"},
        {"dias produção", {{"DIAS_PRODUCAO", QVariant()}}, "É Necessário informar os Dias de duração da Produção!"},
        {"dias futuro",
         {{"DIAS_FUTURO_DATA_ETIQUETA", QVariant()}},
         "É Necessário informar o Limite Dias Futuro para Data Etiqueta!"},
        {"reabertura",
         {{"REABERTURA_PRODUCAO", QVariant()}},
         "É Necessário informar o Limite Dias Reabertura Produção!"},
        {"peças com lote abate",
         {{"INFORMAR_QTDE_PECAS", 0}, {"LOTE_ABATE_ETIQUETA", 1}},
         "Atenção! Não é possível desmarcar opção para informar a quantidade de peças na pesagem da produção quando "
         "Controle de Lote Abate na OP estiver ativado!"},
        {"retorno",
         {{"UTILIZA_RETORNO_MATERIA_PRIMA", 1}},
         "É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de Materiais)! "},
        {"layout",
         {{"LOCALIZA_OP_SAID_PROD_CODBARRA", 1}},
         "Atenção! Caso Marcado o campo \"Permite Localizar O.P na Saída da Produção com Código de Barras\", é "
         "Obrigatório informar o Layout de Etiqueta!"},
        {"lote",
         {{"GERA_MATERIA_PRIMA_PRODUTO", 1}},
         "O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é "
         "obrigatório informar o Número do Lote. Por favor verifique."},
        {"lote de outra empresa",
         {{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 2}},
         "ATENÇÃO! Lote não localizado. Por favor verfique."},
        {"procedência",
         {{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 1}, {"ID_PROCEDENCIA", 77}},
         "ATENÇÃO! Procedencia não localizada. Por favor verfique."},
        {"conjunta sem data", {{"PRODUCAO_CONJUNTA", 1}}, "ATENÇÃO! Informe a Data Início da Produção Conjunta."},
    };
    noDetalhe(registro->B_Novo, [&](TF_LinhaProducaoDetalhe* d) {
        db::Dataset& l = registro->MainTable;
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        // The focus is put on a plain field, so the save does not start from whatever box had it
        // before.
        d->controle("DESCRICAO")->setFocus();
        for (const Caso& caso : casos) {
            // A valid line, then the case's fault.
            poe(l, "CODIGO_EMPRESA", 1);
            poe(l, "CODIGO_FABRICA", "088");
            poe(l, "DIAS_PRODUCAO", 1);
            poe(l, "DIAS_FUTURO_DATA_ETIQUETA", 0);
            poe(l, "REABERTURA_PRODUCAO", 2);
            // Both lists are reset on every pass, so a flag set by one case, such as
            // LOTE_ABATE_ETIQUETA, does not carry into the next.
            for (const char* flag : {"INFORMAR_QTDE_PECAS"})
                poe(l, flag, 1);
            for (const char* flag :
                 {"LOTE_ABATE_ETIQUETA", "UTILIZA_RETORNO_MATERIA_PRIMA", "LOCALIZA_OP_SAID_PROD_CODBARRA",
                  "GERA_MATERIA_PRIMA_PRODUTO", "PRODUCAO_CONJUNTA"})
                poe(l, flag, 0);
            // Emptied each time: only the address case sets it, and it would fail every later
            // case.
            poe(l, "ID_ENDERECO_ALMOXARIFADO", QVariant());
            for (const auto& [campo, valor] : caso.campos)
                poe(l, campo, valor);
            EXPECT_EQ(gravaComMensagem(d), QString::fromUtf8(caso.mensagem)) << caso.nome;
            EXPECT_TRUE(d->isVisible()) << caso.nome;
            EXPECT_EQ(l.state(), DatasetState::Insert) << caso.nome;
            // A refusal must leave no transaction open, or the next save would run inside it.
            EXPECT_FALSE(session->inTransaction()) << caso.nome;
        }
        // The movement check leaves the user on the raw-material tab.
        poe(l, "UTILIZA_RETORNO_MATERIA_PRIMA", 1);
        gravaComMensagem(d);
        // Set again after the loop reset it, so this refusal is the movement check's; the page on
        // screen must contain TabMateriaPrima.
        EXPECT_TRUE(d->PageControl1->currentWidget()->isAncestorOf(d->TabMateriaPrima));
    });
    // None of the refused saves added a line.
    EXPECT_EQ(banco("select count(*) from vorna_pcp.linha_producao"), antes);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Saving changes the values: "D1-1" is type T stored as D, the pre-label flag 0 stored as 1 with
// supplier "Aplipack", and the procedência cleared to null, which coalesce shows as -1.
TEST_F(LinhaProducaoTest, SavedLineCarriesTheCoercions)
{
    entra();
    noDetalhe(registro->B_Novo, [&](TF_LinhaProducaoDetalhe* d) {
        db::Dataset& l = registro->MainTable;
        poe(l, "CODIGO_EMPRESA", 1);
        poe(l, "CODIGO_FABRICA", "099");
        poe(l, "DESCRICAO", "Coagida");
        poe(l, "TIPO_PROCESSO", "T");
        poe(l, "UTILIZA_MIX_CORTE", 1);
        poe(l, "FORNECEDOR_ESTEIRA_AUTOMAT", "Aplipack");
        poe(l, "PRE_ETIQUETA_IDALFANUMERICO", 0);
        poe(l, "ID_PROCEDENCIA", 1); // cleared: no raw material generated
        d->B_Grava->click();
    });
    EXPECT_EQ(banco("select tipo_processo || pre_etiqueta_idalfanumerico || coalesce(id_procedencia, -1)"
                    " from vorna_pcp.linha_producao where codigo_fabrica = '099'"),
              "D1-1");
}

TEST_F(LinhaProducaoTest, ExistingLineKeepsItsCompanyAndFactoryCode)
{
    entra();
    ASSERT_TRUE(registro->MainTable.locate("ID_LINHA_PRODUCAO", 1));
    noDetalhe(registro->B_Altera, [&](TF_LinhaProducaoDetalhe* d) {
        EXPECT_FALSE(d->controle("CODIGO_EMPRESA")->isEnabled());
        // The company's lookup button is locked as well as its box, so the code cannot be changed
        // that way either.
        EXPECT_FALSE(d->botaoPesquisa("CODIGO_EMPRESA")->isEnabled());
        EXPECT_FALSE(d->controle("CODIGO_FABRICA")->isEnabled());
        EXPECT_TRUE(d->controle("DESCRICAO")->isEnabled());
        // The cost object's description is filled in when the existing line is opened.
        EXPECT_EQ(registro->MainTable.fieldByName("DESC_OBJETO_CUSTO").asString(), "Desossa Bovina");
        d->B_Sair->click();
    });
}

TEST_F(LinhaProducaoTest, ActiveAndInactiveListTheirLines)
{
    db.exec("update vorna_pcp.linha_producao set ativa = 0 where id_linha_producao in (2, 5)");
    entra();
    // Lines below 60: the demo's lines from 60 on belong to the pre-label and
    // automated-line fixtures.
    const auto linhas = [this] {
        QStringList r;
        for (registro->MainTable.first(); !registro->MainTable.eof(); registro->MainTable.next())
            if (registro->MainTable.fieldByName("ID_LINHA_PRODUCAO").asInteger() < 60)
                r << registro->MainTable.fieldByName("ID_LINHA_PRODUCAO").asString();
        return r.join(',').toStdString();
    };
    // The order is the one the dataset returns, not the keys' order.
    EXPECT_EQ(linhas(), "1,3,6,4");
    registro->rbInativos->click();
    EXPECT_EQ(linhas(), "2,5");
    EXPECT_EQ(registro->DBGrid1->model()->rowCount(), 2);
    registro->rbAtivos->click();
    EXPECT_EQ(linhas(), "1,3,6,4");
}

TEST_F(LinhaProducaoTest, OperatorOnlyLooks)
{
    entra("OPERADOR", "operador");
    EXPECT_GT(registro->MainTable.recordCount(), 0);
    EXPECT_FALSE(registro->B_Novo->isEnabled());
    EXPECT_FALSE(registro->B_Altera->isEnabled());
    EXPECT_FALSE(registro->B_Exclui->isEnabled());
    // A double click is no way around it.
    const std::string antes = banco("select count(*) from vorna_pcp.linha_producao");
    // The double click goes to the centre of the first row's first cell.
    QTest::mouseDClick(registro->DBGrid1->viewport(), Qt::LeftButton, {},
                       registro->DBGrid1->visualRect(registro->DBGrid1->model()->index(0, 0)).center());
    EXPECT_FALSE(registro->F_LinhaProducaoDetalhe->isVisible());
    EXPECT_EQ(banco("select count(*) from vorna_pcp.linha_producao"), antes);
}

// Insert but no update right: an existing line changes by no path, not
// even through the lists written at once.
TEST_F(LinhaProducaoTest, InsertRightAloneChangesNoExistingLine)
{
    // The inserted rights give OPERADOR B_Novo but not B_Altera on both forms, as the two checks
    // below confirm.
    db.exec("insert into vorna.direito_formulario values ('OPERADOR', 'TF_LINHAPRODUCAO', 1, 0, 0),"
            " ('OPERADOR', 'TF_LINHAPRODUCAODETALHE', 1, 0, 0)");
    entra("OPERADOR", "operador");
    EXPECT_TRUE(registro->B_Novo->isEnabled());
    EXPECT_FALSE(registro->B_Altera->isEnabled());
    const char* contagem = "select (select string_agg(descricao || sif, ',' order by id_linha_producao)"
                           " from vorna_pcp.linha_producao) || (select count(*) from vorna_pcp.usuario_linha_producao)"
                           " || (select count(*) from vorna_pcp.linha_producao_processo)";
    const std::string antes = banco(contagem);
    ASSERT_TRUE(registro->MainTable.locate("ID_LINHA_PRODUCAO", 1));
    TF_LinhaProducaoDetalhe* d = registro->F_LinhaProducaoDetalhe;
    RespostaModal::quandoAbrir(
        [&](QWidget*) {
            registro->MainTable.fieldByName("DESCRICAO").setValue("Mudada");
            for (QToolButton* b : {d->B_Grava, d->B_IncluiUsuario, d->B_ExcluiUsuario, d->B_IncluiProcesso,
                                   d->B_ExcluiProcesso, d->B_GerenciarIntegracao})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_FALSE(d->cbTurno[0]->isEnabled());
            QTest::keyClick(d->DBGridUsuarios, Qt::Key_Delete, Qt::ControlModifier);
            QTest::keyClick(d->DBGridProcessos, Qt::Key_Insert);
            // The save button is disabled, so this click does nothing.
            d->B_Grava->click();
            d->close();
        },
        [d](QWidget* w) { return w == d; });
    d->AlteraRegistro(registro->MainTable);
    EXPECT_EQ(banco(contagem), antes);
}

// The line and its input rule are saved together. The first save fails on a key already taken, the
// second on a connection ended by a trigger. Each time the form stays open with its values and
// pending rows, and neither table keeps anything.
TEST_F(LinhaProducaoTest, FailedSaveRollsBackTheLineWithItsInputRulesAndKeepsTheValues)
{
    entra();
    const char* contagem = "select (select count(*) from vorna_pcp.linha_producao) || '/' ||"
                           " (select count(*) from vorna_pcp.linha_producao_contabil)";
    const std::string antes = banco(contagem);
    noDetalhe(registro->B_Novo, [&](TF_LinhaProducaoDetalhe* d) {
        db::Dataset& l = registro->MainTable;
        poe(l, "CODIGO_EMPRESA", 1);
        poe(l, "CODIGO_FABRICA", "055");
        poe(l, "DESCRICAO", "Duplicada");
        // An input rule waiting to be saved with the line.
        d->Q_Insumos.append();
        // Id 900 is chosen so the test can take the same key in the table itself before saving.
        d->Q_Insumos.fieldByName("ID_LINHA_PRODUCAO_CONTABIL").setValue(900);
        d->Q_Insumos.fieldByName("ID_LINHA_PRODUCAO").setValue(l.fieldByName("ID_LINHA_PRODUCAO").value());
        d->Q_Insumos.fieldByName("CODIGO_FAMILIA").setValue(1);
        d->Q_Insumos.fieldByName("CODIGO_GRUPO").setValue(2);
        d->Q_Insumos.fieldByName("CODIGO_CONTA_DEBITO").setValue(203);
        // Posted to the cache only; it is written with the line's save.
        d->Q_Insumos.post();
        // Someone else takes the input rule's key meanwhile: the line is
        // written, the rule is refused, both go back.
        db.exec("insert into vorna_pcp.linha_producao_contabil (id_linha_producao_contabil) values (900)");
        d->B_Grava->click();
        EXPECT_TRUE(d->isVisible());
        // The line is back in Edit with its updates still pending, so a second save can retry it.
        EXPECT_EQ(l.state(), DatasetState::Edit); // back to be corrected, the new line still in the cache
        EXPECT_TRUE(l.updatesPending());
        EXPECT_EQ(l.fieldByName("DESCRICAO").asString(), "Duplicada");
        EXPECT_TRUE(d->Q_Insumos.updatesPending());
        // The blocking row is removed so the second save fails for another reason, the trigger
        // below.
        db.exec("delete from vorna_pcp.linha_producao_contabil where id_linha_producao_contabil = 900");
        // The connection dies during the save: again nothing half written.
        db.exec("create function mata_sessao() returns trigger language plpgsql security definer as $$"
                " begin perform pg_terminate_backend(pg_backend_pid()); return new; end $$");
        // After each insert into the rules' table the trigger ends the database session from
        // inside.
        db.exec("create trigger mata_sessao after insert on vorna_pcp.linha_producao_contabil"
                " for each row execute function mata_sessao()");
        d->B_Grava->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(l.fieldByName("DESCRICAO").asString(), "Duplicada");
        // Cancela drops the pending line and rule, so nothing is left for TearDown to save.
        d->Cancela();
    });
    // One error per failed save: the first names the taken key 900, the second is the lost
    // connection.
    ASSERT_EQ(erros.size(), 2) << erros.join('\n').toStdString();
    EXPECT_TRUE(erros[0].contains("900")) << erros[0].toStdString();
    // Both counts match the ones taken before the test, so neither failure left a row in either
    // table.
    EXPECT_EQ(banco(contagem), antes);
}

TEST_F(LinhaProducaoTest, IntegrationButtonWithoutDialogSaysSoAndWithOneShowsTheOutcome)
{
    entra();
    ASSERT_TRUE(registro->MainTable.locate("ID_LINHA_PRODUCAO", 1));
    noDetalhe(registro->B_Altera, [&](TF_LinhaProducaoDetalhe* d) {
        QString texto;
        // No contingency dialog is registered yet, so the button only shows a message.
        RespostaModal::responde(QMessageBox::Ok, &texto);
        d->B_GerenciarIntegracao->click();
        EXPECT_EQ(texto, "Tela ainda não disponível nesta versão.");

        QString linha;
        // The registered dialog receives the line as "id-description" and returns true.
        registraDialogoContingencia([&](QWidget*, qint64, const QString& l) {
            linha = l;
            return true;
        });
        d->B_GerenciarIntegracao->click();
        EXPECT_EQ(linha, "1-Desossa Bovinos");
        // After the dialog the form shows the offline option checked.
        EXPECT_TRUE(d->rbOffline->isChecked());
        // The dialog leaves the record unchanged, so leaving asks nothing.
        EXPECT_FALSE(shell::RegistroAlterado(&registro->MainTable));
        d->B_Sair->click();
    });
    EXPECT_EQ(banco("select modo_operacao_integracao from vorna_pcp.linha_producao where id_linha_producao = 1"), "0");
}

// The save the button makes first is refused: the dialog never opens and
// nothing is written.
TEST_F(LinhaProducaoTest, RefusedSaveBeforeTheIntegrationDialogWritesNothing)
{
    entra();
    bool abriu = false;
    // The assignment also returns true, as the dialog's answer, if it ever runs.
    registraDialogoContingencia([&](QWidget*, qint64, const QString&) { return abriu = true; });
    const std::string antes = banco("select count(*) from vorna_pcp.linha_producao");
    noDetalhe(registro->B_Novo, [&](TF_LinhaProducaoDetalhe* d) {
        poe(registro->MainTable, "CODIGO_EMPRESA", 1);
        QString texto;
        RespostaModal::responde(QMessageBox::Ok, &texto);
        d->B_GerenciarIntegracao->click();
        // The save that the button makes first is refused on the missing factory code, before the
        // dialog.
        EXPECT_EQ(texto, "É Necessário informar o Código Fábrica!");
        d->Cancela();
    });
    EXPECT_FALSE(abriu);
    EXPECT_EQ(banco("select count(*) from vorna_pcp.linha_producao"), antes);
}

// Each box gets a value and is then left. Every case shows a message; afterwards the box either
// keeps the typed text (cost object 30) or is emptied (warehouse 3, and an account containing
// quotes).
TEST_F(LinhaProducaoTest, CodeBoxesRefuseUnknownInactiveAndForeignCodes)
{
    entra();
    ASSERT_TRUE(registro->MainTable.locate("ID_LINHA_PRODUCAO", 1));
    noDetalhe(registro->B_Altera, [&](TF_LinhaProducaoDetalhe* d) {
        struct Caso {
            const char* coluna;
            const char* digitado;
            const char* mensagem;
            // Empty string when the box is cleared after the refusal.
            const char* fica; // what the box holds afterwards
        } casos[] = {
            {"CODIGO_OBJETO_CUSTO", "30", "Objeto de Custo inválido ou não cadastrado.", "30"},
            {"CODIGO_ALMOXARIFADO_PRODUCAO", "3", "Almoxarifado não cadastrado ou inativo no Sistema!", ""},
            {"CONTA", "3.1.03' or '1'='1", "Conta Contabil não é de ultimo nível ou não cadastrada.", ""},
        };
        for (const Caso& caso : casos) {
            registro->MainTable.fieldByName(caso.coluna).setValue(QString::fromUtf8(caso.digitado));
            QString texto;
            RespostaModal::responde(QMessageBox::Ok, &texto);
            // Leaving the box runs its check, as leaving the box does on the form.
            d->saiCaixa(caso.coluna);
            EXPECT_EQ(texto, QString::fromUtf8(caso.mensagem)) << caso.coluna;
            EXPECT_EQ(registro->MainTable.fieldByName(caso.coluna).asString(), QString::fromUtf8(caso.fica))
                << caso.coluna;
        }
        registro->MainTable.cancel();
        d->hide();
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace
