// Automated lines opened from the demo plant's settings (line and station),
// and the OPC line's whole run through the reading thread.

#include "automation/core/AberturaCanal.h"
#include "automation/core/CanalAplipack.h"
#include "automation/core/CanalLeitorBalanca.h"
#include "automation/core/CanalTorfresma.h"
#include "automation/core/ErrosAutomacao.h"
#include "platform/io/PortMap.h"
#include "tests/automation/CanaisTeste.h"
#include "tests/automation/LinhaTeste.h"

#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::automation;
using namespace vorna::automation::teste;

namespace {

// The station whose settings every VerificarPerifericos and configuracaoDaLinha call in these
// tests reads.
const QString kEstacao = QStringLiteral("ESTACAO01");

// Listening on port 0 lets the system choose a free port. The server closes when it leaves scope,
// leaving that port for the channel to bind.
quint16 portaLivre()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

class AberturaCanalTest : public LinhaAutomaticaTeste {
protected:
    // The base teardown runs first. Then the process-wide PortMap is cleared, so COM mappings made
    // by one test do not reach the next.
    void TearDown() override
    {
        LinhaAutomaticaTeste::TearDown();
        vorna::io::PortMap::instance().clear();
    }
    // Uses EXPECT rather than ASSERT so it can still return. A missing line records a failure and
    // hands back a default LinhaAutomatica.
    LinhaAutomatica linha(qint64 id)
    {
        const auto l = AberturaCanal::BuscaLinhaAutomatica(id);
        EXPECT_TRUE(l.has_value());
        return l.value_or(LinhaAutomatica{});
    }
    // Each call picks a new free Torfresma port. The OPC library folder is the build's "host"
    // directory under VORNA_BINARY_DIR.
    OpcoesAbertura opcoes() const
    {
        OpcoesAbertura o;
        o.portaTorfresma = portaLivre();
        o.enderecoTorfresma = QHostAddress(QHostAddress::LocalHost);
        o.pastaBibliotecaOpc = qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/host");
        return o;
    }
};

} // namespace

TEST_F(AberturaCanalTest, EachKindOpensFromItsLineAndStation)
{
    Simulador aplipack(programa("conveyor-peers", "vorna-aplipack-peer"),
                       {QStringLiteral("--port"), QStringLiteral("0")});
    Simulador plc(programa("plc-sim", "vorna-plc-sim"), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(aplipack.pronto() && plc.pronto());
    qputenv("VORNA_PLC_ADDRESS", QByteArrayLiteral("127.0.0.1:") + plc.onde().toLatin1());
    db.exec("update vorna_pcp.linha_producao set port_automatizacao = " + aplipack.onde().toStdString() +
            " where id_linha_producao = 80");
    // The station's reader (COM3) and TOLEDO scale (COM1) on ptys.
    QTemporaryDir tmp;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    auto& portas = vorna::io::PortMap::instance();
    // COM3 and COM1 resolve to pty paths in the temporary directory, which the reader and scale
    // simulators are started on.
    portas.setMapping(QStringLiteral("COM3"), tmp.filePath(QStringLiteral("reader")));
    portas.setMapping(QStringLiteral("COM1"), tmp.filePath(QStringLiteral("scale")));
    Simulador codigos(programa("reader-sim", "vorna-reader-sim"),
                      {QStringLiteral("--pty"), tmp.filePath(QStringLiteral("reader")), QStringLiteral("--suffix"),
                       QStringLiteral("\\r")});
    Simulador balanca(programa("scale-sim", "vorna-scale-sim"),
                      {QStringLiteral("--pty"), tmp.filePath(QStringLiteral("scale")), QStringLiteral("-p"),
                       QStringLiteral("toledo"), QStringLiteral("-w"), QStringLiteral("7.250"), QStringLiteral("-i"),
                       QStringLiteral("40")});
    ASSERT_TRUE(codigos.pronto() && balanca.pronto());

    AvisosGravados avisos;
    // One AvisosGravados collects the warnings of all four openings, so any warning from any line
    // fails the check below.
    auto a = AberturaCanal::VerificarPerifericos(linha(80), kEstacao, avisos, opcoes());
    auto t = AberturaCanal::VerificarPerifericos(linha(81), kEstacao, avisos, opcoes());
    auto s = AberturaCanal::VerificarPerifericos(linha(82), kEstacao, avisos, opcoes());
    auto o = AberturaCanal::VerificarPerifericos(linha(83), kEstacao, avisos, opcoes());
    EXPECT_TRUE(avisos.lista.isEmpty()) << avisos.lista.join(u'\n').toStdString();
    ASSERT_TRUE(dynamic_cast<CanalAplipack*>(a.get()));
    // The Aplipack connection is awaited, while the Asuan one is checked at once.
    EXPECT_TRUE(esperar([&] { return dynamic_cast<CanalAplipack&>(*a).conectado(); }));
    EXPECT_TRUE(dynamic_cast<CanalTorfresma*>(t.get()));
    ASSERT_TRUE(dynamic_cast<CanalLeitorBalanca*>(s.get()));
    ASSERT_TRUE(dynamic_cast<CanalAsuan*>(o.get()));
    EXPECT_TRUE(dynamic_cast<CanalAsuan&>(*o).conectado());
    EXPECT_EQ(o->falhaAbertura(), QString());

    // The station's settings read the scale: the box gets its weight.
    ConsultasFixas consultas;
    consultas.janela.limiteMs = 300;
    LeitorCanal leitor(*s, consultas);
    // The expected record is the scanned code with the scale's 7.250 reading appended as "7250g".
    codigos.comando(QStringLiteral("0000010010082000001R1005%"));
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 1; }));
    EXPECT_EQ(leitor.registros(), QStringList{QStringLiteral("0000010010082000001R1005%7250g")});
    leitor.parar();
    // All four channels are closed before the configuration is read back.
    for (auto* c : {a.get(), t.get(), s.get(), o.get()})
        c->fechar();

    const auto config = AberturaCanal::configuracaoDaLinha(linha(83), kEstacao);
    EXPECT_EQ(config.vEsteira, QStringLiteral("Asuan"));
    EXPECT_EQ(config.vImprimiEtiquetaErro, 1);
    EXPECT_EQ(config.portaImpressora, QStringLiteral("LPT1"));
}

TEST_F(AberturaCanalTest, StationsThatCannotWeighAreRefusedWithAWarning)
{
    const QString titulo = QStringLiteral(".:: Advertência ::.|");
    struct Caso {
        const char* nome;
        const char* sql;
        const char* desfaz;
        QString aviso;
    };
    const Caso casos[] = {
        {"sem balança padrão", "update vorna_pcp.parametro_balanca_item set padrao = 0 where id_parametro_balanca = 2",
         "update vorna_pcp.parametro_balanca_item set padrao = 1 where id_parametro_balanca_item = 3",
         titulo + QStringLiteral("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.")},
        {"sem porta serial", "update vorna_pcp.parametro_balanca set terminal_sem_porta_serial = 1",
         "update vorna_pcp.parametro_balanca set terminal_sem_porta_serial = 0",
         titulo + QStringLiteral("ATENÇÃO! Terminal sem porta serial configurada. Por favor verifique.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db.exec(c.sql);
        AvisosGravados avisos;
        // EXPECT rather than ASSERT, so the undo below always runs and the next case starts from
        // the restored data.
        EXPECT_EQ(AberturaCanal::VerificarPerifericos(linha(82), kEstacao, avisos, opcoes()), nullptr);
        EXPECT_EQ(avisos.lista, QStringList{c.aviso});
        db.exec(c.desfaz);
    }
    EXPECT_FALSE(AberturaCanal::BuscaLinhaAutomatica(1).has_value()); // a station line, not automated
}

TEST_F(AberturaCanalTest, OpcLineRecordsItsItemsAndStopsTheController)
{
    Simulador plc(programa("plc-sim", "vorna-plc-sim"), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(plc.pronto());
    qputenv("VORNA_PLC_ADDRESS", QByteArrayLiteral("127.0.0.1:") + plc.onde().toLatin1());
    AvisosGravados avisos;
    auto canal = AberturaCanal::VerificarPerifericos(linha(83), kEstacao, avisos, opcoes());
    ASSERT_TRUE(canal);
    ConfiguracaoLeitura c = AberturaCanal::configuracaoDaLinha(linha(83), kEstacao);
    // Labels print to the fixture's sink instead of the configured printer port.
    c.portaImpressora = m_sink.address();
    // canalDe takes ownership of the channel, and the thread gets a reference to it.
    CanalEquipamento& referencia = canalDe(std::move(canal));
    iniciaThread(c, referencia);

    // Accepted; the same box again (weighed again: an equal record would be a
    // resend); no pieces; a code that is no character.
    for (const char* r :
         {"0000010010083000001R1005%12345g", "0000010010083000001R1005%12300g", "0000010010083000002R1000%5000g"})
        plc.comando(QStringLiteral("item ") + QLatin1String(r));
    plc.comando(QStringLiteral("badcodes 0000010010083000003R1005%5000g"));
    // Waits up to 30000 ms for all four items, since each one goes through the PLC and the
    // database.
    ASSERT_TRUE(esperar([&] { return m_thread->itensProcessados() >= 4; }, 30000));
    // In insertion order: the first record generates a lot with a box. The reweighed same box gets
    // ERROR_0005, the zero-piece record ERROR_0010, and the unreadable code ERROR_9997 with no
    // pre-label.
    EXPECT_EQ(sql("select string_agg(coalesce(substr(mensagem_erro, 1, 10), '-') || '/' ||"
                  " coalesce(cast(id_pre_etiqueta as text), '-') || '/' ||"
                  " case when id_lote_entrada is null then '-' else 'box' end, ' '"
                  " order by id_producao_automatica) from vorna_pcp.producao_automatica"),
              "Gerado Lot/83000001/box ERROR_0005/83000001/- ERROR_0010/83000002/- ERROR_9997/-/-");
    // Net of the product's 20 g plastic tare.
    EXPECT_EQ(sql("select peso from vorna_pcp.lote_entrada"), "12.325");

    // The stop as the monitor makes it: "0" to the write tag, then the tags go.
    m_thread->DesconectarThread();
    // Collects the PLC simulator's lines that start with "call ".
    const auto chamadas = [&] { return plc.linhasCom(QStringLiteral("call ")); };
    ASSERT_TRUE(esperar([&] { return chamadas().contains(QStringLiteral("BYE")); }));
    const QStringList fim = chamadas();
    // The write of "0" must sit exactly 36 calls before BYE, so any change in the calls made while
    // the tags are released changes this offset.
    EXPECT_EQ(fim[fim.indexOf(QStringLiteral("BYE")) - 36], QStringLiteral("WRITE 1 1 0"));
    paraThread();
    // An orderly stop ends with "Fim:" and no message after it.
    EXPECT_EQ(m_status.passos().last(), QStringLiteral("Fim:"));
}

TEST_F(AberturaCanalTest, OpcLineWithoutItsLibraryRecordsTheFailureAndEnds)
{
    db.exec("update vorna_pcp.parametro_balanca set plc_comunicacao = 'Ausente.DLL' where codigo_empresa = 2");
    AvisosGravados avisos;
    auto canal = AberturaCanal::VerificarPerifericos(linha(83), kEstacao, avisos, opcoes());
    ASSERT_TRUE(canal);
    const QString falha =
        erro::E9994 + QStringLiteral(": Ocorreu uma falha na carga da biblioteca dinâmica \"Ausente.DLL\"!");
    EXPECT_EQ(canal->falhaAbertura(), falha);
    iniciaThread(AberturaCanal::configuracaoDaLinha(linha(83), kEstacao), canalDe(std::move(canal)));
    ASSERT_TRUE(esperar([&] { return m_thread->isFinished(); }, 30000));
    EXPECT_EQ(m_status.passos(), QStringList{QStringLiteral("Fim:") + falha});
    EXPECT_EQ(sql("select id_linha_producao || '|' || mensagem_erro || '|' ||"
                  " coalesce(cast(id_pre_etiqueta as text), 'null') from vorna_pcp.producao_automatica"),
              "83|" + falha.toStdString() + "|null");
}
