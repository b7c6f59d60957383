#pragma once

#include "forms/Form.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <QVariant>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class QWidget;

namespace vorna::db {
class DataSource;
}

namespace vorna::forms {

class DBGrid;
class ToolBarPanel;

enum pgStyle { pgSingle, pgWordSearch };

// The shared lookup dialog: shows the rows of any SELECT, lets the user narrow
// them with a word search and order them by a column title, and returns one
// value of the chosen row (Null on cancel). Every call rebuilds the statement.
class TF_PesquisaGlobal5 : public Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // ResultField, DefaultField and DefaultOperator are 1-based positions.
    // Parametros bind the statement's own parameters (values of the record
    // the lookup depends on); they keep their values through the word search.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField, const db::Parametros& Parametros = {});

    db::Query Query;
    db::DataSource* DS_Query = nullptr;
    DBGrid* DBGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    ToolBarPanel* Panel_ToolBar = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Localiza = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

    int ResultField = 1;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

public slots:
    void B_LocalizaClick();
    void DBGrid1TitleClick(const QString& fieldName);
    void B_OKClick();
    void B_CancelaClick();

protected:
    // What sets the members of the family apart.
    struct Variante {
        QStringList operadores;
        bool ordemInicial = true;
        bool trataRowid = true;
        bool confirmaUnico = true;
        bool pesquisar = false; // search button captioned "&Pesquisar"
    };
    TF_PesquisaGlobal5(Variante variante, QWidget* parent);

    // Runs after the statement is set and before it first opens (parameters of a member).
    virtual void preparaConsulta() {}
    void retranslateUi() override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void monta();
    void abreConsulta();
    void ocultaRowid();

    Variante m_variante;
};

} // namespace vorna::forms
