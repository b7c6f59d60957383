#pragma once

#include "lines/PainelCodigo.h"
#include "lines/SubformularioLinha.h"
#include "lines/core/Registro.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class QTabWidget;

namespace vorna::db {
class DataSource;
}
namespace vorna::forms {
class DBGrid;
}
namespace vorna::ui {
class DBCheckBox;
class DBComboBox;
} // namespace vorna::ui

namespace vorna::lines {

class TF_LinhaProducaoDetalheProcessoTerminal;

// One process (stage) of a line with the work stations weighing into and
// out of it. Saved rows of the list are written at once.
class TF_LinhaProducaoDetalheProcesso final : public SubformularioLinha {
    Q_OBJECT
public:
    TF_LinhaProducaoDetalheProcesso(db::DataSource* DS_LinhaProcesso, QWidget* parent = nullptr);
    ~TF_LinhaProducaoDetalheProcesso() override;

    // The line the process belongs to, as the line form holds it.
    Registro linha;

    ui::DBEdit* SEQUENCIA = nullptr;
    PainelCodigo Processo;
    PainelCodigo Almoxarifado;
    ui::DBComboBox* DESCRICAO_ENTRADA = nullptr;
    ui::DBComboBox* DESCRICAO_SAIDA = nullptr;
    ui::DBEdit* AGRUPAR = nullptr;
    ui::DBCheckBox* IMPRIMIR_ETIQUETA = nullptr;
    ui::DBCheckBox* GERAR_RESULTADO_CUSTO = nullptr;
    QTabWidget* PageControlTerminais = nullptr;
    db::Query Q_Terminais;
    db::DataSource* DS_Terminais = nullptr;
    forms::DBGrid* DBGridEntrada = nullptr;
    forms::DBGrid* DBGridSaida = nullptr;
    QToolButton* B_IncluiEntrada = nullptr;
    QToolButton* B_AlteraEntrada = nullptr;
    QToolButton* B_ExcluiEntrada = nullptr;
    QToolButton* B_IncluiSaida = nullptr;
    QToolButton* B_AlteraSaida = nullptr;
    QToolButton* B_ExcluiSaida = nullptr;
    TF_LinhaProducaoDetalheProcessoTerminal* F_Terminal = nullptr;

    // 'E' on the entry tab, 'S' on the exit tab.
    QString tipoAtual() const;

public slots:
    void IncluiTerminalClick();
    void AlteraTerminalClick();
    void ExcluiTerminalClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void novoProcesso(db::Dataset& processos);
    void verificaProcesso(db::Dataset& processos);
    void saiProcesso();
    void saiAlmoxarifado();
    void pesquisaProcesso();
    void pesquisaAlmoxarifado();
    void abreTerminais();

    db::UpdateSql UPD_Terminais;
};

} // namespace vorna::lines
