/*
 * Dialog that asks for a number of label copies and passes it to the station's label job through
 * the Estacao callbacks. On show it puts the station in multiple-label mode (1), reads the
 * company's maximum quantity from the parameters table and preloads it into the field. Leaving the
 * field or printing checks the value against that maximum. Imprimir starts a job only when no
 * earlier job is still running, and Cancela asks the current job to terminate. done, reached
 * through Sair, stops a running job, forgets it and sets the mode back to 0 before the base closes
 * the dialog.
 */
#include "station/TF_ImpressaoEtiquetaQuantidade.h"

#include "forms/ExibeMensagemPadrao.h"
#include "forms/ModalResult.h"
#include "forms/TNumEdit.h"
#include "forms/ToolBarPanel.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::station {

TF_ImpressaoEtiquetaQuantidade::TF_ImpressaoEtiquetaQuantidade(Estacao estacao, QWidget* parent)
    : TFilter5(parent), m_estacao(std::move(estacao))
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetaQuantidade"));
    setCentredOnScreen(true);
    // Left only through "&Sair", which ends what is still printing.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    SpeedButton3 = Panel_ToolBar->addSpeedButton(QStringLiteral("SpeedButton3"), 76);
    auto* layout = new QVBoxLayout(clientArea());
    nedQtdEtq = cria<vorna::forms::TNumEdit>(clientArea(), "nedQtdEtq");
    // Zero decimals keep the field to whole copies; ImprimirClick still truncates the value with
    // int().
    nedQtdEtq->setDecimals(0);
    Label2 = cria<QLabel>(clientArea(), "Label2");
    Gauge1 = cria<QProgressBar>(clientArea(), "Gauge1");
    BarEtiquetas = cria<QStatusBar>(clientArea(), "BarEtiquetas");
    BarEtiquetas->setSizeGripEnabled(false);
    layout->addWidget(nedQtdEtq);
    layout->addWidget(Label2);
    layout->addWidget(Gauge1);
    layout->addWidget(BarEtiquetas);

    // Drops whatever the base connected to its two inherited buttons, so a click runs only the
    // handlers connected below.
    disconnect(SpeedButton2, nullptr, this, nullptr);
    disconnect(SpeedButton1, nullptr, this, nullptr);
    connect(SpeedButton2, &QToolButton::clicked, this, vorna::ui::guarded([this] { ImprimirClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, vorna::ui::guarded([this] { CancelaClick(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, vorna::ui::guarded([this] { SairClick(); }));
    connect(nedQtdEtq, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] { nedQtdEtqExit(); }));
    // Called qualified: from a constructor a virtual call cannot reach a further override anyway,
    // and the captions must exist before the first show.
    TF_ImpressaoEtiquetaQuantidade::retranslateUi();
}

void TF_ImpressaoEtiquetaQuantidade::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Informe a Quantidade de Etiquetas....."));
    SpeedButton2->setText(tr("&Imprimir"));
    SpeedButton1->setText(tr("&Cancela"));
    SpeedButton3->setText(tr("&Sair"));
    SpeedButton3->setToolTip(tr("Sair do programa"));
}

void TF_ImpressaoEtiquetaQuantidade::showEvent(QShowEvent* event)
{
    TFilter5::showEvent(event);
    vorna::ui::runGuarded([this] { FormShow(); });
}

// Each show starts idle: empty gauge and status, Sair enabled and Cancela disabled because no job
// has been started from this showing yet.
void TF_ImpressaoEtiquetaQuantidade::FormShow()
{
    Gauge1->setValue(0);
    Label2->clear();
    SpeedButton3->setEnabled(true);
    SpeedButton1->setEnabled(false);
    m_estacao.multiplasEtiquetas(1);
    // A missing row or NULL column converts to 0, which nedQtdEtqExit reads as no limit.
    m_maximo =
        vorna::db::valor(QString::fromLatin1(vorna::shell::kDataBase),
                         QStringLiteral("SELECT /* 6447 */ P.QUANTIDADE_MAX_ETIQ_MULTIPLA"
                                        "  FROM VORNA_PCP.PARAMETROS P WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
                         {{QStringLiteral("codigo_empresa"), m_estacao.codigoEmpresa()}})
            .toInt();
    // With no maximum the field keeps whatever it held before, so a reopened dialog offers the
    // last quantity.
    if (m_maximo != 0)
        nedQtdEtq->setValue(m_maximo);
    // Focus plus select-all lets the operator type a new count over the preloaded one.
    nedQtdEtq->setFocus();
    nedQtdEtq->selectAll();
}

// Returns true when no maximum is set or the value is within it. With maximum 50, a value of 60
// shows the message, puts the focus back in the field and returns false. The editingFinished
// connection ignores the result; ImprimirClick uses it as its first gate.
bool TF_ImpressaoEtiquetaQuantidade::nedQtdEtqExit()
{
    if (m_maximo == 0 || nedQtdEtq->value() <= m_maximo)
        return true;
    vorna::forms::ExibeMensagemPadrao(tr("A quantidade máxima de etiquetas múltiplas não pode exceder o valor de ") +
                                          QString::number(m_maximo) + QStringLiteral("!\r") +
                                          tr("Este parâmetro está definido na guia Etiquetas."),
                                      15, true);
    nedQtdEtq->setFocus();
    return false;
}

bool TF_ImpressaoEtiquetaQuantidade::tarefaEmAndamento() const
{
    // The station may hand back no job at all when nothing was printed yet; that counts as not
    // running.
    const auto tarefa = m_estacao.tarefa();
    return tarefa && !tarefa->FprocessoTerminado();
}

void TF_ImpressaoEtiquetaQuantidade::ImprimirClick()
{
    // Gates run in order: maximum, then a running job, then a positive count. The first gate that
    // fails shows its own message and stops.
    if (!nedQtdEtqExit())
        return;
    // One job at a time: a second would print past the first one's copies.
    if (tarefaEmAndamento()) {
        vorna::forms::ExibeMensagemPadrao(tr("Processo em andamento !!!\r\rAguarde o encerramento"), 25, true);
        return;
    }
    // A value such as 3.9 would become 3; zero or a negative value is refused just below.
    const int quantidade = int(nedQtdEtq->value());
    if (quantidade <= 0) {
        vorna::forms::ExibeMensagemPadrao(tr("Informe a quantidade de Etiquetas!"), 25, true);
        return;
    }
    Label2->setText(tr("Processando Impressão de Etiquetas..."));
    // The accepted count is kept in the public field before the job starts.
    qtde_etiquetas = quantidade;
    SpeedButton3->setEnabled(true);
    // Cancela becomes usable only now that a job exists to terminate.
    SpeedButton1->setEnabled(true);
    m_estacao.imprime(qtde_etiquetas);
}

void TF_ImpressaoEtiquetaQuantidade::CancelaClick()
{
    // Cancela is disabled even when there was no job, so a second Escape does nothing.
    SpeedButton3->setEnabled(true);
    SpeedButton1->setEnabled(false);
    if (const auto tarefa = m_estacao.tarefa()) {
        tarefa->Terminate();
        Label2->setText(tr("Processo Cancelado"));
    }
}

void TF_ImpressaoEtiquetaQuantidade::SairClick()
{
    done(vorna::forms::mrOk);
}

void TF_ImpressaoEtiquetaQuantidade::done(int resultado)
{
    // A job still printing is asked to stop and forgotten: the station's
    // multiple-label mode ends with the dialog.
    if (const auto tarefa = m_estacao.tarefa(); tarefa && !tarefa->FprocessoTerminado())
        tarefa->Terminate();
    // Forgetting after the terminate request means a later dialog on the same station starts
    // without the old job.
    m_estacao.esqueceTarefa();
    m_estacao.multiplasEtiquetas(0);
    TFilter5::done(resultado);
}

bool TF_ImpressaoEtiquetaQuantidade::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Only plain keys or keypad keys are taken, so shortcuts with Ctrl or Alt still reach the
    // base.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (SpeedButton2->isEnabled())
                vorna::ui::runGuarded([this] { ImprimirClick(); });
            // Enter is consumed even while Imprimir is disabled, so it never reaches the base
            // handler.
            return true;
        }
        if (event->key() == Qt::Key_Escape) {
            if (SpeedButton1->isEnabled())
                vorna::ui::runGuarded([this] { CancelaClick(); });
            // Escape is likewise consumed and runs Cancela only while a job can be cancelled.
            return true;
        }
    }
    return TFilter5::previewKeyPress(focused, event);
}

} // namespace vorna::station
