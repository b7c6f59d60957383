// The line register's statements and code-box checks on the demo plant: the
// register with its display texts, its writes (never the mode column), a
// line's delete with its own configuration, and the box checks against bad
// input.
#include "lines/core/SqlLinhaProducao.h"
#include "lines/core/CaixasCodigoLinha.h"
#include "lines/core/ConsultasLinhaBanco.h"

#include "forms/core/ClausulasSql.h"
#include "forms/core/FiltroSql.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/UpdateSql.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::lines;
using vorna::test::TestDatabase;

namespace {

// Each test gets its own demo database and a SUPERVISOR session on the "Data_Base" alias, so
// changes made by one test never reach another.
class SqlLinhaProducaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The alias given here is the one that ConsultasLinhaBanco and CaixasCodigoLinha are given
        // later, which is how they reach this session.
        session = test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                    QStringLiteral("supervisor"));
    }

    // The register as the browse form holds it.
    void abreRegistro(db::Query& q, int ativa)
    {
        // Binds :ativa to 1 for active lines or 0 for inactive ones. Cached updates make post only
        // record a change; applyUpdates then sends it through upd's insert, modify and delete
        // statements, and commitUpdates clears the cache, which is the order in which the tests
        // call them.
        q.setSql(SqlLinhaProducao::registro());
        q.paramByName(QStringLiteral("ativa")).setValue(ativa);
        q.setCachedUpdates(true);
        upd.insertSql() = SqlLinhaProducao::insereLinha();
        upd.modifySql() = SqlLinhaProducao::alteraLinha();
        upd.deleteSql() = SqlLinhaProducao::excluiLinha();
        q.setUpdateObject(&upd);
        q.open();
    }

    // The lines listed, in order, of those below 60: the demo's lines from 60
    // on belong to the pre-label and automated-line fixtures.
    static QString ids(db::Query& q)
    {
        // Walks from the first row to eof, so the cursor is moved; tests that read a row's fields
        // locate it afterwards.
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            if (q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger() < 60)
                r << q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asString();
        return r.join(',');
    }

    // Reads one value straight from the test database rather than through the Query under test, to
    // check what was actually stored.
    std::string banco(const std::string& sql) { return db.scalar(sql); }

    TestDatabase db;
    std::unique_ptr<db::Session> session;
    // q keeps the address of upd, so upd lives as a fixture member for the whole test.
    db::UpdateSql upd;
};

TEST_F(SqlLinhaProducaoTest, RegisterListsActiveOrInactiveLinesWithTheirTexts)
{
    db.exec("update vorna_pcp.linha_producao set ativa = 0 where id_linha_producao = 3");
    db::Query q;
    abreRegistro(q, 1);
    EXPECT_EQ(ids(q), "1,2,6,4,5"); // by company, then line
    ASSERT_TRUE(q.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
    const std::pair<const char*, const char*> textos[] = {{"RAZAO_SOCIAL", "Frigorífico Vorna Demonstração Ltda"},
                                                          {"DESC_OBJETO_CUSTO", "Desossa Bovina"},
                                                          {"NOME_ALMOXARIFADO_PRODUCAO", "Câmara de Produtos Acabados"},
                                                          {"DESC_ENDERECO_ALMOXARIFADO", "Câmara 1 - Rua A"},
                                                          {"NUMERO_LOTE", "1"},
                                                          {"DESCRICAO_LOTE", "Lote Padrão Produção"},
                                                          {"DESCRICAO_API", ""}};
    for (const auto& [campo, texto] : textos)
        EXPECT_EQ(q.fieldByName(QString::fromLatin1(campo)).asString(), QString::fromUtf8(texto)) << campo;

    // Closing before rebinding :ativa to 0 makes the reopen run with the new value.
    q.close();
    q.paramByName(QStringLiteral("ativa")).setValue(0);
    q.open();
    EXPECT_EQ(ids(q), "3");
}

TEST_F(SqlLinhaProducaoTest, FilterAndOrderingApplyAroundTheRegister)
{
    db::Query q;
    abreRegistro(q, 1);
    // Ordered by a display text, which only the outer select knows.
    QStringList linhas = std::as_const(q).sql();
    forms::ClausulasSql::ordenaPor(linhas, QStringLiteral("descricao"), true);
    q.setSql(linhas);
    q.open();
    EXPECT_EQ(ids(q), "1,6,4,5,2,3");

    // A filter on a display text, bound, outside the inner statement.
    forms::CriterioFiltro criterio;
    criterio.CAMPO = QStringLiteral("razao_social");
    criterio.VALOR1 = QStringLiteral("Vorna Alimentos Filial Sul Ltda");
    // monta returns the statement lines plus the parameters to bind, so the typed company name
    // goes in as a value; declaring razao_social as text decides how it is compared.
    const auto filtro = forms::FiltroSql::monta(std::as_const(q).sql(), {criterio},
                                                {{QStringLiteral("razao_social"), forms::FiltroSql::Tipo::Texto}});
    q.setSql(filtro.linhas);
    for (const auto& [nome, valor] : filtro.parametros)
        q.paramByName(nome).setValue(valor);
    q.open();
    EXPECT_EQ(ids(q), "4,5");
}

TEST_F(SqlLinhaProducaoTest, WritesNeverTouchTheModeColumnNorAnExistingLinesCompany)
{
    db::Query q;
    abreRegistro(q, 1);
    q.insert();
    q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(500);
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    q.fieldByName(QStringLiteral("CODIGO_FABRICA")).setValue(QStringLiteral("050"));
    q.fieldByName(QStringLiteral("TIPO_PROCESSO")).setValue(QStringLiteral("T"));
    q.fieldByName(QStringLiteral("ATIVA")).setValue(1);
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Linha O'Brien; drop table x --"));
    q.fieldByName(QStringLiteral("MODO_OPERACAO_INTEGRACAO")).setValue(1);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(banco("select descricao || '|' || modo_operacao_integracao || '|' || tipo_processo"
                    " from vorna_pcp.linha_producao where id_linha_producao = 500"),
              "Linha O'Brien; drop table x --|0|T");

    // The mode is set to 1 directly in the database; the edit then tries mode 0 and company 2, yet
    // both stay while SIF changes, so the modify statement writes neither.
    db.exec("update vorna_pcp.linha_producao set modo_operacao_integracao = 1 where id_linha_producao = 500");
    q.close();
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 500));
    q.edit();
    q.fieldByName(QStringLiteral("MODO_OPERACAO_INTEGRACAO")).setValue(0);
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(2);
    q.fieldByName(QStringLiteral("SIF")).setValue(QStringLiteral("999"));
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(banco("select sif || '|' || modo_operacao_integracao || '|' || codigo_empresa"
                    " from vorna_pcp.linha_producao where id_linha_producao = 500"),
              "999|1|1");
    // Checks the statement texts too, so a write of the mode column cannot pass unseen.
    for (const QString& sql : SqlLinhaProducao::alteraLinha() + SqlLinhaProducao::insereLinha())
        EXPECT_FALSE(sql.contains(QStringLiteral("MODO_OPERACAO_INTEGRACAO")));
}

TEST_F(SqlLinhaProducaoTest, DeletingALineTakesItsConfigurationOrNothing)
{
    // Line 6 has processes, a station, orders: the orders keep it.
    const char* contagem = "select (select count(*) from vorna_pcp.linha_producao_processo where id_linha_producao = 6)"
                           " || '|' || (select count(*) from vorna_pcp.linha_proc_terminal_produto)"
                           " || '|' || (select count(*) from vorna_pcp.usuario_linha_producao"
                           " where id_linha_producao = 6)";
    const std::string antes = banco(contagem);
    db::Query q;
    abreRegistro(q, 1);
    ASSERT_TRUE(q.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 6));
    q.deleteRecord();
    EXPECT_THROW(q.applyUpdates(), db::DatabaseError);
    q.cancelUpdates();
    EXPECT_EQ(banco(contagem), antes);

    // Without orders the line goes with all of its own rows.
    db.exec("delete from vorna_pcp.item_tabela_pcp where id_tabela_pcp in (4, 5)");
    db.exec("delete from vorna_pcp.historico_horas_tabela_pcp where id_tabela_pcp in (4, 5)");
    db.exec("delete from vorna_pcp.tabela_pcp where id_linha_producao = 6");
    // Reopening reloads the register after the direct deletes.
    q.close();
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 6));
    q.deleteRecord();
    q.applyUpdates();
    q.commitUpdates();
    // With the orders gone the delete goes through, and the line's processes and user links go
    // with it.
    EXPECT_EQ(banco("select count(*) from vorna_pcp.linha_producao where id_linha_producao = 6"), "0");
    EXPECT_EQ(banco("select count(*) from vorna_pcp.linha_producao_processo where id_linha_producao = 6"), "0");
    EXPECT_EQ(banco("select count(*) from vorna_pcp.usuario_linha_producao where id_linha_producao = 6"), "0");
}

TEST_F(SqlLinhaProducaoTest, SaveQuestionsOfTheDatabase)
{
    // Asks the save questions through the alias; the string that looks like a condition is taken
    // as a plain value and allows no company.
    ConsultasLinhaBanco consultas(QStringLiteral("Data_Base"));
    EXPECT_TRUE(consultas.empresaPermitida(2));
    EXPECT_FALSE(consultas.empresaPermitida(3));
    EXPECT_FALSE(consultas.empresaPermitida(QStringLiteral("1' or '1'='1")));
    EXPECT_TRUE(consultas.enderecoDoAlmoxarifado(1, 1));
    EXPECT_FALSE(consultas.enderecoDoAlmoxarifado(3, 1));
    EXPECT_EQ(consultas.idParametroLote(2, 2).toInt(), 2);
    EXPECT_TRUE(consultas.idParametroLote(2, 1).isNull());
    EXPECT_TRUE(consultas.procedenciaExiste(2));
    EXPECT_FALSE(consultas.procedenciaExiste(QStringLiteral("x")));
    EXPECT_TRUE(consultas.possuiOrdemProducaoConjunta(1));
    EXPECT_FALSE(consultas.possuiOrdemProducaoConjunta(2));

    // An operator works for company 1 only.
    session.reset();
    session =
        test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    EXPECT_TRUE(consultas.empresaPermitida(1));
    EXPECT_FALSE(consultas.empresaPermitida(2));
}

TEST_F(SqlLinhaProducaoTest, CodeBoxesTurnCodesIntoTexts)
{
    struct Caso {
        const char* coluna;
        QVariant codigo;
        bool encontrado;
        const char* descricao;
        // Other fields a box needs, such as the warehouse an address must belong to.
        Registro extra = {};
    } casos[] = {
        {"CODIGO_EMPRESA", 2, true, "Vorna Alimentos Filial Sul Ltda"},
        {"CODIGO_EMPRESA", 9, false, ""},
        {"CODIGO_OBJETO_CUSTO", 10, true, "Desossa Bovina"},
        {"CODIGO_OBJETO_CUSTO", 30, false, ""}, // inactive
        {"CODIGO_ALMOXARIFADO_PRODUCAO", 1, true, "Câmara de Produtos Acabados"},
        {"CODIGO_ALMOXARIFADO_PRODUCAO", 4, false, ""}, // inactive
        {"CODIGO_ALMOXARIFADO_PRODUCAO", 3, false, ""}, // another company's
        {"ID_ENDERECO_ALMOXARIFADO", 2, true, "Câmara 1 - Rua B", {{"CODIGO_ALMOXARIFADO_PRODUCAO", 1}}},
        {"ID_ENDERECO_ALMOXARIFADO", 3, false, "", {{"CODIGO_ALMOXARIFADO_PRODUCAO", 1}}},
        {"TIPO_MOVIMENTACAO_REQUISICAO", 6, true, "Consumo de Insumos"},
        {"TIPO_MOVIMENTACAO_REQUISICAO", 5, false, ""},
        {"TP_MOV_ENTRADA_RETORNO_DES", 5, true, "Retorno de Matéria-Prima"},
        {"TP_MOV_ENTRADA_RETORNO_DES", 6, false, ""},
        {"CONTA", "3.1.03", true, "Consumo de Insumos"},
        {"CONTA", "3.1", false, ""},                     // has children
        {"CONTA", "1.1.03", false, ""},                  // inactive
        {"CONTA", "1.1.04", false, ""},                  // hidden from finance
        {"CONTA", "3.1.10", true, "Consumo Filial Sul"}, // the branch's
        {"CONTA_DEBITO_MO", "3.1", true, "Custos de Produção"},
        {"CONTA_DEBITO_MO", "1.1.03", false, ""},
        {"CODIGO_HISTORICO_MO", "101", true, "Apropriação de Mão de Obra"},
        {"CODIGO_HISTORICO_MO", "999", false, ""},
        {"ID_LAYOUT_ETQ_ENTRADA_DESOSSA", 1, true, "Etiqueta de Caixa - Produção"},
        {"NUMERO_LOTE", 1, true, "Lote Padrão Produção"},
        {"NUMERO_LOTE", 2, false, ""}, // another company's
        {"ID_PROCEDENCIA", 1, true, "Abate Próprio"},
        {"ID_INTEGRACAO_API", 1, true, "Morlavik Produção"},
        // Anything typed is a value: never a statement, never an error.
        {"CODIGO_OBJETO_CUSTO", "10 or 1=1", false, ""},
        {"CONTA", "3.1.03' or '1'='1", false, ""},
        {"CODIGO_HISTORICO_MO", "'; delete from vorna_fis.historico; --", false, ""},
        {"ID_PROCEDENCIA", "1.5", false, ""},
    };
    for (const Caso& caso : casos) {
        const CaixaCodigo* caixa = CaixasCodigoLinha::caixa(QString::fromLatin1(caso.coluna));
        ASSERT_NE(caixa, nullptr) << caso.coluna;
        // Every row gets company 1, so boxes bound to a company check warehouse, account and lot
        // against it; the code goes under the box's own column name.
        Registro linha = caso.extra;
        linha.insert(QStringLiteral("CODIGO_EMPRESA"), 1);
        linha.insert(caixa->coluna, caso.codigo);
        const ResultadoCaixa r = CaixasCodigoLinha::verifica(*caixa, linha, QStringLiteral("Data_Base"));
        EXPECT_EQ(r.encontrado, caso.encontrado) << caso.coluna << " " << caso.codigo.toString().toStdString();
        EXPECT_EQ(r.descricao.toString(), QString::fromUtf8(caso.descricao)) << caso.coluna;
    }
    // The history table still holds its five rows, so the typed delete was only ever read as a
    // code.
    EXPECT_EQ(banco("select count(*) from vorna_fis.historico"), "5");

    const CaixaCodigo* endereco = CaixasCodigoLinha::caixa(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    // With no warehouse in the row, the address box returns a message asking for it instead of a
    // lookup result.
    const ResultadoCaixa semAlmoxarifado =
        CaixasCodigoLinha::verifica(*endereco, Registro{{"ID_ENDERECO_ALMOXARIFADO", 1}}, QStringLiteral("Data_Base"));
    EXPECT_EQ(semAlmoxarifado.mensagemPrevia, "Informe o Almoxarifado Produção!");
    const ResultadoCaixa zero =
        CaixasCodigoLinha::verifica(*CaixasCodigoLinha::caixa(QStringLiteral("CODIGO_OBJETO_CUSTO")),
                                    Registro{{"CODIGO_OBJETO_CUSTO", "0"}}, QStringLiteral("Data_Base"));
    // A code of "0" counts as an empty box, not as a code that was not found.
    EXPECT_TRUE(zero.vazio);
}

TEST_F(SqlLinhaProducaoTest, AccountChildrenRoutine)
{
    // The routine returns 1 for account 100, 0 for account 110 and 0 for an account id that does
    // not exist.
    EXPECT_EQ(banco("select vorna_fis.pkg_conta_contabil_possui_filhos(100)"), "1");
    EXPECT_EQ(banco("select vorna_fis.pkg_conta_contabil_possui_filhos(110)"), "0");
    EXPECT_EQ(banco("select vorna_fis.pkg_conta_contabil_possui_filhos(9999)"), "0");
}

} // namespace
