#pragma once

#include <QString>

#include <memory>

class QObject;

namespace vorna::labels {

// The caller's screen as a label job touches it. Every call runs on the
// user-interface thread while the job thread waits; the controls are the
// ones the job record names (never null here: the job skips a step whose
// control is missing). The widget implementation lives outside the engine,
// which does not link the widget library.
class TelaEtiqueta {
public:
    virtual ~TelaEtiqueta() = default;

    // Status bar: one simple panel with this text.
    virtual void IniciaStatus(QObject* barraStatus, const QString& texto) = 0;
    virtual void AtualizaStatus(QObject* barraStatus, const QString& texto) = 0;
    // Progress bar: maximum and position 0; one step forward.
    virtual void AjustaBarraProgressao(QObject* barraProgressao, int maximo) = 0;
    virtual void AvancaBarraProgressao(QObject* barraProgressao) = 0;
    // The operator message; returns when the operator closed it.
    virtual void MostraMensagem(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) = 0;
    // The panel announcing an issued label: shown (and painted at once), hidden.
    virtual void MostraConfirmacaoPesagem(QObject* painel) = 0;
    virtual void OcultaConfirmacaoPesagem(QObject* painel) = 0;

    // The screen steps jobs use unless they are given others; registered once
    // at start-up. Without one, messages go to the log and controls are left alone.
    static std::shared_ptr<TelaEtiqueta> atual();
    static void registra(std::shared_ptr<TelaEtiqueta> tela);
};

} // namespace vorna::labels
