#pragma once

#include "lines/SubformularioLinha.h"

#include <QVariant>

class QComboBox;

namespace vorna::db {
class DataSource;
class Dataset;
} // namespace vorna::db
namespace vorna::ui {
class DBEdit;
}

namespace vorna::lines {

// One band (initial and final limit) or segment (description and lower
// limit) of an indicator, with its colour.
class TF_LinhaProducaoDetalheIndicadoresItens final : public SubformularioLinha {
    Q_OBJECT
public:
    TF_LinhaProducaoDetalheIndicadoresItens(db::DataSource* DS_Itens, QWidget* parent = nullptr);

    QVariant idIndicadorLinha;
    int tipo = 2;

    QWidget* PanelSegmento = nullptr;
    QWidget* PanelFaixa = nullptr;
    ui::DBEdit* DESCRICAO_SEGMENTO = nullptr;
    ui::DBEdit* LIMITE_INICIAL_SEGMENTO = nullptr;
    ui::DBEdit* LIMITE_INICIAL = nullptr;
    ui::DBEdit* LIMITE_FINAL = nullptr;
    // Named colours; the choice writes the colour's value into COR.
    QComboBox* cmbCor = nullptr;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void novoItem(db::Dataset& itens);
    void verificaItem(db::Dataset& itens);
    void mostraCor();
};

} // namespace vorna::lines
