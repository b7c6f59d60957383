// The box tare, the recipient and rods and the standard weight on the demo
// plant: plastic packaging, order tares, a carcass's trolley and hook, a
// negative tare, and who may weigh at standard weight.
#include "station/core/TaraEstacao.h"
#include "station/core/ConsultasEstacao.h"

#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

class TaraEstacaoTest : public ::testing::Test {
protected:
    void SetUp() override { entra("OPERADOR"); }

    void entra(const char* usuario)
    {
        session.reset();
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QString::fromLatin1(usuario),
                                           QString::fromLatin1(usuario).toLower());
    }

    // The product's details as the station's product query gives them.
    static ProdutoPesagem produto(const char* codigo, int item = 0)
    {
        vorna::db::Query q;
        q.setSql({QStringLiteral("SELECT CODIGO_PRODUTO, CAST(:item AS bigint) ID_ITEM_TABELA_PCP, 0 LIMITE_PESO,"),
                  QStringLiteral("       TIPO_CLASSIFICACAO, UTILIZA_GANCHEIRA, TARA_GANCHEIRA, TARA_CARRETILHA,"),
                  QStringLiteral("       PERMITE_PESO_PADRAO, TIPO_PESO_PADRAO, PESO_LIQUIDO"),
                  QStringLiteral("  FROM VORNA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo")});
        q.paramByName(QStringLiteral("item")).setValue(item);
        q.paramByName(QStringLiteral("codigo")).setValue(QString::fromLatin1(codigo));
        q.open();
        EXPECT_FALSE(q.isEmpty()) << codigo;
        return ProdutoPesagemDe(q);
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    const TarasEmpresa empresa{1.5, 0.3};
};

TEST_F(TaraEstacaoTest, PackagingTares)
{
    db.exec("update vorna_ven.produto set embalagem_individual = 0.010, embalagem_coletiva = 0.100"
            " where codigo_produto = '1002'");
    db.exec("update vorna_pcp.item_tabela_pcp set tara_embalagem = 0.250, tara_ordem_producao = 0.150"
            " where id_item_tabela_pcp = 3");
    const struct {
        const char* produto;
        int item;
        QVariant pecas;
        double tara, externa, agregado, taraAgregada;
    } casos[] = {
        // Plastic packaging: the outer box (0.800) counts as its plastic (0.020).
        {"1001", 1, QVariant(), 0.020, 0.800, 0.020, 0.800},
        // Pieces and box add their own packaging: 0.800 + 5 x 0.010 + 0.100 - 0.780.
        {"1002", 2, 5, 0.170, 0.800, 0.020, 0.800},
        {"1002", 2, QVariant(), 0.120, 0.800, 0.020, 0.800},
        // Without plastic: the packaging's weight.
        {"3001", 4, QVariant(), 0.450, 0.450, 0, 0},
        // The order item's packaging tare with its order tare: 0.250 + 0.150.
        {"2001", 3, QVariant(), 0.400, 0.150, 0, 0},
    };
    for (const auto& c : casos) {
        const TaraCaixa t = CalculaTara(produto(c.produto, c.item), c.pecas, empresa, 0);
        EXPECT_NEAR(t.p_tara, c.tara, 1e-9) << c.produto;
        EXPECT_NEAR(t.peso_embalagem_externa, c.externa, 1e-9) << c.produto;
        EXPECT_NEAR(t.peso_embalagem_agregado, c.agregado, 1e-9) << c.produto;
        EXPECT_NEAR(t.taraAgregada, c.taraAgregada, 1e-9) << c.produto;
        EXPECT_EQ(t.vUtilizaEmbalagemPlastica, c.agregado > 0 ? 1 : 0) << c.produto;
        EXPECT_FALSE(TaraNegativa(t));
    }
}

TEST_F(TaraEstacaoTest, PackedGrossWeightOnTheServer)
{
    const auto peso = [](const char* args) {
        return vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("SELECT vorna_ven.peso_bruto_produto(") +
                                                                 QLatin1String(args) + QLatin1Char(')'))
            .toDouble();
    };
    db.exec("update vorna_ven.produto set embalagem_individual = 0.010, embalagem_coletiva = 0.100"
            " where sequencial_produto = 2");
    EXPECT_DOUBLE_EQ(peso("2, 0, 0, 1, 0"), 0.9);      // box tare: packaging + collective
    EXPECT_DOUBLE_EQ(peso("2, 18, 4, 1, 0"), 18.94);   // content and four pieces
    EXPECT_DOUBLE_EQ(peso("2, 0, null, 1, 0.3"), 0.4); // the order's tare replaces the packaging
    EXPECT_DOUBLE_EQ(peso("2, 0, 2, 2, 0"), 1.02);     // two boxes
    EXPECT_TRUE(vorna::db::valor(QStringLiteral("Data_Base"),
                                 QStringLiteral("SELECT vorna_ven.peso_bruto_produto(999, 0, 0, 1, 0)"))
                    .isNull());
}

TEST_F(TaraEstacaoTest, CarcassHangsOnTrolleyAndHook)
{
    const struct {
        const char* ajuste;
        double carretilha, gancheira;
    } casos[] = {
        {"", 1.5, 0.4},                       // company trolley, own hook
        {"tara_carretilha = 2.0", 2.0, 0.4},  // own trolley
        {"tara_gancheira = 0", 1.5, 0.3},     // company hook
        {"utiliza_gancheira = 0", 1.5, 0},    // no hook
        {"tipo_classificacao = 'CSO'", 0, 0}, // no carcass
    };
    for (const auto& c : casos) {
        db.exec("update vorna_ven.produto set tipo_classificacao = 'CCO', utiliza_gancheira = 1,"
                " tara_gancheira = 0.4, tara_carretilha = 0 where codigo_produto = '4001'");
        if (*c.ajuste)
            db.exec(std::string("update vorna_ven.produto set ") + c.ajuste + " where codigo_produto = '4001'");
        const TaraCaixa t = CalculaTara(produto("4001", 10), QVariant(), empresa, 0);
        EXPECT_DOUBLE_EQ(t.p_pesoCarretilha, c.carretilha) << c.ajuste;
        EXPECT_DOUBLE_EQ(t.p_pesoGancheira, c.gancheira) << c.ajuste;
        EXPECT_NEAR(t.p_tara, c.carretilha + c.gancheira, 1e-9) << c.ajuste;
    }
}

TEST_F(TaraEstacaoTest, RecipientAndRods)
{
    const RecipienteProduto r = RecipienteDoProduto(QStringLiteral("2002"));
    EXPECT_TRUE(r.utiliza);
    EXPECT_DOUBLE_EQ(r.tara_vara, 0.15);
    EXPECT_FALSE(RecipienteDoProduto(QStringLiteral("1001")).utiliza);

    const TaraRecipiente t = CalculaTaraRecipiente(4, r.tara_vara, 2.1);
    EXPECT_NEAR(t.vTaraTotalRecipiente, 2.7, 1e-9);
    EXPECT_NEAR(t.vTaraTotalVara, 0.6, 1e-9);
    EXPECT_NEAR(CalculaTara(produto("2002", 11), QVariant(), empresa, t.vTaraTotalRecipiente).p_tara, 3.15, 1e-9);

    vorna::db::Query recipientes;
    recipientes.setSql(sqlRecipientes());
    recipientes.open();
    ASSERT_EQ(recipientes.recordCount(), 2);
    EXPECT_EQ(recipientes.fieldByName(QStringLiteral("CODIGO")).asInteger(), 10);

    // Today's newest box of the line and product suggests its recipient and rods.
    EXPECT_FALSE(SugereRecipiente(2, QStringLiteral("2002")).has_value());
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
            " id_linha_producao, data_producao, id_recipiente_industrial, qtde_vara) values"
            " (9001, '9001', 6, 2, current_date, 1, 2), (9002, '9002', 6, 2, current_date, 2, 5),"
            " (9003, '9003', 6, 2, current_date - 1, 1, 7), (9004, '9004', 6, 1, current_date, 1, 9)");
    const auto s = SugereRecipiente(2, QStringLiteral("2002"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->id_recipiente_industrial.toInt(), 2);
    EXPECT_EQ(s->qtde_vara, 5);
}

TEST_F(TaraEstacaoTest, OrderTareAbovePackagingMakesANegativeTare)
{
    // A plastic-packed product whose order tare (5 kg) exceeds its whole packaging.
    db.exec("update vorna_pcp.item_tabela_pcp set tara_ordem_producao = 5 where id_item_tabela_pcp = 1");
    EXPECT_TRUE(TaraNegativa(CalculaTara(produto("1001", 1), QVariant(), empresa, 0)));
}

TEST_F(TaraEstacaoTest, StandardWeightNeedsTheUsersRight)
{
    EXPECT_DOUBLE_EQ(BuscaPesoLiquidoProduto(QStringLiteral("2001")), 10.0);
    const auto situacao = [&](const char* codigo) {
        const ProdutoPesagem p = produto(codigo, 3);
        SituacaoPesoPadrao s;
        s.usuarioPermite = UsuarioUtilizaPesoPadrao();
        s.detalhesCarregados = true;
        s.permite_peso_padrao = p.permite_peso_padrao;
        s.tipo_peso_padrao = p.tipo_peso_padrao;
        return s;
    };
    // OPERADOR has no UTILIZA_PESO_PADRAO: never ticked, whatever the product says.
    EXPECT_FALSE(ConfiguraPesoPadrao(situacao("2001")).pesoPadraoMarcado);
    entra("SUPERVISOR");
    const ControlesPesoPadrao c = ConfiguraPesoPadrao(situacao("2001"));
    EXPECT_TRUE(c.pesoPadraoMarcado);
    EXPECT_TRUE(c.pesoPadraoHabilitado);
    EXPECT_FALSE(c.automaticaHabilitada);
    EXPECT_EQ(c.automaticaMarcada, std::optional<bool>(false));
}

TEST(ConfiguraPesoPadraoTest, TheThreeCases)
{
    SituacaoPesoPadrao s;
    s.usuarioPermite = s.detalhesCarregados = true;
    s.permite_peso_padrao = 1;
    s.tipo_peso_padrao = QStringLiteral("A");
    s.impressaoAutomaticaOrigem = true;

    // Fixed standard weight of a portioned label: ticked and locked, automatic weighing allowed.
    s.etiquetaPorcionada = true;
    ControlesPesoPadrao c = ConfiguraPesoPadrao(s);
    EXPECT_TRUE(c.pesoPadraoMarcado);
    EXPECT_FALSE(c.pesoPadraoHabilitado);
    EXPECT_TRUE(c.automaticaHabilitada);
    s.etiquetaPorcionada = false;

    // A leftover lot weighs at standard weight on its own: nothing to tick.
    s.loteSobra = 1;
    EXPECT_TRUE(PesoPadraoAutomatico(s));
    EXPECT_FALSE(ConfiguraPesoPadrao(s).pesoPadraoMarcado);
    s.loteSobra = 0;

    // Variable standard weight: its own box, ticked and locked; automatic by the origin.
    s.tipo_peso_padrao = QStringLiteral("V");
    c = ConfiguraPesoPadrao(s);
    EXPECT_FALSE(c.pesoPadraoVisivel);
    EXPECT_TRUE(c.variavelMarcado && c.variavelVisivel && !c.variavelHabilitado);
    EXPECT_EQ(c.automaticaMarcada, std::optional<bool>(true));
    s.balancaPorPedido = true;
    EXPECT_EQ(ConfiguraPesoPadrao(s).automaticaMarcada, std::optional<bool>(false));
    EXPECT_FALSE(ConfiguraPesoPadrao(s).automaticaHabilitada);
    s.balancaPorPedido = false;

    // Otherwise: off; automatic weighing follows the origin only for a new product.
    s.permite_peso_padrao = 0;
    s.tipo_peso_padrao = QStringLiteral("A");
    c = ConfiguraPesoPadrao(s);
    EXPECT_FALSE(c.pesoPadraoMarcado || c.pesoPadraoHabilitado || c.variavelVisivel);
    EXPECT_FALSE(c.automaticaMarcada.has_value());
    s.produtoOuItemMudou = s.produtoHabilitado = true;
    EXPECT_EQ(ConfiguraPesoPadrao(s).automaticaMarcada, std::optional<bool>(true));
}

} // namespace
