#pragma once

#include "forms/TF_Single_Form5.h"
#include "shell/RelatorioInconsistencias.h"

#include <QString>

#include <memory>

class QLabel;
class QTableView;
class QToolButton;

namespace vorna::db {
class DataSource;
class DatasetModel;
class Query;
} // namespace vorna::db

namespace vorna::shell {

// Lists the accounting inconsistencies that the server recorded for an online
// accounting error, with a printable report. Created for one display.
class TF_ProcessarContabilizacaoInconsistencia final : public vorna::forms::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    vorna::db::Query& Q_Inconsistencia() { return *m_query; }

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    void B_ImprimeClick();
    // The report over the current rows, with the labels filled (RelatorioBeforePrint).
    RelatorioInconsistencias Relatorio() const;

protected:
    void retranslateUi() override;

private:
    void atualizaTotal();

    std::unique_ptr<vorna::db::Query> m_query;
    std::unique_ptr<vorna::db::DataSource> m_source;
    vorna::db::DatasetModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QToolButton* m_imprime = nullptr;
    QLabel* m_total = nullptr;
};

} // namespace vorna::shell
