#pragma once

#include "forms/TF_Single_Form5.h"
#include "integration/core/ContingenciaApi.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;

namespace vorna::forms {
class DBGrid;
}

namespace vorna::integration {

class tMorlavikApi;

// "Morlavik API - Contingência": switches one production line between
// online and contingency integration. The opener sets the line, shows the
// dialog modally and reads femContingencia afterwards.
class TF_LinhaProducaoDetalheMorlavikAPIContingencia final : public forms::TF_Single_Form5 {
    Q_OBJECT
public:
    // Creates the integration client: its configuration error fails the creation.
    explicit TF_LinhaProducaoDetalheMorlavikAPIContingencia(QWidget* parent = nullptr);
    ~TF_LinhaProducaoDetalheMorlavikAPIContingencia() override;

    qint64 fIdLinhaProducao = 0;
    bool femContingencia = false;
    QString fdescricaoLinhaProducao;

    QToolButton* bModo = nullptr;
    QLineEdit* descricao_linha = nullptr;
    QLineEdit* DATA_INICIO = nullptr;
    QPlainTextEdit* DBMMotivoContingencia = nullptr;
    QLabel* pnlOnLine = nullptr;
    QWidget* pnlGridLogs = nullptr;
    QGroupBox* gbLogsPendentes = nullptr;
    forms::DBGrid* DBGridLogs = nullptr;
    QProgressBar* prsb_processamentol_logs = nullptr;

    db::Query QMorlavikAPIContingencia;
    db::Query QLogsContingencia;

    void bModoClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void mostraOnline();
    void mostraOffline();
    void abreLogs();
    void ativaModoOffline();
    void ativaModoOnline();

    std::unique_ptr<tMorlavikApi> morlavikapi;
    ContingenciaApi m_contingencia;
    db::DataSource DS_LogsContingencia;
    qint64 m_idContingencia = 0;
};

// Opens the dialog for a line ("id-description") over `parent`; whether the
// line ended in contingency.
bool abreContingenciaLinha(QWidget* parent, qint64 idLinha, const QString& linha);

} // namespace vorna::integration
