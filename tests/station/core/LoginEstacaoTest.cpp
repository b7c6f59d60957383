// The station login's statements and checks, run as plant roles on the test
// cluster: rights letters, lines, the default line, processes, reversal
// rights, production by location, the active-order check, the printer port
// and the user's id.
#include "station/core/LoginEstacao.h"

#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

class LoginEstacaoTest : public ::testing::Test {
protected:
    // Runs once before the suite. The IF NOT EXISTS guard lets the statement run again on a
    // cluster where the role already exists.
    static void SetUpTestSuite()
    {
        // A plant user with lines but no label right at all (roles belong to the cluster).
        TestDatabase(vorna::test::runCluster())
            .exec("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'SEMDIREITO') THEN"
                  " CREATE ROLE \"SEMDIREITO\" LOGIN PASSWORD 'semdireito' IN ROLE vorna_user; END IF; END $$");
    }

    // Signs in as another user by replacing the fixture's session. The connection name is fixed,
    // so the old session is dropped before the new one opens.
    void entra(const QString& usuario, const QString& senha)
    {
        session.reset(); // one "Data_Base" at a time
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), usuario, senha);
    }

    // The rows of a statement as "a|b" texts joined by ",".
    static std::string linhas(const QStringList& sql, const vorna::db::Parametros& parametros = {})
    {
        vorna::db::Query q;
        q.setSql(sql);
        // Each named parameter is bound as a value, not pasted into the SQL text.
        for (const auto& [nome, valor] : parametros)
            q.paramByName(nome).setValue(valor);
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cols;
            for (auto* f : q.fields())
                cols << f->asString();
            rows << cols.join(u'|');
        }
        // For example, rows ("1","D") and ("2","M") become "1|D,2|M"; no rows give an empty
        // string.
        return rows.join(u',').toStdString();
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(LoginEstacaoTest, LinesFollowTheUsersLabelRights)
{
    // Every label right is 0 except the Tendal one, which is null. The expected empty letters show
    // that null grants nothing either.
    db.exec("insert into vorna_rh.funcionario (username, imprimir_etiqueta_desossa, imprimir_etiqueta_miudos,"
            " imprimir_etiqueta_tendal, imprimir_etiqueta_embutidos, imprimir_etiq_industrializado)"
            " values ('SEMDIREITO', 0, 0, null, 0, 0)");
    db.exec("insert into vorna.empresa_usuario (usuario, codigo_empresa) values ('SEMDIREITO', 1)");
    db.exec("insert into vorna_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario)"
            " values (50, 1, 'SEMDIREITO')");
    const struct {
        const char* usuario;
        const char* senha;
        const char* letras;
        const char* linhas;
    } cases[] = {
        {"OPERADOR", "operador", "DMT", "Desossa Bovinos,Desossa por Etapas,Miúdos,Tendal"},
        {"SUPERVISOR", "supervisor", "DMTEI",
         "Desossa Bovinos,Desossa por Etapas,Embutidos,Industrializados,Miúdos,Tendal"},
        {"SEMDIREITO", "semdireito", "", ""},
    };
    // Each user signs in, reads the rights, turns them into letters, and records them with
    // `GravaClausulaDireitos` before the line query opens. The expected line lists change with
    // those letters.
    for (const auto& c : cases) {
        entra(QString::fromLatin1(c.usuario), QString::fromLatin1(c.senha));
        vorna::db::Query direitos;
        direitos.setSql(sqlDireitos());
        direitos.open();
        const QString letras = LetrasDireitos(direitos);
        EXPECT_EQ(letras.toStdString(), c.letras) << c.usuario;
        GravaClausulaDireitos(letras);
        vorna::db::Query linha;
        linha.setSql(sqlLinha());
        linha.open();
        QStringList descricoes;
        for (linha.first(); !linha.eof(); linha.next())
            descricoes << linha.fieldByName(QStringLiteral("DESCRICAO")).asString();
        // Descriptions are compared in alphabetical order. A user with letters D, M and T sees no
        // Embutidos or Industrializados lines.
        EXPECT_EQ(descricoes.join(u',').toStdString(), c.linhas) << c.usuario;
    }
}

TEST_F(LoginEstacaoTest, InactiveLineIsNoChoiceButStaysTheCompanysDefault)
{
    db.exec("update vorna_pcp.linha_producao set ativa = 0 where id_linha_producao = 1");
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    GravaClausulaDireitos(QStringLiteral("DMT"));
    EXPECT_EQ(linhas(sqlLinha()).find("Desossa Bovinos"), std::string::npos);
    EXPECT_EQ(linhas(sqlLinhaPadrao(), {{QStringLiteral("codigo_empresa"), 1}}), "1|D,2|M,3|T,6|D");
    EXPECT_EQ(linhas(sqlLinhaPadrao(), {{QStringLiteral("codigo_empresa"), 2}}), "");
}

TEST_F(LoginEstacaoTest, ProcessesAreTheManualOutputStepsInSequence)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    const auto processos = [&](int linha) {
        vorna::db::Query q;
        q.setSql(sqlProcesso());
        q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(linha);
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.fieldByName(QStringLiteral("ID_PROCESSO")).asString() + u':' +
                     q.fieldByName(QStringLiteral("DESCRICAO_PROCESSO")).asString() + u':' +
                     q.fieldByName(QStringLiteral("DESCRICAO_SAIDA")).asString();
        return r.join(u',').toStdString();
    };
    EXPECT_EQ(processos(6), "2:Porcionamento:Manual,3:Embalagem:Manual");
    EXPECT_EQ(processos(2), ""); // a line without processes
}

TEST_F(LoginEstacaoTest, ReversalRightsOfTheSignedInUserInTheLinesCompany)
{
    const struct {
        const char* usuario;
        const char* senha;
        int empresa;
        const char* direitos;
    } cases[] = {
        {"OPERADOR", "operador", 1, "U|M"},
        {"OPERADOR", "operador", 2, ""},
        {"SUPERVISOR", "supervisor", 2, "T|A"},
    };
    // Each case signs in anew, because the statement reads the rights of the signed-in user for
    // the given company.
    for (const auto& c : cases) {
        entra(QString::fromLatin1(c.usuario), QString::fromLatin1(c.senha));
        vorna::db::Query q;
        q.setSql(sqlDireitosUsuarioEstorno());
        q.paramByName(QStringLiteral("codigo_empresa")).setValue(c.empresa);
        q.open();
        // No row for that user and company means no reversal right, which is written as an empty
        // string.
        const std::string direitos = q.isEmpty() ? std::string()
                                                 : (q.fieldByName(QStringLiteral("TIPO_PERMISSAO_ESTORNO")).asString() +
                                                    u'|' + q.fieldByName(QStringLiteral("FORMA_LEITURA")).asString())
                                                       .toStdString();
        EXPECT_EQ(direitos, c.direitos) << c.usuario << ' ' << c.empresa;
    }
}

TEST_F(LoginEstacaoTest, ProductionByLocationAndTheUsersLocation)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    // Production by location is off when the flag is 0, and also when no parameters row exists for
    // the company.
    EXPECT_FALSE(ProducaoPorLocal(1));
    EXPECT_FALSE(ProducaoPorLocal(99)); // no parameters row
    EXPECT_FALSE(BuscaLocalProducao(1));

    // Switching the flag on is not enough for a location. `BuscaLocalProducao` still finds none
    // until users are assigned.
    db.exec("update vorna_pcp.parametros set producao_por_local = 1 where codigo_empresa = 1");
    db.exec("insert into vorna_pcp.local_producao (id_local_producao, id_parametros, descricao)"
            " values (7, 1, 'Sala de Cortes'), (3, 1, 'Sala de Embalagem'), (9, 2, 'Filial')");
    EXPECT_TRUE(ProducaoPorLocal(1));
    EXPECT_FALSE(BuscaLocalProducao(1));
    // OPERADOR is assigned in mixed case. The lowercase row for location 7 still matches, so
    // locations 3 and 7 both apply to him under parameters 1.
    db.exec("insert into vorna_pcp.local_producao_usuario (id_parametros, id_local_producao, usuario)"
            " values (1, 7, 'operador'), (1, 3, 'OPERADOR'), (2, 9, 'OPERADOR'), (1, 7, 'SUPERVISOR')");
    EXPECT_EQ(BuscaLocalProducao(1), 3); // the lowest id, user names compared in upper case
    // The other parameters' location 9 is kept apart from those of 1.
    EXPECT_EQ(BuscaLocalProducao(2), 9);
}

TEST_F(LoginEstacaoTest, DatabaseFailureOfTheLocationLookUpsIsNoLocation)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    // Renaming the column makes the look-up's statement fail. The calls return no value instead of
    // throwing, since nothing here catches an exception.
    db.exec("alter table vorna_pcp.parametros rename column producao_por_local to producao_por_local_x");
    EXPECT_FALSE(ProducaoPorLocal(1));
    db.exec("alter table vorna_pcp.local_producao_usuario rename column usuario to usuario_x");
    EXPECT_FALSE(BuscaLocalProducao(1));
}

TEST_F(LoginEstacaoTest, ActiveOrderIsAStartedOrStoppedOpenHistory)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    // An order is active while its hours history is open (no end time) and the order itself is not
    // closed.
    EXPECT_TRUE(ExisteOrdemProducaoAtiva(1));
    EXPECT_TRUE(ExisteOrdemProducaoAtiva(3)); // the Tendal's carcass order
    db.exec("update vorna_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp where id_tabela_pcp in"
            " (select id_tabela_pcp from vorna_pcp.tabela_pcp where id_linha_producao = 3)");
    EXPECT_FALSE(ExisteOrdemProducaoAtiva(3));
    // Line 1's other order (the pallet order) ended: order 1 alone decides.
    db.exec("update vorna_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp where id_tabela_pcp = 960");
    // Situation 'S' still counts as active while the history stays open.
    db.exec("update vorna_pcp.historico_horas_tabela_pcp set situacao = 'S' where id_tabela_pcp = 1");
    EXPECT_TRUE(ExisteOrdemProducaoAtiva(1));
    db.exec("update vorna_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp where id_tabela_pcp = 1");
    EXPECT_FALSE(ExisteOrdemProducaoAtiva(1));
    // The history is reopened and the order itself is closed instead. A closed order is not active
    // even with an open history.
    db.exec("update vorna_pcp.historico_horas_tabela_pcp set data_fim = null where id_tabela_pcp = 1");
    db.exec("update vorna_pcp.tabela_pcp set data_encerramento = localtimestamp where id_tabela_pcp = 1");
    EXPECT_FALSE(ExisteOrdemProducaoAtiva(1));
}

TEST_F(LoginEstacaoTest, PrinterPortIsStoredAsTypedAndTheUserIdIsTheDatabases)
{
    entra(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    // The third port contains a quote and an SQL comment. It is read back exactly as typed, so the
    // value is bound rather than spliced into SQL.
    for (const char* porta : {"COM2", "192.168.0.9:9100", "x'); drop table vorna_pcp.lote_entrada; --"}) {
        GravaPortaImpressora(1, QString::fromLatin1(porta));
        EXPECT_EQ(
            db.scalar("select porta_impressora_1 from vorna_pcp.parametro_balanca where id_parametro_balanca = 1"),
            porta);
    }
    // Only row 1 is written. Row 2 keeps its "LPT1".
    EXPECT_EQ(db.scalar("select porta_impressora_1 from vorna_pcp.parametro_balanca where id_parametro_balanca = 2"),
              "LPT1");
    // The user's id is the role's oid in pg_roles. An unknown role gives no value.
    EXPECT_EQ(CodigoUsuario(QStringLiteral("OPERADOR")),
              std::stoll(db.scalar("select oid from pg_roles where rolname = 'OPERADOR'")));
    EXPECT_FALSE(CodigoUsuario(QStringLiteral("NINGUEM")));
}

TEST_F(LoginEstacaoTest, RefusalTexts)
{
    // Texts are compared byte for byte, including the double space, the leading and trailing
    // spaces, and the spelling "Nenhhum". Any change of wording fails here.
    EXPECT_EQ(MensagemSemOrdemAtiva(6, QStringLiteral("Desossa por Etapas")).toStdString(),
              "Não é possível iniciar a pesagem! \nNão existe Ordem de Produção ativa  para a linha 6 - "
              "Desossa por Etapas !");
    EXPECT_EQ(MensagemSemLocalProducao(QStringLiteral("OPERADOR")).toStdString(),
              "Nenhhum \"Local de Produção\" cadastrado para o usuário OPERADOR.\n"
              " Informe o Local de Produção nos Parâmetros para continuar !");
    EXPECT_EQ(MensagemSenhaInvalida().toStdString(), "Senha e usuário não combinam !");
    EXPECT_EQ(MensagemSemPermissao().toStdString(), "O Usuário sem permissão para esta operação ! ");
}

} // namespace
