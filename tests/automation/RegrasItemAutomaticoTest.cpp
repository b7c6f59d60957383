#include "automation/core/RegrasItemAutomatico.h"
#include "automation/core/ErrosAutomacao.h"
#include "automation/core/LotesSeparacao.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace vorna::automation;

namespace {

// The item rules of the demo's Torfresma line (81) on the plant database, as
// the reading thread runs them for one record, without the label.
class RegrasItemAutomaticoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sessao = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("AUTOMACAO"),
                                            QStringLiteral("automacao"));
        m_sessao->open();
    }

    // The item's outcome: empty when accepted, else its error text.
    static QString processa(const RegrasItemAutomatico& regras, qint64 preEtiqueta, const char* produto, double kgBruto,
                            int pecas = 5)
    {
        ItemAutomatico item;
        item.FCodigoProduto = QLatin1String(produto);
        item.idPreEtiqueta = preEtiqueta;
        item.FNumeroCaixa = QString::number(preEtiqueta);
        item.FPecas = QStringLiteral("%1").arg(pecas, 2, 10, QLatin1Char('0'));
        item.Peso_Gravar = kgBruto;
        const auto linha = regras.ValidaCaixa(item);
        if (item.vERRO.isEmpty())
            regras.Aplica(item, *linha);
        if (item.vERRO.isEmpty())
            regras.GravaItemAceito(item, *linha);
        if (!item.vERRO.isEmpty())
            regras.GravaItemRejeitado(item);
        return item.vERRO;
    }
    QString processa(qint64 preEtiqueta, const char* produto, double kgBruto, int pecas = 5) const
    {
        return processa(m_regras, preEtiqueta, produto, kgBruto, pecas);
    }

    std::string sql(const std::string& texto) const { return db.scalar(texto); }
    // A column of the box recorded for a pre-label.
    std::string caixa(qint64 preEtiqueta, const std::string& coluna) const
    {
        return sql("select " + coluna +
                   " from vorna_pcp.lote_entrada l join vorna_pcp.producao_automatica pa"
                   " on pa.id_lote_entrada = l.id_lote_entrada where pa.id_pre_etiqueta = " +
                   std::to_string(preEtiqueta));
    }

    vorna::test::TestDatabase db;
    std::unique_ptr<vorna::db::Session> m_sessao;
    RegrasItemAutomatico m_regras{QStringLiteral("Data_Base"), QStringLiteral("Torfresma"),
                                  QStringLiteral("ESTACAO01")};
};

// Striploin boxes are packed in plastic: 20 g of tare.
TEST_F(RegrasItemAutomaticoTest, WeightLimitsHoldAtBothEdgesToTheGram)
{
    struct Caso {
        const char* limites; // the order item's limits, "min,max"
        double bruto;
        QString erro;
    };
    // peso_bruto 10 without limits on the item: 7 to 17 kg net.
    db.exec("update vorna_ven.produto set peso_bruto = 10 where sequencial_produto = 1");
    const Caso casos[] = {
        {"0.100,60", 0.120, {}},  {"0.100,60", 0.119, erro::E0008},
        {"0.100,60", 60.020, {}}, {"0.100,60", 60.021, erro::E0009},
        {"0,0", 7.020, {}},       {"0,0", 7.019, erro::E0008},
        {"0,0", 17.020, {}},      {"0,0", 17.021, erro::E0009},
        {"1.1,1.3", 1.320, {}},
    };
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        const std::string limites(c.limites);
        const auto virgula = limites.find(',');
        db.exec("update vorna_pcp.item_tabela_pcp set limite_minimo_peso = " + limites.substr(0, virgula) +
                ", limite_maximo_peso = " + limites.substr(virgula + 1) + " where id_item_tabela_pcp = 81");
        EXPECT_EQ(processa(81000000 + n, "1001", c.bruto), c.erro) << c.limites << " " << c.bruto;
    }
    EXPECT_EQ(caixa(81000001, "peso || '/' || tara_total"), "0.1/0.02");
}

TEST_F(RegrasItemAutomaticoTest, StandardWeightRecordsTheProductsNetWithinItsTolerance)
{
    // 5 kg standard, -0.2/+0.3, in a 450 g box.
    struct Caso {
        double liquido;
        QString erro;
        const char* gravado;
    };
    const Caso casos[] = {{5.25, {}, "5/5.25"},     {4.8, {}, "5/4.8"},       {5.3, {}, "5/5.3"},
                          {4.799, erro::E0015, ""}, {5.301, erro::E0015, ""}, {5.4, erro::E0015, ""}};
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        EXPECT_EQ(processa(87000000 + n, "8701", c.liquido + 0.450), c.erro) << c.liquido;
        EXPECT_EQ(caixa(87000000 + n, "peso || '/' || coalesce(cast(peso_padrao_real as text), '-')"), c.gravado)
            << c.liquido;
    }
}

TEST_F(RegrasItemAutomaticoTest, TareTakesPackagingTrolleyAndHooksOff)
{
    // Striploin in plastic: the outer box's weight is the label's, not the tare's.
    EXPECT_EQ(processa(81000001, "1001", 12.345), QString());
    EXPECT_EQ(caixa(81000001, "peso || '/' || tara_total || '/' || tara_caixa"), "12.325/0.02/0.8");
    // Carcass: the company's trolley (1.5) and hooks (0.3); then the product's own hook tare.
    EXPECT_EQ(processa(87000021, "8801", 101.8), QString());
    EXPECT_EQ(caixa(87000021, "peso || '/' || tara_total"), "100/1.8");
    db.exec("update vorna_ven.produto set tara_gancheira = 0.5 where sequencial_produto = 88");
    EXPECT_EQ(processa(87000022, "8801", 102.0), QString());
    EXPECT_EQ(caixa(87000022, "peso || '/' || tara_total"), "100/2");
    // Without hooks only the trolley counts.
    db.exec("update vorna_ven.produto set utiliza_gancheira = 0 where sequencial_produto = 88");
    EXPECT_EQ(processa(87000023, "8801", 101.5), QString());
    EXPECT_EQ(caixa(87000023, "tara_total"), "1.5");
    // The order's packaging tares (0.9 + 0.1) stand for the product's box,
    // less the plastic's deduction from the order's box (0.1 - 0.02).
    db.exec("update vorna_pcp.item_tabela_pcp set tara_embalagem = 0.9, tara_ordem_producao = 0.1"
            " where id_item_tabela_pcp = 81");
    EXPECT_EQ(processa(81000002, "1001", 11.0), QString());
    EXPECT_EQ(caixa(81000002, "peso || '/' || tara_total || '/' || tara_caixa"), "10.08/0.92/0.1");
}

TEST_F(RegrasItemAutomaticoTest, PiecesWithinTheItemsLimitsAndWhatRawMaterialLeaves)
{
    db.exec("update vorna_pcp.item_tabela_pcp set qtd_minima_pecas = 2, qtd_maxima_pecas = 6"
            " where id_item_tabela_pcp = 81");
    const std::pair<int, QString> casos[] = {{1, erro::E0011}, {2, {}}, {6, {}}, {7, erro::E0012}};
    int n = 0;
    for (const auto& [pecas, esperado] : casos)
        EXPECT_EQ(processa(81000000 + ++n, "1001", 12.0, pecas), esperado) << pecas;

    // A destination that counts pieces: no raw material entered, nothing left.
    db.exec("insert into vorna_pec.destino_abate (id_destino_abate, tipo_destino, utiliza_controle_peca,"
            " utiliza_separacao_lote) values (99, 'E', 1, 0);"
            "insert into vorna_ven.ordem_venda values (99, 99);"
            "update vorna_pcp.item_tabela_pcp set operacao = 'P', id_ordem_venda = 99 where id_item_tabela_pcp = 81");
    EXPECT_EQ(processa(81000011, "1001", 12.0, 3), erro::E0017);
    // Ten heads deboned for the order, two pieces each, eight already packed
    // above: twelve left, taken box by box down to the last piece.
    db.exec("update vorna_pcp.item_tabela_pcp set fator_rastreabilidade_desossa = 2 where id_item_tabela_pcp = 81;"
            "insert into vorna_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, id_linha_producao,"
            " sequencial_produto) select g, 81, 81, 1 from generate_series(1, 10) g");
    const std::pair<int, QString> restantes[] = {{6, {}}, {4, {}}, {3, erro::E0017}, {2, {}}, {2, erro::E0017}};
    n = 12;
    for (const auto& [pecas, esperado] : restantes)
        EXPECT_EQ(processa(81000000 + ++n, "1001", 12.0, pecas), esperado) << pecas << " pieces, box " << n;
    EXPECT_EQ(sql("select sum(quantidade) from vorna_pcp.lote_entrada where id_item_tabela_pcp = 81"), "20");
    // The line may switch that count off.
    db.exec("update vorna_pcp.linha_producao set desativar_controle_pc_produz = 1 where id_linha_producao = 81");
    EXPECT_EQ(processa(81000018, "1001", 12.0, 3), QString());
}

TEST_F(RegrasItemAutomaticoTest, DayStartDatesTheBoxAndFindsTheDaysOrder)
{
    const QTime agora = QTime::currentTime();
    if (agora.hour() < 1 || agora.hour() >= 23)
        GTEST_SKIP() << "an hour either side of now must stay within today";
    struct Caso {
        int minutos; // the day's start, relative to now
        const char* dia;
    };
    const Caso casos[] = {{60, "current_date - 1"}, {-60, "current_date"}, {0, "current_date"}};
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        db.exec("update vorna_pcp.parametros set hora_inicio_dia = to_char(localtimestamp + interval '" +
                std::to_string(c.minutos) + " minutes', 'HH24:MI') where codigo_empresa = 2");
        EXPECT_EQ(processa(81000000 + n, "1001", 12.0), QString()) << c.minutos;
        EXPECT_EQ(caixa(81000000 + n, std::string("cast(l.data_producao as date) = ") + c.dia), "t") << c.minutos;
        EXPECT_EQ(caixa(81000000 + n, "l.id_tabela_pcp"), "81");
    }
}

TEST_F(RegrasItemAutomaticoTest, ValidityComesFromTheItemThenItsDaysThenTheProducts)
{
    struct Caso {
        const char* item; // the order item's validity columns
        const char* esperado;
    };
    const Caso casos[] = {
        {"data_validade = current_date + 5, dias_validade = 90", "5"},
        {"data_validade = null, dias_validade = 20", "20"},
        {"data_validade = null, dias_validade = 0", "90"}, // the product's 90 days
    };
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        db.exec(std::string("update vorna_pcp.item_tabela_pcp set ") + c.item + " where id_item_tabela_pcp = 81");
        EXPECT_EQ(processa(81000000 + n, "1001", 12.0), QString());
        EXPECT_EQ(caixa(81000000 + n, "cast(l.data_validade as date) - cast(l.data_producao as date)"), c.esperado)
            << c.item;
    }
}

TEST_F(RegrasItemAutomaticoTest, LayoutIsTheItemsElseTheMaterialsActiveOne)
{
    ItemAutomatico item;
    item.idItemTabelaPcp = 81;
    // A company that asks for reprocess layouts: the line's operation is its
    // process type, and the line only produces, so its boxes keep the item's layout.
    item.informarLayoutReprocesso = 1;
    item.Operacao = QStringLiteral("D");
    struct Caso {
        const char* sql;
        qint64 layout;
    };
    const Caso casos[] = {
        {"update vorna_pcp.item_tabela_pcp set id_layout_exp = 4, id_layout_exp_reprocesso = 1"
         " where id_item_tabela_pcp = 81",
         4},
        {"update vorna_pcp.item_tabela_pcp set id_layout_exp = null where id_item_tabela_pcp = 81;"
         "update vorna_mat.material set id_layout_exp = 1 where codigo_material = 1001",
         1},
        {"update vorna_ven.layout_exp set ativo = 0 where id_layout_exp = 1", 0},
    };
    for (const auto& c : casos) {
        db.exec(c.sql);
        m_regras.LayoutEtiquetaAutomatica(item);
        EXPECT_EQ(item.idLayoutImpressao, c.layout) << c.sql;
    }
}

TEST_F(RegrasItemAutomaticoTest, CompletionClosesTheItemAndRefusesTheNextButNotOnAsuan)
{
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 20 where id_item_tabela_pcp in (81, 83)");
    EXPECT_EQ(processa(81000001, "1001", 12.0), QString());
    EXPECT_EQ(sql("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 81"), "A");
    EXPECT_EQ(processa(81000002, "1001", 12.0), QString());
    EXPECT_EQ(sql("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 81"), "C");
    EXPECT_EQ(processa(81000003, "1001", 12.0), erro::E0016);

    const RegrasItemAutomatico asuan(QStringLiteral("Data_Base"), QStringLiteral("Asuan"), QStringLiteral("ESTACAO01"));
    EXPECT_EQ(processa(asuan, 83000001, "1001", 12.0), QString());
    EXPECT_EQ(processa(asuan, 83000002, "1001", 12.0), QString());
    EXPECT_EQ(sql("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 83"), "A");
}

// ---- Separation lots: the rump (1002) of order 87 goes to destination 87.

class LotesSeparacaoTest : public RegrasItemAutomaticoTest {
protected:
    void destino(const std::string& colunas) const
    {
        db.exec("update vorna_pec.destino_abate set " + colunas + " where id_destino_abate = 87");
    }
    // Each lot as "sequence:weight produced:boxes:situation".
    std::string lotes() const
    {
        return sql("select string_agg(ls.sequencia_lote || ':' || ls.peso_produzido || ':' ||"
                   " (select count(*) from vorna_pcp.pre_etiqueta pe"
                   "   where pe.id_lote_separacao = ls.id_lote_separacao) || ':' || ls.situacao, ' '"
                   " order by ls.sequencia_lote) from vorna_pcp.lote_separacao ls");
    }
};

TEST_F(LotesSeparacaoTest, BoxesJoinTheLotUntilItIsFullThenANewOneIsNumbered)
{
    destino("utiliza_coleta_lote = 0, coleta_primeira_caixa_lote = 0, coleta_ultima_caixa_lote = 0,"
            " qtde_caixa_coleta_lote = 0");
    for (int n = 41; n <= 44; ++n)
        EXPECT_EQ(processa(87000000 + n, "1002", 30.02), QString()) << n;
    // 30 + 30 + 30 leaves no room for another 30 in 100 kg: the third box closes the lot.
    EXPECT_EQ(lotes(), "1:90:3:F 2:30:1:A");
    EXPECT_EQ(sql("select string_agg(sequencia_etiqueta || '/' || coalesce(ultima_etiqueta_lote, 0), ' '"
                  " order by id_pre_etiqueta) from vorna_pcp.pre_etiqueta where id_lote_separacao is not null"),
              "1/0 2/0 3/1 1/0");

    // A lot left standing longer than the destination's half day is closed.
    db.exec("update vorna_pcp.pre_etiqueta set data_criacao = localtimestamp - interval '13 hours'"
            " where id_lote_separacao is not null");
    EXPECT_EQ(processa(87000045, "1002", 10.02), QString());
    EXPECT_EQ(lotes(), "1:90:3:F 2:30:1:F 3:10:1:A");
}

TEST_F(LotesSeparacaoTest, SamplesAreTheFirstTheLastAndEachRandomMark)
{
    // 100 kg lots, one first, one last and three random samples: a mark every 25 kg.
    QStringList resultados;
    for (int n = 41; n <= 50; ++n)
        resultados << erro::codigo(processa(87000000 + n, "1002", 10.02));
    EXPECT_EQ(resultados.join(u'/').toStdString(), "ERROR_0020///ERROR_0020//ERROR_0020///ERROR_0020/ERROR_0020");
    EXPECT_EQ(lotes(), "1:100:10:F");
    // A sample's pre-label is set aside with who and when; it records no box.
    EXPECT_EQ(sql("select string_agg(id_pre_etiqueta - 87000000 || ':' || amostra_automatica || ':' ||"
                  " user_separacao_amostra || ':' || (data_separacao_amostra is not null), ' '"
                  " order by id_pre_etiqueta) from vorna_pcp.pre_etiqueta where amostra = 'S'"),
              "41:1:AUTOMACAO:true 44:1:AUTOMACAO:true 46:1:AUTOMACAO:true 49:1:AUTOMACAO:true "
              "50:1:AUTOMACAO:true");
    EXPECT_EQ(caixa(87000041, "count(*)"), "0");

    // Read again before it is collected: not collected; once collected it is
    // produced, in its lot, without weighing in twice.
    EXPECT_EQ(processa(87000041, "1002", 10.02), erro::E0018);
    db.exec("update vorna_pcp.pre_etiqueta set data_coleta_amostra = localtimestamp where id_pre_etiqueta = 87000041");
    EXPECT_EQ(processa(87000041, "1002", 10.02), QString());
    EXPECT_EQ(lotes(), "1:100:10:F");
}

TEST_F(LotesSeparacaoTest, RandomMarksRoundHalfToEvenAndABoxNoSampleIsProduced)
{
    // 90 kg / 4 = 22.5, rounded to 22: the box after 22 kg is the sample (23 would take the next).
    destino("qtde_maxima_kg_lote = 90");
    QStringList resultados;
    for (int n = 41; n <= 43; ++n)
        resultados << erro::codigo(processa(87000000 + n, "1002", 11.02));
    EXPECT_EQ(resultados.join(u'/').toStdString(), "ERROR_0020//ERROR_0020");
    // Samples of the first box only: every other box is produced.
    destino("coleta_aleatoria_caixa_lote = 0");
    EXPECT_EQ(processa(87000044, "1002", 11.02), QString());
    EXPECT_EQ(caixa(87000044, "peso"), "11");
}

TEST_F(LotesSeparacaoTest, LotsPerOrderRefuseWhatTheOrderCannotTake)
{
    db.exec("update vorna_pcp.item_tabela_pcp set id_ordem_venda = 88, quantidade_produzir = 50"
            " where id_item_tabela_pcp = 873");
    // The lot of an order of 50 kg takes one box of 30 kg, not two.
    EXPECT_EQ(processa(87000041, "1002", 30.02), QString());
    EXPECT_EQ(processa(87000042, "1002", 30.02), erro::E0021);
    EXPECT_EQ(lotes(), "1:30:1:A");

    // What the destination's lot takes of the order: 40 kg, 30 already labelled.
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 1000 where id_item_tabela_pcp = 873;"
            "update vorna_pec.destino_abate set qtde_maxima_kg_lote = 40 where id_destino_abate = 88");
    EXPECT_EQ(processa(87000043, "1002", 30.02), erro::E0021);
    EXPECT_EQ(processa(87000044, "1002", 10.02), QString());
    // 40 kg with room for no other 20 kg box in the order's 50: closed.
    EXPECT_EQ(lotes(), "1:40:2:F");
}

TEST_F(LotesSeparacaoTest, AnotherOrderStillToWeighIsNamedWithWhatItLacks)
{
    db.exec("update vorna_pcp.item_tabela_pcp set id_ordem_venda = 88 where id_item_tabela_pcp = 873;"
            "update vorna_pec.destino_abate set qtde_maxima_kg_lote = 1200.5 where id_destino_abate = 88;"
            // Order 89 of today began its lot yesterday and has 10 kg labelled.
            "insert into vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
            " prioridade) values (89, 81, current_date, 'A', 3);"
            "insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto,"
            " situacao, quantidade_produzir, tipo_unidade_medida, id_ordem_venda) values (891, 89, 2, 'A', 5000,"
            " 'P', 88);"
            "insert into vorna_pcp.lote_separacao (id_lote_separacao, data_lote, sequencial_produto, sequencia_lote,"
            " peso_limite_lote, peso_produzido, total_amostras, situacao) values (900, current_date - 1, 2, 1,"
            " 5000, 10, 0, 'A');"
            "update vorna_pcp.pre_etiqueta set id_tabela_pcp = 89, id_lote_separacao = 900, peso_liquido = 10"
            " where id_pre_etiqueta = 87000060");
    EXPECT_EQ(processa(87000041, "1002", 30.02),
              QStringLiteral("ERROR_0022: Operação não permitida! A O.P ( 89 ), falta pesar 1.190,50 Kg, é "
                             "necessário concluir a mesma!"));
    EXPECT_EQ(sql("select count(*) from vorna_pcp.lote_separacao"), "1");
}

TEST_F(LotesSeparacaoTest, TwoLinesOnOneProductNeverLoseWeightNorNumberTwoLotsAlike)
{
    const int caixas = 500;
    destino("utiliza_coleta_lote = 0, coleta_primeira_caixa_lote = 0, coleta_ultima_caixa_lote = 0,"
            " qtde_caixa_coleta_lote = 0, qtde_maxima_kg_lote = 40");
    // The rump for destination 87 on the Aplipack line (80) too, with 500 pre-labels on each line.
    db.exec("insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto,"
            " situacao, quantidade_produzir, tipo_unidade_medida, prioridade_producao, id_layout_exp,"
            " dias_validade, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,"
            " tara_ordem_producao, id_ordem_venda)"
            " values (801, 80, 2, 'A', 1000000, 'P', 2, 1, 90, 0, 99, 0.1, 60, 0, 87);"
            "insert into vorna_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto, id_linha_producao, pecas,"
            " amostra) select l * 1000000 + n, 2, l - 8, 1, 'N' from generate_series(88, 89) l,"
            " generate_series(1, " +
            std::to_string(caixas) + ") n");
    std::atomic<int> falhas{0};
    const auto linha = [&](int indice, qint64 base) {
        const QString nome = QStringLiteral("Data_Base#linha%1").arg(indice);
        auto sessao = vorna::test::testSession(db, nome, QStringLiteral("AUTOMACAO"), QStringLiteral("automacao"));
        const RegrasItemAutomatico regras(nome, QStringLiteral("Aplipack"), QStringLiteral("ESTACAO01"));
        for (int n = 1; n <= caixas; ++n) {
            try {
                if (!processa(regras, base + n, "1002", 1.02 + (n % 7) * 0.013).isEmpty())
                    ++falhas;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                ++falhas;
            }
        }
    };
    std::thread a(linha, 1, 88000000);
    std::thread b(linha, 2, 89000000);
    a.join();
    b.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(sql("select count(*) from vorna_pcp.pre_etiqueta where id_lote_separacao is not null"),
              std::to_string(2 * caixas));
    // Each lot weighs what its boxes weigh, and a day's numbers run without gaps or repeats.
    EXPECT_EQ(sql("select count(*) from vorna_pcp.lote_separacao ls where peso_produzido <>"
                  " (select sum(peso_liquido) from vorna_pcp.pre_etiqueta pe"
                  "   where pe.id_lote_separacao = ls.id_lote_separacao)"),
              "0");
    EXPECT_EQ(sql("select count(distinct sequencia_lote) = count(*) and max(sequencia_lote) = count(*)"
                  " from vorna_pcp.lote_separacao"),
              "t");
    EXPECT_EQ(sql("select count(*) from vorna_pcp.lote_separacao where situacao = 'A'"), "1");
}

TEST(MarcaAmostraAleatoria, RoundsHalfToEvenAndNeverDividesByZero)
{
    struct Caso {
        double limite;
        int qtde, primeira, ultima, automaticas;
        double marca;
    };
    const Caso casos[] = {
        {100, 3, 1, 1, 0, 25}, {100, 3, 1, 1, 1, 25}, {100, 3, 1, 1, 2, 50},  {100, 3, 1, 1, 4, 100},
        {90, 3, 1, 1, 1, 22},  {90, 3, 1, 1, 3, 66},  {100, 1, 0, 0, 0, 100}, {100, 0, 0, 0, 5, 600},
        {50, 2, 0, 0, 0, 50},  {50, 2, 0, 0, 1, 100},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LotesSeparacao::marcaAmostraAleatoria(c.limite, c.qtde, c.primeira, c.ultima, c.automaticas), c.marca)
            << c.limite << " " << c.qtde << " " << c.automaticas;
    EXPECT_EQ(LotesSeparacao::arredonda(2.5), 2);
    EXPECT_EQ(LotesSeparacao::arredonda(3.5), 4);
    EXPECT_EQ(LotesSeparacao::arredonda(-0.5), 0);
}

} // namespace
