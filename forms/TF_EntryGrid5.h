#pragma once

#include "forms/TF_Global_Form5.h"
#include "forms/core/CriterioFiltro.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTableView;
class QToolButton;

namespace vorna::db {
class DataSource;
}

namespace vorna::forms {

class TF_FiltroGlobal2;
class TF_Listagem5;

// Base of the registers' browse forms: the register's query in a grid, the
// user's rights read from the server, buttons kept in step with the rights
// and the rows, a filter, ordering by a column title and a printed listing.
// Descendants supply the statement, the grid and the handlers of B_Novo,
// B_Altera and B_Exclui (which open their detail form).
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    db::Query MainTable;
    db::UpdateSql UPD_MainTable;
    db::DataSource* DS_MainTable = nullptr;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    // The criteria last applied; kept while the form lives.
    std::vector<CriterioFiltro> Q_Criterio_Filtro2;

    bool NO_Insert = true;
    bool NO_Update = true;
    bool NO_Delete = true;
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    // The grid the listing prints; set by the descendant.
    QTableView* Grid = nullptr;

    void Ativa_Desativa_Botoes();
    // Shows or hides a tool-bar button (QToolBar hides a widget through its action).
    void mostraBotao(QToolButton* botao, bool visivel);
    void CliqueTitulo(const QString& fieldName);
    // The listing of the grid, ready to preview, print or export (nullptr
    // when there is no grid or no dataset to list).
    std::unique_ptr<TF_Listagem5> montaListagem() const;

    // "Listagem "
    static constexpr const char* IDS_0 = QT_TRANSLATE_NOOP("vorna::forms::TF_EntryGrid5", "Listagem ");

public slots:
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    void B_SairClick();

protected:
    // The form whose rights the server answers for: the class name by default.
    virtual QString nomeFormulario() const;
    virtual void FormShow();
    virtual void FormClose() {}
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_mostrado = false;
};

} // namespace vorna::forms
