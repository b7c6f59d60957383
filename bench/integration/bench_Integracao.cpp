// The integration client's two heavy paths, each against a reference
// measured in the same run:
// - the bodies of a day with 5,000 pens and a lot with 2,000 carcass
//   weighings (rows already fetched): our ordered, indented writer against
//   QJsonDocument's indented text of the same rows. Target: under 50 ms each;
// - 1,000 pending calls of a contingency resolved one by one against the
//   service stand-in on loopback (request, reply, log row committed): the
//   median time per call against the median bare request to the same
//   service. Target: under 15 ms.
// Run from the build tree (the stand-in is found there); it builds a private
// PostgreSQL cluster of its own.
#include "integration/core/ClienteHttp.h"
#include "integration/core/ContingenciaApi.h"
#include "integration/core/QueryParaJson.h"
#include "integration/core/tMorlavikApi.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/IntegrationSimProcess.h"
#include "tests/support/TestCluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorna;
using namespace vorna::integration;

namespace {

const QString kSenha = QStringLiteral("bench-senha");

double mediana(std::vector<double> valores)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

// Our body of a query's rows against QJsonDocument's text of the same rows.
void mede(const char* nome, const QString& sql)
{
    db::Query q(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.open();
    QElapsedTimer relogio;
    double melhor = 1e9;
    qsizetype tamanho = 0;
    for (int i = 0; i < 5; ++i) {
        relogio.start();
        ValorJson corpo = ValorJson::objeto();
        corpo.membro(QStringLiteral("linhas"), queryParaJson(q));
        tamanho = corpo.gerarJson().toUtf8().size();
        melhor = std::min(melhor, relogio.nsecsElapsed() / 1e6);
    }
    double referencia = 1e9;
    for (int i = 0; i < 5; ++i) {
        relogio.start();
        QJsonArray linhas;
        for (int r = 0; r < q.recordCount(); ++r) {
            QJsonObject o;
            for (const db::Field* f : q.fields()) {
                const QVariant& v = q.rowValue(r, f->index());
                if (!v.isNull())
                    o.insert(f->fieldName(), QJsonValue::fromVariant(v));
            }
            linhas.append(o);
        }
        QJsonObject corpo;
        corpo.insert(QStringLiteral("linhas"), linhas);
        QJsonDocument(corpo).toJson(QJsonDocument::Indented);
        referencia = std::min(referencia, relogio.nsecsElapsed() / 1e6);
    }
    std::printf("  %-22s %6d rows %8.2f ms  (%.2f x QJsonDocument %.2f ms; %lld bytes; target < 50 ms)\n", nome,
                q.recordCount(), melhor, melhor / referencia, referencia, static_cast<long long>(tamanho));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::PrivateCluster cluster(true);
    test::TestDatabase db(cluster.info());
    test::IntegrationSimProcess sim(QStringLiteral("vorna"), kSenha);
    db.exec("UPDATE vorna_mat.integracao_api SET url = 'http://127.0.0.1:" + std::to_string(sim.port()) +
            "', senha = 'bench-senha' WHERE nome = 'MORLAVIKAPI'");
    db::Session principal(QStringLiteral("Data_Base"));
    principal.setParams(
        {QStringLiteral("SERVER NAME=") + db.serverName(), QStringLiteral("USER NAME=") + cluster.info().superuser});

    db.exec("INSERT INTO vorna_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado,"
            " numero_curral, quantidade, quantidade_morto, quantidade_rejeitado, quantidade_emergencia, situacao)"
            " SELECT 10000 + g, 900, 900, 'C-' || g, 20 + g % 9, g % 2, 0, g % 3, 'A'"
            " FROM generate_series(1, 5000) g;"
            "INSERT INTO vorna_pec.carcaca_pesagem (id_carcaca_pesagem, id_classificacao_pesagem, carcaca1,"
            " carcaca2, peso1, peso2, id_lote_abate, id_especie_gado, origem, modificado, tara, nome_terminal)"
            " SELECT 10000 + g, 1, 2 * g, 2 * g + 1, 120 + (g % 400) / 10.0, 119.5 + (g % 300) / 10.0, 900, 1,"
            " 'B', 0, 0.8, 'BALANCA-01' FROM generate_series(1, 2000) g");
    std::printf("integration bodies (reference: QJsonDocument, unordered, same rows, same run)\n");
    mede("pens of a day", QStringLiteral("SELECT * FROM vorna_pec.lote_abate_curral WHERE id_lote_abate_curral "
                                         ">= 10000 ORDER BY id_lote_abate_curral"));
    mede("carcass weighings", QStringLiteral("SELECT * FROM vorna_pec.carcaca_pesagem WHERE id_lote_abate = 900"
                                             " ORDER BY id_carcaca_pesagem"));

    // Reference: bare requests to the same service, one connection each.
    OpcoesHttp opcoes;
    const ClienteHttp http(opcoes);
    std::vector<double> bare;
    QElapsedTimer relogio;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/api/pesagem-abate").arg(sim.port()));
    for (int i = 0; i < 200; ++i) {
        relogio.start();
        http.envia("POST", url, "{\r\n  \"id_lote_abate\":1\r\n}", QStringLiteral("vorna"), kSenha,
                   QUuid::createUuid().toString(QUuid::WithoutBraces));
        bare.push_back(relogio.nsecsElapsed() / 1e6);
    }

    constexpr int kPendentes = 1000;
    const std::string contingencia = db.scalar("SELECT nextval('vorna_pcp.sq_morlavikapi_contingencia')");
    db.exec("INSERT INTO vorna_pcp.morlavikapi_contingencia (id_morlavikapi_contingencia, id_linha_producao,"
            " data_inicio, motivo) VALUES (" +
            contingencia +
            ", 2, now(), 'bench');"
            "UPDATE vorna_pcp.linha_producao SET modo_operacao_integracao = 1 WHERE id_linha_producao = 2;"
            "SELECT vorna_mat.pkg_integracao_log_inserir_log(2, 'excluirPesagensAbate (id_lote_abate)',"
            " CAST(g AS text), 'Offline', '{}', '', '', 0, " +
            contingencia + ", CAST(gen_random_uuid() AS text)) FROM generate_series(1, " + std::to_string(kPendentes) +
            ") g");
    tMorlavikApi api(QStringLiteral("Data_Base"), opcoes);
    std::vector<double> porChamada;
    relogio.start();
    qint64 anterior = 0;
    ContingenciaApi().ativaOnline(api, std::stoll(contingencia), 2, [&](int feitas, int) {
        const qint64 agora = relogio.nsecsElapsed();
        if (feitas > 0)
            porChamada.push_back((agora - anterior) / 1e6);
        anterior = agora;
    });
    const double total = relogio.nsecsElapsed() / 1e6;
    std::printf("contingency of %d pending calls resolved on loopback (reference: bare request, same run)\n",
                kPendentes);
    std::printf("  median per call %8.2f ms  (%.2f x bare request %.2f ms; target < 15 ms); whole pass %.0f ms,"
                " %d applied\n",
                mediana(porChamada), mediana(porChamada) / mediana(bare), mediana(bare), total, sim.aplicados());
    return 0;
}
