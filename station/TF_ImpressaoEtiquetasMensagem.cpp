/*
 * Builds a frameless, screen-centred modal message with its text in Panel1 above a centred row of
 * three buttons. mostraOk and pergunta both go through mostraTexto, which restyles the text and
 * clears resultado. Each then shows only the buttons that fit and blocks in exec(). A button
 * stores its code in resultado and closes the dialog, so the caller reads the answer once exec()
 * returns.
 */
#include "station/TF_ImpressaoEtiquetasMensagem.h"

#include "forms/ModalResult.h"
#include "platform/ui/Sound.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorna::station {

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetasMensagem"));
    setWindowFlag(Qt::FramelessWindowHint);
    setCentredOnScreen(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setWordWrap(true);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setMinimumSize(560, 160);
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton3 = new QPushButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton3);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Panel1, 1);
    layout->addLayout(botoes);
    // Shared by all three buttons: resultado is written before done(), so it already holds the
    // answer when exec() returns.
    const auto responde = [this](int valor, int modal) {
        resultado = valor;
        done(modal);
    };
    connect(SpeedButton1, &QPushButton::clicked, this, [responde] { responde(1, vorna::forms::mrOk); });
    connect(SpeedButton2, &QPushButton::clicked, this, [responde] { responde(6, vorna::forms::mrOk); });
    connect(SpeedButton3, &QPushButton::clicked, this, [responde] { responde(7, vorna::forms::mrCancel); });
    TF_ImpressaoEtiquetasMensagem::retranslateUi();
}

void TF_ImpressaoEtiquetasMensagem::retranslateUi()
{
    SpeedButton1->setText(tr("&OK"));
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton3->setText(tr("&Não"));
}

void TF_ImpressaoEtiquetasMensagem::mostraTexto(const QString& texto, int tamanhoFonte, const QColor& cor)
{
    QFont fonte = Panel1->font();
    fonte.setPointSize(tamanhoFonte);
    Panel1->setFont(fonte);
    // An invalid colour (the default QColor()) clears the style sheet, so a colour from an earlier
    // call does not carry over; a valid red becomes "color: #ff0000;".
    Panel1->setStyleSheet(cor.isValid() ? QStringLiteral("color: %1;").arg(cor.name()) : QString());
    Panel1->setText(texto);
    // Reset so that a dialog closed without any of the three buttons leaves 0.
    resultado = 0;
}

void TF_ImpressaoEtiquetasMensagem::mostraOk(const QString& texto, int tamanhoFonte, const QColor& cor)
{
    mostraTexto(texto, tamanhoFonte, cor);
    SpeedButton1->show();
    SpeedButton2->hide();
    SpeedButton3->hide();
    exec();
}

bool TF_ImpressaoEtiquetasMensagem::pergunta(const QString& texto, int tamanhoFonte)
{
    mostraTexto(texto, tamanhoFonte, QColor());
    SpeedButton1->hide();
    SpeedButton2->show();
    SpeedButton3->show();
    exec();
    // Only SpeedButton2 stores 6, so Esc, "&Não" or any other close gives false.
    return resultado == 6;
}

void TF_ImpressaoEtiquetasMensagem::keyPressEvent(QKeyEvent* event)
{
    // Esc answers "&Não" when it is offered; a plain message waits for "&OK".
    if (event->key() == Qt::Key_Escape && !SpeedButton3->isHidden()) {
        SpeedButton3->click();
        return;
    }
    Form::keyPressEvent(event);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    vorna::ui::playSound(vorna::ui::errorSoundPath());
}

} // namespace vorna::station
