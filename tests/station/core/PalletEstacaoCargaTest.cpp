// Two stations filling one shared order item's pallets of 40 boxes at full
// speed, each on its own database session, each confirmation the station's
// pallet steps and the label engine's recording of the box: every closed
// pallet holds 40 boxes, never two open at once, one pallet label per closed
// pallet, and every confirmation is a box on a pallet that took it or a
// refusal the operator was shown.
#include "labels/AvisoImpressao.h"
#include "labels/GravacaoProducao.h"
#include "labels/TEtiqueta.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "station/core/PalletEstacao.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <map>
#include <string>
#include <thread>

using vorna::station::PalletEstacao;
using vorna::test::TestDatabase;

namespace {

constexpr int kCaixasPorEstacao = 400;
constexpr int kCaixasPorPallet = 40;

// The refusals the label engine shows the operator.
class AvisosContados final : public vorna::labels::AvisoImpressao {
public:
    void mostraMensagem(const QString& mensagem, int, bool) override
    {
        ++vezes;
        ultima = mensagem;
    }
    int vezes = 0;
    QString ultima;
};

struct Estacao {
    QString terminal;
    int gravadas = 0;
    int recusadas = 0;
    std::map<qint64, int> etiquetasPallet; // pallet -> labels this station printed
    QString erro;
};

TEST(PalletEstacaoCargaTest, TwoStationsFillingOneSharedItemKeepEveryPalletWholeAndLabelledOnce)
{
    TestDatabase db;
    db.exec("update vorna_pcp.item_tabela_pcp set imprime_etiqueta_pallet = 1, unidade_produzida_pallet = 'C',"
            " quantidade_produzida_pallet = " +
            std::to_string(kCaixasPorPallet) +
            ", pallet_distinto = 0, enderecar_automaticamente = 0, quantidade_produzir = 100000"
            " where id_item_tabela_pcp = 1");
    std::atomic<int> maisDeUmAberto{0};
    std::latch largada(2);

    auto turno = [&](Estacao& estacao) {
        try {
            auto sessao =
                vorna::test::testSession(db, estacao.terminal, QStringLiteral("OPERADOR"), QStringLiteral("operador"));
            PalletEstacao pallets(*sessao);
            largada.arrive_and_wait();
            for (int i = 0; i < kCaixasPorEstacao; ++i) {
                // The station's pallet steps before the box (habilitarPallet).
                const qint64 pallet = pallets.AbrePallet(1, estacao.terminal, QStringLiteral("1001"), 1, 0);
                // The label job records the box on it.
                vorna::labels::TEtiqueta e;
                e.numeroCaixa = estacao.terminal + QString::number(i);
                e.sequencialProduto = 1;
                e.idParametroLote = 1;
                e.pesoLiquido = 20;
                e.producao = 1;
                e.idTabelaPcp = 1;
                e.idItemTabelaPcp = 1;
                e.idLinhaProducao = 1;
                e.nomeTerminal = estacao.terminal;
                e.idPallet = pallet;
                AvisosContados avisos;
                vorna::labels::GravacaoProducao gravacao(e, estacao.terminal, avisos);
                if (gravacao.GravaLoteEntrada()) {
                    ++estacao.gravadas;
                } else {
                    if (!avisos.ultima.contains(QStringLiteral("Confirme novamente")))
                        throw std::runtime_error(avisos.ultima.toStdString());
                    ++estacao.recusadas;
                }
                if (vorna::db::valor(estacao.terminal,
                                     QStringLiteral("SELECT count(*) FROM vorna_pcp.pallet WHERE situacao = 'I'"
                                                    " AND origem = 'P' AND id_item_tabela_pcp = 1"))
                        .toInt() > 1)
                    ++maisDeUmAberto;
                // The label job reopens the pallet query: a full pallet closes
                // and the station whose close took it prints its label.
                const qint64 noPallet = e.idPallet.toLongLong();
                if (noPallet > 0 && pallets.ConcluiPallet(noPallet, true))
                    ++estacao.etiquetasPallet[noPallet];
            }
        } catch (const std::exception& erro) {
            estacao.erro = QString::fromUtf8(erro.what());
        }
    };
    Estacao est1, est2;
    est1.terminal = QStringLiteral("ESTACAO01");
    est2.terminal = QStringLiteral("ESTACAO02");
    std::thread t1(turno, std::ref(est1));
    std::thread t2(turno, std::ref(est2));
    t1.join();
    t2.join();
    ASSERT_TRUE(est1.erro.isEmpty()) << qPrintable(est1.erro);
    ASSERT_TRUE(est2.erro.isEmpty()) << qPrintable(est2.erro);

    // Every confirmation ended as a box or a refusal shown.
    EXPECT_EQ(est1.gravadas + est1.recusadas, kCaixasPorEstacao);
    EXPECT_EQ(est2.gravadas + est2.recusadas, kCaixasPorEstacao);
    const int gravadas = est1.gravadas + est2.gravadas;
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada"), std::to_string(gravadas));
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada where id_pallet is null"), "0");
    EXPECT_EQ(maisDeUmAberto.load(), 0);
    // Closed pallets: 40 boxes each, labelled once, by one station.
    const std::string fechados = db.scalar("select count(*) from vorna_pcp.pallet where situacao = 'C'");
    EXPECT_EQ(fechados, std::to_string(gravadas / kCaixasPorPallet));
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.pallet p where p.situacao = 'C' and (select count(*)"
                        " from vorna_pcp.lote_entrada l where l.id_pallet = p.id_pallet) <> " +
                        std::to_string(kCaixasPorPallet)),
              "0");
    EXPECT_EQ(db.scalar("select max(n) from (select count(*) n from vorna_pcp.lote_entrada group by id_pallet) x"),
              std::to_string(kCaixasPorPallet));
    std::map<qint64, int> etiquetas = est1.etiquetasPallet;
    for (const auto& [pallet, vezes] : est2.etiquetasPallet)
        etiquetas[pallet] += vezes;
    EXPECT_EQ(std::to_string(etiquetas.size()), fechados);
    for (const auto& [pallet, vezes] : etiquetas)
        EXPECT_EQ(vezes, 1) << "pallet " << pallet;
    EXPECT_LE(db.scalar("select count(*) from vorna_pcp.pallet where situacao = 'I'"), "1");
    std::cout << "boxes " << gravadas << ", refused " << est1.recusadas + est2.recusadas << ", closed pallets "
              << fechados << '\n';
}

} // namespace
