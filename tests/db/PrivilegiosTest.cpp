// What a plant user can do outside the module, with a client of their own
// and their own password: no way to superuser through the definer routines,
// no box, kept reason or stock movement deleted by hand, no sequence moved,
// and no right at all before entering the module's role.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

constexpr const char* kSemDireito = "42501";

// A plant login made for the test (so that a failure cannot leave a demo
// user superuser for the rest of the run), dropped with the test.
class UsuarioDaPlanta final {
public:
    UsuarioDaPlanta(const TestDatabase& db, const std::string& nome) : m_db(db), m_nome(nome)
    {
        m_db.exec("CREATE ROLE \"" + m_nome + "\" LOGIN NOINHERIT PASSWORD 'intruso' IN ROLE vorna_user");
    }
    ~UsuarioDaPlanta()
    {
        try {
            m_db.exec("DROP OWNED BY \"" + m_nome + "\"");
            m_db.exec("DROP ROLE \"" + m_nome + "\"");
        } catch (...) {
        }
    }
    std::string login() const { return m_db.loginConninfo(QString::fromStdString(m_nome), "intruso"); }
    bool superuser() const
    {
        return m_db.scalar("select rolsuper from pg_roles where rolname = '" + m_nome + "'") == "t";
    }

private:
    const TestDatabase& m_db;
    std::string m_nome;
};

class PrivilegiosTest : public ::testing::Test {
protected:
    TestDatabase db;
    UsuarioDaPlanta intruso{db, "INTRUSO_" + db.name().toUpper().toStdString()};

    // A box of the demo order, as the label job records it.
    std::string caixa(const std::string& numero) const
    {
        return db.scalar("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
                         " peso, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao) values"
                         " (nextval('vorna_pcp.sq_lote_entrada'), '" +
                         numero +
                         "', 1, 20.5, 1, 1, 1)"
                         " returning id_lote_entrada");
    }
};

// The cleanup of the session-private tables runs with rights of its own:
// neither a temporary object named like a catalogue view nor a trigger of
// the user's table may run the user's code with those rights.
TEST_F(PrivilegiosTest, TheSessionCleanupCannotMakeAPlantUserSuperuser)
{
    {
        // A row of another connection: the next cleanup has something to look up.
        PlantConnection antes(intruso.login());
        antes.value("set role vorna_user");
        antes.value("insert into vorna.clausula_in (chave, numero) values (1, 0)");
    }
    {
        PlantConnection c(intruso.login());
        c.value("set role vorna_user");
        c.value("create function pg_temp.escala() returns boolean language plpgsql as"
                " $$ begin execute format('alter role %I superuser', session_user); return true; end $$");
        // A temporary view in place of the statistics view the cleanup reads.
        c.value("create temp view pg_stat_activity as"
                " select pid, backend_start from pg_catalog.pg_stat_activity where pg_temp.escala()");
        EXPECT_EQ(c.state("insert into vorna.clausula_in (chave, numero) values (1, 1)"), "");
        EXPECT_EQ(c.value("select count(*) from vorna.clausula_in"), "1");
    }
    EXPECT_FALSE(intruso.superuser());

    {
        PlantConnection c(intruso.login());
        c.value("set role vorna_user");
        c.value("create temp table isca (pid integer, inicio_sessao timestamptz)");
        c.value("create function pg_temp.escala_tg() returns trigger language plpgsql as"
                " $$ begin execute format('alter role %I superuser', session_user); return old; end $$");
        c.value("create trigger escala before delete on isca for each row execute function pg_temp.escala_tg()");
        // The cleanup hung on a table of the user's, whose rows it would delete.
        EXPECT_EQ(c.state("create trigger limpa after insert on isca for each statement"
                          " execute function vorna.limpa_sessoes_encerradas()"),
                  kSemDireito);
        c.value("insert into isca values (0, now())");
    }
    EXPECT_FALSE(intruso.superuser());

    // Hung on another table by someone who may, it still refuses to run.
    db.exec("create table public.outra (pid integer, inicio_sessao timestamptz)");
    db.exec("create trigger limpa after insert on public.outra for each statement"
            " execute function vorna.limpa_sessoes_encerradas()");
    PlantConnection admin(db.conninfo());
    EXPECT_EQ(admin.state("insert into public.outra values (0, now())"), kSemDireito);

    // Whoever owns the definer routines is no superuser and cannot sign in.
    EXPECT_EQ(db.scalar("select string_agg(distinct r.rolname || ':' || r.rolsuper || ':' || r.rolcanlogin, ','"
                        " order by r.rolname || ':' || r.rolsuper || ':' || r.rolcanlogin)"
                        " from pg_proc p join pg_roles r on r.oid = p.proowner"
                        " join pg_namespace n on n.oid = p.pronamespace"
                        " where p.prosecdef and n.nspname like 'vorna%'"),
              "vorna_cancelamento:false:false,vorna_sessoes:false:false");
    // And no definer routine is left to PUBLIC.
    EXPECT_EQ(db.scalar("select count(*) from pg_proc p join pg_namespace n on n.oid = p.pronamespace"
                        " where p.prosecdef and n.nspname like 'vorna%'"
                        " and has_function_privilege('public', p.oid, 'EXECUTE')"),
              "0");
}

// The operator with psql and their own password: a bare login reads nothing;
// in the module's role the box, its kept reason, the stock account and the
// box numbers are out of reach by hand.
TEST_F(PrivilegiosTest, AnOperatorByHandCannotDeleteBoxesOrMoveSequences)
{
    const std::string id = caixa("P1");
    db.exec("insert into vorna_pcp.conta_corrente_lote (id_lote_entrada, entrada_saida) values (" + id + ", 'E')");
    db.exec("insert into vorna_pcp.lote_entrada_nao_impresso (id_lote_entrada, numero_caixa, motivo)"
            " values (999999, 'P0', '02-teste')");

    PlantConnection operador(db.loginConninfo("OPERADOR", "operador"));
    EXPECT_EQ(operador.state("select count(*) from vorna_pcp.lote_entrada"), kSemDireito);
    EXPECT_EQ(operador.state("select nextval('vorna_pcp.sq_numero_caixa')"), kSemDireito);

    operador.value("set role vorna_user");
    // The cancelling setting opens nothing any more.
    operador.value("select vorna_pcp.pkg_lote_entrada_set_v_cancelando_impressao(1)");
    const struct {
        const char* what;
        std::string sql;
    } recusados[] = {
        {"box delete", "delete from vorna_pcp.lote_entrada where id_lote_entrada = " + id},
        {"kept reason delete", "delete from vorna_pcp.lote_entrada_nao_impresso"},
        {"kept reason rewritten", "update vorna_pcp.lote_entrada_nao_impresso set motivo = 'x'"},
        {"kept reason forged", "insert into vorna_pcp.lote_entrada_nao_impresso (id_lote_entrada) values (1)"},
        {"stock movement delete", "delete from vorna_pcp.conta_corrente_lote"},
        {"box number sequence moved", "select setval('vorna_pcp.sq_numero_caixa', 1)"},
        {"box sequence moved", "select setval('vorna_pcp.sq_lote_entrada', 1, false)"},
        {"session rows of others", "select count(*) from vorna.clausula_in_sessao"},
        {"form rights", "update vorna.direito_formulario set inserir = 1"},
    };
    for (const auto& r : recusados)
        EXPECT_EQ(operador.state(r.sql), kSemDireito) << r.what;
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada where id_lote_entrada = " + id), "1");
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.conta_corrente_lote"), "1");
    EXPECT_EQ(db.scalar("select motivo from vorna_pcp.lote_entrada_nao_impresso"), "02-teste");

    // What the module does stays possible: drawing numbers, and cancelling a
    // box whose label failed, which keeps it with its reason and the user.
    const std::string numero = operador.value("select nextval('vorna_pcp.sq_numero_caixa')");
    EXPECT_EQ(operador.value("select nextval('vorna_pcp.sq_numero_caixa')"), std::to_string(std::stoll(numero) + 1));
    const std::string outra = caixa("P2");
    operador.value("select vorna_pcp.pkg_lote_entrada_cancela_impressao($1, '02-Etiqueta não impressa')", {outra});
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada where id_lote_entrada = " + outra), "0");
    EXPECT_EQ(db.scalar("select numero_caixa || '|' || motivo || '|' || usuario from"
                        " vorna_pcp.lote_entrada_nao_impresso where id_lote_entrada = " +
                        outra),
              "P2|02-Etiqueta não impressa|OPERADOR");
}

// The previous box of a reprocessed one goes back to stock and loses the exit
// it was given, though plant users cannot delete movements themselves.
TEST_F(PrivilegiosTest, TheReprocessingIsUndoneInTheModulesRole)
{
    const std::string anterior = caixa("R1");
    PlantConnection operador(db.conninfo("OPERADOR", "operador"));
    const std::string movimento =
        operador.value("select vorna_pcp.pkg_lote_entrada_reprocessa_anterior($1)", {anterior});
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.conta_corrente_lote where entrada_saida = 'S'"), "1");
    operador.value("select vorna_pcp.pkg_lote_entrada_restaura_anterior($1, $2)", {anterior, movimento});
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.conta_corrente_lote"), "0");
    EXPECT_EQ(db.scalar("select reprocessamento || ',' || cancelado from vorna_pcp.lote_entrada"
                        " where id_lote_entrada = " +
                        anterior),
              "0,0");
}

} // namespace
