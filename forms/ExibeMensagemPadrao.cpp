/*
 * Shows the standard message form modally with only the OK button visible. It applies the given
 * font size when positive and passes on the error-sound flag.
 */
#include "forms/ExibeMensagemPadrao.h"

#include "forms/TF_MensagemPadrao.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace vorna::forms {

void ExibeMensagemPadrao(const QString& texto, int tamanhoFonte, bool disparaSomErro)
{
    // Released when the call ends, also when showing fails.
    auto form = std::make_unique<TF_MensagemPadrao>();
    QFont font = form->lblMsg->font();
    // A size of 0 or below keeps the label's current point size.
    font.setPointSize(tamanhoFonte > 0 ? tamanhoFonte : font.pointSize());
    form->lblMsg->setFont(font);
    form->lblMsg->setText(texto.trimmed());
    form->DisparaSomErro = disparaSomErro;
    form->btnSim->hide();
    form->btnNao->hide();
    form->btnOk->show();
    // exec blocks until the user closes the form.
    form->exec();
}

} // namespace vorna::forms
