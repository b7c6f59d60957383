// The station's production lot and the slaughter lots of a box, without
// widgets, on the demo plant: order 189 (item 1891, product 8901) holds
// slaughter lots 101 (sequence 1) and 102 (sequence 2); lots 3 "RC", 4 "RP"
// and 5 (a second "PR") beside the line's lot 1. Two stations are two
// sessions of their own.
#include "station/core/LoteProducaoEstacao.h"
#include "station/core/LotesAbateEstacao.h"

#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Session.h"
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

// The two sessions are two stations on one database: Estacao1 signed in as SUPERVISOR and Estacao2
// as OPERADOR.
class LotesEstacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        supervisor = vorna::test::testSession(db, QStringLiteral("Estacao1"), QStringLiteral("SUPERVISOR"),
                                              QStringLiteral("supervisor"));
        operador = vorna::test::testSession(db, QStringLiteral("Estacao2"), QStringLiteral("OPERADOR"),
                                            QStringLiteral("operador"));
    }

    // Every request is for company 1, origin "P", order 189 and item 1891. `daOrdem` asks for the
    // order item's own lot, otherwise a lot of the given operation.
    PedidoBuscaLote pedido(bool daOrdem, const char* operacao, const char* usuario) const
    {
        PedidoBuscaLote p;
        p.daOrdem = daOrdem;
        p.codigoEmpresa = 1;
        p.origem = QStringLiteral("P");
        p.operacao = QString::fromLatin1(operacao);
        p.idTabelaPcp = 189;
        p.idItemTabelaPcp = 1891;
        p.usuario = QString::fromLatin1(usuario);
        return p;
    }

    // A recorded box of `produto` in order 189 with its slaughter lots (id, pieces).
    void caixa(int id, int produto, std::initializer_list<std::pair<int, int>> lotes) const
    {
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
                " id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal) values (" +
                std::to_string(id) + ", '" + std::to_string(id) + "', " + std::to_string(produto) +
                ", 20, 1, 189, 1891, 1, 'ESTACAO01')");
        // Each (lot, pieces) pair links the box to one slaughter lot, taking its id from the
        // table's sequence.
        for (const auto& [lote, pecas] : lotes)
            db.exec("insert into vorna_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada,"
                    " id_lote_abate, quantidade_peca) values (nextval('vorna_pcp.sq_lote_entrada_lote_abate'), " +
                    std::to_string(id) + ", " + std::to_string(lote) + ", " + std::to_string(pecas) + ")");
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> supervisor, operador;
};

// Rows typed at a station: each appended and posted as the grid posts it
// (a refused post ends in a silent Abort, as at the station).
struct Linha {
    // QVariant values let a case leave a cell null, as an untouched grid cell would be.
    QVariant sequencia, pecas;
};

// The Abort is swallowed so a refused row stays in insert state. Callers then check the dataset's
// state and the refusal callback rather than an exception.
void digita(LotesAbateEstacao& lotes, const Linha& linha)
{
    lotes.Q_LoteAbate.append();
    lotes.Q_LoteAbate.fieldByName(QStringLiteral("SEQUENCIA")).setValue(linha.sequencia);
    lotes.Q_LoteAbate.fieldByName(QStringLiteral("QUANTIDADE_PECA")).setValue(linha.pecas);
    try {
        lotes.Q_LoteAbate.post();
    } catch (const vorna::db::Abort&) {
    }
}

TEST_F(LotesEstacaoTest, TheLotThatAppliesNowIsOneTheUserMayUseNamedExactly)
{
    LoteProducaoEstacao lote(*supervisor);
    const struct {
        const char* caso;
        PedidoBuscaLote pedido;
        const char* numero; // "" none
        const char* operacao;
    } casos[] = {
        {"the order item's lot", pedido(true, "", "SUPERVISOR"), "1", "PR"},
        {"production lots: the lowest number", pedido(false, "PR", "OPERADOR"), "1", "PR"},
        {"reclassification lot", pedido(false, "RC", "SUPERVISOR"), "3", "RC"},
        {"a lot not granted", pedido(false, "RC", "OPERADOR"), "", ""},
        {"'_' is no wildcard", pedido(false, "RC", "SUPERVIS_R"), "", ""},
        {"'%' is no wildcard", pedido(true, "", "SUPER%"), "", ""},
        {"another item",
         [&] {
             PedidoBuscaLote p = pedido(true, "", "SUPERVISOR");
             p.idItemTabelaPcp = 1;
             return p;
         }(),
         "", ""},
    };
    for (const auto& c : casos) {
        const auto achado = lote.BuscaLote(c.pedido);
        EXPECT_EQ(achado ? achado->numero.toStdString() : std::string(), c.numero) << c.caso;
        EXPECT_EQ(achado ? achado->operacao.toStdString() : std::string(), c.operacao) << c.caso;
    }
}

// Lot numbers are trimmed, so " 3 " loads. Blank, zero and unknown numbers load nothing. So does
// "5;--", which is not a number and gives no value rather than a database error.
TEST_F(LotesEstacaoTest, LoadingALotByItsNumber)
{
    LoteProducaoEstacao lote(*operador);
    const struct {
        const char* numero;
        bool carregado;
        qint64 id;
        bool reclassifica, validaPeso;
        int validaQtdePeca;
    } casos[] = {
        {"", false, 0, false, false, 0},     {"0", false, 0, false, false, 0}, {" 3 ", true, 891, true, false, 0},
        {"4", true, 892, false, false, 0},   {"5", true, 893, false, true, 1}, {"77", false, 0, false, false, 0},
        {"5;--", false, 0, false, false, 0},
    };
    for (const auto& c : casos) {
        const auto p = lote.CarregaParametroLote(1, QString::fromLatin1(c.numero));
        ASSERT_EQ(p.has_value(), c.carregado) << c.numero;
        if (!p)
            continue;
        EXPECT_EQ(p->idParametroLote.toLongLong(), c.id) << c.numero;
        EXPECT_EQ(p->reclassifica, c.reclassifica) << c.numero;
        EXPECT_EQ(p->validaPesoMinimoMaximo, c.validaPeso) << c.numero;
        EXPECT_EQ(p->validaQtdePeca, c.validaQtdePeca) << c.numero;
    }
    // A zero surrounded by spaces is still zero and cannot be loaded.
    EXPECT_FALSE(LoteProducaoEstacao::ehNumeroCarregavel(QStringLiteral(" 0 ")));
}

TEST_F(LotesEstacaoTest, RightsToChangeTheLotAndToUseOne)
{
    LoteProducaoEstacao doOperador(*operador);
    LoteProducaoEstacao doSupervisor(*supervisor);
    // `Funcionario` gives the signed-in employee's rights. OPERADOR may not change the lot and is
    // asked for a password; SUPERVISOR is the reverse.
    const auto operadorPode = doOperador.Funcionario();
    ASSERT_TRUE(operadorPode);
    EXPECT_FALSE(operadorPode->permiteAlterarLote);
    EXPECT_TRUE(operadorPode->solicitaSenha);
    const auto supervisorPode = doSupervisor.Funcionario();
    ASSERT_TRUE(supervisorPode);
    EXPECT_TRUE(supervisorPode->permiteAlterarLote);
    EXPECT_FALSE(supervisorPode->solicitaSenha);

    // The second login's user: compared without case, never as a pattern.
    EXPECT_TRUE(doOperador.PermiteAlterarLote(QStringLiteral("supervisor")));
    EXPECT_FALSE(doOperador.PermiteAlterarLote(QStringLiteral("OPERADOR")));
    EXPECT_FALSE(doOperador.PermiteAlterarLote(QStringLiteral("SUPERVIS_R")));

    // Lot 893 is granted to OPERADOR and 891 is not. A near name with '_' matches nothing.
    EXPECT_TRUE(doOperador.ValidaLote(QStringLiteral("OPERADOR"), 893));
    EXPECT_FALSE(doOperador.ValidaLote(QStringLiteral("OPERADOR"), 891));
    EXPECT_FALSE(doOperador.ValidaLote(QStringLiteral("OPERADO_"), 893));

    // Without an employee row, `Funcionario` returns no value at all.
    db.exec("delete from vorna_rh.funcionario where username = 'OPERADOR'");
    EXPECT_FALSE(doOperador.Funcionario()) << "no employee: no rights and no message";
}

TEST_F(LotesEstacaoTest, ADefinitiveChangeReachesTheOtherStationAtItsNextLookUp)
{
    LoteProducaoEstacao estacao1(*supervisor);
    LoteProducaoEstacao estacao2(*operador);
    // Station 2 loaded the order's lot for the box it is weighing.
    const auto antes = estacao2.BuscaLote(pedido(true, "", "OPERADOR"));
    ASSERT_TRUE(antes);
    // The confirmed box keeps its own copy of the lot parameters.
    const auto caixaConfirmada = estacao2.CarregaParametroLote(1, antes->numero);
    ASSERT_TRUE(caixaConfirmada);

    // Station 1 changes the item's lot for good while station 2 prints.
    std::thread definitivo([&] { EXPECT_EQ(estacao1.AlteraDefinitivo(893, 189, 89), 1); });
    definitivo.join();

    // The box keeps what it was confirmed with; the next look-up takes the new lot.
    EXPECT_EQ(caixaConfirmada->idParametroLote.toLongLong(), 1);
    const auto depois = estacao2.BuscaLote(pedido(true, "", "OPERADOR"));
    ASSERT_TRUE(depois);
    EXPECT_EQ(depois->numero.toStdString(), "5");
    EXPECT_EQ(db.scalar("select id_parametro_lote from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1891"),
              "893");
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.item_tabela_pcp where id_parametro_lote = 893"), "1");
}

TEST_F(LotesEstacaoTest, TheDestinationDecidesWhetherLotsArePrinted)
{
    LotesAbateEstacao lotes(*operador);
    // Destination 89 prints slaughter lots and 87 does not. Without a destination, the home-market
    // destination decides, and there is none before the insert.
    EXPECT_TRUE(lotes.LoteAbateTesteiraDestino(89));
    EXPECT_FALSE(lotes.LoteAbateTesteiraDestino(87)) << "a destination that prints none";
    EXPECT_FALSE(lotes.LoteAbateTesteiraDestino(QVariant())) << "no home-market destination";
    db.exec("insert into vorna_pec.destino_abate (id_destino_abate, mercado_interno, tipo_destino,"
            " lote_abate_testeira) values (90, 1, 'D', 1)");
    EXPECT_TRUE(lotes.LoteAbateTesteiraDestino(QVariant())) << "the home-market destination's";
    // With the home-market destination present, an unknown sales order also gives true.
    EXPECT_TRUE(lotes.LoteAbateTesteiraDestino(999)) << "an unknown sales order";
}

TEST_F(LotesEstacaoTest, ARowWithPiecesMustNameALotOfTheOrder)
{
    LotesAbateEstacao lotes(*operador);
    std::vector<RecusaLinhaLote> recusas;
    // `recusou` is the only channel for refusals. `campo` names the grid column the refusal
    // concerns, either the number or the pieces.
    lotes.recusou = [&](const RecusaLinhaLote& r) { recusas.push_back(r); };
    const QVariant nada;
    const struct {
        const char* caso;
        Linha linha;
        const char* recusa; // "" posted
        RecusaLinhaLote::Campo campo;
        qint64 idLote;
    } casos[] = {
        {"lot 101", {1, 10}, "", {}, 1},
        {"lot 102", {2, 5}, "", {}, 2},
        {"not in the raw material",
         {3, 5},
         "Lote de Abate 3 não informado na Matéria-Prima da OP!",
         RecusaLinhaLote::Campo::Numero,
         0},
        {"0 matches no lot",
         {0, 5},
         "Lote de Abate 0 não informado na Matéria-Prima da OP!",
         RecusaLinhaLote::Campo::Numero,
         0},
        {"no number with pieces",
         {nada, 5},
         "Lote de Abate  não informado na Matéria-Prima da OP!",
         RecusaLinhaLote::Campo::Numero,
         0},
        {"0 pieces", {1, 0}, "É necessário Informar a Quantidade de Peças!", RecusaLinhaLote::Campo::Pecas, 0},
        {"negative pieces", {1, -2}, "É necessário Informar a Quantidade de Peças!", RecusaLinhaLote::Campo::Pecas, 0},
        {"a number without pieces waits", {2, nada}, "", {}, 0},
        {"an empty row", {nada, nada}, "", {}, 0},
    };
    for (const auto& c : casos) {
        // Reopening the lots for order 189 at the start of each case keeps earlier rows out of it.
        lotes.AbreLotesAbate(189);
        recusas.clear();
        digita(lotes, c.linha);
        const bool recusada = *c.recusa != '\0';
        ASSERT_EQ(recusas.size(), recusada ? 1U : 0U) << c.caso;
        // A refused post leaves the row outside Browse. An accepted post returns the dataset to
        // Browse.
        EXPECT_EQ(lotes.Q_LoteAbate.state() == vorna::db::DatasetState::Browse, !recusada) << c.caso;
        if (recusada) {
            EXPECT_EQ(recusas[0].recusa.texto.toStdString(), c.recusa) << c.caso;
            EXPECT_EQ(recusas[0].recusa.tamanhoFonte, 15);
            EXPECT_FALSE(recusas[0].recusa.somErro);
            EXPECT_EQ(recusas[0].campo, c.campo) << c.caso;
            lotes.Q_LoteAbate.cancel();
        } else {
            // Sequences 1 and 2 resolve to lot ids 1 and 2 (lots 101 and 102). A row with a
            // sequence but no pieces posts without a lot id, whose null reads as 0.
            EXPECT_EQ(lotes.Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value().toLongLong(), c.idLote)
                << c.caso;
        }
        // Only a row with a lot and pieces reaches the box.
        const auto lista = lotes.ListaDaCaixa();
        ASSERT_EQ(lista.size(), !recusada && c.idLote ? 1 : 0) << c.caso;
        if (!lista.isEmpty())
            EXPECT_EQ(lista[0].second->idLoteAbate.toLongLong(), c.idLote);
    }
}

TEST_F(LotesEstacaoTest, PiecesFollowTheRowsAndAnEditReplacesTheRowsOldPieces)
{
    LotesAbateEstacao lotes(*operador);
    std::vector<int> pecas;
    // `pecasDaCaixa` is handed the box's piece total each time it changes.
    lotes.pecasDaCaixa = [&](int n) { pecas.push_back(n); };
    lotes.AbreLotesAbate(189);
    digita(lotes, {1, 10});
    digita(lotes, {2, 10});
    EXPECT_EQ(lotes.SomaPecasLoteAbate(), 20);
    // `qtdePecaLoteOld` holds the current row's pieces: 10 for the second row just posted.
    EXPECT_EQ(lotes.qtdePecaLoteOld, 10);
    pecas.clear();
    lotes.Q_LoteAbate.edit();
    lotes.Q_LoteAbate.fieldByName(QStringLiteral("QUANTIDADE_PECA")).setValue(6);
    lotes.Q_LoteAbate.post();
    // The second row changes from 10 to 6. The total 10 + 6 = 16 is reported before the post and
    // again after it, so the edited value already counts before posting.
    EXPECT_EQ(pecas, (std::vector<int>{16, 16})) << "before the post, then after it";
    EXPECT_EQ(lotes.qtdePecaLoteOld, 6);
    lotes.Q_LoteAbate.first();
    EXPECT_EQ(lotes.qtdePecaLoteOld, 10) << "scrolling keeps the row's pieces";
    // Deleting the first row's 10 pieces leaves the second row's 6.
    lotes.Q_LoteAbate.deleteRecord();
    EXPECT_EQ(pecas.back(), 6);
    // An empty row still posts. `RemoveLinhasSemPecas` then drops it, leaving one row.
    digita(lotes, {QVariant(), QVariant()});
    EXPECT_EQ(lotes.Q_LoteAbate.recordCount(), 2);
    lotes.RemoveLinhasSemPecas();
    EXPECT_EQ(lotes.Q_LoteAbate.recordCount(), 1);
}

TEST_F(LotesEstacaoTest, PrefillCopiesTheNewestBoxOfTheProductInTheOrder)
{
    // Box 5002 is the newest of product 89, so its lots 102:4 and 101:6 are copied in insertion
    // order. 5003 is newer but belongs to another product. The total handed on is 4 + 6 = 10.
    caixa(5001, 89, {{1, 3}});
    caixa(5002, 89, {{2, 4}, {1, 6}});
    caixa(5003, 1, {{1, 9}}); // newer, of another product
    LotesAbateEstacao lotes(*operador);
    std::vector<int> pecas;
    lotes.pecasDaCaixa = [&](int n) { pecas.push_back(n); };
    lotes.AbreLotesAbate(189);
    lotes.PreparaLotesAbate(QStringLiteral("8901"), 189);
    ASSERT_EQ(lotes.Q_LoteAbate.recordCount(), 2);
    const auto lista = lotes.ListaDaCaixa();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].first.toStdString(), "102");
    EXPECT_EQ(lista[0].second->quantidadePeca.toInt(), 4);
    EXPECT_EQ(lista[1].first.toStdString(), "101");
    EXPECT_EQ(lista[1].second->quantidadePeca.toInt(), 6);
    EXPECT_EQ(pecas.back(), 10);

    // Rows already typed stay; an empty current row goes first.
    lotes.Q_LoteAbate.append();
    // The empty appended row is removed before the prefill, and the two rows already there are not
    // duplicated.
    lotes.PreparaLotesAbate(QStringLiteral("8901"), 189);
    EXPECT_EQ(lotes.Q_LoteAbate.recordCount(), 2);
    // Nothing recorded for the product: no rows.
    lotes.AbreLotesAbate(189);
    lotes.PreparaLotesAbate(QStringLiteral("1002"), 189);
    EXPECT_TRUE(lotes.Q_LoteAbate.isEmpty());
}

TEST_F(LotesEstacaoTest, ThePrintedBoxsLotsShowFirstInTheSummary)
{
    caixa(5001, 89, {{1, 3}, {2, 2}});
    LotesAbateEstacao lotes(*operador);
    // The summary opens on box 5001's lots, with 102 as the current row.
    lotes.AbreResumoLote(5001);
    ASSERT_EQ(lotes.Q_ResumoLote.recordCount(), 2);
    EXPECT_EQ(lotes.Q_ResumoLote.fieldByName(QStringLiteral("NUMERO_LOTE")).asString().toStdString(), "102");
    lotes.AbreLotesAbate(189);
    digita(lotes, {1, 7});
    // Mirroring puts the typed row (7 pieces) first among the summary's three rows. The database
    // still holds only the box's two links.
    lotes.EspelhaNoResumo();
    ASSERT_EQ(lotes.Q_ResumoLote.recordCount(), 3);
    lotes.Q_ResumoLote.first();
    EXPECT_EQ(lotes.Q_ResumoLote.fieldByName(QStringLiteral("QUANTIDADE_PECA")).asInteger(), 7);
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada_lote_abate"), "2") << "never written back";
}

TEST_F(LotesEstacaoTest, TwoStationsLinkingBoxesToOneSlaughterLotEachGetTheirRows)
{
    caixa(6001, 89, {});
    caixa(6002, 89, {});
    // Each connection has its own transaction, so both links run uncommitted at the same time on
    // slaughter lot 1.
    vorna::test::PlantConnection a(db.conninfo(QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor")));
    vorna::test::PlantConnection b(db.conninfo(QStringLiteral("OPERADOR"), QStringLiteral("operador")));
    const auto vincula = [](vorna::test::PlantConnection& c, int caixa, int pecas) {
        // The function's arguments are pieces, the new link id, the box and the slaughter lot.
        c.value("select vorna_pcp.pkg_lote_entrada_vincula_lote_abate(" + std::to_string(pecas) +
                ", nextval('vorna_pcp.sq_lote_entrada_lote_abate'), " + std::to_string(caixa) + ", 1)");
    };
    // Both boxes' recordings open at once, on the same slaughter lot.
    a.value("begin");
    b.value("begin");
    vincula(a, 6001, 4);
    vincula(b, 6002, 5);
    // Box 6001 receives 4 and then 1, ending in one row of 5. Box 6002 keeps its own row of 5.
    vincula(a, 6001, 1); // the same lot twice in one box adds up
    a.value("commit");
    b.value("commit");
    EXPECT_EQ(db.scalar("select string_agg(id_lote_entrada || ':' || quantidade_peca, ' ' order by id_lote_entrada)"
                        " from vorna_pcp.lote_entrada_lote_abate where id_lote_abate = 1"),
              "6001:5 6002:5");
}

} // namespace
