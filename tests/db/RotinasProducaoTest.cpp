// Server routines of the label steps: key arguments that keep to the key's
// index, and the traceable pieces an order may still pack.
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

class RotinasProducaoTest : public ::testing::Test {
protected:
    TestDatabase db;
    PlantConnection plant{db.conninfo()};
};

TEST_F(RotinasProducaoTest, KeyArgumentsAreWholeNumbersThatKeepToTheIndex)
{
    const struct {
        const char* argument;
        const char* key;
    } cases[] = {
        {"7", "7"}, {"7.000", "7"}, {"2.5", ""}, {"-3", "-3"}, {"9007199254740993", "9007199254740993"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plant.value("select vorna.chave(cast($1 as numeric))", {c.argument}), c.key) << c.argument;
    EXPECT_EQ(plant.value("select vorna.chave(null) is null"), "t");

    // Compared with the numeric argument itself the id column is converted
    // row by row and no index can serve; through the key it is looked up.
    plant.value("set enable_seqscan = off");
    const auto plano = [&](const std::string& condicao) {
        return plant.value("explain (format json) select 1 from vorna_pcp.lote_entrada where " + condicao);
    };
    EXPECT_NE(plano("id_lote_entrada = vorna.chave(1001.0)").find("Index Cond"), std::string::npos);
    EXPECT_EQ(plano("id_lote_entrada = 1001.0").find("Index Cond"), std::string::npos);
}

TEST_F(RotinasProducaoTest, TraceablePiecesCountEveryKindOfBoxOfTheOrder)
{
    // Ten heads deboned for order 1; its items: striploin (1) factor 2, rump (2) factor 4.5.
    plant.value("update vorna_pcp.item_tabela_pcp set fator_rastreabilidade_desossa = 2 where id_item_tabela_pcp = 1");
    plant.value(
        "update vorna_pcp.item_tabela_pcp set fator_rastreabilidade_desossa = 4.5 where id_item_tabela_pcp = 2");
    plant.value("insert into vorna_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, id_linha_producao,"
                " sequencial_produto) select g, 1, 1, 1 from generate_series(1, 10) g");
    // The striploin's compositions: products of group 2 (product 3); under
    // its group 1 the product 4 is listed.
    plant.value(
        "insert into vorna_pcp.familia_composicao_produto (sequencial_produto, id_grupo) values (1, 2), (4, 1)");
    const char* caixas[] = {
        // product, pieces, order, item
        "1, 4, 1, 1",      "1, 4, 1, 1",       "1, 4, 1, 1", // 12 of the product itself
        "2, 6, 1, 2",      "2, 6, 1, 2",                     // same group, item factor 4.5: 2 × 6/4.5
        "2, 2, 1, null",                                     // same group, no item: factor 1
        "3, 5, 1, null",                                     // composition of the product: 5
        "4, 3, 1, null",   "4, null, 1, null",               // listed under the group: 3
        "1, 100, 2, null",                                   // another order
    };
    int n = 7000;
    for (const char* caixa : caixas) {
        const std::string id = std::to_string(++n);
        plant.value("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, quantidade,"
                    " id_tabela_pcp, id_item_tabela_pcp) values (" +
                    id + ", 'T" + id + "', " + caixa + ")");
    }
    // 10 × 2 − (12 + round((2 × 6/4.5 + 2) × 2, 2) + 5 + 3) = 20 − (12 + 9.33 + 5 + 3)
    EXPECT_EQ(plant.value("select vorna_pcp.quantidade_pc_restante('1001', 1)"), "-9.33");
    // Asked as a float id, and again once the server keeps a plan for it.
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(plant.value("select vorna_pcp.quantidade_pc_restante($1, cast($2 as numeric))", {"1001", "1.0"}),
                  "-9.33");
    EXPECT_EQ(plant.value("select vorna_pcp.quantidade_pc_restante('1001', 1.5)"), "");
}

TEST_F(RotinasProducaoTest, StationsPlacingBoxesAtOnceNeverShareAShelfPosition)
{
    // Ten more mixed shelves of six positions, and the boxes of four stations.
    plant.value("insert into vorna_pcp.prateleira (id_prateleira, numero_prateleira, sequencial_produto, corredor,"
                " nivel) select 100 + g, 100 + g, null, 1 + g % 3, 1 from generate_series(1, 10) g");
    plant.value("insert into vorna_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem)"
                " select 1000 + 10 * p + o, 100 + p, o from generate_series(1, 10) p, generate_series(1, 6) o");
    constexpr int kEstacoes = 4, kCaixas = 15;
    plant.value("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto)"
                " select 8000 + g, 'C' || g, 1 from generate_series(1, " +
                std::to_string(kEstacoes * kCaixas) + ") g");

    std::vector<std::thread> estacoes;
    std::vector<std::string> erros(kEstacoes);
    for (int e = 0; e < kEstacoes; ++e) {
        estacoes.emplace_back([&, e] {
            try {
                PlantConnection estacao(db.conninfo());
                for (int c = 1; c <= kCaixas; ++c)
                    estacao.value("select vorna_pcp.pkg_lote_entrada_aloca_prateleira('A', null, $1)",
                                  {"C" + std::to_string(e * kCaixas + c)});
            } catch (const std::exception& erro) {
                erros[e] = erro.what();
            }
        });
    }
    for (auto& t : estacoes)
        t.join();
    for (const auto& erro : erros)
        EXPECT_EQ(erro, "");
    // Every box on a position of its own: none placed over another.
    EXPECT_EQ(plant.value("select count(distinct id_lote_entrada) || '/' || count(*) from vorna_pcp.item_prateleira"
                          " where id_lote_entrada between 8001 and 8060"),
              "60/60");
}

} // namespace
