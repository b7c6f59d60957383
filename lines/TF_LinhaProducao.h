#pragma once

#include "forms/TF_EntryGrid5.h"

class QGroupBox;
class QRadioButton;

namespace vorna::forms {
class DBGrid;
}

namespace vorna::lines {

class TF_LinhaProducaoDetalhe;

// The register of production lines: active or inactive lines of every
// company; adding, changing and deleting happen in the detail form.
class TF_LinhaProducao final : public forms::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LinhaProducao(QWidget* parent = nullptr);
    ~TF_LinhaProducao() override;

    forms::DBGrid* DBGrid1 = nullptr;
    QGroupBox* rgAtivosInativos = nullptr;
    QRadioButton* rbAtivos = nullptr;
    QRadioButton* rbInativos = nullptr;
    TF_LinhaProducaoDetalhe* F_LinhaProducaoDetalhe = nullptr;

    // 1 "Ativos", 0 "Inativos".
    int ativa() const;

public slots:
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void rgAtivosInativosClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void reabre();
    void ajustaBotoes();
};

} // namespace vorna::lines
