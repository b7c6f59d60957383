#pragma once

#include "forms/TFilter5.h"

#include <QVariant>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QStatusBar;
class QToolButton;

namespace vorna::forms {
class TNumEdit;
}
namespace vorna::labels {
class TarefaEtiqueta;
}

namespace vorna::station {

// "Informe a Quantidade de Etiquetas.....": prints a number of copies of the
// box being confirmed through the station's label job, whose progress gauge
// and status bar are this dialog's. The station stays in multiple-label mode
// while it is shown.
class TF_ImpressaoEtiquetaQuantidade : public vorna::forms::TFilter5 {
    Q_OBJECT

public:
    // What the dialog uses of the station: its last label job, starting one
    // for a number of labels, forgetting it, its multiple-label mode and the
    // company of its parameters.
    struct Estacao {
        std::function<std::shared_ptr<vorna::labels::TarefaEtiqueta>()> tarefa;
        std::function<void(int quantidade)> imprime;
        std::function<void()> esqueceTarefa;
        std::function<void(int multiplas)> multiplasEtiquetas;
        std::function<QVariant()> codigoEmpresa;
    };
    explicit TF_ImpressaoEtiquetaQuantidade(Estacao estacao, QWidget* parent = nullptr);

    vorna::forms::TNumEdit* nedQtdEtq = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QStatusBar* BarEtiquetas = nullptr;
    QToolButton* SpeedButton3 = nullptr; // "&Sair"; SpeedButton2 "&Imprimir", SpeedButton1 "&Cancela"
    int qtde_etiquetas = 0;

    void FormShow();
    // The maximum of the company (0: any quantity); false after its message.
    bool nedQtdEtqExit();
    void ImprimirClick();
    void CancelaClick();
    void SairClick();

protected:
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    void retranslateUi() override;

private:
    bool tarefaEmAndamento() const;

    Estacao m_estacao;
    int m_maximo = 0;
};

} // namespace vorna::station
