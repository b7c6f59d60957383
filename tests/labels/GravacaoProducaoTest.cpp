// Recording of a box by the label job on a real plant database: the box and
// its dependent rows, and what each failure leaves behind (counted rows).
#include "labels/GravacaoProducao.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "tests/labels/BancoProducao.h"

#include <gtest/gtest.h>

using namespace vorna::labels;
using vorna::labels::test::BancoProducao;

namespace {

// Fixture on the plant database that drives GravacaoProducao one step at a time on the kThread
// connection.
class GravacaoProducaoTest : public BancoProducao {
protected:
    // Each call builds a new GravacaoProducao on the same etiqueta and avisos. What one step
    // writes into etiqueta, such as idLoteEntradaGerado or an emptied lot list, is therefore seen
    // by the next.
    GravacaoProducao gravacao() { return GravacaoProducao(etiqueta, QString::fromLatin1(kThread), avisos); }

    // Box, reason kept, dependent rows: the whole footprint of the recording.
    std::string pegada() const
    {
        // Six counts in this order: boxes, kept reasons, occupied positions, lot links, automatic
        // production, stock movements. "0,1,0,0,0,0" is a box fully taken back with its reason.
        return conta("vorna_pcp.lote_entrada") + "," + conta("vorna_pcp.lote_entrada_nao_impresso") + "," +
               conta("vorna_pcp.item_prateleira", "id_lote_entrada is not null") + "," +
               conta("vorna_pcp.lote_entrada_lote_abate") + "," + conta("vorna_pcp.producao_automatica") + "," +
               conta("vorna_pcp.conta_corrente_lote");
    }

    // The id of the last box recorded, which GravaLoteEntrada leaves in idLoteEntradaGerado.
    std::string idGerado() const { return std::to_string(etiqueta.idLoteEntradaGerado.toLongLong()); }

    TEtiqueta etiqueta = caixaDemo();
};

TEST_F(GravacaoProducaoTest, BoxNumberFollowsTheCompanyMaskAndFactoryCode)
{
    struct Caso {
        const char* mascara;
        int imprimeEmpresa;
        const char* fabrica;
        QString esperado;
    };
    // With the sequence at 41 the number is 42. A null or empty mask pads it to 8 digits and a
    // six-zero mask to 6. imprime_empresa 1 appends the factory code padded to 3 digits, so '7'
    // becomes 007, while 0 appends nothing.
    const Caso casos[] = {
        {"null", 1, "'7'", QStringLiteral("00000042007")},
        {"null", 0, "'7'", QStringLiteral("00000042")},
        {"'000000'", 1, "'001'", QStringLiteral("000042001")},
        {"''", 0, "'001'", QStringLiteral("00000042")},
        // A factory code that is no number: no box number at all.
        {"null", 1, "'X1'", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + c.fabrica);
        db.exec(std::string("update vorna_pcp.parametro_numero_etiqueta set formato_numero_caixa = ") + c.mascara +
                ", imprime_empresa = " + std::to_string(c.imprimeEmpresa) + " where codigo_empresa = 1");
        db.exec(std::string("update vorna_pcp.linha_producao set codigo_fabrica = ") + c.fabrica +
                " where id_linha_producao = 1");
        // The sequence is reset each time, so every case numbers box 42.
        db.exec("select setval('vorna_pcp.sq_numero_caixa', 41)");
        EXPECT_EQ(gravacao().GeraNumeroCaixa(), c.esperado);
    }
    // The last case leaves its factory code X1 in codigoFabricaCodBar, even though its box number
    // came back empty.
    EXPECT_EQ(etiqueta.codigoFabricaCodBar, QStringLiteral("X1"));
}

TEST_F(GravacaoProducaoTest, RecordsTheBoxWithInternalLabelsAndAutomaticProduction)
{
    // Three internal labels, of which only 71 and 72 are selected below; 73 must stay unlinked.
    db.exec("insert into vorna_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) values (71, 'A'), (72, 'B'),"
            " (73, 'C')");
    // An open query on the same connection, handed to the label. Each of its rows is linked to the
    // new box, and the query is still open afterwards.
    vorna::db::Query internas(QString::fromLatin1(kThread));
    internas.setSql(QStringLiteral("select id_etiqueta_interna ID from vorna_pcp.etiqueta_interna"
                                   " where id_etiqueta_interna in (71, 72)"));
    internas.open();
    etiqueta.Q_EtiquetaInterna = &internas;
    etiqueta.geraProducaoAutomatica = true;
    // Reading, pieces and weight build the string_plc "ABC%02%12500g": the reading, the piece
    // count in two digits, and the weight in grams (12.5 kg is 12500g).
    etiqueta.PreEtiquetasLeitura = QStringLiteral("ABC");
    etiqueta.PreEtiquetaQtdePecas = 2;
    etiqueta.PreEtiquetaID = 5;
    etiqueta.pesoLiquido = 12.5;
    etiqueta.producao = 1;
    // These zeros are stored as null in id_processo, peso_padrao_real and id_rastreio_origem, as
    // the expected row shows.
    etiqueta.idProcesso = 0;
    etiqueta.pesoPadraoReal = 0;
    etiqueta.utilizaProcessoProducao = true;
    etiqueta.idRastreioOrigem = 0;
    // A fixed slaughter day, so it cannot be mistaken for the box's own dates.
    etiqueta.dataAbate = QDateTime(QDate(2026, 12, 14), QTime(0, 0));

    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    EXPECT_TRUE(avisos.avisos.isEmpty());
    const auto id = idGerado();
    EXPECT_EQ(db.scalar("select numero_caixa || '|' || data_producao || '|' || peso || '|' || quantidade || '|' ||"
                        " data_validade || '|' || coalesce(id_processo::text, 'null') || '|' ||"
                        " coalesce(peso_padrao_real::text, 'null') || '|' || utiliza_processo_producao || '|' ||"
                        " coalesce(id_rastreio_origem::text, 'null') || '|' || data_abate || '|' || producao"
                        " from vorna_pcp.lote_entrada where id_lote_entrada = " +
                        id),
              // The box's own dates, not the clock now (which may have passed midnight).
              "00001001001|" + etiqueta.dataProducao.date().toString(Qt::ISODate).toStdString() + " 00:00:00|12.5|5|" +
                  etiqueta.dataValidade.date().toString(Qt::ISODate).toStdString() +
                  " 00:00:00|null|null|1|null|2026-12-14 00:00:00|1");
    // Two rows: only the rows of the query were linked, and 73 was not.
    EXPECT_EQ(conta("vorna_pcp.etiqueta_interna", "id_lote_entrada = " + id), "2");
    EXPECT_TRUE(internas.isActive());
    EXPECT_EQ(db.scalar("select string_plc || '|' || id_pre_etiqueta || '|' || origem_automatica || '|' ||"
                        " mensagem_erro from vorna_pcp.producao_automatica where id_lote_entrada = " +
                        id),
              "ABC%02%12500g|5|0|Gerado Lote Entrada (Saída de Produção)");
}

TEST_F(GravacaoProducaoTest, ReprocessingTakesThePreviousBoxOutAndItsCancellationPutsItBack)
{
    // The previous box was made yesterday, and its movement from two days ago must be left alone.
    const auto anterior = insereCaixa("numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,"
                                      " especie_movimento, quantidade",
                                      "'00000900001', current_date - 1, 1, 19.75, 1, 'E', 4");
    // A movement of the previous box from an earlier day is not today's newest.
    db.exec("insert into vorna_pcp.conta_corrente_lote (id_lote_entrada, data_criacao, entrada_saida) values (" +
            anterior + ", localtimestamp - interval '2 days', 'E')");
    etiqueta.reprocessamento = 1;
    etiqueta.idLoteAnteriorRep = anterior.c_str();
    etiqueta.operacaoProcessoTela = QStringLiteral("RP");

    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    // Recording marks the old box reprocessed and cancelled, and posts one exit 'S' for it with
    // its weight, warehouse 1 and number.
    EXPECT_EQ(db.scalar("select reprocessamento || ',' || cancelado from vorna_pcp.lote_entrada"
                        " where id_lote_entrada = " +
                        anterior),
              "1,1");
    EXPECT_EQ(db.scalar("select count(*) || ',' || max(peso) || ',' || max(codigo_almoxarifado) || ',' ||"
                        " max(numero_caixa) from vorna_pcp.conta_corrente_lote where entrada_saida = 'S'"
                        " and id_lote_entrada = " +
                        anterior),
              "1,19.75,1,00000900001");
    // The new box points back to the box it replaced.
    EXPECT_EQ(db.scalar("select id_lote_anterior from vorna_pcp.lote_entrada where id_lote_entrada = " + idGerado()),
              anterior);

    // The cancellation removes the new box with reason 04, puts the old box's flags back to 0,0
    // and deletes its exit, so only the earlier 'E' is left.
    gravacao().CancelaLoteGerado(MotivoCancelamento::FalhaImpressao);
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "id_lote_entrada = " + idGerado()), "0");
    EXPECT_EQ(db.scalar("select motivo from vorna_pcp.lote_entrada_nao_impresso where id_lote_entrada = " + idGerado()),
              "04-Falha na impressão");
    EXPECT_EQ(db.scalar("select reprocessamento || ',' || cancelado from vorna_pcp.lote_entrada"
                        " where id_lote_entrada = " +
                        anterior),
              "0,0");
    EXPECT_EQ(db.scalar("select string_agg(entrada_saida, ',') from vorna_pcp.conta_corrente_lote"), "E");
}

TEST_F(GravacaoProducaoTest, RecordingThatFailsBeforeTheReprocessingRanLeavesThePreviousBoxAlone)
{
    // A box cancelled earlier, with a stock exit of today that this label did not post.
    const auto anterior = insereCaixa("numero_caixa, data_producao, sequencial_produto, peso, cancelado",
                                      "'00000900001', current_date, 1, 19.75, 1");
    db.exec("insert into vorna_pcp.conta_corrente_lote (id_lote_entrada, entrada_saida) values (" + anterior +
            ", 'S')");
    // The constraint refuses number FALHA, so this label's own insert fails before any
    // reprocessing step.
    db.exec("alter table vorna_pcp.lote_entrada add constraint ck_teste check (numero_caixa <> 'FALHA')");
    etiqueta.reprocessamento = 1;
    etiqueta.idLoteAnteriorRep = anterior.c_str();
    etiqueta.numeroCaixa = QStringLiteral("FALHA");

    EXPECT_FALSE(gravacao().GravaLoteEntrada());
    ASSERT_EQ(avisos.avisos.size(), 1);
    // 0,1: the reprocessing flag was never set and the box is still cancelled, as it was before.
    EXPECT_EQ(db.scalar("select coalesce(reprocessamento, 0) || ',' || cancelado from vorna_pcp.lote_entrada"
                        " where id_lote_entrada = " +
                        anterior),
              "0,1");
    // Only the earlier box and its exit remain; nothing of this label was written.
    EXPECT_EQ(pegada(), "1,0,0,0,0,1");
    // Asked again, the cancellation finds nothing of this label to take back.
    gravacao().CancelaLoteGerado(MotivoCancelamento::FalhaImpressao);
    EXPECT_EQ(pegada(), "1,0,0,0,0,1");
}

TEST_F(GravacaoProducaoTest, SlaughterLotsAreLinkedOnceAndTheListLetGo)
{
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    // Lot 1 appears twice (3 + 1 pieces) and lot 2 once. They are merged per lot into 1:4 and 2:2.
    etiqueta.listaLoteAbate = {
        {QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 3})},
        {QStringLiteral("102"), std::make_shared<TLoteAbate>(TLoteAbate{2, 2})},
        {QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 1})},
    };
    ASSERT_TRUE(gravacao().VinculaLoteAbate(true));
    // The list is emptied once linked, so the next label of the same job, which reuses this
    // etiqueta, links nothing.
    EXPECT_TRUE(etiqueta.listaLoteAbate.isEmpty());
    EXPECT_EQ(db.scalar("select string_agg(id_lote_abate || ':' || quantidade_peca, ',' order by id_lote_abate)"
                        " from vorna_pcp.lote_entrada_lote_abate where id_lote_entrada = " +
                        idGerado()),
              "1:4,2:2");

    // The second label of the job records none.
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    ASSERT_TRUE(gravacao().VinculaLoteAbate(true));
    EXPECT_EQ(conta("vorna_pcp.lote_entrada_lote_abate", "id_lote_entrada = " + idGerado()), "0");

    // A label that failed its checks records none either, and keeps the list for nobody.
    etiqueta.listaLoteAbate = {{QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 3})}};
    // Called with false, it writes no rows, and the total stays at the two rows of the first box.
    ASSERT_TRUE(gravacao().VinculaLoteAbate(false));
    EXPECT_EQ(conta("vorna_pcp.lote_entrada_lote_abate"), "2");
}

TEST_F(GravacaoProducaoTest, ShelvesAdvanceByOrderAndRefillOnceAShelfIsFull)
{
    etiqueta.atualizaPrateleira = true;
    auto posicaoDaCaixa = [this] {
        return db.scalar("select id_item_prateleira from vorna_pcp.item_prateleira where id_lote_entrada = " +
                         idGerado());
    };
    auto novaCaixa = [this](const QString& numero) {
        etiqueta.numeroCaixa = numero;
        // An ASSERT inside the lambda only leaves the lambda, and the test goes on to check the
        // position.
        ASSERT_TRUE(gravacao().GravaLoteEntrada());
        ASSERT_TRUE(gravacao().AlocaPrateleira());
    };
    // The first box goes to order 1 of the first corridor and shelf; the
    // next one advances to order 2, which fills shelf 1.
    novaCaixa(QStringLiteral("A1"));
    EXPECT_EQ(posicaoDaCaixa(), "1");
    novaCaixa(QStringLiteral("A2"));
    EXPECT_EQ(posicaoDaCaixa(), "2");
    // A full shelf: the others are refilled from their lowest free order.
    novaCaixa(QStringLiteral("A3"));
    EXPECT_EQ(posicaoDaCaixa(), "3");
    novaCaixa(QStringLiteral("A4"));
    EXPECT_EQ(posicaoDaCaixa(), "4");

    // Shelf 3's last position taken, shelf 1 emptied at order 1: refill the lowest free order.
    db.exec("update vorna_pcp.item_prateleira set id_lote_entrada = null");
    db.exec("update vorna_pcp.item_prateleira set id_lote_entrada = (select min(id_lote_entrada) from"
            " vorna_pcp.lote_entrada) where id_item_prateleira in (1, 6)");
    novaCaixa(QStringLiteral("A5"));
    // With 1 and 6 taken and the rest free, the next box gets position 2.
    EXPECT_EQ(posicaoDaCaixa(), "2");

    // Mixed shelves, and a kind that is neither.
    etiqueta.tipoPrateleira = QStringLiteral("A");
    novaCaixa(QStringLiteral("A6"));
    EXPECT_EQ(posicaoDaCaixa(), "7");
    etiqueta.tipoPrateleira = QStringLiteral("X");
    novaCaixa(QStringLiteral("A7"));
    EXPECT_EQ(posicaoDaCaixa(), "");
}

TEST_F(GravacaoProducaoTest, DeletingABoxOutsideTheCancellationIsRefused)
{
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    // The database refuses a plain delete, which surfaces as std::runtime_error, and no reason row
    // is written.
    EXPECT_THROW(db.exec("delete from vorna_pcp.lote_entrada where id_lote_entrada = " + idGerado()),
                 std::runtime_error);
    EXPECT_EQ(conta("vorna_pcp.lote_entrada"), "1");
    EXPECT_EQ(conta("vorna_pcp.lote_entrada_nao_impresso"), "0");
}

// Each failure: the operator's message and exactly the rows that stay.
TEST_F(GravacaoProducaoTest, RecordingFailsAfterTheBoxIsInsertedSoTheBoxGoesWithReason05)
{
    // The constraint refuses exactly the string_plc this label builds: reading X, 1 piece, and
    // 20.5 kg as 20500g. The failure therefore comes after the box was inserted.
    db.exec("alter table vorna_pcp.producao_automatica add constraint ck_teste check (string_plc <> 'X%01%20500g')");
    etiqueta.geraProducaoAutomatica = true;
    etiqueta.PreEtiquetasLeitura = QStringLiteral("X");
    etiqueta.PreEtiquetaQtdePecas = 1;
    etiqueta.atualizaPrateleira = true;

    EXPECT_FALSE(gravacao().GravaLoteEntrada());
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_TRUE(avisos.avisos[0].mensagem.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r")));
    // The warning uses font size 12 and the error sound.
    EXPECT_EQ(avisos.avisos[0].tamanhoFonte, 12);
    EXPECT_TRUE(avisos.avisos[0].somErro);
    EXPECT_EQ(pegada(), "0,1,0,0,0,0");
    // Length 42 covers "05-" plus the 39 characters of the message start, carriage return
    // included.
    EXPECT_EQ(db.scalar("select substr(motivo, 1, 42) from vorna_pcp.lote_entrada_nao_impresso"),
              "05-Problemas ao gerar Etiqueta Testeira! \r");
}

TEST_F(GravacaoProducaoTest, SlaughterLotsFailSoTheBoxGoesWithReason06)
{
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    etiqueta.listaLoteAbate = {
        {QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 3})},
        {QStringLiteral("999"), std::make_shared<TLoteAbate>(TLoteAbate{999, 2})}, // no such lot
    };
    // Lot 101 is written, then 999 fails. The box goes with reason 06, which also removes the link
    // already written, and the list is emptied even on failure.
    EXPECT_FALSE(gravacao().VinculaLoteAbate(true));
    EXPECT_TRUE(etiqueta.listaLoteAbate.isEmpty());
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_EQ(avisos.avisos[0].tamanhoFonte, 12);
    // The first lot's row went with the box.
    EXPECT_EQ(pegada(), "0,1,0,0,0,0");
    EXPECT_EQ(db.scalar("select substr(motivo, 1, 3) from vorna_pcp.lote_entrada_nao_impresso"), "06-");
}

TEST_F(GravacaoProducaoTest, ShelfFailsSoTheBoxGoesWithReason01AndNoMessage)
{
    etiqueta.atualizaPrateleira = true;
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    db.exec("alter function vorna_pcp.pkg_lote_entrada_aloca_prateleira(text, numeric, text) rename to fora");
    // A shelf failure returns false and gives the operator no warning, unlike the 05 and 06
    // failures.
    EXPECT_FALSE(gravacao().AlocaPrateleira());
    EXPECT_TRUE(avisos.avisos.isEmpty());
    EXPECT_EQ(pegada(), "0,1,0,0,0,0");
    EXPECT_EQ(db.scalar("select substr(motivo, 1, 3) from vorna_pcp.lote_entrada_nao_impresso"), "01-");
}

TEST_F(GravacaoProducaoTest, CancellingAPlacedBoxFreesItsShelfPosition)
{
    etiqueta.atualizaPrateleira = true;
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    ASSERT_TRUE(gravacao().AlocaPrateleira());
    // The position taken here is freed by the cancellation: the third count goes from 1 to 0.
    ASSERT_EQ(pegada(), "1,0,1,0,0,0");
    gravacao().CancelaLoteGerado(MotivoCancelamento::LayoutSemDados, QStringLiteral("Etiqueta não impressa"));
    EXPECT_EQ(pegada(), "0,1,0,0,0,0");
    // The reason is the code 02- followed by the text passed in, and the user is the one the
    // database reports for the connection.
    EXPECT_EQ(db.scalar("select numero_caixa || '|' || motivo || '|' || usuario from"
                        " vorna_pcp.lote_entrada_nao_impresso"),
              "00001001001|02-Etiqueta não impressa|POSTGRES");
    // The flag that allows the delete is down again.
    vorna::db::Query q(QString::fromLatin1(kThread));
    q.setSql(QStringLiteral("select vorna_pcp.pkg_lote_entrada_get_v_cancelando_impressao() V"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("V")).asInteger(), 0);
}

TEST_F(GravacaoProducaoTest, LostConnectionBeforeRecordingNeverCancelsTheEarlierLabelsBox)
{
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    const auto primeira = idGerado();
    // Ends every other backend of this database except psql sessions and this one, which includes
    // the kThread connection used for recording.
    db.exec("select pg_terminate_backend(pid) from pg_stat_activity where application_name <> 'psql'"
            " and pid <> pg_backend_pid() and datname = current_database()");
    // The next label's recording meets the dropped line: nothing of it was
    // in (its key says so), so it is recorded on the new connection, and the
    // earlier label's box is never touched.
    EXPECT_TRUE(gravacao().GravaLoteEntrada());
    EXPECT_NE(idGerado(), primeira);
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "id_lote_entrada = " + primeira), "1");
    // Two boxes: the first label's box and the one recorded again on the new connection.
    EXPECT_EQ(pegada(), "2,0,0,0,0,0");
}

TEST_F(GravacaoProducaoTest, CancellationThatCannotRunTellsWhichBoxStayedRecorded)
{
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    // The box named in the message comes from etiqueta.numeroCaixa.
    etiqueta.numeroCaixa = QStringLiteral("00001001001");
    db.exec("alter function vorna_pcp.pkg_lote_entrada_cancela_impressao(numeric, text) rename to fora");
    // With the cancel function renamed, the DatabaseError reaches the caller after the warning was
    // posted, and the box stays.
    EXPECT_THROW(gravacao().CancelaLoteGerado(MotivoCancelamento::FalhaImpressao), vorna::db::DatabaseError);
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_TRUE(avisos.avisos[0].mensagem.startsWith(
        QStringLiteral("Não foi possível cancelar a caixa 00001001001, que ficou gravada sem etiqueta!")));
    EXPECT_TRUE(avisos.avisos[0].somErro);
    EXPECT_EQ(pegada(), "1,0,0,0,0,0");
}

TEST_F(GravacaoProducaoTest, SecondCopyMarksAndUnmarksTheBoxKeepingItsRecord)
{
    ASSERT_TRUE(gravacao().GravaLoteEntrada());
    // The box to mark is the one just recorded, and no reason is given for the second copy.
    etiqueta.idLoteEntrada = etiqueta.idLoteEntradaGerado;
    etiqueta.idMotivoSegundaVia = QVariant();
    etiqueta.seta2ViaImpressa = true;
    gravacao().MarcaSegundaVia();
    EXPECT_EQ(db.scalar("select segunda_via from vorna_pcp.lote_entrada"), "1");
    EXPECT_EQ(db.scalar("select estacao from vorna_pcp.segunda_via where id_lote_entrada = " + idGerado()),
              "ESTACAO01");
    // Unmarking sets the flag back to 0 but keeps the segunda_via history row with its station.
    gravacao().DesmarcaSegundaVia();
    EXPECT_EQ(db.scalar("select segunda_via from vorna_pcp.lote_entrada"), "0");
    EXPECT_EQ(conta("vorna_pcp.segunda_via"), "1");
}

TEST_F(GravacaoProducaoTest, SlaughterRecordsOfTheBadgeMarkedPrintedOrSecondCopy)
{
    etiqueta.cracha = QStringLiteral("0007ZZ");
    // The slaughter day of the demo plant's records (made at the start of the run).
    etiqueta.dataAbate =
        QDateTime(QDate::fromString(
                      QString::fromStdString(db.scalar("select min(data_abate)::date from vorna_pec.registro_abate")),
                      Qt::ISODate),
                  QTime(0, 0));
    // Without seta2ViaImpressa, both records of the demo plant are only marked printed.
    gravacao().AtualizaRegistroAbate();
    EXPECT_EQ(db.scalar("select string_agg(imprimiu || '/' || segunda_via, ',') from vorna_pec.registro_abate"),
              "1/0,1/0");
    etiqueta.seta2ViaImpressa = true;
    gravacao().AtualizaRegistroAbate();
    // With seta2ViaImpressa set, the second copy is also marked, together with the user who made
    // it.
    EXPECT_EQ(db.scalar("select string_agg(imprimiu || '/' || segunda_via || '/' || usuario_segunda_via, ',')"
                        " from vorna_pec.registro_abate"),
              "1/1/POSTGRES,1/1/POSTGRES");
    // A second copy of a badge never printed marks it printed.
    db.exec("update vorna_pec.registro_abate set imprimiu = 0, segunda_via = 0");
    gravacao().AtualizaRegistroAbate();
    EXPECT_EQ(db.scalar("select string_agg(imprimiu || '/' || segunda_via, ',') from vorna_pec.registro_abate"),
              "1/0,1/0");
}

TEST_F(GravacaoProducaoTest, GenericOrderItemClosesOncePastPlanPlusTolerance)
{
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 100, tolerancia = 5 where"
            " id_item_tabela_pcp = 1");
    insereCaixa("numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp, id_item_tabela_pcp",
                "'G1', 1, 60, 1, 1, 1");
    insereCaixa("numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp, id_item_tabela_pcp",
                "'G2', 1, 44, 1, 1, 1");
    const QString db2 = QString::fromLatin1(kThread);
    // The boxes already hold 60 + 44 = 104, so 1.0 reaches 105 without passing it and the item
    // stays 'A'. 1.5 makes 105.5 and closes it.
    etiqueta.pesoLiquido = 1.0; // 105 kg: exactly the plan plus tolerance
    GravacaoProducao::FechaItemOrdemGenerica(etiqueta, db2);
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"), "A");
    etiqueta.pesoLiquido = 1.5;
    GravacaoProducao::FechaItemOrdemGenerica(etiqueta, db2);
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"), "C");

    // Counted in units: two boxes plus this one against a plan of 2.
    db.exec("update vorna_pcp.item_tabela_pcp set situacao = 'A', quantidade_produzir = 2, tolerancia = null");
    etiqueta.unidadeMedidaProduto = QStringLiteral("U");
    GravacaoProducao::FechaItemOrdemGenerica(etiqueta, db2);
    // Three units against a plan of 2 close the item.
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"), "C");
}

} // namespace
