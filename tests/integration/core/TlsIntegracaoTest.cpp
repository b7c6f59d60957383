// The client over TLS, with a CA and server certificates made here with
// openssl: trusted through the CA-file setting it is sent; an untrusted
// chain or a certificate for another name fails with the reason, and the
// service receives nothing.
#include "integration/core/tMorlavikApi.h"

#include "tests/integration/core/PlantaIntegracao.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::integration;
using test::kDataAbate;

namespace {

// Each test gets a temporary folder with a fresh CA, two server certificates it signed, a test
// database and a supervisor session on "Data_Base".
class TlsIntegracaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every key and certificate is written into this folder, so nothing else can run if it was
        // not created.
        ASSERT_TRUE(pasta.isValid());
        // Self-signed CA with a P-256 key left unencrypted (-nodes) and valid for two days. Its
        // ca.pem is what the CA-file option receives.
        openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                 caminho("ca.key"), "-out", caminho("ca.pem"), "-days", "2", "-subj", "/CN=Vorna Teste CA"});
        certificado("servidor", "IP:127.0.0.1");
        certificado("outro", "DNS:outro.exemplo");
        session = test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                    QStringLiteral("supervisor"));
    }

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }

    void openssl(const QStringList& argumentos)
    {
        QProcess p;
        p.start(QStringLiteral("openssl"), argumentos);
        // Waits up to 30 s. A non-zero exit shows openssl's stderr in the failure.
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    // A key and a certificate signed by the test CA for one subject name.
    void certificado(const QString& nome, const QString& san)
    {
        QFile extensoes(caminho(nome + ".ext"));
        ASSERT_TRUE(extensoes.open(QIODevice::WriteOnly));
        // The .ext file holds only the subjectAltName line, handed to the signing step through
        // -extfile so the certificate carries that extension.
        extensoes.write(("subjectAltName=" + san + "\n").toUtf8());
        extensoes.close();
        openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                 caminho(nome + ".key"), "-out", caminho(nome + ".csr"), "-subj", "/CN=" + nome});
        // -CAcreateserial makes the CA's serial file when it is absent, so signing does not depend
        // on one existing beforehand.
        openssl({"x509", "-req", "-in", caminho(nome + ".csr"), "-CA", caminho("ca.pem"), "-CAkey", caminho("ca.key"),
                 "-CAcreateserial", "-out", caminho(nome + ".pem"), "-days", "2", "-extfile", caminho(nome + ".ext")});
    }

    // One deletion call over TLS to a service showing `nome`'s certificate.
    struct Chamada {
        TResultado resultado;
        QString erro;
        int recebidos = 0;
    };
    // Runs a simulated service presenting `nome`'s certificate and points the API row at its https
    // port. It then makes one delete call for order 900 and counts what the simulator received. A
    // thrown error is kept as text instead of failing the test, so the caller can check the
    // reason.
    Chamada chama(const QString& nome, const QString& arquivoCa)
    {
        const test::IntegrationSimProcess::Tls tls{caminho(nome + ".pem"), caminho(nome + ".key")};
        // The simulator is given the same user and password that apontaServico writes into the API
        // row.
        test::IntegrationSimProcess sim(test::kUsuarioServico, test::kSenhaServico, &tls);
        test::apontaServico(db, QStringLiteral("https://127.0.0.1:%1").arg(sim.port()));
        OpcoesHttp opcoes;
        opcoes.tempoLimiteMs = 20000;
        // An empty path leaves the client without the test CA, which gives the untrusted-issuer
        // case.
        opcoes.arquivoCa = arquivoCa;
        tMorlavikApi api(QStringLiteral("Data_Base"), opcoes);
        Chamada c;
        try {
            c.resultado = api.integrarPesagensAbate(900, kDataAbate, tOperacao::tDelete);
        } catch (const std::exception& e) {
            c.erro = QString::fromUtf8(e.what());
        }
        // Counted after the call returns, while the simulator still runs. It is 0 when the
        // handshake was refused before any request.
        c.recebidos = int(sim.pedidos().size());
        return c;
    }

    // Reads one column of the newest integracao_log row. The column name is pasted into the SQL as
    // given.
    std::string ultimoLog(const std::string& coluna) const
    {
        return db.scalar("SELECT " + coluna + " FROM vorna_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1");
    }

    QTemporaryDir pasta;
    test::TestDatabase db;
    std::unique_ptr<db::Session> session;
};

TEST_F(TlsIntegracaoTest, TrustedThroughTheCaSettingIsSent)
{
    const Chamada c = chama(QStringLiteral("servidor"), caminho("ca.pem"));
    EXPECT_TRUE(c.erro.isEmpty()) << c.erro.toStdString();
    EXPECT_EQ(c.resultado.situacaoIntegracao, "Executada");
    EXPECT_EQ(c.recebidos, 1);
}

TEST_F(TlsIntegracaoTest, UntrustedOrForeignCertificateFailsWithTheReason)
{
    // Each case pairs a server certificate and a CA choice with a word the error must contain,
    // case-insensitively. Without the CA the issuer cannot be verified. With it, "outro"'s DNS
    // name does not match 127.0.0.1.
    const struct {
        const char* servidor;
        bool comCa;
        const char* razao;
    } casos[] = {
        {"servidor", false, "issuer"},
        {"outro", true, "host name"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.servidor);
        const Chamada c = chama(QString::fromUtf8(caso.servidor), caso.comCa ? caminho("ca.pem") : QString());
        EXPECT_TRUE(c.erro.startsWith("Erro na requisição/api/pesagem-abateTLS recusado: ")) << c.erro.toStdString();
        EXPECT_TRUE(c.erro.contains(caso.razao, Qt::CaseInsensitive)) << c.erro.toStdString();
        // The refusal text must never carry the service password stored in the API row.
        EXPECT_FALSE(c.erro.contains(test::kSenhaServico));
        EXPECT_EQ(c.recebidos, 0);
        EXPECT_EQ(ultimoLog("situacao"), "Falha na Execução");
        // The failure is logged with exactly the text that was thrown.
        EXPECT_EQ(ultimoLog("mensagem_retorno"), c.erro.toStdString());
    }
}

} // namespace
