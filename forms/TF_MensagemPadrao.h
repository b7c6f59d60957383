#pragma once

#include "forms/Form.h"
#include "platform/ui/Sound.h"

#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace vorna::forms {

// Stay-on-top operator message in large type, with Ok (or Sim/Não) and an
// optional error sound when it appears.
class TF_MensagemPadrao : public Form {
    Q_OBJECT

public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    // Play the error sound when the dialog is shown.
    bool DisparaSomErro = false;

    // The sound file of PlayerErro (a plant setting; see vorna::ui::errorSoundPath).
    QString arquivoSomErro() const { return m_arquivoSomErro; }
    void setArquivoSomErro(const QString& path) { m_arquivoSomErro = path; }

    // How the error sound came out when the dialog was last shown; empty when
    // no sound was asked for.
    std::optional<ui::SoundOutput> somTocado() const { return m_somTocado; }

    QFrame* Panel1 = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_arquivoSomErro;
    std::optional<ui::SoundOutput> m_somTocado;
};

} // namespace vorna::forms
