// A label job on real widgets: the caller's status bar, progress bar and
// issued-label panel, the operator message, and the shell's shared routines.
#include "BancoEtiquetas.h"

#include "forms/TF_MensagemPadrao.h"
#include "labels/ui/RotinasEtiquetaShell.h"
#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

using namespace vorna::labels;
using vorna::labels::test::BancoEtiquetas;

namespace {

// Counts how often the panel was shown.
class ContaExibicoes final : public QObject {
public:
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
        return TGeraEtiquetaTesteira::CriarEtq(e, false, std::make_shared<TelaEtiquetaWidgets>(),
                                               std::make_shared<RotinasEtiquetaShell>());
    }

    static bool aguarda(const std::shared_ptr<TarefaEtiqueta>& tarefa)
    {
        const QDeadlineTimer prazo(20000);
        while (!tarefa->FprocessoTerminado() && !prazo.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        QCoreApplication::processEvents();
        return tarefa->FprocessoTerminado();
    }

    vorna::test::PrinterSinkProcess sink;
};

TEST_F(TelaEtiquetaWidgetsTest, AJobKeepsTheCallersWidgetsCurrentAndUsesTheShellRoutines)
{
    // The line's company comes from the line register (demo line 1: company 1).
    insereLayout(401, QStringLiteral("SELECT CAST(:CODIGO_EMPRESA AS text) AS \"E\""), QStringLiteral("empresa <<E>>"));
    QWidget janela;
    auto* status = new QStatusBar(&janela);
    auto* permanente = new QLabel(QStringLiteral("Operador"), status);
    status->addPermanentWidget(permanente);
    auto* progresso = new QProgressBar(&janela);
    auto* painel = new QLabel(QStringLiteral("Etiqueta emitida"), &janela);
    painel->hide();
    ContaExibicoes exibicoes;
    painel->installEventFilter(&exibicoes);
    janela.show();

    TEtiqueta e;
    e.idLayoutImpressao = 401;
    e.qtdEtiquetas = 2;
    e.idLinhaProducao = 1;
    e.portaImpressora = sink.address();
    e.BarraStatus = status;
    e.BarraProgressao = progresso;
    e.pnlConfirmaPesagem = painel;
    ASSERT_TRUE(aguarda(inicia(e)));

    EXPECT_EQ(sink.waitForJobs(2), (QList<QByteArray>{"empresa 1\r\n", "empresa 1\r\n"}));
    EXPECT_EQ(usos(401), 2);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Etiquetas Impressas: 2 de 2"));
    EXPECT_TRUE(permanente->isHidden()) << "the status bar keeps one simple panel";
    EXPECT_EQ(progresso->maximum(), 2);
    EXPECT_EQ(progresso->value(), 2);
    EXPECT_EQ(exibicoes.exibicoes, 2);
    EXPECT_FALSE(painel->isVisible());
}

TEST_F(TelaEtiquetaWidgetsTest, TheJobWaitsUntilTheOperatorClosesItsMessage)
{
    QString mensagem;
    int mensagens = 0;
    // Plays the operator: reads the message and presses Ok.
    QTimer operador;
    QObject::connect(&operador, &QTimer::timeout, [&] {
        if (auto* form = qobject_cast<vorna::forms::TF_MensagemPadrao*>(QApplication::activeModalWidget())) {
            mensagem = form->lblMsg->text();
            ++mensagens;
            form->btnOk->click();
        }
    });
    operador.start(50);

    TEtiqueta e;
    e.idLayoutImpressao = 998;
    e.qtdEtiquetas = 2;
    e.portaImpressora = sink.address();
    const auto tarefa = inicia(e);
    ASSERT_TRUE(aguarda(tarefa));

    EXPECT_EQ(mensagens, 1);
    EXPECT_EQ(mensagem, QStringLiteral("Verifique a existência do Layout Informado(998)!"));
    EXPECT_TRUE(sink.jobsBeforeSentinel().isEmpty());
}

} // namespace
