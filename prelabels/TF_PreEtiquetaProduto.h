#pragma once

#include "forms/TF_EntryGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "prelabels/core/PreEtiqueta.h"

class QAction;
class QDateEdit;
class QFrame;
class QLineEdit;
class QToolButton;

namespace vorna::forms {
class DBGrid;
class GradeAgrupada;
} // namespace vorna::forms

namespace vorna::prelabels {

class TF_PreEtiqueta;

// "Pré Etiqueta Produto": the products the chosen line's orders programme for
// a day, with a suggested number of pre-labels (programme plus a margin);
// the user picks products and counts (or, in pieces mode, plans labels per
// piece size) and prints: one pre-label row and one label job per label.
class TF_PreEtiquetaProduto : public forms::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_PreEtiquetaProduto(TF_PreEtiqueta& registro);
    ~TF_PreEtiquetaProduto() override;

    void setLinhaProducao(double idLinhaProducao);
    double linhaProducao() const { return m_idLinhaProducao; }

    QDateEdit* cxDateEdit1 = nullptr; // "Programação"
    QLineEdit* edtmargem = nullptr;   // "Margem" %
    QToolButton* btnatualizar = nullptr;
    forms::GradeAgrupada* cxGrid1 = nullptr; // the programme
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    // The current product's label as it will print (Ctrl+Shift+P).
    QToolButton* btnPrevia = nullptr;
    QAction* Previa1 = nullptr;
    QFrame* pnlRigth = nullptr;
    QFrame* pnQuantidadePecas = nullptr;
    forms::DBGrid* view_QtdePecas = nullptr;
    QToolButton* btnAdicionar = nullptr;
    QToolButton* btnExcluir = nullptr;

    db::Query Q_QtdePecas;
    db::UpdateSql Up_QtdePecas;
    db::DataSource* DS_QtdePecas = nullptr;

    bool vAtualiza = true;

    bool modoPecas() const;
    void atualizarProdutos(double margem);
    void carregarQuantidadePecas();
    void atualizarQuantidadeGerar();
    double gerarEtiqueta(const QVariant& pecas);
    void mostraPrevia();
    bool enviarImpressao();
    void imprimeEtiquetas();

public slots:
    void btnatualizarClick();
    void b_SelecionarTodosClick() { marcaTodos(1); }
    void b_DesmarcarTodosClick() { marcaTodos(0); }
    void b_InverterSelecaoClick() { marcaTodos(-1); }
    void btnAdicionarClick();
    void btnExcluirClick();
    void cxDateEdit1Change();
    void B_PrintClick() override;
    void btnPreviaClick() { mostraPrevia(); }

protected:
    void FormShow() override {}
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

private:
    // 1 marks, 0 clears, -1 flips every row the grid shows.
    void marcaTodos(int marca);
    void salvaPecas();
    void habilitaPecas();
    void rotulaPrograma();
    // The current programme row's pre-label as it will be written.
    DadosPreEtiqueta dadosDaLinha(const QVariant& pecas) const;
    // Print and preview follow whether there is a list to print.
    void habilitaImpressao(bool habilita);
    void avisaLayoutInativo(const QString& idLayout);

    TF_PreEtiqueta& m_registro;
    double m_idLinhaProducao = 0;
};

} // namespace vorna::prelabels
