// The error translation: real server errors, as the client receives them,
// turned into operator messages.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

// Fixture with its own test database and one SUPERVISOR connection that both provokes the errors
// and translates them.
class MensagemErroTest : public ::testing::Test {
protected:
    TestDatabase db;
    // Declared after db because members initialise in declaration order and the connection string
    // comes from it.
    PlantConnection conn{db.conninfo("SUPERVISOR", "supervisor")};

    std::string translate(const std::string& failingSql)
    {
        // An empty text means the statement succeeded; the check flags such a case instead of
        // translating nothing.
        const std::string error = conn.error(failingSql);
        EXPECT_NE(error, "") << failingSql;
        // The raw text goes in as a bound parameter, so its quotes and line breaks arrive
        // unchanged; a null translation reads as an empty string.
        return conn.value("select vorna.pkg_erro_mensagem_erro($1) mensagem", {error});
    }
};

TEST_F(MensagemErroTest, ConstraintErrorsBecomePortugueseMessages)
{
    struct Case {
        const char* sql;
        const char* message;
    };
    // One case per constraint kind: duplicate key, dependent rows, missing parent, missing
    // required column and too long a value; column names and values come from the server message,
    // in upper case.
    const Case cases[] = {
        {"insert into vorna_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) values (1, 'x')",
         "Registro duplicado: já existe um registro com ID_MOTIVO_SEGUNDA_VIA = 1."},
        {"delete from vorna_ven.embalagem where id_embalagem = 1",
         "Existem registros dependentes em PRODUTO: o registro não pode ser excluído nem alterado."},
        {"insert into vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao) values (99, 4711)",
         "Registro relacionado não encontrado: ID_LINHA_PRODUCAO = 4711 não existe em LINHA_PRODUCAO."},
        {"insert into vorna_pcp.motivo_segunda_via (descricao) values ('sem chave')",
         "Campo obrigatório não informado: ID_MOTIVO_SEGUNDA_VIA"},
        {"update vorna_pcp.tabela_pcp set situacao = 'XX' where id_tabela_pcp = 1",
         "Valor maior que o tamanho permitido (1 caracteres)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translate(c.sql), c.message) << c.sql;
}

TEST_F(MensagemErroTest, NamedConstraintUsesItsOwnMessage)
{
    // A check with a message of its own is translated to that message.
    EXPECT_EQ(translate("update vorna_pcp.linha_producao set tipo_processo = 'X' where id_linha_producao = 1"),
              "Tipo de processo da linha inválido: use D, M, T, E, I ou B.");
    // A check without a message of its own still gets a readable text.
    db.exec("alter table vorna_pcp.recipiente_industrial add constraint ck_recipiente_peso check (peso >= 0)");
    // The check added above has no message, so the generic text names the constraint in upper
    // case.
    EXPECT_EQ(translate("insert into vorna_pcp.recipiente_industrial (id_recipiente_industrial, peso) values (1, -1)"),
              "Valor não permitido (CK_RECIPIENTE_PESO).");
}

TEST_F(MensagemErroTest, MessageRaisedByATriggerIsShownAsWritten)
{
    db.exec("create function vorna_pcp.tg_teste_bloqueio() returns trigger language plpgsql as $$"
            " begin raise exception 'Caixa já expedida: estorno não permitido.'; end $$");
    // A row trigger fires only on rows the delete touches, so this needs a row with id 2 in the
    // test data.
    db.exec("create trigger tg_teste_bloqueio before delete on vorna_pcp.motivo_estorno_producao"
            " for each row execute function vorna_pcp.tg_teste_bloqueio()");
    EXPECT_EQ(translate("delete from vorna_pcp.motivo_estorno_producao where id_motivo_estorno = 2"),
              "Caixa já expedida: estorno não permitido.");
}

// A server writing its messages in another language: the text cannot be
// read, the SQLSTATE and the constraint name the client received still can.
TEST_F(MensagemErroTest, SqlStateAndConstraintNameTranslateWhatTheTextCannot)
{
    // texto is the received text, sqlstate and restricao the fields sent with it, mensagem the
    // expected translation.
    struct Case {
        const char* texto;
        const char* sqlstate;
        const char* restricao;
        const char* mensagem;
    };
    const Case cases[] = {
        {"ERRO:  valor da chave duplicado viola a restrição de unicidade", "23505", "pk_motivo_segunda_via",
         "Registro duplicado: já existe um registro com estes dados (PK_MOTIVO_SEGUNDA_VIA)."},
        {"ERRO:  novo registro viola restrição de verificação", "23514", "ck_linha_producao_tipo_processo",
         "Tipo de processo da linha inválido: use D, M, T, E, I ou B."},
        {"ERRO:  valor nulo na coluna viola a restrição não-nula", "23502", "", "Campo obrigatório não informado."},
        {"ERRO:  permissão negada para tabela lote_entrada", "42501", "",
         "Sem permissão para esta operação no banco de dados."},
        // The English text still gives its details when the server wrote it.
        {"ERROR:  null value in column \"descricao\" of relation \"x\" violates not-null constraint", "23502", "",
         "Campo obrigatório não informado: DESCRICAO"},
        {"ERRO:  algo que ninguém conhece", "XX000", "", "<null>"},
    };
    // value gives an empty string for null, so coalesce makes null visible as '<null>'.
    for (const auto& c : cases)
        EXPECT_EQ(conn.value("select coalesce(vorna.pkg_erro_mensagem_erro($1, $2, $3), '<null>')",
                             {c.texto, c.sqlstate, c.restricao}),
                  c.mensagem)
            << c.texto;
}

TEST_F(MensagemErroTest, UnknownOrEmptyTextGivesNull)
{
    // An undefined-table error is not among the translated cases, so the result is null.
    EXPECT_EQ(conn.value("select coalesce(vorna.pkg_erro_mensagem_erro($1), '<null>')",
                         {conn.error("select * from tabela_que_nao_existe")}),
              "<null>");
    // An empty text gives null as well.
    EXPECT_EQ(conn.value("select coalesce(vorna.pkg_erro_mensagem_erro(''), '<null>')"), "<null>");
}

} // namespace
