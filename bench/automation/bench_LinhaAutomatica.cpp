// The automated line's item rules and the monitor's item list, each against
// a reference measured in the same run:
// - 500 items through the rules the line applies to a box going to a
//   destination that keeps lots per order and samples boxes (first, last,
//   random), among 1,000,000 boxes and 100,000 lots of other days: items a
//   second against 500 bare inserts of the item's row. Target: 25 items/s;
// - the monitor's list of a day's items with 10,000 and 150,000 rows of that
//   day (a day at 150 packs a minute) among 1,000,000: the 150,000 against
//   the 10,000;
// - the refresh after each item, which brings that list up to date with the
//   item's row (read with the newest rows shown and merged in place, the
//   model over the list told row by row), at both sizes: median of 50 items
//   against the same 10,000-row reading. Target: under 20 ms at any size.
// Run from the build tree; it builds a private PostgreSQL cluster of its own.
#include "automation/core/ConsultasMonitor.h"
#include "automation/core/RegrasItemAutomatico.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorna::automation;

namespace {

constexpr int kItens = 500;

void preparaLista(vorna::db::Query& q, qint64 linha)
{
    q.setSql(sqlItens());
    const DiaItens dia = limitesDoDia(QDate::currentDate());
    q.paramByName(QStringLiteral("inicio")).setValue(dia.inicio);
    q.paramByName(QStringLiteral("fim")).setValue(dia.fim);
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(linha);
    q.paramByName(QStringLiteral("desde")).setValue(0);
}

double listaMs(qint64 linha)
{
    vorna::db::Query q;
    preparaLista(q, linha);
    QElapsedTimer relogio;
    double melhor = 1e9;
    for (int i = 0; i < 3; ++i) {
        q.close();
        relogio.start();
        q.open();
        melhor = std::min(melhor, relogio.nsecsElapsed() / 1e6);
    }
    return melhor;
}

// Median of 50 refreshes, each after one more item of the line was recorded.
double atualizacaoMs(const vorna::test::TestDatabase& db, qint64 linha, qint64& proximoId)
{
    vorna::db::Query itens;
    preparaLista(itens, linha);
    vorna::db::DataSource fonte;
    fonte.setDataSet(&itens);
    vorna::db::DatasetModel modelo(&fonte);
    itens.open();
    itens.setRecNo(5); // the operator looks at a row below the top
    vorna::db::Query novos;
    novos.setSql(sqlItens());
    std::vector<double> tempos;
    QElapsedTimer relogio;
    for (int i = 0; i < 50; ++i) {
        db.exec("INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao, data_criacao,"
                " mensagem_erro, origem_automatica) VALUES (" +
                std::to_string(proximoId++) + ", " + std::to_string(linha) +
                ", localtimestamp, 'Gerado Lote Entrada', 1)");
        relogio.start();
        AtualizaItensComNovos(itens, novos);
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    std::printf("filling: 1,000,000 boxes, 100,000 lots, 1,000,000 item rows...\n");
    std::fflush(stdout);
    // Other days' production: boxes, lots with their pre-labels, item rows.
    db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_linha_producao, peso,"
            " producao, data_producao)"
            " SELECT 10000000 + g, 1 + g % 4, 80 + g % 4, 10, 1, current_date - 1 - g % 300"
            " FROM generate_series(1, 1000000) g;"
            "INSERT INTO vorna_pcp.lote_separacao (id_lote_separacao, data_lote, sequencial_produto, sequencia_lote,"
            " peso_limite_lote, peso_produzido, total_amostras, situacao)"
            " SELECT 10000000 + g, current_date - 1 - g / 100, 1 + g % 4, g % 100 + 1, 100, 100, 0, 'F'"
            " FROM generate_series(0, 99999) g;"
            "INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto, id_linha_producao,"
            " id_lote_separacao, peso_liquido, sequencia_etiqueta, amostra, data_criacao)"
            " SELECT 20000000 + g, 1 + g % 4, 81, 10000000 + g % 100000, 10, g / 100000 + 1, 'N',"
            " current_date - 1 - (g % 100000) / 100 FROM generate_series(0, 999999) g;"
            // Today's items: 10,000 on line 81, 150,000 on line 80; the rest on other days.
            "INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao, data_criacao,"
            " mensagem_erro, origem_automatica)"
            " SELECT 30000000 + g, CASE WHEN g < 10000 THEN 81 WHEN g < 160000 THEN 80 ELSE 82 END,"
            " CASE WHEN g < 160000 THEN current_date + (g % 1000) * interval '1 minute'"
            "      ELSE current_date - 1 - g % 300 END, 'ERROR_0006: x', 1 FROM generate_series(0, 999999) g;"
            // The rump of order 87 goes to a destination with lots per order and samples.
            "UPDATE vorna_pec.destino_abate SET utiliza_separacao_lote = 1, controle_lote_por_op = 1,"
            " qtde_maxima_kg_lote = 100000, utiliza_coleta_lote = 1, coleta_primeira_caixa_lote = 1,"
            " coleta_ultima_caixa_lote = 1, qtde_caixa_coleta_lote = 3, coleta_aleatoria_caixa_lote = 1,"
            " tempo_parada_lote = 1 WHERE id_destino_abate = 88;"
            "UPDATE vorna_pcp.item_tabela_pcp SET id_ordem_venda = 88, quantidade_produzir = 1000000,"
            " qtd_minima_pecas = 0, qtd_maxima_pecas = 99 WHERE id_item_tabela_pcp = 873;"
            "INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto, id_linha_producao, pecas,"
            " amostra) SELECT 88000000 + g, 2, 81, 1, 'N' FROM generate_series(1, " +
            std::to_string(kItens) + ") g");
    for (const char* tabela : {"lote_entrada", "lote_separacao", "pre_etiqueta", "producao_automatica"})
        db.exec(std::string("VACUUM ANALYZE vorna_pcp.") + tabela);

    vorna::db::Session principal(QStringLiteral("Data_Base"));
    principal.setParams({QStringLiteral("SERVER NAME=") + db.serverName(), QStringLiteral("USER NAME=AUTOMACAO"),
                         QStringLiteral("PASSWORD=automacao")});
    principal.afterConnect = [](vorna::db::Session& s) { s.exec(QStringLiteral("SET ROLE vorna_user")); };

    // Reference: the item's row inserted bare, one statement each.
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < kItens; ++i)
        vorna::db::executa(QStringLiteral("Data_Base"),
                           QStringLiteral("INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica,"
                                          " data_criacao, mensagem_erro) VALUES"
                                          " (nextval('vorna_pcp.sq_producao_automatica'), localtimestamp, 'x')"));
    const double referenciaMs = relogio.nsecsElapsed() / 1e6;

    const RegrasItemAutomatico regras(QStringLiteral("Data_Base"), QStringLiteral("Torfresma"),
                                      QStringLiteral("ESTACAO01"));
    int aceitos = 0;
    int amostras = 0;
    relogio.restart();
    for (int n = 1; n <= kItens; ++n) {
        ItemAutomatico item;
        item.FCodigoProduto = QStringLiteral("1002");
        item.idPreEtiqueta = 88000000 + n;
        item.FNumeroCaixa = QString::number(item.idPreEtiqueta);
        item.FPecas = QStringLiteral("01");
        item.Peso_Gravar = 20.02 + (n % 7) * 0.137;
        const auto linha = regras.ValidaCaixa(item);
        if (item.vERRO.isEmpty())
            regras.Aplica(item, *linha);
        if (item.vERRO.isEmpty() && regras.GravaItemAceito(item, *linha) > 0)
            ++aceitos;
        else
            regras.GravaItemRejeitado(item);
        if (item.vERRO.startsWith(QLatin1String("ERROR_0020")))
            ++amostras;
    }
    const double itensMs = relogio.nsecsElapsed() / 1e6;
    const double porSegundo = kItens / (itensMs / 1000.0);
    std::printf("item rules, %d items (tare, limits, lots per order, samples; 1,000,000 boxes and"
                " 100,000 lots of other days)\n",
                kItens);
    std::printf("  items        %8.1f ms  (%.1f items/s, %.2f x reference %.1f ms of %d bare inserts;"
                " target >= 25 items/s)\n",
                itensMs, porSegundo, itensMs / referenciaMs, referenciaMs, kItens);
    std::printf("  accepted %d, samples set aside %d\n", aceitos, amostras);

    const double pequeno = listaMs(81);
    const double grande = listaMs(80);
    std::printf("the day's item list (best of 3), among 1,000,000 rows\n");
    std::printf("  10,000 rows of the day   %8.1f ms (reference)\n", pequeno);
    std::printf("  150,000 rows of the day  %8.1f ms (%.1f x reference)\n", grande, grande / pequeno);

    qint64 proximoId = 40000000;
    const double novoPequeno = atualizacaoMs(db, 81, proximoId);
    const double novoGrande = atualizacaoMs(db, 80, proximoId);
    std::printf("the refresh after each item (median of 50; before: the whole day read again, as above)\n");
    std::printf("  10,000 rows of the day   %8.2f ms (%.3f x reference; before %.1f ms)\n", novoPequeno,
                novoPequeno / pequeno, pequeno);
    std::printf("  150,000 rows of the day  %8.2f ms (%.3f x reference; before %.1f ms; target < 20 ms)\n", novoGrande,
                novoGrande / pequeno, grande);
    return 0;
}
