/*
 * Carries out the label engine's screen steps on Qt widgets passed as plain QObjects. Each method
 * uses qobject_cast to get the widget kind it needs and does nothing when the cast fails, so a
 * null pointer or a control of another kind is ignored.
 */
#include "labels/ui/TelaEtiquetaWidgets.h"

#include "forms/ExibeMensagemPadrao.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace vorna::labels {

void TelaEtiquetaWidgets::IniciaStatus(QObject* barraStatus, const QString& texto)
{
    auto* barra = qobject_cast<QStatusBar*>(barraStatus);
    if (!barra)
        return;
    // One simple panel: the permanent and normal panels the screen added go.
    for (auto* painel : barra->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The size grip is a direct child too, and skipping it keeps the resize handle.
        // removeWidget hides the other panels without deleting them.
        if (painel->inherits("QSizeGrip"))
            continue;
        barra->removeWidget(painel);
    }
    barra->showMessage(texto);
}

void TelaEtiquetaWidgets::AtualizaStatus(QObject* barraStatus, const QString& texto)
{
    if (auto* barra = qobject_cast<QStatusBar*>(barraStatus))
        barra->showMessage(texto);
}

void TelaEtiquetaWidgets::AjustaBarraProgressao(QObject* barraProgressao, int maximo)
{
    if (auto* barra = qobject_cast<QProgressBar*>(barraProgressao)) {
        barra->setMaximum(maximo);
        // Resets the bar to 0 so that each job's count starts empty.
        barra->setValue(0);
    }
}

void TelaEtiquetaWidgets::AvancaBarraProgressao(QObject* barraProgressao)
{
    // Advances one step per call; QProgressBar ignores a value past its maximum, so extra calls
    // leave the bar full.
    if (auto* barra = qobject_cast<QProgressBar*>(barraProgressao))
        barra->setValue(barra->value() + 1);
}

void TelaEtiquetaWidgets::MostraMensagem(const QString& mensagem, int tamanhoFonte, bool disparaSomErro)
{
    vorna::forms::ExibeMensagemPadrao(mensagem, tamanhoFonte, disparaSomErro);
}

void TelaEtiquetaWidgets::MostraConfirmacaoPesagem(QObject* painel)
{
    if (auto* widget = qobject_cast<QWidget*>(painel)) {
        widget->setVisible(true);
        // repaint draws the panel at once, before control returns to the event loop.
        widget->repaint();
    }
}

void TelaEtiquetaWidgets::OcultaConfirmacaoPesagem(QObject* painel)
{
    if (auto* widget = qobject_cast<QWidget*>(painel))
        widget->setVisible(false);
}

void registraEtiquetasModulo()
{
    TelaEtiqueta::registra(std::make_shared<TelaEtiquetaWidgets>());
}

} // namespace vorna::labels
