// Session company, form rights and company permission of the signed-in user.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

// Fixture with a fresh database; each test opens its own connections as the plant users it needs.
class PkgVornaTest : public ::testing::Test {
protected:
    TestDatabase db;
    std::string as(const char* user, const char* password) const { return db.conninfo(user, password); }
};

TEST_F(PkgVornaTest, CompanyIsASettingOfTheSessionOnly)
{
    PlantConnection a(as("OPERADOR", "operador"));
    PlantConnection b(as("OPERADOR", "operador"));
    // No company is set in a new session, and the null reads as an empty string.
    EXPECT_EQ(a.value("select vorna.pkg_vorna_get_empresa()"), "");
    // Bound as the data layer binds integers (int8) and as untyped text.
    a.value("select vorna.pkg_vorna_set_empresa(CAST($1 AS bigint))", {"2"});
    EXPECT_EQ(a.value("select vorna.pkg_vorna_get_empresa()"), "2");
    // The untyped text parameter is accepted as well as the bigint cast above.
    b.value("select vorna.pkg_vorna_set_empresa($1)", {"1"});
    EXPECT_EQ(b.value("select vorna.pkg_vorna_get_empresa()"), "1");
    // b setting company 1 did not change a: the company lives in each session.
    EXPECT_EQ(a.value("select vorna.pkg_vorna_get_empresa()"), "2");
    // The current company works directly as a filter against the company table.
    EXPECT_EQ(a.value("select razao_social from vorna_fis.empresa"
                      " where codigo_empresa = vorna.pkg_vorna_get_empresa()"),
              "Vorna Alimentos Filial Sul Ltda");
}

TEST_F(PkgVornaTest, NlsParametersReadDatesDayFirst)
{
    PlantConnection a(as("OPERADOR", "operador"));
    // Set before the insert so the text below is read day first: 03/02 becomes 3 February.
    a.value("select vorna.set_nls_parameters()");
    a.value("insert into vorna.clausula_in (chave, data) values (5, $1)", {"03/02/2026 10:20:30"});
    EXPECT_EQ(a.value("select to_char(data, 'YYYY-MM-DD HH24:MI:SS') from vorna.clausula_in where chave = 5"),
              "2026-02-03 10:20:30");
}

// One expected rights triple for a user in a form.
struct RightsCase {
    const char* user;
    const char* password;
    const char* form;
    // 1 marks a missing right; a null from the getter counts as 0.
    const char* expected; // no_insert, no_update, no_delete
};

TEST_F(PkgVornaTest, RightsOfTheUserInTheCurrentForm)
{
    const RightsCase cases[] = {
        {"SUPERVISOR", "supervisor", "TF_LinhaProducao", "0,0,0"}, // '*' row: every form
        {"OPERADOR", "operador", "TF_PreEtiqueta", "0,0,1"},       // may insert and update
        {"OPERADOR", "operador", "TF_LinhaProducao", "1,1,1"},     // no row: no right
        {"OPERADOR", "operador", "", "1,1,1"},                     // no form chosen
    };
    // A new connection per case keeps a form set in one case out of the next.
    for (const auto& c : cases) {
        PlantConnection conn(as(c.user, c.password));
        // The empty form leaves no form set in the session.
        if (*c.form)
            conn.value("select vorna.pkg_vorna_set_formulario($1)", {c.form});
        EXPECT_EQ(conn.value("select nvl_i || ',' || nvl_u || ',' || nvl_d from (select"
                             " coalesce(vorna.pkg_vorna_get_no_insert(), 0) nvl_i,"
                             " coalesce(vorna.pkg_vorna_get_no_update(), 0) nvl_u,"
                             " coalesce(vorna.pkg_vorna_get_no_delete(), 0) nvl_d) r"),
                  c.expected)
            << c.user << " in " << c.form;
    }
}

TEST_F(PkgVornaTest, CompanyPermissionFollowsTheUsersCompanies)
{
    PlantConnection operador(as("OPERADOR", "operador"));
    PlantConnection supervisor(as("SUPERVISOR", "supervisor"));
    // OPERADOR may use company 1 only, SUPERVISOR both.
    EXPECT_EQ(operador.value("select vorna.permissao_empresa(1) || ',' || vorna.permissao_empresa(2)"), "1,0");
    EXPECT_EQ(supervisor.value("select vorna.permissao_empresa(1) || ',' || vorna.permissao_empresa(2)"), "1,1");
    // The view lists only the companies of the signed-in user.
    EXPECT_EQ(operador.value("select string_agg(codigo_empresa::text, ',') from vorna.empresas_permitidas"), "1");
    // Works inside WHERE on an integer column, as the line lists use it.
    EXPECT_EQ(operador.value("select count(*) from vorna_pcp.linha_producao"
                             " where vorna.permissao_empresa(codigo_empresa) = 1"),
              "6");
    // A plant user cannot grant himself a company.
    EXPECT_EQ(operador.state("insert into vorna.empresa_usuario values ('OPERADOR', 2)"), "42501");
}

TEST_F(PkgVornaTest, UserNameIsTheUpperCaseLoginEvenAfterSetRole)
{
    PlantConnection operador(as("OPERADOR", "operador"));
    // Switching role does not change the user the functions see.
    operador.value("set role vorna_user");
    // Still the upper-case login, and the company rights follow it.
    EXPECT_EQ(operador.value("select vorna.usuario()"), "OPERADOR");
    EXPECT_EQ(operador.value("select vorna.permissao_empresa(1)"), "1");
}

} // namespace
