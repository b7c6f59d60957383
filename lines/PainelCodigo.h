#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace vorna::db {
class DataSource;
}
namespace vorna::forms {
class DBGrid;
}
namespace vorna::ui {
class DBEdit;
}

namespace vorna::lines {

// A code box of a sub-form: the code, its lookup button and the read-only
// text beside it, named after their columns ("B_" + column for the button).
struct PainelCodigo {
    QWidget* painel = nullptr;
    ui::DBEdit* codigo = nullptr;
    QToolButton* botao = nullptr;
    ui::DBEdit* descricao = nullptr;

    static PainelCodigo cria(QWidget* pai, db::DataSource* fonte, const QString& coluna,
                             const QString& colunaDescricao);
};

ui::DBEdit* criaEdit(QWidget* pai, db::DataSource* fonte, const QString& coluna);
// A read-only grid over a sub-form's list (its buttons change the rows).
forms::DBGrid* criaGrade(QWidget* pai, db::DataSource* fonte, const QString& nome);

} // namespace vorna::lines
