// The label lookup of the reversal and second copy without widgets: the box
// number in a reader's bar code, what the lookup finds for a number, a
// pre-label or a product, and the checks of its OK, on the demo plant.
#include "station/core/DetalheEtiqueta.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;
using Situacao = vorna::station::NumeroDoCodigo::Situacao;

namespace {

// Base name passed to every query and lookup in these tests.
const QString kBase = QStringLiteral("Data_Base");

TEST(DetalheEtiquetaCodigo, BoxNumberFromTheBarCodeLayout)
{
    // Items are name, first position (1-based) and length. On the 17-character code, 1 to 8 is
    // "00000042" and 9 to 11 is "001".
    const QList<ItemCodigoBarras> completo{{QStringLiteral("NUMERO_CAIXA"), 1, 8},
                                           {QStringLiteral("CODIGO_FABRICA"), 9, 3},
                                           {QStringLiteral("PESO_LIQUIDO"), 12, 6}};
    const QList<ItemCodigoBarras> semFabrica{{QStringLiteral("NUMERO_CAIXA"), 3, 4}};
    const struct {
        const char* dados;
        QList<ItemCodigoBarras> itens;
        bool imprimeEmpresa;
        Situacao situacao;
        const char* numero;
    } casos[] = {
        {"00000042001020500", completo, true, Situacao::Numero, "00000042001"},
        {"00000042001020500", completo, false, Situacao::Numero, "00000042"},
        {"XX1234YY", semFabrica, false, Situacao::Numero, "1234"},
        {"XX12", semFabrica, false, Situacao::Curto, "12"},
        {"XX1234YY", semFabrica, true, Situacao::Invalido, ""}, // the factory code has no item
        {"00000042001", {{QStringLiteral("PESO_LIQUIDO"), 1, 6}}, false, Situacao::Invalido, ""},
    };
    for (const auto& c : casos) {
        const NumeroDoCodigo r = NumeroCaixaDoCodigo(QString::fromLatin1(c.dados), c.itens, c.imprimeEmpresa);
        EXPECT_EQ(r.situacao, c.situacao) << c.dados;
        // The number is checked only when a result other than Invalido is expected.
        if (c.situacao != Situacao::Invalido)
            EXPECT_EQ(r.numero.toStdString(), c.numero) << c.dados;
    }
}

class DetalheEtiquetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs as SUPERVISOR, unlike the operator in the station queries.
        session = vorna::test::testSession(db, kBase, QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));
        // 9001 in stock, 9002 shipped, 9003 in a customer order, 9004 from
        // pre-label 501, 9005 reversed; pre-label 502 failed twice.
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                " tara_total, producao, expedido, id_item_pedido_lote, id_tabela_pcp, id_item_tabela_pcp, cancelado,"
                " data_etiqueta) values"
                " (9001, '00009001001', 1, 20.5, 0.8, 1, 0, null, 1, 1, 0, localtimestamp - interval '90 seconds'),"
                " (9002, '00009002001', 1, 20.0, 0.8, 1, 1, null, 1, 1, 0, localtimestamp),"
                " (9003, '00009003001', 1, 20.0, 0.8, 1, 0, 77, 1, 1, 0, localtimestamp),"
                " (9004, '00009000500', 1, 19.0, 0.8, 1, 0, null, 1, 1, 1, localtimestamp),"
                " (9005, '00009009999', 1, 19.0, 0.8, 0, 0, null, 1, 1, 0, localtimestamp)");
        // Pre-label 501 produced box 9004. Pre-label 502 has two error rows and no box, the later
        // one with id 3.
        db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_lote_entrada, id_pre_etiqueta,"
                " mensagem_erro) values (1, 9004, 501, null), (2, null, 502, 'ERROR_0001: sem peso'),"
                " (3, null, 502, 'ERROR_0007: balança instável')");
    }

    // What the lookup finds: "<box id>|<pre-label error>" per row, or "none".
    std::string etiqueta(int preEtiqueta, const QString& valor)
    {
        // Each call builds a new query on kBase, so nothing carries over between cases.
        vorna::db::Query q(kBase);
        q.setSql(sqlEtiquetaDetalhe());
        q.paramByName(QStringLiteral("PRE_ETIQUETA")).setValue(preEtiqueta);
        q.paramByName(QStringLiteral("numero_caixa")).setValue(valor);
        q.open();
        // No row gives "none". Otherwise the first row gives id|error, where an empty part is a
        // missing value.
        if (q.isEmpty())
            return "none";
        return (q.fieldByName(QStringLiteral("id_lote_entrada")).asString() + QLatin1Char('|') +
                q.fieldByName(QStringLiteral("mensagem_erro")).asString())
            .toStdString();
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(DetalheEtiquetaTest, WhatTheLookupFinds)
{
    const struct {
        int preEtiqueta;
        const char* valor;
        const char* encontrado;
    } casos[] = {
        {0, "00009001001", "9001|"},
        {0, "00009002001", "none"}, // shipped
        {0, "00009003001", "none"}, // in a customer order
        {0, "ABC", "none"},
        {1, "501", "9004|"},
        {1, "502", "|ERROR_0007: balança instável"}, // its production failed: the last error
        {1, "00009001001", "none"},
        {1, "12AB", "none"}, // no number: nothing found, no error
        {1, "99999999999999999999999", "none"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(etiqueta(c.preEtiqueta, QString::fromLatin1(c.valor)), c.encontrado) << c.valor;

    vorna::db::Query q(kBase);
    q.setSql(sqlEtiquetaDetalhe());
    q.paramByName(QStringLiteral("PRE_ETIQUETA")).setValue(0);
    q.paramByName(QStringLiteral("numero_caixa")).setValue(QStringLiteral("00009001001"));
    q.open();
    // Gross weight is peso plus tara_total: 20.5 + 0.8 = 21.3.
    EXPECT_EQ(q.fieldByName(QStringLiteral("PESO_BRUTO")).asFloat(), 21.3);
    // In this lookup the product code comes with a leading zero.
    EXPECT_EQ(q.fieldByName(QStringLiteral("codigo_produto")).asString().trimmed(), QStringLiteral("01001"));
    // Box 9001 was labelled 90 seconds before, so its age is at least 90. The upper bound only
    // allows for a slow run.
    const qint64 idade = q.fieldByName(QStringLiteral("limite_segundos_etiqueta")).value().toLongLong();
    EXPECT_GE(idade, 90);
    EXPECT_LT(idade, 3600);
}

TEST_F(DetalheEtiquetaTest, AProductsNewestBoxInStock)
{
    vorna::db::Query q(kBase);
    q.setSql(sqlProdutoDetalhe());
    // Boxes of sequence 1 are 9001 to 9005.
    q.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("1001"));
    q.open();
    ASSERT_FALSE(q.isEmpty());
    // The highest number in stock: not the shipped box, the one in a customer
    // order, nor the reversed one.
    EXPECT_EQ(q.fieldByName(QStringLiteral("id_lote_entrada")).asString(), QStringLiteral("9001"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("codigo_produto")).asString().trimmed(), QStringLiteral("1001"));
    q.close();
    // A code that is not a number finds nothing, without an error.
    q.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("abc"));
    q.open();
    EXPECT_TRUE(q.isEmpty());
}

TEST_F(DetalheEtiquetaTest, BarCodeLayoutsOfTheDemoPlant)
{
    // Layout 24 has five items. Company 1's factory-code setting decides whether the number is 8
    // or 11 digits.
    const QList<ItemCodigoBarras> itens = ItensCodigoBarras(24, kBase);
    ASSERT_EQ(itens.size(), 5);
    EXPECT_EQ(
        NumeroCaixaDoCodigo(QStringLiteral("000090010010205002612151"), itens, EmpresaImprimeCodigoFabrica(1, kBase))
            .numero,
        QStringLiteral("00009001001"));
    // Layout 13 has no items in the demo plant.
    EXPECT_TRUE(ItensCodigoBarras(13, kBase).isEmpty());
}

TEST_F(DetalheEtiquetaTest, ChecksOfTheLookupsOk)
{
    // Reversal and second copy, the two label-detail kinds the checks handle.
    const QString estorno = QStringLiteral("ESTORNO_PRODUCAO"), copia = QStringLiteral("NORMAL");
    const struct {
        ConfirmacaoDetalhe c;
        const char* recusa;
    } casos[] = {
        {{estorno, true, 0, 0, QStringLiteral("1")}, ""},
        {{estorno, true, 1, 0, QStringLiteral("1")}, "Etiqueta está Cancelada!"},
        {{estorno, true, 1, 1, QStringLiteral("1")}, ""}, // cancelled by the automatic process
        {{estorno, true, 0, 0, QStringLiteral(" ")}, "É necessário informar o motivo do Estorno!"},
        {{estorno, true, 0, 0, QStringLiteral("99")}, "O Motivo de Estorno informado(99) não foi encontrado!"},
        {{estorno, true, 0, 0, QStringLiteral("x1")}, "O Motivo de Estorno informado(x1) não foi encontrado!"},
        {{copia, true, 1, 0, QStringLiteral("2")}, ""},
        {{copia, true, 0, 0, QString()}, "É necessário informar o motivo!"},
        {{copia, true, 0, 0, QStringLiteral("3")}, "O Motivo de Estorno informado(3) não foi encontrado!"},
    };
    for (const auto& c : casos) {
        const auto r = VerificaConfirmacaoDetalhe(c.c, kBase);
        // r holds a refusal text, or nothing when the OK is accepted. Nothing is compared as "".
        EXPECT_EQ(r ? r->texto.toStdString() : std::string(), c.recusa) << c.c.motivo.toStdString();
    }
    // Order 1 is not refused while open. Setting situacao 'C' gives the refusal text.
    EXPECT_FALSE(RecusaOrdemEncerrada(1, kBase));
    db.exec("update vorna_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 1");
    EXPECT_EQ(RecusaOrdemEncerrada(1, kBase).value_or(QString()),
              QStringLiteral("A Ordem de Produção 1 já foi encerrada."));
}

} // namespace
