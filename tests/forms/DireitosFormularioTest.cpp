// A form's rights as the server answers them: only an explicit 0 grants one.
#include "forms/core/DireitosFormulario.h"
#include "tests/forms/CadastroDemo.h"

#include <gtest/gtest.h>

using namespace vorna;

TEST(DireitosFormularioTest, AnyAnswerOtherThanZeroDeniesTheRight)
{
    test::TestDatabase db;
    const auto session = test::CadastroDemo::sessao(db, "OPERADOR", "operador");
    const struct {
        const char* resposta;
        bool falta;
    } casos[] = {{"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"null", true}};
    for (const auto& c : casos) {
        db.exec(std::string("create or replace function vorna.pkg_vorna_get_no_insert() returns integer"
                            " language sql stable as $$ select CAST(") +
                c.resposta + " AS integer) $$");
        const auto d = forms::DireitosFormulario::le(QStringLiteral("Data_Base"), QStringLiteral("TF_QUALQUER"));
        EXPECT_EQ(d.NO_Insert, c.falta) << c.resposta;
        // The other two come from the user's rows: OPERADOR has none for this form.
        EXPECT_TRUE(d.NO_Update);
        EXPECT_TRUE(d.NO_Delete);
    }
}
