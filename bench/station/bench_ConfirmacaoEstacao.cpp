// A box at the weighing station from its confirmation to the label's last
// byte at the printer (the raw printer sink on loopback), by F5 and by the
// steady frame of automatic weighing: the station window offscreen on the
// demo plant as OPERADOR at ESTACAO01, its serial scale on a pty into which
// the frames are written. An order item with 20,000 boxes at this terminal
// (the last-labels grid reads them, the produced sum reads the item's
// boxes), the box table at 30,000 and at 1,000,000 boxes in the same run.
// For each: median and 95th percentile of 200 boxes, and the time the UI
// thread was busy in them (not waiting in its event loop) until the job
// ended, also as a multiple of a bare database round trip measured alongside.
// Run from the build tree (the sink is found there).
#include "devices/AvisoDispositivo.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/OneShot.h"
#include "platform/io/PortMap.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"
#include "tools/scale-sim/ScaleFrames.h"
#include "tools/sim-common/PtyPair.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::tools::ScaleFrames;
using vorna::tools::ScaleProtocol;

namespace {

// The port warnings of a terminal whose ports lead nowhere: expected here, not shown.
class AvisosDePortaIgnorados final : public vorna::devices::AvisoDispositivo {
public:
    void advertencia(const QString&, const QString&) override {}
};
AvisosDePortaIgnorados g_avisosDePorta;

constexpr int kCaixas = 200;
constexpr long kCaixasDoItem = 20000;
constexpr int kEsperaMs = 30000;

// Wall time and the part of it the UI thread did not spend blocked in its
// event loop.
class RelogioUi final {
public:
    RelogioUi()
    {
        auto* despachante = QAbstractEventDispatcher::instance();
        QObject::connect(despachante, &QAbstractEventDispatcher::aboutToBlock,
                         [this] { m_bloqueou = m_t.nsecsElapsed(); });
        QObject::connect(despachante, &QAbstractEventDispatcher::awake, [this] {
            if (m_bloqueou >= 0)
                m_parado += m_t.nsecsElapsed() - m_bloqueou;
            m_bloqueou = -1;
        });
    }
    void inicia()
    {
        m_parado = 0;
        m_bloqueou = -1;
        m_t.start();
    }
    double totalMs() const { return double(m_t.nsecsElapsed()) / 1e6; }
    double ocupadoMs() const { return double(m_t.nsecsElapsed() - m_parado) / 1e6; }

private:
    QElapsedTimer m_t;
    qint64 m_parado = 0;
    qint64 m_bloqueou = -1;
};

struct Medidas {
    std::vector<double> total, ui;
};

double quantil(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// Serves the UI thread's events until the condition holds, blocking in the
// event loop in between as the station does (a 1 ms tick looks again).
bool espera(const std::function<bool()>& condicao)
{
    QTimer tique;
    tique.start(1);
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > kEsperaMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Boxes of other orders and terminals up to the wanted table size.
void preenche(const vorna::test::TestDatabase& db, long total)
{
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual < total)
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,"
                " sequencial_produto, peso, quantidade, id_linha_producao, nome_terminal, data_etiqueta, producao)"
                " select nextval('vorna_pcp.sq_lote_entrada'), 'F' || g, current_date - (g % 700), 1 + g % 4,"
                " 10 + g % 20, 1 + g % 9, 1 + g % 5, 'ESTACAO' || (g % 30 + 2),"
                " localtimestamp - (g % 700) * interval '1 day', 1 from generate_series(" +
                std::to_string(atual + 1) + ", " + std::to_string(total) + ") g");
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
}

class Bancada final {
public:
    Bancada() : m_banco(m_cluster.info())
    {
        // Item 1 of order 1 (product 1001): 20,000 boxes at this terminal,
        // and room for many more before it reaches its quantity.
        m_banco.exec(
            "update vorna_pcp.item_tabela_pcp set quantidade_produzir = 100000000 where id_item_tabela_pcp = 1");
        m_banco.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                     " quantidade, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal,"
                     " data_producao, data_etiqueta, producao)"
                     " select nextval('vorna_pcp.sq_lote_entrada'), 'I' || g, 1, 18 + g % 5, 1, 1, 1, 1,"
                     " 'ESTACAO01', current_date, localtimestamp - g * interval '1 second', 1"
                     " from generate_series(1, " +
                     std::to_string(kCaixasDoItem) + ") g");
        m_sessao = vorna::test::testSession(m_banco, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                            QStringLiteral("operador"));
        m_balanca = std::make_unique<vorna::tools::PtyPair>(m_tmp.filePath(QStringLiteral("com1")));
        if (!m_balanca->start())
            throw std::runtime_error(m_balanca->erro().toStdString());
        auto& mapa = vorna::io::PortMap::instance();
        mapa.clear();
        mapa.setMapping(QStringLiteral("COM1"), m_balanca->link());
        mapa.setMapping(QStringLiteral("COM2"), m_tmp.filePath(QStringLiteral("com2")));
        mapa.setMapping(QStringLiteral("COM3"), m_tmp.filePath(QStringLiteral("com3")));
        m_prato.setPortName(m_balanca->peerLink());
        if (!m_prato.open(QIODevice::WriteOnly))
            throw std::runtime_error(m_prato.errorString().toStdString());
        // A message would stop the station: each is counted, shown and closed.
        QObject::connect(&m_mensagens, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            const auto* box = qobject_cast<QMessageBox*>(w);
            std::fprintf(stderr, "message: %s\n", qPrintable(box ? box->text() : w->windowTitle()));
            ++m_falhas;
            w->close();
        });
        m_mensagens.start(20);
    }

    ~Bancada()
    {
        if (m_estacao)
            m_estacao->AguardaEtiqueta();
        m_estacao.reset();
        m_login.reset();
        vorna::io::PortMap::instance().clear();
    }

    const vorna::test::TestDatabase& banco() const { return m_banco; }
    int falhas() const { return m_falhas; }

    // The station on line 1 with the sink as printer port, production on
    // and the product read from the reader.
    void abre()
    {
        if (m_estacao)
            m_estacao->AguardaEtiqueta();
        m_estacao.reset();
        m_login.reset();
        m_login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        m_login->show();
        if (!m_login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1))
            throw std::runtime_error("the login did not open on line 1");
        m_login->DBLookupComboBox2CloseUp();
        m_login->ComboBox1->setCurrentText(m_sink.address());
        m_estacao = std::make_unique<TF_ImpressaoEtiquetas>(*m_login);
        m_estacao->avisoDispositivo = &g_avisosDePorta;
        vorna::station::F_ImpressaoEtiquetas = m_estacao.get();
        m_estacao->show();
        QCoreApplication::processEvents();
        m_estacao->B_ProducaoClick();
        m_estacao->ComDataPacketLeitorPacket(QStringLiteral("1001"));
        if (m_estacao->Label5->text().isEmpty())
            throw std::runtime_error("product 1001 was not entered");
    }

    // Boxes confirmed by F5 (automatica false) or by automatic weighing.
    Medidas caixas(bool automatica)
    {
        Medidas m;
        RelogioUi relogio;
        TF_ImpressaoEtiquetas& e = *m_estacao;
        e.CheckBox2->setChecked(automatica);
        for (int i = 0; i < kCaixas; ++i) {
            const double peso = 22.15 + (i % 17) * 0.113;
            const QString liquido = QString::number(peso - e.lblTara->text().toDouble(), 'f', 3);
            pesa(0);
            if (!espera([&] { return e.lblPesoLiq->text().toDouble() <= 0; }))
                throw std::runtime_error("the empty platform was not read");
            pesa(peso);
            if (!espera([&] { return e.lblPesoLiq->text() == liquido; }))
                throw std::runtime_error("the weight was not read");
            const QString arquivo = proximoTrabalho();
            if (automatica) {
                relogio.inicia();
                pesa(peso); // the second equal reading is the steady one
            } else {
                pesa(peso);
                if (!espera([&] { return e.BitBtn3->isEnabled() && e.LedConfirma->isEnabled(); }))
                    throw std::runtime_error("confirm did not light");
                relogio.inicia();
                // F5 as the keyboard sends it, to the control with the focus.
                QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
                QApplication::sendEvent(e.focusWidget() ? e.focusWidget() : &e, &f5);
            }
            if (!espera([&] { return QFile::exists(arquivo); }))
                throw std::runtime_error("the label never reached the printer");
            m.total.push_back(relogio.totalMs());
            ++m_trabalhos;
            // The job's last steps on the screen (the grids read back) are the box's too.
            if (!espera([&] { return e.v_gera_etiqueta && e.v_gera_etiqueta->FprocessoTerminado(); }))
                throw std::runtime_error("the label job did not end");
            m.ui.push_back(relogio.ocupadoMs());
        }
        return m;
    }

private:
    void pesa(double kg)
    {
        m_prato.write(ScaleFrames::frame(ScaleProtocol::Toledo, kg, true));
        m_prato.waitForBytesWritten(1000);
    }

    // The sink's file of the next job, there once it has the last byte.
    QString proximoTrabalho() const
    {
        return QDir(m_sink.folder())
            .filePath(QStringLiteral("job-%1.prn").arg(m_trabalhos + 1, 4, 10, QLatin1Char('0')));
    }

    vorna::test::PrivateCluster m_cluster{true};
    vorna::test::TestDatabase m_banco;
    std::unique_ptr<vorna::db::Session> m_sessao;
    vorna::test::PrinterSinkProcess m_sink;
    QTemporaryDir m_tmp;
    std::unique_ptr<vorna::tools::PtyPair> m_balanca;
    QSerialPort m_prato;
    QTimer m_mensagens;
    int m_falhas = 0;
    int m_trabalhos = 0;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> m_login;
    std::unique_ptr<TF_ImpressaoEtiquetas> m_estacao;
};

// One bound statement's round trip on the station's session.
double idaEVolta()
{
    std::vector<double> ms;
    for (int i = 0; i < 101; ++i) {
        QElapsedTimer t;
        t.start();
        vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("select CAST(:n AS integer)"),
                         {{QStringLiteral("n"), i}});
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return quantil(ms, 0.5);
}

void mostra(const char* como, long tamanho, const Medidas& m, double base)
{
    const double mediana = quantil(m.total, 0.5), p95 = quantil(m.total, 0.95);
    const double ui = quantil(m.ui, 0.5), uiP95 = quantil(m.ui, 0.95);
    std::printf("%8ld boxes | %-10s | to last byte median %6.2f ms p95 %6.2f ms (%4.0f x) | UI busy median %6.2f ms "
                "p95 %6.2f ms (%4.0f x)\n",
                tamanho, como, mediana, p95, mediana / base, ui, uiP95, ui / base);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "ESTACAO01");
    // The plain Unix event loop tells exactly when the UI thread blocks and wakes.
    qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    vorna::labels::registraEtiquetasModulo();
    try {
        Bancada bancada;
        std::printf("station confirmation to the label's last byte, %d boxes each, an item of %ld boxes at this "
                    "terminal (target: median under 50 ms, UI thread under 25 ms)\n",
                    kCaixas, kCaixasDoItem);
        for (const long tamanho : {10000L + kCaixasDoItem, 1000000L}) {
            preenche(bancada.banco(), tamanho);
            bancada.abre(); // the station opened on the grown table
            const double base = idaEVolta();
            std::printf("%8ld boxes | round trip %.3f ms\n", tamanho, base);
            mostra("F5", tamanho, bancada.caixas(false), base);
            mostra("automatic", tamanho, bancada.caixas(true), base);
        }
        if (bancada.falhas() > 0) {
            std::fprintf(stderr, "%d messages interrupted the boxes\n", bancada.falhas());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
