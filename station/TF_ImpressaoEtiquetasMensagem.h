#pragma once

#include "forms/Form.h"

#include <QColor>

class QLabel;
class QPushButton;

namespace vorna::station {

// The station's message: a text (Panel1, font size and colour set by the
// caller) under an optional line (Label1), answered with "&OK" alone or
// "&Sim" / "&Não". resultado: 1 OK, 6 Sim, 7 Não; "&OK" and "&Sim" close
// with mrOk, "&Não" (also Esc) with mrCancel. Showing it sounds the error.
class TF_ImpressaoEtiquetasMensagem : public vorna::forms::Form {
    Q_OBJECT

public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Panel1 = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "&OK"
    QPushButton* SpeedButton2 = nullptr; // "&Sim"
    QPushButton* SpeedButton3 = nullptr; // "&Não"
    int resultado = 0;

    // Shows text with "&OK" alone and waits for it.
    void mostraOk(const QString& texto, int tamanhoFonte = 16, const QColor& cor = QColor());
    // Shows text with "&Sim" and "&Não"; true for "&Sim".
    bool pergunta(const QString& texto, int tamanhoFonte = 16);

protected:
    void retranslateUi() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void mostraTexto(const QString& texto, int tamanhoFonte, const QColor& cor);
};

} // namespace vorna::station
