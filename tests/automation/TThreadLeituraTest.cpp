/*
 * These tests run the reading thread directly against a CanalTorfresma server on a loopback port,
 * with a simulated Torfresma peer process as the equipment. Each test then checks the answer the
 * peer got, the rows in vorna_pcp, the labels that reached the raw printer sink, and the thread's
 * status steps. The base fixture provides the database, the sink, the status recorder and the
 * thread. SetUp opens the channel first, and each test connects the peer before starting the
 * thread. TearDown stops the thread before dropping the peer.
 */
#include "automation/core/TThreadLeitura.h"
#include "automation/core/CanalTorfresma.h"
#include "automation/core/ErrosAutomacao.h"
#include "platform/db/OneShot.h"
#include "tests/automation/CanaisTeste.h"
#include "tests/automation/LinhaTeste.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::automation;
using namespace vorna::automation::teste;

namespace {

// A record of the demo's Torfresma line: product 1001, the pre-label
// 81000000 + n, 5 pieces, the weight in grams.
QString registro(int n, const char* gramas = "12345", const char* produto = "000001001")
{
    // For example, registro(4, "7250", "000009999") gives "000009999" + "0081000004" +
    // "A1005%7250g".
    return QString::fromLatin1(produto) + QStringLiteral("%1").arg(81000000 + n, 10, 10, QLatin1Char('0')) +
           QStringLiteral("A1005%") + QString::fromLatin1(gramas) + u'g';
}

// The Torfresma line's server on a free loopback port, and a peer connected
// to it once a test asks.
class TThreadLeituraTest : public LinhaAutomaticaTeste {
protected:
    void SetUp() override
    {
        LinhaAutomaticaTeste::SetUp();
        abreCanal();
    }
    void TearDown() override
    {
        paraThread();
        m_peer.reset();
        LinhaAutomaticaTeste::TearDown();
    }

    // The cast holds because abreCanal is the only place m_canal is made, always as a
    // CanalTorfresma.
    CanalTorfresma& canal() const { return static_cast<CanalTorfresma&>(*m_canal); }
    // Port 0 lets the system choose a port. The restart test passes the old port so the peer finds
    // the line again.
    void abreCanal(quint16 porta = 0)
    {
        m_canal = std::make_unique<CanalTorfresma>(porta, QHostAddress::LocalHost);
        AvisosGravados avisos;
        ASSERT_TRUE(m_canal->abrir(avisos));
    }
    void conectaPeer()
    {
        m_peer = std::make_unique<Simulador>(programa("conveyor-peers", "vorna-torfresma-peer"),
                                             QStringList{QStringLiteral("--port"), QString::number(canal().porta())});
        ASSERT_TRUE(m_peer->pronto());
        // Records go out only after the channel has counted the peer's connection.
        ASSERT_TRUE(esperar([&] { return canal().conexoes() == 1; }));
    }

    ConfiguracaoLeitura configuracao() const
    {
        ConfiguracaoLeitura c = LinhaAutomaticaTeste::configuracao(81, "Torfresma");
        // The configuration asks for error labels, and they go to the same sink as production
        // labels.
        c.vImprimiEtiquetaErro = 1;
        c.etiquetaErroNaFila = false; // error labels to the same raw printer
        c.esperaEtiqueta = std::chrono::seconds(30);
        return c;
    }
    void iniciaThread(ConfiguracaoLeitura c)
    {
        LinhaAutomaticaTeste::iniciaThread(std::move(c), *m_canal);
        // "Aguardando" shows the thread is waiting for its first item.
        ASSERT_TRUE(esperar([&] { return m_status.passos().contains(QStringLiteral("Aguardando")); }));
    }

    QStringList respostas() { return m_peer->linhasCom(QStringLiteral("answer ")); }
    // Sends a record and waits for its answer.
    QString envia(const QString& texto)
    {
        const auto antes = respostas().size();
        m_peer->comando(QStringLiteral("send ") + texto);
        // On timeout the expectation fails and an empty answer is returned.
        EXPECT_TRUE(esperar([&] { return respostas().size() > antes; }, 30000)) << texto.toStdString();
        return respostas().value(antes);
    }

    std::unique_ptr<Simulador> m_peer;
};

} // namespace

TEST_F(TThreadLeituraTest, EachItemLeavesItsRowAnswerAndLabel)
{
    conectaPeer();
    iniciaThread(configuracao());

    EXPECT_EQ(envia(registro(1)), hexAnsi(CanalTorfresma::respostaAceito()));
    // Each refusal exercises one check: a reused pre-label gives E0005, product zero gives E0001,
    // zero grams gives E0002, an unknown pre-label gives E0004, and an unknown product gives
    // E0006.
    EXPECT_EQ(envia(registro(1, "500")), hexAnsi(QStringLiteral("400: ") + erro::E0005));
    EXPECT_EQ(envia(registro(2, "12345", "000000000")), hexAnsi(QStringLiteral("400: ") + erro::E0001));
    EXPECT_EQ(envia(registro(3, "0")), hexAnsi(QStringLiteral("400: ") + erro::E0002));
    EXPECT_EQ(envia(registro(999)), hexAnsi(QStringLiteral("400: ") + erro::E0004));
    EXPECT_EQ(envia(registro(4, "7250", "000009999")), hexAnsi(QStringLiteral("400: ") + erro::E0006));
    // A resend: the same answer again, nothing recorded.
    const auto antes = respostas().size();
    // The peer repeats its last record. The thread answers from what it already did, so the count
    // below stays 6.
    m_peer->comando(QStringLiteral("resend"));
    ASSERT_TRUE(esperar([&] { return respostas().size() > antes; }));
    EXPECT_EQ(respostas().last(), hexAnsi(QStringLiteral("400: ") + erro::E0006));

    // One row per processed item, nulls where nothing was known.
    EXPECT_EQ(sql("select count(*) from vorna_pcp.producao_automatica"), "6");
    // One field per column, "-" for null, rows in id order. Only the accepted item has a box,
    // order item and date. The line is known wherever the pre-label was found.
    EXPECT_EQ(sql("select string_agg(coalesce(substr(mensagem_erro, 1, 10), '-') || '/' ||"
                  " coalesce(cast(id_linha_producao as text), '-') || '/' ||"
                  " coalesce(cast(id_pre_etiqueta as text), '-') || '/' ||"
                  " case when id_lote_entrada is null then '-' else 'box' end || '/' ||"
                  " coalesce(cast(id_tabela_pcp as text), '-') || '/' ||"
                  " case when data_producao is null then '-' else 'date' end, ' '"
                  " order by id_producao_automatica) from vorna_pcp.producao_automatica"),
              "Gerado Lot/81/81000001/box/81/date ERROR_0005/-/81000001/-/-/- ERROR_0001/-/-/-/-/- "
              "ERROR_0002/81/81000003/-/-/- ERROR_0004/-/81000999/-/-/- ERROR_0006/81/81000004/-/-/-");
    EXPECT_EQ(sql("select string_plc from vorna_pcp.producao_automatica where id_lote_entrada is not null"),
              registro(1).toStdString());
    // The box, its pre-label and the order item, as one; the striploin's
    // plastic packaging (20 g) taken off the weight read.
    EXPECT_EQ(sql("select l.peso || '/' || l.quantidade || '/' || l.id_tabela_pcp || '/' || l.numero_caixa || '/' ||"
                  " pe.peso_liquido || '/' || pe.id_tabela_pcp"
                  "  from vorna_pcp.lote_entrada l join vorna_pcp.producao_automatica pa"
                  "    on pa.id_lote_entrada = l.id_lote_entrada"
                  "  join vorna_pcp.pre_etiqueta pe on pe.id_pre_etiqueta = pa.id_pre_etiqueta"),
              "12.325/5/81/00001001002/12.325/81");
    // The production label and one error label per rejection.
    const auto etiquetas = m_sink.waitForJobs(6);
    ASSERT_EQ(etiquetas.size(), 6);
    EXPECT_TRUE(etiquetas[0].contains("00001001002"));
    EXPECT_TRUE(etiquetas[1].contains("ERROR_0005"));
    EXPECT_EQ(m_thread->itensProcessados(), 6);

    const QStringList passos = m_status.passos();
    EXPECT_EQ(passos.mid(0, 6),
              (QStringList{QStringLiteral("Aguardando"), QStringLiteral("RetornoServer"), QStringLiteral("Sincronizar"),
                           QStringLiteral("Aguardando"), QStringLiteral("ExecutaBotaoAtualizar"),
                           QStringLiteral("RetornoServer")}));
    paraThread();
    // Stopping the thread leaves "Fim:" as its last step.
    EXPECT_EQ(m_status.passos().last(), QStringLiteral("Fim:"));
}

TEST_F(TThreadLeituraTest, ErrorLabelsOnlyWhenTheLineAsks)
{
    db.exec("update vorna_pcp.linha_producao set imprime_etiqueta_erro = 0 where id_linha_producao = 81");
    conectaPeer();
    iniciaThread(configuracao());
    EXPECT_EQ(envia(registro(999)), hexAnsi(QStringLiteral("400: ") + erro::E0004));    // the chosen line's flag: 1
    EXPECT_EQ(envia(registro(3, "0")), hexAnsi(QStringLiteral("400: ") + erro::E0002)); // its own line's: 0
    EXPECT_EQ(envia(registro(5)), hexAnsi(CanalTorfresma::respostaAceito()));
    const auto etiquetas = m_sink.jobsBeforeSentinel();
    ASSERT_EQ(etiquetas.size(), 2);
    EXPECT_TRUE(etiquetas[0].contains("ERROR_0004"));
    EXPECT_TRUE(etiquetas[1].contains("00001001002"));
}

TEST_F(TThreadLeituraTest, DeadPrinterKeepsTheBoxAndRecordsItsFailure)
{
    // The port is taken and then released, so the printer address points at a port where no server
    // was left listening.
    QTcpServer reserva;
    ASSERT_TRUE(reserva.listen(QHostAddress::LocalHost, 0));
    const quint16 morta = reserva.serverPort();
    reserva.close();
    conectaPeer();
    ConfiguracaoLeitura c = configuracao();
    c.portaImpressora = QStringLiteral("127.0.0.1:%1").arg(morta);
    iniciaThread(c);

    const QString resposta = envia(registro(6));
    // The box is still kept: the answer is E9992, and a second row records the failure against the
    // same box.
    EXPECT_TRUE(resposta.startsWith(hexAnsi(QStringLiteral("400: ") + erro::E9992))) << resposta.toStdString();
    EXPECT_EQ(sql("select count(*) from vorna_pcp.lote_entrada where id_lote_entrada in"
                  " (select id_lote_entrada from vorna_pcp.producao_automatica where id_pre_etiqueta = 81000006)"),
              "1");
    // Both rows name the newest box.
    EXPECT_EQ(sql("select string_agg(substr(mensagem_erro, 1, 10) || '/' || coalesce(cast(id_lote_entrada as text),"
                  " '-'), ' ' order by id_producao_automatica) from vorna_pcp.producao_automatica"),
              "Gerado Lot/" + sql("select max(id_lote_entrada) from vorna_pcp.lote_entrada") + " ERROR_9992/" +
                  sql("select max(id_lote_entrada) from vorna_pcp.lote_entrada"));
    // The box is used: the item sent again is refused.
    EXPECT_EQ(envia(registro(6, "12346")), hexAnsi(QStringLiteral("400: ") + erro::E0005));
}

TEST_F(TThreadLeituraTest, LostConnectionEndsTheRunAndTheItemIsRecordedOnceAfterRestart)
{
    conectaPeer();
    iniciaThread(configuracao());
    EXPECT_EQ(envia(registro(7)), hexAnsi(CanalTorfresma::respostaAceito()));

    // The thread's own connection goes; the main one stays.
    const QString principal =
        vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("SELECT pg_backend_pid()")).toString();
    // Only in this test's database: other tests run their lines as AUTOMACAO too.
    db.exec("select pg_terminate_backend(pid) from pg_stat_activity where usename = 'AUTOMACAO'"
            " and datname = current_database() and pid <> " +
            principal.toStdString());
    m_peer->comando(QStringLiteral("send ") + registro(8));
    // The next item fails on the database and ends the run. "Fim:" then carries the reason.
    ASSERT_TRUE(esperar([&] { return m_thread->isFinished(); }, 30000));
    const QString fim = m_status.passos().last();
    EXPECT_TRUE(fim.startsWith(QStringLiteral("Fim:")) && fim.size() > 4) << fim.toStdString();
    // The failed item left no row and no weight on its pre-label, so it can be processed again.
    EXPECT_EQ(sql("select count(*) from vorna_pcp.producao_automatica where id_pre_etiqueta = 81000008"), "0");
    EXPECT_EQ(sql("select count(*) from vorna_pcp.pre_etiqueta where id_pre_etiqueta = 81000008"
                  " and peso_liquido is not null"),
              "0");
    // The finished thread is dropped before a new one is started.
    m_thread.reset();

    // The monitor starts the run again; the equipment sends the item again.
    const quint16 porta = canal().porta();
    // The channel is reopened on the same port, and the 10000 wait covers the peer reconnecting to
    // it.
    canal().fechar();
    abreCanal(porta);
    ASSERT_TRUE(esperar([&] { return canal().conexoes() == 1; }, 10000));
    iniciaThread(configuracao());
    EXPECT_EQ(envia(registro(8)), hexAnsi(CanalTorfresma::respostaAceito()));
    // A resend of an item already recorded is answered as accepted and not recorded again.
    EXPECT_EQ(envia(registro(8)), hexAnsi(CanalTorfresma::respostaAceito())); // a resend, answered the same
    EXPECT_EQ(sql("select count(*) from vorna_pcp.producao_automatica where id_pre_etiqueta = 81000008"), "1");
}
