/*
 * Builds a stay-on-top message dialog with three buttons, each closing it with its own result
 * code. On each show it can play an error sound. A failure of the sound never stops the dialog
 * from appearing. somTocado reports what happened to the sound on the last show.
 */
#include "forms/TF_MensagemPadrao.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace vorna::forms {

// The sound file path is read once here. setArquivoSomErro can replace it before the dialog is
// shown.
TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent) : Form(parent), m_arquivoSomErro(ui::errorSoundPath())
{
    setObjectName(QStringLiteral("TF_MensagemPadrao"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setBorderStyle(BorderStyle::Dialog);
    setCentredOnScreen(true);
    setKeyPreview(true);
    resize(710, 295);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Raised);

    lblMsg = new QLabel(Panel1);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumWidth(682);
    lblMsg->setTextInteractionFlags(Qt::NoTextInteraction);

    // done(result) ends exec() with that button's result: mrOk, mrYes or mrNo.
    const auto makeButton = [this](const char* name, int result) {
        auto* button = new QPushButton(Panel1);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(100, 32);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        return button;
    };
    btnOk = makeButton("btnOk", mrOk);
    // Enter presses Ok.
    btnOk->setDefault(true);
    btnSim = makeButton("btnSim", mrYes);
    btnNao = makeButton("btnNao", mrNo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnSim);
    buttons->addWidget(btnNao);
    buttons->addStretch(1);

    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(12, 8, 12, 10);
    panelLayout->addWidget(lblMsg, 1);
    panelLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);

    TF_MensagemPadrao::retranslateUi();
}

void TF_MensagemPadrao::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    btnOk->setText(tr("Ok"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
}

void TF_MensagemPadrao::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // The value is cleared on every show, so somTocado describes only the latest showing. It stays
    // empty when DisparaSomErro is false.
    m_somTocado.reset();
    if (!DisparaSomErro)
        return;
    // The message must come up whatever the sound does.
    try {
        // The output is recorded before playing. If playSound then throws, somTocado still holds
        // it.
        m_somTocado = ui::soundOutputFor(m_arquivoSomErro);
        ui::playSound(m_arquivoSomErro);
    } catch (const std::exception&) {
    }
}

} // namespace vorna::forms
