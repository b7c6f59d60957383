// The label lookup of the reversal and second copy, offscreen on the demo
// plant at ESTACAO01: bar codes read by the reader simulator on a socat pty
// mapped to the terminal's reader port, typed numbers and pre-labels.
#include "station/DialogoPortaSerial.h"
#include "station/TF_ImpressaoEtiquetasDetalhe.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "tests/station/EstacaoAberta.h"

#include "devices/PortaSerial.h"
#include "devices/RotinasPeriferico.h"
#include "forms/ModalResult.h"
#include "labels/ui/PreviaEtiquetaZpl.h"
#include "platform/db/Session.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSerialPort>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using vorna::station::TF_ImpressaoEtiquetasDetalhe;
using vorna::test::esperar;
using vorna::test::TestDatabase;

namespace {

class ImpressaoEtiquetasDetalheTest : public ::testing::Test {
protected:
    // The port map is read once per process: one folder for the whole suite.
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        s_tmp = std::make_unique<QTemporaryDir>();
        // The terminal's reader (COM3) on a pty; its other ports nowhere.
        const QString mapa = s_tmp->filePath(QStringLiteral("portmap.ini"));
        QFile arquivo(mapa);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(("COM1=" + s_tmp->filePath("com1") + "\nCOM3=" + s_tmp->filePath("com3") + '\n').toUtf8());
        arquivo.close();
        qputenv("VORNA_PORT_MAP", mapa.toLocal8Bit());
    }
    static void TearDownTestSuite() { s_tmp.reset(); }

    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                           QStringLiteral("supervisor"));
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                " tara_total, producao, id_tabela_pcp, id_item_tabela_pcp, usuario_criacao) values"
                " (9001, '00009001001', 1, 20.5, 0.8, 1, 1, 1, 'OPERADOR')");
        db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_lote_entrada, id_pre_etiqueta,"
                " mensagem_erro) values (1, null, 502, 'ERROR_0007: balança instável')");
    }

    bool iniciaLeitor()
    {
        leitor.start(qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                     {"--pty", s_tmp->filePath("com3"), "--suffix", "\\r\\n"});
        while (leitor.waitForReadyRead(10000))
            if (leitor.readAllStandardOutput().contains("ready"))
                return true;
        return false;
    }
    void le(const QByteArray& codigo) { leitor.write(codigo + '\n'); }

    // A reversal's lookup, shown as the station shows it.
    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> abre(bool leitorEscolhido)
    {
        auto d = std::make_unique<TF_ImpressaoEtiquetasDetalhe>(
            TF_ImpressaoEtiquetasDetalhe::Contexto{true, QVariant(5), &idioma});
        d->origemChamada = QStringLiteral("ESTORNO_PRODUCAO");
        d->empresaLinha = 1;
        if (guardaAvisos)
            d->avisoDispositivo = &avisos;
        d->AdrockRadioButton1->setChecked(leitorEscolhido);
        d->AdrockRadioButton2->setChecked(!leitorEscolhido);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }

    static std::unique_ptr<QTemporaryDir> s_tmp;
    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    QProcess leitor;
    QVariant idioma;
    QStringList mensagens;
    // Port warnings kept here instead of the dialog's box, unless turned off.
    vorna::test::AvisosDispositivoGravados avisos;
    bool guardaAvisos = true;
    // Another window than the station's message, looked at before it is closed.
    std::function<void(QWidget*)> aoAbrir;
    ModalWatcher watcher{[this](QWidget* w) {
        auto* m = qobject_cast<vorna::station::TF_ImpressaoEtiquetasMensagem*>(w);
        if (!m && aoAbrir)
            aoAbrir(w);
        mensagens << (m ? m->Panel1->text() : w->objectName());
    }};
};

std::unique_ptr<QTemporaryDir> ImpressaoEtiquetasDetalheTest::s_tmp;

TEST_F(ImpressaoEtiquetasDetalheTest, ReaderPacketsAreDecodedByTheirBarCodeLayout)
{
    ASSERT_TRUE(iniciaLeitor()) << qPrintable(leitor.readAllStandardError());
    auto d = abre(true);
    EXPECT_TRUE(d->LedLeitor->styleSheet().contains(QStringLiteral("green")));
    EXPECT_TRUE(d->Edit1->isReadOnly());
    EXPECT_FALSE(d->SpeedButton2->isEnabled());

    // The full box code: number and factory, net weight, date, decimals.
    le("000090010010205002612151");
    ASSERT_TRUE(esperar([&] { return d->SpeedButton2->isEnabled(); }));
    EXPECT_EQ(d->Edit1->text(), "00009001001");
    ASSERT_TRUE(d->caixaEncontrada());
    EXPECT_EQ(d->caixaEncontrada()->idLoteEntrada, 9001);
    EXPECT_EQ(d->lblPesoBruto->text(), "21.300");

    // A length no layout describes clears what was shown and is ignored.
    le("7891234567895");
    ASSERT_TRUE(esperar([&] { return !d->SpeedButton2->isEnabled(); }));
    EXPECT_TRUE(d->Edit1->text().isEmpty());
    EXPECT_TRUE(mensagens.isEmpty());

    // A box the plant does not have.
    le("000099990010205002612151");
    ASSERT_TRUE(esperar([&] { return !mensagens.isEmpty(); }));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Número de Etiqueta inexistente !")});
    EXPECT_FALSE(d->SpeedButton2->isEnabled());
    d->B_CancelaClick();
    leitor.write("quit\n");
    leitor.waitForFinished(5000);
}

TEST_F(ImpressaoEtiquetasDetalheTest, AReaderPortThatCannotOpenIsToldToTheOperator)
{
    // COM3 is mapped to the reader simulator's pty, which is not there now.
    {
        auto d = abre(true);
        EXPECT_FALSE(d->ComPortLeitor->aberta());
        EXPECT_EQ(avisos.textos.join(u'|').toStdString(),
                  "Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível.");
        EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
        d->B_CancelaClick();
    }
    // As the dialog comes: a warning box over it.
    guardaAvisos = false;
    QWidget* sobre = nullptr;
    aoAbrir = [&](QWidget* w) { sobre = w->parentWidget(); };
    auto d = abre(true);
    EXPECT_EQ(mensagens, QStringList{vorna::station::AvisoDispositivoEstacao::kNomeCaixa});
    EXPECT_EQ(sobre, d.get());
    d->B_CancelaClick();
}

TEST_F(ImpressaoEtiquetasDetalheTest, TypedNumbersAndPreLabels)
{
    auto d = abre(false);
    EXPECT_FALSE(d->CheckBox2->isEnabled()); // a reversal names a box, not a product

    d->Edit1->setText(QStringLiteral("00009001001"));
    d->Edit1Exit();
    ASSERT_TRUE(d->SpeedButton2->isEnabled());
    EXPECT_EQ(d->lblUsuario->text(), "OPERADOR");
    // Typing after the lookup: not the box found any more.
    d->Edit1->setFocus();
    QTest::keyClick(d->Edit1, Qt::Key_2);
    EXPECT_FALSE(d->SpeedButton2->isEnabled());
    EXPECT_FALSE(d->caixaEncontrada());

    const struct {
        const char* valor;
        const char* mensagem;
    } preEtiquetas[] = {
        {"502", "Pré-etiqueta não possui produção relacionada!\rÚltima ocorrência: ERROR_0007: balança instável"},
        {"5O2", "Pré-etiqueta não possui produção relacionada.!"},
    };
    d->CheckBox3->click();
    for (const auto& c : preEtiquetas) {
        mensagens.clear();
        d->Edit4->setText(QString::fromUtf8(c.valor));
        d->Edit1Exit();
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.mensagem)}) << c.valor;
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
    }
    d->B_CancelaClick();
}

// What zbarimg reads in a picture, one symbol a line.
QStringList decodifica(const QImage& imagem)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("etiqueta.png"));
    EXPECT_TRUE(imagem.save(caminho));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), caminho});
    EXPECT_TRUE(zbar.waitForFinished(60000)) << "zbarimg (zbar-tools) did not run";
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(ImpressaoEtiquetasDetalheTest, PreviewDrawsTheFoundBoxAsACopyPrintsItAndWritesNothing)
{
    // A box of the demo's line 1, so the box layout's query finds its company.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
            " tara_total, producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, usuario_criacao)"
            " values (9002, '00009002001', 1, 18.25, 0.8, 1, 1, 1, 1, 'OPERADOR')");
    const auto contagem = [&] {
        return db.scalar("select (select count(*) from vorna_pcp.lote_entrada) || '/' ||"
                         " (select count(*) from vorna_pcp.segunda_via) || '/' ||"
                         " (select coalesce(segunda_via, 0) from vorna_pcp.lote_entrada where id_lote_entrada = 9002)"
                         " || '/' || (select count(*) from vorna_ven.layout_exp where data_utilizacao is not null)");
    };
    const std::string antes = contagem();

    auto d = abre(false);
    EXPECT_EQ(d->btnPrevia->text(), "Prévia");
    EXPECT_FALSE(d->btnPrevia->isEnabled()); // no box yet
    d->Edit1->setText(QStringLiteral("00009002001"));
    d->Edit1Exit();
    ASSERT_TRUE(d->btnPrevia->isEnabled());

    int paginas = 0;
    QStringList lidos;
    QString achado;
    aoAbrir = [&](QWidget* w) {
        auto* previa = qobject_cast<vorna::labels::PreviaEtiquetaZpl*>(w);
        ASSERT_TRUE(previa) << qPrintable(ModalWatcher::describe(w));
        paginas = previa->findChild<QTabWidget*>(QStringLiteral("paginas"))->count();
        achado = previa->findChild<QListWidget*>(QStringLiteral("achados"))->item(0)->text();
        previa->setZoom(100); // dot for dot, as the printer draws it
        const auto* imagem = previa->findChild<QLabel*>(QStringLiteral("imagem1"));
        ASSERT_TRUE(imagem);
        lidos = decodifica(imagem->pixmap().toImage());
    };
    // The key a user reaches for, on the focused control.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : d.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(mensagens, QStringList{QStringLiteral("PreviaEtiquetaZpl")});
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(achado, vorna::labels::PreviaEtiquetaZpl::tr("Nenhum problema encontrado."));
    EXPECT_EQ(lidos, QStringList{QStringLiteral("00009002001")});
    // Only a look: no copy recorded or marked, no box, the layout's last use as it was.
    EXPECT_EQ(contagem(), antes);
    EXPECT_TRUE(d->SpeedButton2->isEnabled()); // the lookup goes on to OK

    // The order item's box layout without templates: the job's message, no preview.
    const std::string layout =
        db.scalar("select id_layout_exp from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1");
    db.exec("update vorna_ven.layout_exp set layout_etiqueta = null, layout_etiqueta_300dpi = null,"
            " layout_etiqueta_600dpi = null where id_layout_exp = " +
            layout);
    mensagens.clear();
    QString aviso;
    aoAbrir = [&](QWidget* w) {
        if (const auto* box = qobject_cast<QMessageBox*>(w))
            aviso = box->text();
    };
    d->btnPrevia->click();
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(aviso.contains(QString::fromStdString("Layout Etiqueta (" + layout + ")"))) << aviso.toStdString();

    // A number typed after the lookup names no box to show.
    d->Edit1->setFocus();
    QTest::keyClick(d->Edit1, Qt::Key_2);
    EXPECT_FALSE(d->btnPrevia->isEnabled());
    d->B_CancelaClick();
}

// "<F8> Configurar": the reader's port closes, its set-up shows the port as
// it is; what the operator picks goes into the port and PORT.INI, and the
// port opens again and reads. Cancel changes nothing but still reopens it.
TEST_F(ImpressaoEtiquetasDetalheTest, F8SetsTheReadersPortUpKeepsItInPortIniAndReadsAgain)
{
    ASSERT_TRUE(iniciaLeitor()) << qPrintable(leitor.readAllStandardError());
    QTemporaryDir pasta;
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    auto d = abre(true);
    ASSERT_TRUE(d->ComPortLeitor->aberta());
    const auto ini = [&] {
        QSettings arquivo(vorna::devices::PastaTemporaria() + QStringLiteral("PORT.INI"), QSettings::IniFormat);
        return arquivo.value(QStringLiteral("Porta/Nome")).toString() + QLatin1Char('/') +
               arquivo.value(QStringLiteral("Porta/Velocidade")).toString();
    };
    const struct {
        const char* caso;
        bool ok;
        int velocidade;
        const char* arquivo;
    } casos[] = {{"cancel", false, 9600, "COM3/9600"}, {"ok", true, 19200, "COM3/19200"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        bool abertaDurante = true;
        QString mostrada;
        aoAbrir = [&](QWidget* w) {
            auto* configuracao = qobject_cast<vorna::station::DialogoPortaSerial*>(w);
            ASSERT_TRUE(configuracao) << qPrintable(w->objectName());
            abertaDurante = d->ComPortLeitor->aberta();
            mostrada =
                configuracao->cmbPorta->currentText() + QLatin1Char('/') + configuracao->cmbVelocidade->currentText();
            configuracao->cmbVelocidade->setCurrentText(QStringLiteral("19200"));
            if (c.ok)
                configuracao->SpeedButton2->click();
        };
        mensagens.clear();
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : d.get(), Qt::Key_F8);
        aoAbrir = nullptr;
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("DialogoPortaSerial")});
        EXPECT_FALSE(abertaDurante) << "the port is closed while it is set up";
        EXPECT_EQ(mostrada.toStdString(), "COM3/9600");
        EXPECT_EQ(ini().toStdString(), c.arquivo);
        EXPECT_EQ(d->ComPortLeitor->serial().baudRate(), c.velocidade);
        EXPECT_TRUE(d->ComPortLeitor->aberta());
        EXPECT_TRUE(d->LedLeitor->styleSheet().contains(QStringLiteral("green")));
    }
    le("000090010010205002612151");
    EXPECT_TRUE(esperar([&] { return d->SpeedButton2->isEnabled(); })) << "the reader reads after its set-up";
    EXPECT_EQ(d->Edit1->text(), "00009001001");
    qunsetenv("TMPDIR");
    d->B_CancelaClick();
    leitor.write("quit\n");
    leitor.waitForFinished(5000);
}

// The demo database's boxes of yesterday (scripts/run-demo), typed into a
// reversal's lookup with a reason: each answers as the README says.
TEST_F(ImpressaoEtiquetasDetalheTest, DemoBoxesOfYesterdayAnswerAReversalAsDocumented)
{
    QFile demo(vorna::test::sourceDir() + QStringLiteral("/db/demo/caixas/93_caixas_nomeadas.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly)) << qPrintable(demo.fileName());
    db.exec(demo.readAll().toStdString());
    const QString naoEncontrada =
        QStringLiteral("Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for expedida, utilize a "
                       "reimpressão.");
    const struct {
        const char* numero;
        QString mensagem; // empty: accepted
    } casos[] = {
        {"00000101001", {}},
        {"00000109001", {}},
        {"00000103001", naoEncontrada},
        {"00000104001", naoEncontrada},
        {"00000110001", QStringLiteral("A Ordem de Produção 90 já foi encerrada.")},
        {"00000105001", QStringLiteral("Etiqueta está Cancelada!")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        auto d = abre(false);
        mensagens.clear();
        d->Edit1->setText(QString::fromLatin1(c.numero));
        d->Edit1Exit();
        d->edtMotivoEstorno->setText(QStringLiteral("1"));
        d->B_OkClick();
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(d->result() == vorna::forms::mrOk, c.mensagem.isEmpty());
        if (d->isVisible())
            d->B_CancelaClick();
    }
}

} // namespace
