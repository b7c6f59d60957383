#pragma once

#include "forms/TF_PesquisaGlobal5.h"

namespace vorna::forms {

// The older lookup dialog: "Contendo" first among the operators, no initial
// ordering, ROWID columns shown like any other and no confirmation of a
// single hit; its search button reads "&Pesquisar".
class TF_PesquisaGlobal2 final : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    static QStringList operadores();
};

} // namespace vorna::forms
