// The reading thread on the Aplipack line and on the reader + scale line of
// the demo plant, against the real database, peers and devices.

#include "automation/core/CanalAplipack.h"
#include "automation/core/CanalLeitorBalanca.h"
#include "automation/core/ErrosAutomacao.h"
#include "platform/io/PortMap.h"
#include "tests/automation/CanaisTeste.h"
#include "tests/automation/LinhaTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::automation;
using namespace vorna::automation::teste;

namespace {

// Adds to the line fixture the clearing of the shared PortMap after each test, plus helpers that
// start the thread, wait for items and sum up the item table.
class LinhasAutomaticasTest : public LinhaAutomaticaTeste {
protected:
    void TearDown() override
    {
        // The base TearDown stops the thread and closes the channel first, so no serial port is
        // still open while its mapping is removed.
        LinhaAutomaticaTeste::TearDown();
        vorna::io::PortMap::instance().clear();
    }

    void inicia(CanalEquipamento& canal, qint64 linha, const char* esteira)
    {
        ConfiguracaoLeitura c = configuracao(linha, esteira);
        c.etiquetaErroNaFila = false;
        iniciaThread(std::move(c), canal);
        // Waiting for "Aguardando" makes sure the thread is reading before any command is sent, so
        // no message is lost.
        ASSERT_TRUE(esperar([&] { return m_status.passos().contains(QStringLiteral("Aguardando")); }));
    }
    bool linhas(int n) const
    {
        // Returns false if fewer than n items have been processed after 30 s.
        return esperar([&] { return m_thread->itensProcessados() >= n; }, 30000);
    }
    std::string resumo() const
    {
        // Gives one token per item in id order: the first ten characters of the message or '-',
        // the pre-label id or '-', and 'box' when an entry lot is linked. For example, "Gerado
        // Lot/80000003/box".
        return sql("select string_agg(coalesce(substr(mensagem_erro, 1, 10), '-') || '/' ||"
                   " coalesce(cast(id_pre_etiqueta as text), '-') || '/' ||"
                   " case when id_lote_entrada is null then '-' else 'box' end, ' '"
                   " order by id_producao_automatica) from vorna_pcp.producao_automatica");
    }
};

} // namespace

TEST_F(LinhasAutomaticasTest, AplipackItemsFoundByTheirPreLabelKey)
{
    // With port 0 the peer picks a free port, and onde() reports which one.
    Simulador peer(programa("conveyor-peers", "vorna-aplipack-peer"), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(peer.pronto());
    auto& canal = canalDe(std::make_unique<CanalAplipack>(QStringLiteral("127.0.0.1"), quint16(peer.onde().toUInt())));
    // The thread only starts once the channel is connected.
    ASSERT_TRUE(esperar([&] { return canal.conectado(); }));
    inicia(canal, 80, "Aplipack");

    // Key 8000003 is the pre-label 80000003; 8099999 names none; the third
    // has no weight; the fourth is the first again.
    peer.comando(QStringLiteral("burst AB8000003X001001005X12.50|AB8099999X001001005X12.50|"
                                "AB8000004X001001005X00000|AB8000003X001001005X12,50"));
    ASSERT_TRUE(linhas(4));
    // The fourth message repeats key 8000003 and uses a decimal comma. It is still tied to
    // pre-label 80000003, but it is refused with ERROR_0005 and gets no box.
    EXPECT_EQ(resumo(), "Gerado Lot/80000003/box ERROR_0004/-/- ERROR_0002/-/- ERROR_0005/80000003/-");
    // Net of the plastic packaging's 20 g.
    EXPECT_EQ(sql("select peso from vorna_pcp.lote_entrada l join vorna_pcp.producao_automatica pa"
                  " on pa.id_lote_entrada = l.id_lote_entrada"),
              "12.48");
    // A rejected message keeps its own text.
    EXPECT_EQ(sql("select string_plc from vorna_pcp.producao_automatica where mensagem_erro like 'ERROR_0004%'"),
              "AB8099999X001001005X12.50");
}

TEST_F(LinhasAutomaticasTest, ReaderAndScaleWeighForTheBoxLinesWindow)
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    auto& portas = vorna::io::PortMap::instance();
    portas.clear();
    // The channel opens COM6 and COM3, and these mappings send them to the ptys that the two
    // simulators create.
    portas.setMapping(QStringLiteral("COM6"), tmp.filePath(QStringLiteral("reader")));
    portas.setMapping(QStringLiteral("COM3"), tmp.filePath(QStringLiteral("scale")));
    Simulador codigos(programa("reader-sim", "vorna-reader-sim"),
                      {QStringLiteral("--pty"), tmp.filePath(QStringLiteral("reader")), QStringLiteral("--suffix"),
                       QStringLiteral("\\r")});
    Simulador balanca(programa("scale-sim", "vorna-scale-sim"),
                      {QStringLiteral("--pty"), tmp.filePath(QStringLiteral("scale")), QStringLiteral("-p"),
                       QStringLiteral("generic"), QStringLiteral("-w"), QStringLiteral("9.875"), QStringLiteral("-i"),
                       QStringLiteral("40")});
    ASSERT_TRUE(codigos.pronto() && balanca.pronto());
    // A short window keeps the test short.
    db.exec("update vorna_pcp.linha_producao set timeout_pesagem = 400 where id_linha_producao in (81, 82)");

    auto& canal = canalDe(std::make_unique<CanalLeitorBalanca>(leitorEBalancaGenerica()));
    inicia(canal, 82, "Serial");

    codigos.comando(QStringLiteral("0000010010082000001R1005%")); // box 82000001 of line 82
    ASSERT_TRUE(linhas(1));
    codigos.comando(QStringLiteral("0000010010082999999R1005%")); // no such box: no window
    ASSERT_TRUE(linhas(2));
    codigos.comando(QStringLiteral("0000010010081000001R1005%")); // a box of another line: its own window
    ASSERT_TRUE(linhas(3));
    // A reader message must be 25 characters long, so this one is refused with ERROR_0019 and no
    // pre-label.
    codigos.comando(QStringLiteral("00000100100820000R1005%")); // 23 characters
    ASSERT_TRUE(linhas(4));
    EXPECT_EQ(resumo(), "Gerado Lot/82000001/box ERROR_0004/82999999/- Gerado Lot/81000001/box ERROR_0019/-/-");
    EXPECT_EQ(sql("select string_agg(string_plc, ' ' order by id_producao_automatica)"
                  " from vorna_pcp.producao_automatica where id_lote_entrada is not null"),
              "0000010010082000001R1005%9875g 0000010010081000001R1005%9875g");
    // The last weighing window lasted at least the 400 set for both lines.
    EXPECT_GE(canal.duracaoUltimaJanela(), 400);
}
