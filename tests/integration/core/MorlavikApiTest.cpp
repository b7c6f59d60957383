// The integration client against the service stand-in on loopback and the
// demo plant: what each operation sends, how every kind of failure is logged
// and raised, offline lines, missing configuration, and the password kept
// out of every text.
#include "integration/core/tMorlavikApi.h"

#include "tests/integration/core/PlantaIntegracao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

using namespace vorna;
using namespace vorna::integration;
using test::kDataAbate;

namespace {

// Fixture shared by every test below: a test database, a supervisor session on it and a service
// simulator process. SetUp points the plant's service address at the simulator's loopback port, so
// each client built by cliente reaches it. Members are built in declaration order and destroyed in
// reverse, so session goes before db.
class MorlavikApiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                    QStringLiteral("supervisor"));
        test::apontaServico(db, sim.port());
    }

    // Each call builds a new client on the "Data_Base" connection. tempoMs is the HTTP time-out:
    // tests of slow replies pass 1000 so a reply held for 4000 or 5000 ms arrives too late.
    std::unique_ptr<tMorlavikApi> cliente(int tempoMs = 20000)
    {
        OpcoesHttp opcoes;
        opcoes.tempoLimiteMs = tempoMs;
        return std::make_unique<tMorlavikApi>(QStringLiteral("Data_Base"), opcoes);
    }

    // Runs a query and returns its single value as text, so counts and ids are compared as strings
    // or parsed by the caller.
    std::string banco(const std::string& sql) const { return db.scalar(sql); }
    // Counts every log row. Tests compare this count before and after a call to prove how many
    // rows it wrote.
    int logs() const { return std::stoi(banco("SELECT count(*) FROM vorna_mat.integracao_log")); }
    // The column text is pasted into the SQL, so callers may pass expressions such as CAST(...) or
    // concat_ws(...). The row with the highest id is taken as the newest one.
    std::string ultimoLog(const std::string& coluna) const
    {
        return banco("SELECT " + coluna + " FROM vorna_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1");
    }

    test::TestDatabase db;
    std::unique_ptr<db::Session> session;
    test::IntegrationSimProcess sim{test::kUsuarioServico, test::kSenhaServico};
};

// Top-level member names of an indented body, in their order.
QStringList membros(const QString& corpo)
{
    QStringList nomes;
    // Matches only names that start a line with exactly two spaces, which is the top level of the
    // body's indentation; deeper nested members have more spaces and are skipped. MultilineOption
    // lets ^ match after each "\n", and the "\r" before it sits at the end of the previous line.
    // Example: "{\r\n  \"data_abate\":..." gives "data_abate".
    static const QRegularExpression membro(QStringLiteral("^  \"([a-z_]+)\":"), QRegularExpression::MultilineOption);
    for (auto it = membro.globalMatch(corpo); it.hasNext();)
        nomes << it.next().captured(1);
    return nomes;
}

TEST_F(MorlavikApiTest, EachOperationSendsItsMethodPathBodyAndKey)
{
    auto api = cliente();
    // One row per operation and direction. A null corpoExato means only the member names are
    // checked, since those bodies carry plant rows.
    const struct {
        const char* nome;
        std::function<TResultado()> chamada;
        const char* metodo;
        const char* caminho;
        const char* identificador;
        const char* chave;
        QStringList membros;
        const char* corpoExato;
    } casos[] = {
        {"enviarEscalaAbate",
         [&] { return api->integrarEscalaAbate(kDataAbate, tOperacao::tInsere); },
         "PUT",
         "/api/escala-abate",
         "enviarEscalaAbate (Data Abate)",
         "16/03/2026",
         {"lote_abate", "lote_abate_curral"},
         nullptr},
        {"excluirEscalaAbate",
         [&] { return api->integrarEscalaAbate(kDataAbate, tOperacao::tDelete); },
         "POST",
         "/api/escala-abate",
         "excluirEscalaAbate (Data Abate)",
         "16/03/2026",
         {"data_abate"},
         "{\r\n  \"data_abate\":\"2026-03-16 00:00:00\"\r\n}"},
        {"enviarPesagensAbate",
         [&] { return api->integrarPesagensAbate(900, kDataAbate, tOperacao::tInsere); },
         "PUT",
         "/api/pesagem-abate",
         "enviarPesagensAbate (id_lote_abate)",
         "900",
         {"cnpj", "lote_abate", "carcaca_pesagem"},
         nullptr},
        {"excluirPesagensAbate",
         [&] { return api->integrarPesagensAbate(900, kDataAbate, tOperacao::tDelete); },
         "POST",
         "/api/pesagem-abate",
         "excluirPesagensAbate (id_lote_abate)",
         "900",
         {"id_lote_abate"},
         "{\r\n  \"id_lote_abate\":900\r\n}"},
        {"enviarRecebimento",
         [&] { return api->integrarRecebimentoGado(900, tOperacao::tInsere); },
         "PUT",
         "/api/recebimento",
         "enviarRecebimento (Ordem Compra Gado)",
         "900",
         {"cnpj", "recebimento", "recebimento_item", "recebimento_curral", "recebimento_pesagens", "recebimento_npr",
          "recebimento_npr_item"},
         nullptr},
        {"excluirRecebimento",
         [&] { return api->integrarRecebimentoGado(900, tOperacao::tDelete); },
         "POST",
         "/api/recebimento",
         "excluirRecebimento (Ordem Compra Gado)",
         "900",
         {"id_ordem_compra_gado"},
         "{\r\n  \"id_ordem_compra_gado\":55001\r\n}"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Counting requests first lets each case prove that it added exactly one request.
        const int antes = int(sim.pedidos().size());
        const TResultado r = c.chamada();
        EXPECT_TRUE(r.result);
        EXPECT_EQ(r.situacaoIntegracao, "Executada");
        EXPECT_EQ(r.mensagemRetorno, "Aplicado");
        const QList<QJsonObject> pedidos = sim.pedidos();
        ASSERT_EQ(pedidos.size(), antes + 1);
        const QJsonObject& p = pedidos.last();
        EXPECT_EQ(p["method"].toString(), c.metodo);
        EXPECT_EQ(p["path"].toString(), c.caminho);
        // The body the simulator received must equal the jsonEnvio the client reports and logs.
        EXPECT_EQ(p["body"].toString(), r.jsonEnvio);
        EXPECT_EQ(membros(r.jsonEnvio), c.membros);
        if (c.corpoExato)
            EXPECT_EQ(r.jsonEnvio.toStdString(), c.corpoExato);
        // A text that does not parse as a UUID gives a null QUuid, so this rejects an empty or
        // malformed key.
        EXPECT_FALSE(QUuid::fromString(p["key"].toString()).isNull());
        EXPECT_EQ(ultimoLog("situacao"), "Executada");
        EXPECT_EQ(ultimoLog("identificador"), c.identificador);
        EXPECT_EQ(ultimoLog("chave"), c.chave);
        EXPECT_EQ(ultimoLog("json_envio"), r.jsonEnvio.toStdString());
        // The key written to the log must be the one sent, so a later retry can reuse it.
        EXPECT_EQ(ultimoLog("CAST(chave_idempotencia AS text)"), p["key"].toString().toStdString());
        // An online call is logged with contingency 0.
        EXPECT_EQ(ultimoLog("id_morlavikapi_contingencia"), "0");
    }
    // Every call gets a key of its own.
    QSet<QString> chaves;
    for (const QJsonObject& p : sim.pedidos())
        chaves.insert(p["key"].toString());
    // The six cases must yield six distinct keys; a reused key would shrink the set.
    EXPECT_EQ(chaves.size(), std::size(casos));
}

// The bodies' values: only the lots of orders the service knows, numbers in
// their shortest form, dates as text, nulls left out.
TEST_F(MorlavikApiTest, BodiesCarryTheRowsAsTheServiceReadsThem)
{
    auto api = cliente();
    // A body that fails to parse gives an empty object, so later checks fail instead of crashing.
    const auto objeto = [](const TResultado& r) { return QJsonDocument::fromJson(r.jsonEnvio.toUtf8()).object(); };

    const QJsonObject escala = objeto(api->integrarEscalaAbate(kDataAbate, tOperacao::tInsere));
    const QJsonArray lotes = escala["lote_abate"].toArray();
    ASSERT_EQ(lotes.size(), 1);
    const QJsonObject lote = lotes[0].toObject();
    EXPECT_EQ(lote["id_lote_abate"].toInteger(), 900);
    EXPECT_EQ(lote["data"].toString(), "2026-03-16 00:00:00");
    EXPECT_EQ(lote["qtde_graxa_boi"].toDouble(), 1.5);
    // A null date_encerramento is left out of the body rather than sent as null.
    EXPECT_FALSE(lote.contains("data_encerramento"));
    EXPECT_EQ(escala["lote_abate_curral"].toArray().size(), 2);

    const TResultado pesagens = api->integrarPesagensAbate(900, kDataAbate, tOperacao::tInsere);
    // Checked on the raw text, because parsing would hide whether 127.65 was written in its
    // shortest form.
    EXPECT_TRUE(pesagens.jsonEnvio.contains("\"peso2\":127.65")) << pesagens.jsonEnvio.toStdString();
    EXPECT_TRUE(pesagens.jsonEnvio.contains("\"cnpj\":\"12345678000190\"")) << pesagens.jsonEnvio.toStdString();
    EXPECT_FALSE(pesagens.jsonEnvio.contains("id_endereco_almoxarifado"));

    const TResultado recebimento = api->integrarRecebimentoGado(900, tOperacao::tInsere);
    const QJsonObject r = objeto(recebimento);
    const QJsonObject rec = r["recebimento"].toArray()[0].toObject();
    EXPECT_TRUE(recebimento.jsonEnvio.contains("\"km_recebimento\":245.3"));
    EXPECT_EQ(rec["observacao"].toString(), "Chegada com chuva; \"lote\" conferido");
    EXPECT_EQ(rec["id_ordem_compra_integracao"].toInteger(), 55001);
    EXPECT_EQ(r["recebimento_item"].toArray().size(), 2);
    EXPECT_FALSE(r["recebimento_item"].toArray()[1].toObject().contains("id_raca"));
    EXPECT_EQ(r["recebimento_pesagens"].toArray()[0].toObject()["id_pesagem_gado"].toInteger(), 900);
    EXPECT_EQ(r["recebimento_npr_item"].toArray().size(), 2);
}

// Each way a call can fail: the log row and the raised text.
TEST_F(MorlavikApiTest, FailuresAreLoggedThenRaised)
{
    auto api = cliente();
    // Each modo string sets the simulator's behaviour for the next call. mensagemComeca is matched
    // as a prefix of the raised text, and transporte is the flag the raised ErroRequisicao must
    // carry.
    const struct {
        const char* modo;
        const char* mensagemComeca; // empty: nothing raised
        bool transporte;
    } casos[] = {
        {"500", "Erro na requisição/api/escala-abate{\"result\":0,\"status\":\"Erro interno do serviço\"}", false},
        {"malformed", "<html>resposta quebrada", false},
        {"result0 Lote de abate fechado", "Lote de abate fechado", false},
        {"result0", "", false},
        {"auth", "Erro na requisição/api/escala-abateAuthorization: Basic *****", false},
        {"down", "Erro na requisição/api/escala-abate", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        sim.modo(QString::fromUtf8(c.modo));
        const int antes = logs();
        QString levantada;
        bool transporte = false;
        TResultado r;
        try {
            // Only ErroRequisicao is caught; any other exception escapes and fails the test.
            r = api->integrarEscalaAbate(kDataAbate, tOperacao::tDelete);
        } catch (const ErroRequisicao& e) {
            levantada = QString::fromStdString(e.what());
            transporte = e.transporte();
        }
        // Whether or not it raises, every failure writes exactly one row, marked as a failed
        // execution.
        EXPECT_EQ(logs(), antes + 1);
        EXPECT_EQ(ultimoLog("situacao"), "Falha na Execução");
        if (*c.mensagemComeca)
            EXPECT_TRUE(levantada.startsWith(QString::fromUtf8(c.mensagemComeca))) << levantada.toStdString();
        else
            EXPECT_TRUE(levantada.isEmpty()) << levantada.toStdString();
        EXPECT_EQ(transporte, c.transporte);
        if (!levantada.isEmpty()) {
            // The raised text is the same text stored as the row's return message.
            EXPECT_EQ(ultimoLog("mensagem_retorno"), levantada.toStdString());
        } else {
            EXPECT_FALSE(r.result);
            EXPECT_EQ(r.situacaoIntegracao, "Falha na Execução");
        }
    }
    // Puts the simulator back to normal replies after the last case.
    sim.modo("ok");
}

TEST_F(MorlavikApiTest, OfflineLineLogsTheCallAndSendsNothing)
{
    const std::string contingencia = test::abreContingencia(db);
    // With the service down, success below can only come from not calling it at all.
    sim.modo("down");
    auto api = cliente();
    const TResultado r = api->integrarRecebimentoGado(900, tOperacao::tInsere);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.situacaoIntegracao, "Offline");
    EXPECT_TRUE(r.jsonRetorno.isEmpty());
    EXPECT_TRUE(r.mensagemRetorno.isEmpty());
    EXPECT_TRUE(r.jsonEnvio.contains("recebimento_npr_item"));
    EXPECT_TRUE(sim.pedidos().isEmpty());
    EXPECT_EQ(ultimoLog("situacao"), "Offline");
    EXPECT_EQ(ultimoLog("id_morlavikapi_contingencia"), contingencia);
    // An offline entry still gets its own key, which the resolution later sends.
    EXPECT_FALSE(QUuid::fromString(QString::fromStdString(ultimoLog("CAST(chave_idempotencia AS text)"))).isNull());
}

// A date with lots on an online line (higher id) and an offline one: the
// call is offline and belongs to the offline line's contingency.
TEST_F(MorlavikApiTest, DateOverSeveralLinesTakesTheOfflineLinesContingency)
{
    const std::string contingencia = test::abreContingencia(db);
    db.exec("UPDATE vorna_pcp.linha_producao SET utiliza_integ_api_morlavik = 1, modo_operacao_integracao = 0 "
            "WHERE id_linha_producao = 6");
    db.exec("INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, id_ordem_compra_integracao, "
            "codigo_empresa, id_linha_producao) VALUES (950, 55050, 1, 6)");
    db.exec("INSERT INTO vorna_pec.lote_abate (id_lote_abate, numero_lote, sequencia, data, id_ordem_compra_gado) "
            "VALUES (950, 9500, 3, '2026-03-16', 950)");
    auto api = cliente();
    // A single offline line among the date's lots makes the whole call offline.
    EXPECT_EQ(api->integrarEscalaAbate(kDataAbate, tOperacao::tInsere).situacaoIntegracao, "Offline");
    EXPECT_EQ(ultimoLog("id_morlavikapi_contingencia"), contingencia);
    EXPECT_TRUE(sim.pedidos().isEmpty());
}

// The blocks run in order and the later ones leave their changes in place. The checks at the end
// prove that no block logged or sent anything.
TEST_F(MorlavikApiTest, MissingConfigurationDoesNothingOrSaysWhat)
{
    {
        SCOPED_TRACE("receipt of an order without integration id");
        auto api = cliente();
        try {
            api->integrarRecebimentoGado(901, tOperacao::tInsere);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // This is raised for order 901, which has no integration id, with no log row written.
            EXPECT_STREQ(e.what(), "Ordem de Compra Integração não Informada!");
        }
    }
    {
        SCOPED_TRACE("line without the API");
        db.exec("UPDATE vorna_pcp.linha_producao SET utiliza_integ_api_morlavik = 0 WHERE id_linha_producao = 2");
        const TResultado r = cliente()->integrarEscalaAbate(kDataAbate, tOperacao::tInsere);
        // An empty situation means the call did nothing because the line does not use the API.
        EXPECT_TRUE(r.situacaoIntegracao.isEmpty());
        db.exec("UPDATE vorna_pcp.linha_producao SET utiliza_integ_api_morlavik = 1 WHERE id_linha_producao = 2");
    }
    {
        SCOPED_TRACE("resource missing");
        db.exec("DELETE FROM vorna_mat.integracao_recurso WHERE nome_recurso = 'PesagemAbate'");
        try {
            cliente()->integrarPesagensAbate(900, kDataAbate, tOperacao::tInsere);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Recurso PesagemAbate não parametrizado na MorlavikAPI! Por forvor verifique");
        }
    }
    {
        SCOPED_TRACE("API row missing");
        // With no row named MORLAVIKAPI the client reports itself unconfigured. Both calls then
        // return empty results, even the one whose resource was deleted above.
        db.exec("UPDATE vorna_mat.integracao_api SET nome = 'OUTRA' WHERE nome = 'MORLAVIKAPI'");
        auto api = cliente();
        EXPECT_FALSE(api->configurado());
        EXPECT_TRUE(api->integrarEscalaAbate(kDataAbate, tOperacao::tInsere).situacaoIntegracao.isEmpty());
        EXPECT_TRUE(api->integrarPesagensAbate(900, kDataAbate, tOperacao::tInsere).situacaoIntegracao.isEmpty());
    }
    EXPECT_EQ(logs(), 0);
    EXPECT_TRUE(sim.pedidos().isEmpty());
}

// Resolving rebuilds the call from today's data under the entry's key: a
// receipt whose order has no integration id is deleted as 0 under the local
// key; an entry of an unknown kind is left alone.
TEST_F(MorlavikApiTest, ResolvingRebuildsTheCallOrLeavesUnknownEntriesAlone)
{
    // Logs an Offline entry through the database's log routine with a fixed key and returns the
    // new row's id.
    const auto entrada = [&](const std::string& identificador, const std::string& chave) {
        return std::stoll(banco("SELECT vorna_mat.pkg_integracao_log_inserir_log(3, '" + identificador + "', '" +
                                chave + "', 'Offline', '{}', '', '', 0, 0, " +
                                "'6f1c2a4e-0b7d-4a57-9a43-1d2e3f405162')"));
    };
    auto api = cliente();
    // Order 901 has no integration id, so the rebuilt delete body carries 0 while the log keeps
    // the local key "901".
    const TResultado r = api->resolverIntegracao(entrada("excluirRecebimento (Ordem Compra Gado)", "901"));
    EXPECT_EQ(r.situacaoIntegracao, "Resolvido");
    EXPECT_EQ(r.jsonEnvio.toStdString(), "{\r\n  \"id_ordem_compra_gado\":0\r\n}");
    ASSERT_EQ(sim.pedidos().size(), 1);
    // The resolution sends the entry's stored key, not a new one.
    EXPECT_EQ(sim.pedidos()[0]["key"].toString(), "6f1c2a4e-0b7d-4a57-9a43-1d2e3f405162");
    EXPECT_EQ(ultimoLog("concat_ws('|', situacao, chave, CAST(chave_idempotencia AS text))"),
              "Resolvido|901|6f1c2a4e-0b7d-4a57-9a43-1d2e3f405162");

    const int antes = logs();
    // For an unknown identifier the result is empty, nothing is sent and no row is added beyond
    // the entry itself.
    EXPECT_TRUE(
        api->resolverIntegracao(entrada("reenviarTudo (Data Abate)", "16/03/2026")).situacaoIntegracao.isEmpty());
    EXPECT_EQ(logs(), antes + 1) << "only the entry itself";
    EXPECT_EQ(sim.pedidos().size(), 1);
}

TEST_F(MorlavikApiTest, UrlSplitsAtTheSecondColonAndNeedsAPort)
{
    // A null host means building the client must throw the port error.
    const struct {
        const char* url;
        const char* host; // nullptr: construction fails
        quint16 porta;
    } casos[] = {
        {"http://plant-api:8080", "http://plant-api", 8080},
        {"https://10.0.0.5:40000", "https://10.0.0.5", 40000},
        {"http://h:65535", "http://h", 65535},
        {"http://plant-api", nullptr, 0},
        {"http://plant-api:0", nullptr, 0},
        {"http://plant-api:70000", nullptr, 0},
        {"http://plant-api:8080/api", nullptr, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.url);
        test::apontaServico(db, QString::fromUtf8(c.url));
        try {
            auto api = cliente();
            ASSERT_NE(c.host, nullptr);
            EXPECT_EQ(api->host(), c.host);
            EXPECT_EQ(api->porta(), c.porta);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.host, nullptr);
            EXPECT_STREQ(e.what(), "Porta de comunicação não detectada na url MorlavikAPI\" Por favor verifique");
        }
    }
}

// A port above 32767 reaches the service (the loopback's free ports are).
TEST_F(MorlavikApiTest, HighPortIsReached)
{
    // A second simulator gets its own port. The assertion makes the test fail, rather than pass
    // with nothing shown, when that port is 32767 or lower.
    test::IntegrationSimProcess alto{test::kUsuarioServico, test::kSenhaServico};
    ASSERT_GT(alto.port(), 32767) << "the system gave a low port; nothing to show";
    test::apontaServico(db, alto.port());
    EXPECT_TRUE(cliente()->integrarPesagensAbate(900, kDataAbate, tOperacao::tDelete).result);
    EXPECT_EQ(alto.aplicados(), 1);
}

// The capture handler can be called from any thread that logs through Qt, so access to the list is
// locked.
std::mutex mensagensMutex;
QStringList mensagensQt;

void capturaMensagem(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    const std::lock_guard<std::mutex> guarda(mensagensMutex);
    mensagensQt << texto;
}

TEST_F(MorlavikApiTest, PasswordNeverShows)
{
    // The previous handler is kept and restored after the loop, so the capture covers only these
    // calls.
    const QtMessageHandler anterior = qInstallMessageHandler(capturaMensagem);
    QStringList levantadas;
    auto api = cliente(1000);
    // Each mode must raise: with the 1000 ms time-out, "slow 5000" fails as late, and the rest
    // fail as in the failure test.
    for (const char* modo : {"auth", "500", "malformed", "slow 5000", "down"}) {
        sim.modo(QString::fromUtf8(modo));
        try {
            api->integrarEscalaAbate(kDataAbate, tOperacao::tInsere);
        } catch (const std::exception& e) {
            levantadas << QString::fromUtf8(e.what());
        }
    }
    qInstallMessageHandler(anterior);
    EXPECT_EQ(levantadas.size(), 5);
    // The user and password joined by ':' and Base64-encoded, the form a Basic Authorization
    // header carries.
    const QString base64 = QString::fromLatin1((test::kUsuarioServico + ':' + test::kSenhaServico).toUtf8().toBase64());
    // Collects every text that could leak the secret: the raised messages, the captured Qt
    // messages, and the sent body, reply and message of each log row.
    const QString textos = levantadas.join('\n') + mensagensQt.join('\n') +
                           QString::fromStdString(banco("SELECT string_agg(concat_ws('|', json_envio, json_retorno, "
                                                        "mensagem_retorno), '|') FROM vorna_mat.integracao_log"));
    // The masked echo must be present, which shows the header was masked and not simply left out.
    EXPECT_TRUE(textos.contains("Basic *****")) << "the auth echo was masked, not lost";
    for (const QString& segredo : {test::kSenhaServico, base64})
        EXPECT_FALSE(textos.contains(segredo)) << textos.toStdString();
}

} // namespace
