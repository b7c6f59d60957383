#pragma once

// What a window that opened over the station says, for tests answering it:
// the text of a message box, the standard message or the station's message.
#include "forms/TF_MensagemPadrao.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"

#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace vorna::test {

// The message's text; a null string when the window is no message.
inline QString textoMensagem(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w))
        return box->text();
    if (auto* padrao = qobject_cast<vorna::forms::TF_MensagemPadrao*>(w))
        return padrao->lblMsg->text();
    if (auto* m = qobject_cast<vorna::station::TF_ImpressaoEtiquetasMensagem*>(w))
        return m->Panel1->text();
    return {};
}

// The message's text, else the window's title.
inline QString textoDe(QWidget* w)
{
    const QString texto = textoMensagem(w);
    return texto.isNull() ? w->windowTitle() : texto;
}

// The message's text, else the window's object name.
inline QString textoOuNome(QWidget* w)
{
    const QString texto = textoMensagem(w);
    return texto.isNull() ? w->objectName() : texto;
}

} // namespace vorna::test
