#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace vorna::db {
class DataSource;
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

} // namespace vorna::lines
