// A label job on real widgets: the caller's status bar, progress bar and
// issued-label panel, the operator message, and the shell's shared routines.
#include "BancoEtiquetas.h"

#include "forms/TF_MensagemPadrao.h"
#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Query.h"
#include "tests/labels/CaixaDemo.h"
#include "tests/support/Espera.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QThread>
#include <QTimer>

using namespace vorna::labels;
using vorna::labels::test::BancoEtiquetas;

namespace {

// Counts how often the panel was shown.
class ContaExibicoes final : public QObject {
public:
    // Counts each Show event the filtered object receives. Returning false lets the event go on to
    // the panel, so the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++exibicoes;
        return false;
    }
    int exibicoes = 0;
};

class TelaEtiquetaWidgetsTest : public BancoEtiquetas {
protected:
    std::shared_ptr<TarefaEtiqueta> inicia(const TEtiqueta& e)
    {
        // Hands the job a TelaEtiquetaWidgets, so status, progress and panel changes reach the
        // real widgets set in the TEtiqueta.
        return TGeraEtiquetaTesteira::CriarEtq(e, false, std::make_shared<TelaEtiquetaWidgets>());
    }

    static bool aguarda(const std::shared_ptr<TarefaEtiqueta>& tarefa)
    {
        // Polls until the job reports that it has finished, and gives up at the 20000 limit passed
        // to esperar.
        vorna::test::esperar([&] { return tarefa->FprocessoTerminado(); }, 20000);
        // Runs events still queued after the job ends, so the widget checks see them applied. The
        // finished flag is read again because the wait may have run out.
        QCoreApplication::processEvents();
        return tarefa->FprocessoTerminado();
    }

    // The printer port. Each label sent to address() is kept as one job, read back with
    // waitForJobs or jobsBeforeSentinel.
    vorna::test::PrinterSinkProcess sink;
};

TEST_F(TelaEtiquetaWidgetsTest, AJobKeepsTheCallersWidgetsCurrentAndUsesTheShellRoutines)
{
    // The line's company comes from the line register (demo line 1: company 1).
    insereLayout(401, QStringLiteral("SELECT CAST(:CODIGO_EMPRESA AS text) AS \"E\""), QStringLiteral("empresa <<E>>"));
    QWidget janela;
    auto* status = new QStatusBar(&janela);
    // A permanent widget on the status bar, which the test expects the job to hide.
    auto* permanente = new QLabel(QStringLiteral("Operador"), status);
    status->addPermanentWidget(permanente);
    auto* progresso = new QProgressBar(&janela);
    auto* painel = new QLabel(QStringLiteral("Etiqueta emitida"), &janela);
    // Hidden at the start so each Show the job causes is counted; with two labels the count should
    // reach 2.
    painel->hide();
    ContaExibicoes exibicoes;
    painel->installEventFilter(&exibicoes);
    // The window is shown so its children can become visible; isVisible on the panel only turns
    // true once its parent is shown.
    janela.show();

    TEtiqueta e;
    e.idLayoutImpressao = 401;
    e.qtdEtiquetas = 2;
    e.idLinhaProducao = 1;
    e.portaImpressora = sink.address();
    e.BarraStatus = status;
    e.BarraProgressao = progresso;
    e.pnlConfirmaPesagem = painel;
    // An ASSERT, so the checks below are skipped when the job has not finished.
    ASSERT_TRUE(aguarda(inicia(e)));

    EXPECT_EQ(sink.waitForJobs(2), (QList<QByteArray>{"empresa 1\r\n", "empresa 1\r\n"}));
    // Two labels of the same layout record its use only once.
    EXPECT_EQ(usos(401), 1); // once within a minute
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Etiquetas Impressas: 2 de 2"));
    EXPECT_TRUE(permanente->isHidden()) << "the status bar keeps one simple panel";
    // The progress maximum is the label count and the bar advances once per label: 2 of 2.
    EXPECT_EQ(progresso->maximum(), 2);
    EXPECT_EQ(progresso->value(), 2);
    EXPECT_EQ(exibicoes.exibicoes, 2);
    // The panel is shown for each label and hidden again at the end.
    EXPECT_FALSE(painel->isVisible());
}

// The caller's datasets of an internal-label job are on screen in grids: the
// job reads and reopens them only on the user-interface thread.
TEST_F(TelaEtiquetaWidgetsTest, GridsOverTheCallersDatasetsAreOnlyTouchedFromTheirThread)
{
    // Internal labels 81 and 82, which internas selects and the job links to the box.
    db().exec("insert into vorna_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) values (81, 'A'), (82, 'B')");
    // The layout joins :LOTE and :CAMADA with '-'; the additional-parameter rows LOTE 7 and CAMADA
    // B give "7-B".
    insereLayout(402, QStringLiteral("SELECT :LOTE || '-' || :CAMADA AS \"T\""), QStringLiteral("<<T>>"));
    vorna::db::Query adicionais;
    adicionais.sql() << QStringLiteral("SELECT 'LOTE' AS parametro, '7' AS valor UNION ALL SELECT 'CAMADA', 'B'");
    adicionais.open();
    vorna::db::Query internas;
    internas.sql() << QStringLiteral("SELECT id_etiqueta_interna ID, codigo_barra FROM vorna_pcp.etiqueta_interna"
                                     " WHERE id_etiqueta_interna IN (81, 82) ORDER BY 1");
    internas.open();

    // Every signal the grids hear, with the thread it came from.
    int deOutraThread = 0, sinais = 0;
    QStringList avisos;
    // Owns each grid view and its DataSource, so they live through the whole job.
    std::vector<std::unique_ptr<QObject>> grades;
    // Both datasets are cast to Dataset* so the braced list has a single element type.
    for (auto* dataset : {static_cast<vorna::db::Dataset*>(&adicionais), static_cast<vorna::db::Dataset*>(&internas)}) {
        auto fonte = std::make_unique<vorna::db::DataSource>();
        fonte->setDataSet(dataset);
        auto* modelo = new vorna::db::DatasetModel(fonte.get(), fonte.get());
        auto* grade = new QTableView();
        grade->setModel(modelo);
        grade->show();
        // Counts every signal, and separately those emitted from a thread other than the
        // application's.
        const auto conta = [&] {
            ++sinais;
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                ++deOutraThread;
        };
        for (auto sinal :
             {&vorna::db::DataSource::dataChanged, &vorna::db::DataSource::reset, &vorna::db::DataSource::stateChanged})
            QObject::connect(fonte.get(), sinal, fonte.get(), conta, Qt::DirectConnection);
        // currentRowChanged carries a row number, so it gets its own wrapper that drops the
        // number.
        QObject::connect(
            fonte.get(), &vorna::db::DataSource::currentRowChanged, fonte.get(), [conta](int) { conta(); },
            Qt::DirectConnection);
        grades.push_back(std::unique_ptr<QObject>(grade));
        grades.push_back(std::move(fonte));
    }
    // The message handler is a plain function pointer whose lambda cannot capture, so the list is
    // reached through this static.
    static QStringList* s_avisos = nullptr;
    s_avisos = &avisos;
    // Collects every Qt message except debug output while the job runs; the previous handler is
    // kept so it can be put back.
    const auto anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo != QtDebugMsg && s_avisos)
            s_avisos->append(texto);
    });

    TEtiqueta e = vorna::labels::test::caixaDemo();
    e.validaTesteira = false;
    e.imprimeTesteira = true;
    e.idLayoutImpressao = 402;
    e.qtdEtiquetas = 2;
    e.portaImpressora = sink.address();
    e.Q_ParametrosAdicionais = &adicionais;
    e.Q_EtiquetaInterna = &internas;
    const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(e, true, std::make_shared<TelaEtiquetaWidgets>());
    const bool terminou = aguarda(tarefa);
    // The handler is restored before the ASSERT, so a failed wait does not leave it pointing at
    // the local list.
    qInstallMessageHandler(anterior);
    s_avisos = nullptr;
    ASSERT_TRUE(terminou);

    EXPECT_EQ(sink.waitForJobs(1), QList<QByteArray>{"7-B\r\n"});
    // Both internal labels end up linked to a box.
    EXPECT_EQ(db().scalar("select count(*) from vorna_pcp.etiqueta_interna where id_lote_entrada is not null"), "2");
    EXPECT_GT(sinais, 0);
    // None of the grids' signals came from another thread.
    EXPECT_EQ(deOutraThread, 0);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    // The internal-label query is open again after the job.
    EXPECT_TRUE(internas.isActive());
}

TEST_F(TelaEtiquetaWidgetsTest, TheJobWaitsUntilTheOperatorClosesItsMessage)
{
    // Filled by the timer below once a modal message appears.
    QString mensagem;
    int mensagens = 0;
    // Plays the operator: reads the message and presses Ok.
    QTimer operador;
    QObject::connect(&operador, &QTimer::timeout, [&] {
        // Only a TF_MensagemPadrao that is the active modal widget counts; its text is kept, then
        // Ok is pressed.
        if (auto* form = qobject_cast<vorna::forms::TF_MensagemPadrao*>(QApplication::activeModalWidget())) {
            mensagem = form->lblMsg->text();
            ++mensagens;
            form->btnOk->click();
        }
    });
    // Checks every 50 ms.
    operador.start(50);

    TEtiqueta e;
    // Layout 998 is not registered, so the job shows the missing-layout message.
    e.idLayoutImpressao = 998;
    e.qtdEtiquetas = 2;
    e.portaImpressora = sink.address();
    const auto tarefa = inicia(e);
    ASSERT_TRUE(aguarda(tarefa));

    // Exactly one message, the missing-layout text, and no label printed.
    EXPECT_EQ(mensagens, 1);
    EXPECT_EQ(mensagem, QStringLiteral("Verifique a existência do Layout Informado(998)!"));
    EXPECT_TRUE(sink.jobsBeforeSentinel().isEmpty());
}

} // namespace
