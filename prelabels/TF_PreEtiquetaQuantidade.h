#pragma once

#include "forms/TF_EntryGrid5.h"

namespace vorna::forms {
class DBGrid;
}

namespace vorna::prelabels {

class TF_PreEtiqueta;

// "Pré Etiqueta Quantidade": a list typed by the user, kept in the form only,
// of piece counts and how many labels to make of each; printing hands one
// quantity label per row to the label engine and marks the row.
class TF_PreEtiquetaQuantidade : public forms::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_PreEtiquetaQuantidade(TF_PreEtiqueta& registro);

    forms::DBGrid* cxGrid1 = nullptr;

    // Starts the list empty. The list lives in the form: nothing of the
    // per-connection IN-list table is read or deleted, so another screen's
    // lists on the same session stay.
    void limparClausula();
    bool enviarImpressao(int QtdePecas, int qtdGerar, double id_layout);
    void imprimeEtiquetas();

public slots:
    void B_PrintClick() override;

protected:
    void FormShow() override;
    void FormClose() override;
    void showEvent(QShowEvent* event) override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void habilitaImpressao();
    bool linhaNovaIntocada() const;
    void rotulaLista();
    void novaLinha();

    TF_PreEtiqueta& m_registro;
};

} // namespace vorna::prelabels
