#pragma once

#include "devices/TParametrizacaoPeriferico.h"
#include "forms/TCF_Login.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;

namespace vorna::ui {
class DBLookupComboBox;
}

namespace vorna::station {

// The station open while its login waits underneath (the module-wide reference).
extern QPointer<QDialog> F_ImpressaoEtiquetas;

// The weighing station's login: the operator proves the password of the
// database user the host signed in with, picks the line (and, on lines with
// production steps, the process) and the printer port, and opens the station.
// The login stays alive under the station, which reads its datasets and
// fields, and closes when the station closes.
class TF_ImpressaoEtiquetasLogin : public vorna::forms::TCF_Login {
    Q_OBJECT

public:
    // Makes the station form for this login; the login shows it modally and frees it.
    using FabricaEstacao = std::function<QDialog*(TF_ImpressaoEtiquetasLogin& login)>;

    explicit TF_ImpressaoEtiquetasLogin(QWidget* parent = nullptr, FabricaEstacao fabricaEstacao = {});
    ~TF_ImpressaoEtiquetasLogin() override;

    vorna::ui::DBLookupComboBox* DBLookupComboBox2 = nullptr; // line
    QLabel* lblLinha = nullptr;
    QLabel* lblProcesso = nullptr;
    vorna::ui::DBLookupComboBox* cmbProcessos = nullptr;
    QGroupBox* GroupBox1 = nullptr; // "Porta Impressora"
    QComboBox* ComboBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Ok1 = nullptr;
    QAction* Cancel1 = nullptr;

    vorna::db::Query Q_Direitos;
    vorna::db::Query Q_Linha;
    vorna::db::Query Q_LinhaPadrao;
    vorna::db::Query Q_Processo;
    vorna::db::Query Q_DireitosUsuarioEstorno;
    vorna::db::DataSource* DS_Linha = nullptr;
    vorna::db::DataSource* DS_Processo = nullptr;

    // Read by the station.
    vorna::devices::TParametrizacaoPeriferico parametroPeriferico;
    bool UsandoLocalProducao = false;
    int ID_Local_Producao = -1;
    bool conectou = false;
    QString current_user;
    int codigo_user = 0;
    QString v_origem;
    QString arquivo_balanca;

    void FormShow();
    void FormActivate();
    void B_OkClick();
    void B_CancelClick();
    void DBLookupComboBox2CloseUp();
    void DBLookupComboBox2Exit();
    void ConfiguraProcessosLinha();
    bool ProducaoPorLocal();
    bool BuscaLocalProducao();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

private:
    int empresaDaLinha() const;
    // The combo shows the current row of Q_Linha, whoever moved it.
    void mostraLinhaAtual();
    bool ValidaLinhaUsuario();
    bool ValidaOrdemProducaoAtiva();
    bool ValidaLocalProducao();
    void AbreEstacao();
    void LiberaEstacao();
    // Panels of the station that follow the line's production steps; the
    // station form keeps them (nothing to adjust while no station is open).
    void ConfiguraProcessosEstacao(bool possuiEtapas);

    FabricaEstacao m_fabricaEstacao;
    bool m_mostrado = false;
    QVariant m_linhaConfigurada;
};

} // namespace vorna::station
