// The box transaction on a real plant database: a box and its dependent
// rows (reprocessing, internal labels, slaughter lots, shelf position) are
// seen together or not at all, also when the job's connection is killed
// between two of the box's statements.
#include "labels/GravacaoProducao.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "tests/labels/BancoProducao.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

using namespace vorna::labels;
using vorna::labels::test::BancoProducao;

namespace {

class TransacaoCaixaTest : public BancoProducao {
protected:
    void SetUp() override
    {
        BancoProducao::SetUp();
        anterior = insereCaixa("numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,"
                               " especie_movimento, quantidade",
                               "'00000900001', current_date - 1, 1, 19.75, 1, 'E', 4");
        db.exec("insert into vorna_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) values (71, 'A'),"
                " (72, 'B')");
        internas.setSql(QStringLiteral("select id_etiqueta_interna ID from vorna_pcp.etiqueta_interna"
                                       " where id_etiqueta_interna in (71, 72)"));
        internas.open();
        etiqueta.Q_EtiquetaInterna = &internas;
        etiqueta.reprocessamento = 1;
        etiqueta.idLoteAnteriorRep = anterior.c_str();
        etiqueta.operacaoProcessoTela = QStringLiteral("RP");
        etiqueta.atualizaPrateleira = true;
        etiqueta.listaLoteAbate = {{QStringLiteral("101"), std::make_shared<TLoteAbate>(TLoteAbate{1, 3})}};
    }

    GravacaoProducao gravacao() { return GravacaoProducao(etiqueta, QString::fromLatin1(kThread), avisos); }

    // Every row a box of this fixture writes: the box, its internal labels,
    // slaughter lot, shelf position, the previous box's exit and flags.
    std::string pegada() const
    {
        return conta("vorna_pcp.lote_entrada", "id_lote_entrada <> " + anterior) + "," +
               conta("vorna_pcp.etiqueta_interna", "id_lote_entrada is not null") + "," +
               conta("vorna_pcp.lote_entrada_lote_abate") + "," +
               conta("vorna_pcp.item_prateleira", "id_lote_entrada is not null") + "," +
               conta("vorna_pcp.conta_corrente_lote") + "," +
               db.scalar("select coalesce(reprocessamento, 0) || '/' || coalesce(cancelado, 0)"
                         " from vorna_pcp.lote_entrada where id_lote_entrada = " +
                         anterior);
    }

    // Kills the job's backend, and only it: this database, that pid.
    void derrubaConexao() const
    {
        const int pid = PQbackendPID(m_thread->handle());
        ASSERT_EQ(db.scalar("select pg_terminate_backend(pid, 10000) from pg_stat_activity"
                            " where datname = current_database() and pid = " +
                            std::to_string(pid)),
                  "t");
    }

    std::string anterior;
    vorna::db::Query internas{QString::fromLatin1(kThread)};
    TEtiqueta etiqueta = caixaDemo();
};

TEST_F(TransacaoCaixaTest, TheBoxAndItsRowsAreSeenOnlyOnceCommittedAndAllTogether)
{
    auto g = gravacao();
    g.IniciaCaixa();
    ASSERT_TRUE(g.GravaLoteEntrada());
    ASSERT_TRUE(g.VinculaLoteAbate(true));
    ASSERT_TRUE(g.AlocaPrateleira());
    EXPECT_EQ(pegada(), "0,0,0,0,0,0/0");
    g.ConfirmaCaixa();
    EXPECT_EQ(pegada(), "1,2,1,1,1,1/1");
    EXPECT_TRUE(internas.isActive());
    EXPECT_TRUE(avisos.avisos.isEmpty());
}

TEST_F(TransacaoCaixaTest, ConnectionKilledBeforeTheCommitLeavesNoPartOfTheBox)
{
    auto g = gravacao();
    g.IniciaCaixa();
    ASSERT_TRUE(g.GravaLoteEntrada());
    ASSERT_TRUE(g.VinculaLoteAbate(true));
    ASSERT_TRUE(g.AlocaPrateleira());
    derrubaConexao();
    EXPECT_THROW(g.ConfirmaCaixa(), vorna::db::DatabaseError);
    EXPECT_EQ(pegada(), "0,0,0,0,0,0/0");
}

TEST_F(TransacaoCaixaTest, ConnectionKilledBetweenTheBoxAndItsSlaughterLotsLeavesTheReasonOnly)
{
    auto g = gravacao();
    g.IniciaCaixa();
    ASSERT_TRUE(g.GravaLoteEntrada());
    derrubaConexao();
    // The next statement meets the dropped line; the reason is kept on a new one.
    EXPECT_FALSE(g.VinculaLoteAbate(true));
    g.ConfirmaCaixa();
    EXPECT_EQ(pegada(), "0,0,0,0,0,0/0");
    EXPECT_EQ(db.scalar("select substr(motivo, 1, 3) from vorna_pcp.lote_entrada_nao_impresso"
                        " where id_lote_entrada = " +
                        std::to_string(etiqueta.idLoteEntradaGerado.toLongLong())),
              "06-");
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_TRUE(avisos.avisos[0].mensagem.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira!")));
}

} // namespace
