#pragma once

#include "forms/Form.h"
#include "platform/db/Query.h"

#include <QVariant>
#include <QVariantList>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace vorna::db {
class DataSource;
}

namespace vorna::forms {

class DBGrid;
class ToolBarPanel;

// The oldest lookup dialog: the caller sets the form's query (with the text
// parameter WordSearch), ResultField and WordSearch, then calls Open(). The
// search binds the typed text as a pattern to that parameter; a title click
// rewrites the statement's own ordering, alternating ascending and descending.
class TF_PesquisaGlobal final : public Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    QVariant Open();
    // Value of the 1-based column of the row chosen by the last OK.
    QVariant GetResults(int index) const;

    static constexpr const char* MsgErroFiltro =
        QT_TRANSLATE_NOOP("vorna::forms::TF_PesquisaGlobal", "Erro no filtro!");

    db::Query Query;
    int ResultField = 1;
    bool WordSearch = true;

    db::DataSource* DS_Query = nullptr;
    DBGrid* DBGrid1 = nullptr;
    QComboBox* ComboBox1 = nullptr; // search mode
    QLineEdit* Word_Search = nullptr;
    ToolBarPanel* Panel_ToolBar = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Localiza = nullptr;

public slots:
    void B_LocalizaClick();
    void DBGrid1TitleClick(const QString& fieldName);

protected:
    void retranslateUi() override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;

private:
    QVariantList m_resultados;
};

} // namespace vorna::forms
