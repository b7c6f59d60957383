/*
 * Declares the indicator subform: the line it works for, the indicator combo, the item query with
 * its grid and buttons, and the item form those buttons open.
 */
#pragma once

#include "lines/SubformularioLinha.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QVariant>

class QComboBox;

namespace vorna::db {
class DataSource;
}
namespace vorna::forms {
class DBGrid;
}

namespace vorna::lines {

class TF_LinhaProducaoDetalheIndicadoresItens;

// One indicator of a line with its bands or segments (items written at once).
class TF_LinhaProducaoDetalheIndicadores final : public SubformularioLinha {
    Q_OBJECT
public:
    TF_LinhaProducaoDetalheIndicadores(db::DataSource* DS_Indicadores, QWidget* parent = nullptr);
    ~TF_LinhaProducaoDetalheIndicadores() override;

    // Copied into each new indicator row and passed to the free-indicator query, so set it before
    // FormShow or any insert.
    QVariant idLinha;

    QComboBox* cmbIndicadores = nullptr;
    db::Query Q_Itens;
    db::DataSource* DS_Itens = nullptr;
    forms::DBGrid* DBGridItens = nullptr;
    QToolButton* B_IncluiItem = nullptr;
    QToolButton* B_AlteraItem = nullptr;
    QToolButton* B_ExcluiItem = nullptr;
    TF_LinhaProducaoDetalheIndicadoresItens* F_Itens = nullptr;

    // The type of the indicator chosen (1 segments, other bands).
    int tipoIndicador() const;

public slots:
    void B_IncluiItemClick();
    void B_AlteraItemClick();
    void B_ExcluiItemClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void abreIndicadores();
    void abreItens();
    void escolheIndicador(int indice);

    db::UpdateSql UPD_Itens;
    // True only while abreIndicadores refills the combo.
    bool m_preenchendo = false;
};

} // namespace vorna::lines
