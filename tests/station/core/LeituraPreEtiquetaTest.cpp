// The checks of a pre-label read at the station, on the demo plant's
// pre-labels 501-508 (lines 60 and 61): found by id or by alphanumeric key,
// refused as unknown, uncollected sample, other order or used; the quantity
// and the confirm rule.
#include "station/core/LeituraPreEtiqueta.h"

#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

TEST(LeituraPreEtiquetaRegras, CodeParts)
{
    const CodigoPreEtiqueta p = PartesPreEtiqueta(QStringLiteral("0000010010000000501"));
    EXPECT_EQ(p.produto.toStdString(), "000001001");
    EXPECT_EQ(p.numeroCaixa.toStdString(), "0000000501");
    EXPECT_EQ(PartesPreEtiqueta(QStringLiteral("00000100100AB12C3 0")).idAlfa.toStdString(), "AB12C3");
}

TEST(LeituraPreEtiquetaRegras, QuantityAndConfirmRule)
{
    // Blank and zero counts, with spaces around them allowed, make `quantidade` true, and a
    // positive count makes it false. So the station asks for a quantity only when the pre-label
    // brings none.
    EXPECT_TRUE(LeituraPreEtiqueta::quantidade(QString()));
    EXPECT_TRUE(LeituraPreEtiqueta::quantidade(QStringLiteral(" 0 ")));
    EXPECT_FALSE(LeituraPreEtiqueta::quantidade(QStringLiteral("3")));
    // The first row meets every condition, and each other row breaks exactly one of them. The
    // conditions are a nonzero pre-label id, an all-digit product code, and a whole piece count
    // above zero.
    const struct {
        qint64 id;
        const char *produto, *pecas;
        bool pode;
    } casos[] = {
        {501, "1001", "3", true},   {0, "1001", "3", false},     {501, "", "3", false},
        {501, "ABC", "3", false},   {501, "1001", "", false},    {501, "1001", "0", false},
        {501, "1001", "-2", false}, {501, "1001", "2.5", false}, // a piece count is whole
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeituraPreEtiqueta::podeConfirmar(c.id, QString::fromLatin1(c.produto), QString::fromLatin1(c.pecas)),
                  c.pode)
            << c.id << " " << c.produto << " " << c.pecas;
}

class LeituraPreEtiquetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
    }
    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(LeituraPreEtiquetaTest, ReadingFindsThePreLabelOfItsProductOnly)
{
    // The alphanumeric key of 508 comes from the database rather than a literal, and it must be
    // seven characters long. That is the width of the slot after the eleven leading characters of
    // the code.
    const std::string alfa = db.scalar("SELECT id_alfa FROM vorna_pcp.pre_etiqueta WHERE id_pre_etiqueta = 508");
    ASSERT_EQ(alfa.size(), 7u);
    const struct {
        QString codigo;
        bool alfanumerico;
        qint64 id; // 0: refused with ERROR_0004
        // The piece count the accepted pre-label carries: 501 holds none and 508 holds 10.
        int pecas;
    } casos[] = {
        {QStringLiteral("0000010010000000501"), false, 501, 0},
        {QStringLiteral("0000010020000000501"), false, 0, 0}, // another product
        {QStringLiteral("0000010010000009999"), false, 0, 0},
        {QStringLiteral("ABCDEFGHI0000000501"), false, 0, 0}, // not numbers
        {QStringLiteral(""), false, 0, 0},
        {QStringLiteral("00000100100") + QString::fromStdString(alfa) + QStringLiteral("0"), true, 508, 10},
        {QStringLiteral("00000100100XXXXXXX0"), true, 0, 0},
    };
    // A refused read is mapped to id 0, so a single column states both the expected id and whether
    // the code is refused.
    for (const auto& c : casos) {
        const auto r = LeituraPreEtiqueta::le(c.codigo, c.alfanumerico);
        EXPECT_EQ(r.recusa ? 0 : r.preEtiqueta.id, c.id) << qPrintable(c.codigo);
        if (r.recusa) {
            // Every refusal in this table, whatever its cause, carries this same text and font
            // size. So the code's product, its number and its alphanumeric key are each checked
            // against the demo pre-labels before anything is accepted.
            EXPECT_EQ(r.recusa->texto.toStdString(),
                      "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)");
            EXPECT_EQ(r.recusa->tamanhoFonte, 15);
        } else {
            // Both accepted codes begin "000001001", yet the pre-label reports product "1001". The
            // product part of the code is matched against the product, not copied from it.
            EXPECT_EQ(r.preEtiqueta.codigoProduto.toStdString(), "1001");
            EXPECT_EQ(r.preEtiqueta.pecas, c.pecas);
        }
    }
}

TEST_F(LeituraPreEtiquetaTest, SampleOrderAndUseChecks)
{
    // Pre-label 502 becomes a sample that was never collected, and 505 a collected sample. 503
    // moves to order 62. 506 gets a production row linked to box 7001, and 501 gets a production
    // row with no box.
    db.exec("UPDATE vorna_pcp.pre_etiqueta SET amostra = 'S' WHERE id_pre_etiqueta = 502;"
            "UPDATE vorna_pcp.pre_etiqueta SET amostra = 'S', data_coleta_amostra = now() WHERE id_pre_etiqueta = 505;"
            "UPDATE vorna_pcp.pre_etiqueta SET id_tabela_pcp = 62 WHERE id_pre_etiqueta = 503;"
            "INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada) VALUES (7001);"
            "INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada)"
            " VALUES (1, 506, 7001), (2, 501, NULL)");
    // The lambda builds a numeric code by padding the id to ten digits after the product part, so
    // 502 becomes "0000010010000000502". It then keeps only the pre-label that was found.
    const auto le = [](int id) {
        return LeituraPreEtiqueta::le(QStringLiteral("000001001%1").arg(id, 10, 10, QLatin1Char('0')), false)
            .preEtiqueta;
    };
    const std::string amostra =
        "Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!";
    // A sample without a collection date is refused only when the station collects samples, which
    // is the second argument.
    EXPECT_EQ(LeituraPreEtiqueta::amostra(le(502), true)->texto.toStdString(), amostra);
    EXPECT_FALSE(LeituraPreEtiqueta::amostra(le(502), false)); // the station does not collect samples
    EXPECT_FALSE(LeituraPreEtiqueta::amostra(le(505), true));  // collected

    // `ordem` compares the pre-label's order with the station's order. The wording, "pertente"
    // included, is compared character for character.
    EXPECT_EQ(LeituraPreEtiqueta::ordem(le(503), 1)->texto.toStdString(),
              "Operação não permitida! Pré Etiqueta pertente a OP 62");
    EXPECT_FALSE(LeituraPreEtiqueta::ordem(le(503), 62));
    EXPECT_FALSE(LeituraPreEtiqueta::ordem(le(501), 1)); // no order: any order

    // `usada` takes only the id and refuses when a production row links the pre-label to a box.
    EXPECT_EQ(LeituraPreEtiqueta::usada(506)->texto.toStdString(),
              "ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)");
    EXPECT_FALSE(LeituraPreEtiqueta::usada(501)); // a row without box made none
    EXPECT_FALSE(LeituraPreEtiqueta::usada(505));
}

} // namespace
