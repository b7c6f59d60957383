// The confirmation's look-ups on the demo plant: the product entry's checks,
// the print date window, the produced quantity with the order's close, the
// shelf, and the label record a confirmed box hands to the engine.
#include "station/core/ConfirmacaoEtiqueta.h"
#include "station/core/EntradaProduto.h"
#include "station/core/MontagemEtiqueta.h"

#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

// gtest builds a new fixture for each test, so each test constructs its own TestDatabase and
// session. The tests change demo rows through db.exec and then call station functions that take no
// connection argument.
class ConfirmacaoEtiquetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is kept in the fixture so it stays open for the whole test.
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
    }

    // The state of the deboning station with striploin (order 1, item 1) confirmed.
    static EstadoEtiquetaEstacao contrafile()
    {
        // Values are chosen so the record's outputs can be traced: tare 0.8, weight 20.5, 90
        // validity days from 15/12/2026 and quantity 5.9.
        EstadoEtiquetaEstacao s;
        s.origem = QStringLiteral("D");
        s.operacao = QStringLiteral("PR");
        s.idLinhaProducao = 1;
        s.codigoEmpresa = 1;
        s.codigoFabrica = QStringLiteral("001");
        // The port is padded with blanks, and the record is expected to carry it trimmed.
        s.portaImpressora = QStringLiteral(" 127.0.0.1:9100 ");
        s.nomeTerminal = QStringLiteral("ESTACAO01");
        s.tipoMovimento = 1;
        s.especieMovimento = QStringLiteral("PRD");
        s.formatoNumeroCaixa = QStringLiteral("00000000");
        s.imprimeEmpresa = true;
        s.codigoSif = QStringLiteral("1234");
        s.sequencialProduto = 1;
        s.codigoProduto = QStringLiteral("1001");
        s.idTabelaPcp = 1;
        s.idItemTabelaPcp = QStringLiteral("1");
        s.tipoUnidadeMedida = QStringLiteral("P");
        s.diasValidade = 90;
        s.diasValidadeProduto = 90;
        s.numeroLote = QStringLiteral("1");
        s.parametroLote = 1;
        s.operacaoLote = QStringLiteral("PR");
        s.pesoGravar = 20.5;
        s.pTara = 0.8;
        s.dataImpressa = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
        s.dataProducao = s.dataImpressa;
        s.quantidade = 5.9;
        return s;
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(ConfirmacaoEtiquetaTest, ProductEntryRefusesNoGtinAndABlockedProduct)
{
    // Product 1001 has a GTIN and passes, while 3001 has none and is refused with the message
    // below.
    EXPECT_FALSE(VerificaEanProduto(QStringLiteral("1001")).recusa);
    const EanProduto semEan = VerificaEanProduto(QStringLiteral("3001"));
    ASSERT_TRUE(semEan.recusa);
    EXPECT_EQ(semEan.recusa->texto.toStdString(), "É necessário configurar o código EAN no Cadastro de Produto!");
    // Setting utiliza_pre_pesagem on the product is reported back as utilizaPrePesagem.
    db.exec("update vorna_ven.produto set utiliza_pre_pesagem = 1 where sequencial_produto = 1");
    EXPECT_TRUE(VerificaEanProduto(QStringLiteral("1001")).utilizaPrePesagem);

    // Only the material's newest history row counts.
    EXPECT_FALSE(VerificaProdutoBloqueado(QStringLiteral("1001")));
    // A block row dated two days ago makes the product blocked.
    db.exec("insert into vorna_mat.historico_bloqueio_material (tipo, codigo_material, data) values"
            " ('B', 1001, now() - interval '2 days')");
    EXPECT_EQ(VerificaProdutoBloqueado(QStringLiteral("1001"))->texto.toStdString(),
              "O Produto informado está bloqueado. Verifique!");
    // A newer D row from one day ago supersedes the block, so the product is free again although
    // the B row remains.
    db.exec("insert into vorna_mat.historico_bloqueio_material (tipo, codigo_material, data) values"
            " ('D', 1001, now() - interval '1 day')");
    EXPECT_FALSE(VerificaProdutoBloqueado(QStringLiteral("1001")));

    // GTIN 7890000010021 resolves to product 1002 only with first argument 1. With 2, or with an
    // unknown GTIN, the result is empty.
    EXPECT_EQ(LocalizaProdutoEAN(1, QStringLiteral("7890000010021")), "1002");
    EXPECT_TRUE(LocalizaProdutoEAN(2, QStringLiteral("7890000010021")).isEmpty());
    EXPECT_TRUE(LocalizaProdutoEAN(1, QStringLiteral("7890000099999")).isEmpty());
}

TEST_F(ConfirmacaoEtiquetaTest, ProductDetailsOfTheOrderItemMatchTheStationsOrigin)
{
    vorna::db::Query q;
    // sqlDetalhesProduto supplies the named parameters that abre fills by name.
    q.setSql(sqlDetalhesProduto());
    const auto abre = [&](qint64 ordem, qint64 item, const char* produto, const char* origem) {
        // Closing before each fill makes every call reopen the query with the new parameter
        // values.
        q.close();
        q.paramByName(QStringLiteral("ordem_producao")).setValue(ordem);
        q.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(item);
        q.paramByName(QStringLiteral("codigo_produto")).setValue(QString::fromLatin1(produto));
        q.paramByName(QStringLiteral("origem")).setValue(QString::fromLatin1(origem));
        q.open();
    };
    abre(1, 1, "1001", "P");
    ASSERT_FALSE(q.isEmpty());
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).asInteger(), 1);
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).asFloat(), 1050); // 1000 + 5 %
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_LOTE")).asInteger(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("EXIGE_ETIQUETA_INTERNA")).asInteger(), 0);
    EXPECT_TRUE(q.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).isNull());
    // The same order, item and product with origin M find no row.
    abre(1, 1, "1001", "M"); // another origin's station
    EXPECT_TRUE(q.isEmpty());
    // With order and item 0 a row is still found, with no item id and unit U.
    abre(0, 0, "1001", "P"); // no order: the product's line decides
    ASSERT_FALSE(q.isEmpty());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull());
    EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString(), "U");

    // A deboning order whose product needs internal labels.
    db.exec("update vorna_pcp.tabela_pcp set operacao = 'P' where id_tabela_pcp = 1");
    db.exec("update vorna_ven.produto set exige_etiqueta_interna = 1 where sequencial_produto = 1");
    abre(1, 1, "1001", "P");
    EXPECT_EQ(q.fieldByName(QStringLiteral("EXIGE_ETIQUETA_INTERNA")).asInteger(), 1);
}

TEST_F(ConfirmacaoEtiquetaTest, PrintDateWindowReadsTheCompanysDays)
{
    // The date comes from the database server, so the window is measured against the server's
    // today.
    const QDate hoje = vorna::db::dataHoraServidor().date();
    EXPECT_FALSE(ConfirmacaoEtiqueta::dataImpressao(1, hoje.addDays(3), hoje)); // demo: 3 days
    // Four days ahead falls outside the 3-day window and is refused.
    EXPECT_TRUE(ConfirmacaoEtiqueta::dataImpressao(1, hoje.addDays(4), hoje));
    // A null limit for company 1 gives a refusal naming the parameter, as a 0 limit does in the
    // core test.
    db.exec("update vorna_pcp.parametros set dias_limite_producao = null where codigo_empresa = 1");
    const auto r = ConfirmacaoEtiqueta::dataImpressao(1, hoje, hoje);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->texto.contains(QStringLiteral("Dias Limite de Produção")));
}

TEST_F(ConfirmacaoEtiquetaTest, ItemReachingItsQuantityIsConcludedAndTheOrderClosed)
{
    // Order 2 keeps one active item (3, unit 'U', made to want 2 boxes): its
    // other items are done.
    db.exec("update vorna_pcp.item_tabela_pcp set situacao = 'C' where id_tabela_pcp = 2 and id_item_tabela_pcp <> 3");
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 2 where id_item_tabela_pcp = 3");
    // Each call adds a 4.5 kg production box (producao 1) for item 3 of order 2.
    const auto caixa = [&] {
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_tabela_pcp,"
                " sequencial_produto, peso, producao) values (nextval('vorna_pcp.sq_lote_entrada'), 3, 2, 3, 4.5, 1)");
    };
    caixa();
    // One box of the two wanted is not enough: the item stays A, and the order stays A with no
    // closing date.
    EXPECT_FALSE(VerificaQuantidadeProduzida(QStringLiteral("3"), 3, 2));
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 3"), "A");
    EXPECT_EQ(db.scalar("select situacao || coalesce(data_encerramento::text, '-') from vorna_pcp.tabela_pcp"
                        " where id_tabela_pcp = 2"),
              "A-");
    // A box that is not production does not count.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, sequencial_produto, peso,"
            " producao) values (nextval('vorna_pcp.sq_lote_entrada'), 3, 3, 4.5, 0)");
    // The producao 0 box leaves the count at one.
    EXPECT_FALSE(VerificaQuantidadeProduzida(QStringLiteral("3"), 3, 2));
    caixa();
    // The second production box reaches 2, so the call returns true, concludes item 3 and closes
    // order 2 with a date.
    EXPECT_TRUE(VerificaQuantidadeProduzida(QStringLiteral("3"), 3, 2));
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 3"), "C");
    EXPECT_EQ(db.scalar("select situacao || (data_encerramento is not null) from vorna_pcp.tabela_pcp"
                        " where id_tabela_pcp = 2"),
              "Ctrue");
    // Closing the order also leaves no open hours-history row for it.
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.historico_horas_tabela_pcp"
                        " where id_tabela_pcp = 2 and data_fim is null"),
              "0");
    // The concluded item is refused at the confirmation when no current item is known.
    EXPECT_TRUE(ConfirmacaoEtiqueta::itemConcluido(QString(), QStringLiteral("3")));
    // With current item 1 given, item 3 being concluded is not refused.
    EXPECT_FALSE(ConfirmacaoEtiqueta::itemConcluido(QStringLiteral("1"), QStringLiteral("3")));

    // By weight: order 1 keeps running while its other item is active.
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 10 where id_item_tabela_pcp = 1");
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, sequencial_produto, peso,"
            " producao) values (nextval('vorna_pcp.sq_lote_entrada'), 1, 1, 10.5, 1)");
    // The 10.5 kg box exceeds item 1's 10 kg, so the item counts as reached, yet order 1 stays A.
    EXPECT_TRUE(VerificaQuantidadeProduzida(1, 1, 1));
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.tabela_pcp where id_tabela_pcp = 1"), "A");
}

TEST_F(ConfirmacaoEtiquetaTest, ShelfByOriginAndCompanyParameter)
{
    EXPECT_FALSE(VerificaPrateleira(QStringLiteral("D"), 1, 1).controla); // the demo stores nothing
    db.exec("update vorna_pcp.parametros set utiliza_estocagem_producao = 1 where codigo_empresa = 1");
    // Once the company parameter is set, origin D with these arguments is controlled and reports
    // type P.
    const Prateleira livre = VerificaPrateleira(QStringLiteral("D"), 1, 1);
    EXPECT_TRUE(livre.controla);
    EXPECT_EQ(livre.tipo, "P");
    // Origin M stays uncontrolled even with the parameter set.
    EXPECT_FALSE(VerificaPrateleira(QStringLiteral("M"), 1, 1).controla);
    EXPECT_FALSE(VerificaPrateleira(QStringLiteral("D"), 1, 2).controla); // no shelves for the rump
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, producao)"
            " values (5001, 1, 20, 1)");
    // Placing box 5001 on shelves 1 to 3 changes the reported type to A.
    db.exec("update vorna_pcp.item_prateleira set id_lote_entrada = 5001 where id_prateleira in (1, 2, 3)");
    EXPECT_EQ(VerificaPrateleira(QStringLiteral("D"), 1, 1).tipo, "A");
}

TEST_F(ConfirmacaoEtiquetaTest, RecordForATableOfStationStates)
{
    // setval 1233 makes the next value 1234, so the first record's number is 00001234 followed by
    // factory 001.
    db.exec("select setval('vorna_pcp.sq_numero_caixa', 1233)");
    // The demo mask with the factory code.
    EtiquetaMontada m = MontaEtiqueta(contrafile(), 1, QString(), false);
    const vorna::labels::TEtiqueta& e = m.etiqueta;
    EXPECT_EQ(e.numeroCaixa, "00001234001");
    // These flags are what a confirmed box without a given number yields.
    EXPECT_TRUE(e.geraLoteEntrada);
    EXPECT_TRUE(e.validaTesteira);
    EXPECT_FALSE(e.geraProducaoAutomatica);
    EXPECT_EQ(e.portaImpressora, "127.0.0.1:9100");
    EXPECT_EQ(e.idLayoutImpressao, 3); // the order item's layout
    EXPECT_EQ(e.idLayoutImpressaoSecundaria, 0);
    EXPECT_DOUBLE_EQ(e.tara, 0.8);
    // Both weights equal pesoGravar 20.5: the 0.8 tare is reported but not subtracted.
    EXPECT_DOUBLE_EQ(e.pesoLiquido, 20.5);
    EXPECT_DOUBLE_EQ(e.pesoBruto, 20.5);
    // Quantity 5.9 becomes 5 pieces, the fraction dropped.
    EXPECT_EQ(e.qtdPC, 5);
    EXPECT_EQ(e.numeroLote, 1);
    EXPECT_EQ(e.idParametroLote, 1);
    EXPECT_EQ(e.tipoMovimento, 1);
    EXPECT_EQ(e.especieMovimento, "PRD");
    // 15/12/2026 plus 90 days is 15/03/2027.
    EXPECT_EQ(e.dataValidade, QDateTime(QDate(2027, 3, 15), QTime(0, 0)));
    EXPECT_TRUE(e.dataCongelamento.isNull());
    EXPECT_EQ(e.idTabelaPcp.toLongLong(), 1);
    EXPECT_EQ(e.idItemTabelaPcp.toLongLong(), 1);
    EXPECT_EQ(e.producao, 1);
    EXPECT_TRUE(m.aviso.isEmpty());

    // Empty mask and another factory; a given number is used as it is.
    EstadoEtiquetaEstacao s = contrafile();
    s.formatoNumeroCaixa.clear();
    s.codigoFabrica = QStringLiteral("7");
    // The previous call took 1234, so this one draws 1235. With an empty mask and factory 7 it
    // reads 000001235007.
    EXPECT_EQ(MontaEtiqueta(s, 1, QString(), false).etiqueta.numeroCaixa, "000001235007");
    // A given number CX9 with the flag true is used unchanged, and in that case validaTesteira is
    // off.
    EXPECT_EQ(MontaEtiqueta(s, 2, QStringLiteral("CX9"), true).etiqueta.numeroCaixa, "CX9");
    EXPECT_FALSE(MontaEtiqueta(s, 2, QStringLiteral("CX9"), true).etiqueta.validaTesteira);

    // No sales order and no lot: both stay empty.
    s = contrafile();
    // Clearing the lot parameter and number gives 0 for both in the record. The state sets no
    // sales order, so idOrdemVenda stays null.
    s.parametroLote = QVariant();
    s.numeroLote.clear();
    const auto semLote = MontaEtiqueta(s, 1, QString(), false).etiqueta;
    EXPECT_TRUE(semLote.idOrdemVenda.isNull());
    EXPECT_EQ(semLote.idParametroLote, 0);
    EXPECT_EQ(semLote.numeroLote, 0);

    // Carcass trolley and hook.
    s = contrafile();
    s.pTara = 1.2;
    s.pesoCarretilha = 0.35;
    s.pesoGancheira = 0.12;
    // Tare 1.2 less trolley 0.35 and hook 0.12 gives 0.73, the same as TaraEtiqueta in the core
    // test.
    EXPECT_DOUBLE_EQ(MontaEtiqueta(s, 1, QString(), false).etiqueta.tara, 0.73);

    // Reprocessing and reclassification lots.
    s = contrafile();
    s.tipoReprocessamento = 2;
    s.especieReprocessamento = QStringLiteral("RPR");
    s.operacaoLote = QStringLiteral("RP");
    auto rp = MontaEtiqueta(s, 1, QString(), false).etiqueta;
    EXPECT_EQ(rp.tipoMovimento, 2);
    EXPECT_EQ(rp.especieMovimento, "RPR");
    // The reclassification species is left empty, yet the record gets RCL, with type 3.
    s.operacaoLote = QStringLiteral("RC");
    s.tipoReclassificacao = 3;
    auto rc = MontaEtiqueta(s, 1, QString(), false).etiqueta;
    EXPECT_EQ(rc.tipoMovimento, 3);
    EXPECT_EQ(rc.especieMovimento, "RCL");

    // Carcass lines: validity from the print date, no slaughter sex, no freezing.
    s = contrafile();
    // On origin T the validity is the print date plus 10 days, 25/12/2026, ignoring the item's
    // 01/01/2027. Sex and freezing stay null.
    s.origem = QStringLiteral("T");
    s.dataValidadeItem = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    s.diasValidade = 10;
    s.diasCongelamento = 5;
    s.sexo = QStringLiteral("M");
    auto t = MontaEtiqueta(s, 1, QString(), false).etiqueta;
    EXPECT_EQ(t.dataValidade, QDateTime(QDate(2026, 12, 25), QTime(0, 0)));
    EXPECT_TRUE(t.sexo.isNull());
    EXPECT_TRUE(t.dataCongelamento.isNull());
    // The same state on origin D takes the item's validity and keeps sex M. Freezing is set to
    // 15/12/2026 plus 5 days, 20/12/2026.
    s.origem = QStringLiteral("D");
    auto d = MontaEtiqueta(s, 1, QString(), false).etiqueta;
    EXPECT_EQ(d.dataValidade, QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    EXPECT_EQ(d.sexo.toString(), "M");
    EXPECT_EQ(d.dataCongelamento.toDateTime(), QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
}

TEST_F(ConfirmacaoEtiquetaTest, LayoutsFallBackToTheMaterialAndSkipAnInactiveSecondary)
{
    // Item layout, then no item for the product in the order: the material's.
    EXPECT_EQ(BuscaLayoutImpressao(1, 1).id, 3);
    db.exec("update vorna_mat.material set id_layout_exp = 2 where codigo_material = 1001");
    // With second argument 3 the order has no item for the product, so the material's layout 2,
    // set just above, is used.
    EXPECT_EQ(BuscaLayoutImpressao(1, 3).id, 2);
    EXPECT_TRUE(BuscaLayoutImpressao(1, 3).aviso.isEmpty());
    db.exec("update vorna_ven.layout_exp set ativo = 0 where id_layout_exp = 2");
    // A layout made inactive is still returned, now with a warning naming its id.
    const LayoutEtiqueta inativo = BuscaLayoutImpressao(1, 3);
    EXPECT_EQ(inativo.id, 2); // still used
    EXPECT_EQ(inativo.aviso.toStdString(),
              "Layout (2) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!");

    db.exec("update vorna_pcp.item_tabela_pcp set id_layout_exp_secundario = 2 where id_item_tabela_pcp = 1");
    // The secondary layout instead gives 0 while layout 2 is inactive, and 2 once it is
    // reactivated.
    EXPECT_EQ(buscaLayoutImpressaoSecundario(1, 1), 0); // layout 2 is inactive
    db.exec("update vorna_ven.layout_exp set ativo = 1 where id_layout_exp = 2");
    EXPECT_EQ(buscaLayoutImpressaoSecundario(1, 1), 2);
}

} // namespace
