#pragma once

#include "labels/TelaEtiqueta.h"

namespace vorna::labels {

// The screen steps of label jobs on the caller's widgets: a QStatusBar, a
// QProgressBar, any QWidget as the issued-label panel, and the module's
// operator message. Controls of another kind are left alone.
class TelaEtiquetaWidgets final : public TelaEtiqueta {
public:
    void IniciaStatus(QObject* barraStatus, const QString& texto) override;
    void AtualizaStatus(QObject* barraStatus, const QString& texto) override;
    void AjustaBarraProgressao(QObject* barraProgressao, int maximo) override;
    void AvancaBarraProgressao(QObject* barraProgressao) override;
    void MostraMensagem(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) override;
    void MostraConfirmacaoPesagem(QObject* painel) override;
    void OcultaConfirmacaoPesagem(QObject* painel) override;
};

// Registers the widget screen steps for every label job of the module;
// called once at start-up.
void registraEtiquetasModulo();

} // namespace vorna::labels
