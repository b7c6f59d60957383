// The automated production monitor from end to end on the demo plant, as
// the line user AUTOMACAO: the module loaded in process as the host loads
// it, the demo Torfresma line fed by its peer, labels at the raw printer
// sink; and the real host on a virtual display.
#include "tests/automation/CanaisTeste.h"
#include "tests/support/Espera.h"
#include "tests/support/HostOnDisplay.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::automation::teste::programa;
using vorna::automation::teste::Simulador;
using vorna::test::esperar;
using vorna::test::HostOnDisplay;
using vorna::test::ModuleInProcess;
using vorna::test::PrinterSinkProcess;
using vorna::test::TestDatabase;

namespace {

quint16 portaLivre()
{
    // Listening on port 0 gets a free localhost port. The server closes on return, which leaves
    // that port for the peer started later.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// A record of the Torfresma line: product, box, 1 piece, grams.
QString registro(const char* produto, qint64 caixa, int gramas)
{
    // The record is the 9-character product, the box padded to 10 digits, "A1001%", then the grams
    // and "g". For example, ("000001001", 81000001, 12345) gives
    // "0000010010081000001A1001%12345g", which is product 1001, pieces "01", 12.345 kg.
    return QStringLiteral("%1%2A1001%%3g")
        .arg(QString::fromLatin1(produto))
        .arg(caixa, 10, 10, QLatin1Char('0'))
        .arg(gramas);
}

int coluna(QAbstractItemView* grade, const QString& rotulo)
{
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == rotulo)
            return c;
    // -1 when no header has that label, which the caller asserts against.
    return -1;
}

class ProducaoAutomatizadaEndToEndTest : public ::testing::Test {
protected:
    TestDatabase db;
};

} // namespace

TEST_F(ProducaoAutomatizadaEndToEndTest, InProcessFiftyItemsWithRejectsAreListedPaintedAndLabelled)
{
    PrinterSinkProcess sink;
    const quint16 porta = portaLivre();
    // The module's Torfresma line takes its port from this variable. It is unset once module.open
    // returns.
    qputenv("VORNA_TORFRESMA_PORT", QByteArray::number(porta));
    db.exec("update vorna_pcp.parametro_balanca set porta_impressora_1 = '" + sink.address().toStdString() +
            "' where codigo_empresa = 2;"
            "update vorna_pcp.linha_producao set imprime_etiqueta_erro = 0 where id_linha_producao = 81");

    ModuleInProcess module("Ex_F_ProducaoAutomatizada");
    module.signIn(db, QStringLiteral("AUTOMACAO"), QStringLiteral("automacao"), 2);

    // 30 boxes go through (striploin, standard weight, carcass); 20 do not.
    QStringList envios;
    // Boxes 81000001–81000020, seen for the first time, are all accepted.
    for (int n = 1; n <= 20; ++n)
        envios << registro("000001001", 81000000 + n, 12345);
    // Each of the 5 passes adds six records: the repeated boxes 81000001–81000005, zero weights,
    // unknown boxes, good 8701 items, overweight 8701 items and carcasses. That is 30 records, of
    // which 10 are accepted and 20 refused; with the 20 above, the totals are 50 sent, 30 accepted
    // and 20 refused.
    for (int n = 1; n <= 5; ++n) {
        envios << registro("000001001", 81000000 + n, 12000);  // ERROR_0005
        envios << registro("000001001", 87000040 + n, 0);      // ERROR_0002
        envios << registro("000001001", 81000900 + n, 12000);  // ERROR_0004
        envios << registro("000008701", 87000000 + n, 5700);   // 5.25 net: 5 kg
        envios << registro("000008701", 87000010 + n, 6450);   // ERROR_0015
        envios << registro("000008801", 87000020 + n, 101800); // carcass
    }
    ASSERT_EQ(envios.size(), 50);

    // The callback runs while the monitor window is up. Everything it finds is stored in the
    // captured variables and asserted only after module.open returns.
    ModalWatcher watcher(ModalWatcher::Strict);
    QStringList respostas;
    QColor corUtilizada;
    QColor corErro;
    QColor corAceito;
    int linhas = 0;
    QString statusFinal;
    watcher.expect("TF_ProducaoAutomatizada", [&](QWidget* monitor) {
        auto* linha = ModuleInProcess::control<QComboBox>(monitor, "DBLookupComboBox1");
        ASSERT_NE(linha, nullptr);
        const int torfresma = linha->findText(QStringLiteral("Esteira Torfresma"));
        ASSERT_GE(torfresma, 0);
        linha->setCurrentIndex(torfresma);
        // setCurrentIndex does not emit activated in Qt, so it is emitted by hand to run the
        // line-change handler.
        emit linha->activated(torfresma);
        auto* inicio = ModuleInProcess::control<QPushButton>(monitor, "btnInicio");
        inicio->click();
        // The start button reads "Parar" once the line runs. On failure the station and progress
        // texts explain why.
        ASSERT_EQ(inicio->text(), QStringLiteral("Parar"))
            << ModuleInProcess::control<QLineEdit>(monitor, "edtestacao")->text().toStdString() << " / "
            << ModuleInProcess::control<QLineEdit>(monitor, "edtprogresso")->text().toStdString();
        Simulador peer(programa("conveyor-peers", "vorna-torfresma-peer"),
                       {QStringLiteral("--port"), QString::number(porta)});
        ASSERT_TRUE(peer.pronto());
        // Records are sent one at a time, each waiting for a new answer line. The hex answer is
        // decoded and cut to 14 characters, such as "200: Transação".
        for (const QString& envio : envios) {
            const auto antes = peer.linhasCom(QStringLiteral("answer ")).size();
            peer.comando(QStringLiteral("send ") + envio);
            ASSERT_TRUE(esperar([&] { return peer.linhasCom(QStringLiteral("answer ")).size() > antes; }, 30000))
                << ModuleInProcess::control<QLineEdit>(monitor, "edtprogresso")->text().toStdString();
            respostas << QString::fromLatin1(
                QByteArray::fromHex(peer.linhasCom(QStringLiteral("answer ")).value(antes).toLatin1()).left(14));
        }
        // Stopped by F10; then every line's items of the day (rejects without a line too).
        auto* grade = ModuleInProcess::control<QAbstractItemView>(monitor, "cxGrid1");
        ASSERT_NE(grade, nullptr);
        QTest::keyClick(grade, Qt::Key_F10);
        auto* progresso = ModuleInProcess::control<QLineEdit>(monitor, "edtprogresso");
        ASSERT_TRUE(esperar([&] { return progresso->text() == QStringLiteral("Parado"); }, 30000));
        // After the short wait the status is read again, so a status that changes right after
        // stopping is caught.
        QTest::qWait(300);
        statusFinal = progresso->text();
        const int todas = linha->findText(QStringLiteral("TODAS"));
        linha->setCurrentIndex(todas);
        emit linha->activated(todas);
        ModuleInProcess::control<QToolButton>(monitor, "btnatualizar")->click();
        linhas = grade->model()->rowCount();
        // Each row's background by its message, as painted.
        const int mensagem = coluna(grade, QStringLiteral("Mensagem"));
        ASSERT_GE(mensagem, 0);
        // Only the first 12 rows, and only cells inside the grabbed viewport, are sampled. Each
        // pixel is taken 2 px inside the message cell's right edge, at its vertical center.
        grade->scrollTo(grade->model()->index(0, mensagem));
        QTest::qWait(50);
        const QImage imagem = grade->viewport()->grab().toImage();
        for (int r = 0; r < std::min(linhas, 12); ++r) {
            const QRect celula = grade->visualRect(grade->model()->index(r, mensagem));
            if (!imagem.rect().contains(QPoint(celula.right() - 2, celula.center().y())))
                continue;
            const QColor cor = imagem.pixelColor(celula.right() - 2, celula.center().y());
            const QString texto = grade->model()->index(r, mensagem).data().toString();
            if (texto.startsWith(QLatin1String("ERROR_0005")))
                corUtilizada = cor;
            else if (texto.startsWith(QLatin1String("ERROR")))
                corErro = cor;
            else if (r > 0) // the first row is the current one, highlighted
                corAceito = cor;
        }
        monitor->close();
    });
    module.open(true);
    qunsetenv("VORNA_TORFRESMA_PORT");

    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(respostas.count(QStringLiteral("200: Transação")), 30);
    // Refusals are counted by both prefixes, which covers ERROR_0002, 0004, 0005 and 0015.
    EXPECT_EQ(respostas.count(QStringLiteral("400: ERROR_000")) + respostas.count(QStringLiteral("400: ERROR_001")),
              20);
    EXPECT_EQ(linhas, 50);
    EXPECT_EQ(corUtilizada, QColor(255, 255, 128));
    EXPECT_EQ(corErro, QColor(255, 117, 117));
    EXPECT_NE(corAceito, corErro);
    EXPECT_NE(corAceito, corUtilizada);
    EXPECT_EQ(statusFinal, QStringLiteral("Parado"));
    EXPECT_EQ(sink.waitForJobs(30, 30000).size(), 30);
    EXPECT_EQ(db.scalar("select string_agg(p.codigo_produto || ':' || cast(l.peso as numeric(10, 3)), ' '"
                        " order by p.codigo_produto) from (select distinct sequencial_produto, peso"
                        " from vorna_pcp.lote_entrada where id_linha_producao = 81) l"
                        " join vorna_ven.produto p on p.sequencial_produto = l.sequencial_produto"),
              "1001:12.325 8701:5.000 8801:100.000");
}

TEST_F(ProducaoAutomatizadaEndToEndTest, TheHostOnADisplayRunsTheTorfresmaLineFromTheKeyboard)
{
    // Without the display tools the test is skipped, not failed.
    if (!HostOnDisplay::available())
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    PrinterSinkProcess sink;
    const quint16 porta = portaLivre();
    db.exec("update vorna_pcp.parametro_balanca set porta_impressora_1 = '" + sink.address().toStdString() +
            "' where codigo_empresa = 2;"
            "update vorna_pcp.linha_producao set imprime_etiqueta_erro = 0 where id_linha_producao = 81");
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(db, QStringLiteral("AUTOMACAO"), QStringLiteral("automacao"), {"--screen", "automatizada"},
               {{QStringLiteral("VORNA_TORFRESMA_PORT"), QString::number(porta)}});
    // The title must contain "Produ" before any key is sent; on failure the host's error and
    // output are shown.
    ASSERT_FALSE(host.waitForWindow("Produ").isEmpty()) << qPrintable(host.error() + host.output());
    // Without a line F10 does nothing. The line list has the focus: the
    // fourth line is "Esteira Torfresma"; past the date's three parts and the
    // station's box is the start button.
    ASSERT_TRUE(host.key(QStringLiteral("F10"))) << qPrintable(host.error());
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(host.key(QStringLiteral("Down"))) << qPrintable(host.error());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(host.key(QStringLiteral("Tab"))) << qPrintable(host.error());
    ASSERT_TRUE(host.key(QStringLiteral("space"))) << qPrintable(host.error());

    Simulador peer(programa("conveyor-peers", "vorna-torfresma-peer"),
                   {QStringLiteral("--port"), QString::number(porta)});
    ASSERT_TRUE(peer.pronto()) << qPrintable(host.output());
    int aceitos = 0;
    for (int n = 1; n <= 50; ++n) {
        // The demo's 20 striploin boxes, then 30 of them read again: refused.
        const qint64 caixa = 81000000 + (n - 1) % 20 + 1;
        const auto antes = peer.linhasCom(QStringLiteral("answer ")).size();
        peer.comando(QStringLiteral("send ") + registro("000001001", caixa, 12345));
        ASSERT_TRUE(esperar([&] { return peer.linhasCom(QStringLiteral("answer ")).size() > antes; }, 30000))
            << n << qPrintable(host.output());
        // An answer starting with this hex prefix counts as accepted. Only each box's first read
        // should be, hence 20.
        if (peer.linhasCom(QStringLiteral("answer ")).value(antes).startsWith(QStringLiteral("3230303a")))
            ++aceitos;
    }
    EXPECT_EQ(aceitos, 20);
    EXPECT_EQ(sink.waitForJobs(20, 30000).size(), 20);
    EXPECT_EQ(db.scalar("select count(*) || '/' || count(id_lote_entrada) from vorna_pcp.producao_automatica"),
              "50/20");
    const QString shot = host.screenshot(QStringLiteral("automatizada-host"));
    ASSERT_FALSE(shot.isEmpty()) << qPrintable(host.error());
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    // A non-black center pixel shows the window was painted.
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 0));
    // Closing is refused while the line runs; F10 stops it and then it closes.
    ASSERT_TRUE(host.key(QStringLiteral("alt+F4"))) << qPrintable(host.error());
    QTest::qWait(500);
    // While the line runs, alt+F4 must leave the window open.
    EXPECT_TRUE(host.hasWindow("Produ"));
    ASSERT_TRUE(host.key(QStringLiteral("F10"))) << qPrintable(host.error());
    QTest::qWait(1000);
    ASSERT_TRUE(host.key(QStringLiteral("alt+F4"))) << qPrintable(host.error());
    // Once stopped by F10, the host closes and must exit with code 0.
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
}
