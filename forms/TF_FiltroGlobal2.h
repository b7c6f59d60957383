#pragma once

#include "forms/Form.h"
#include "forms/core/CriterioFiltro.h"
#include "forms/core/FiltroSql.h"

#include <QStringList>

#include <vector>

class QLabel;
class QTableWidget;
class QToolButton;

namespace vorna::db {
class Query;
}

namespace vorna::forms {

class ToolBarPanel;

// The filter builder of the browse forms: rows of field, operator and value
// joined by E/OU, applied to a register's query only after the new statement
// has been tried on the server.
class TF_FiltroGlobal2 final : public Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    // Shows the dialog for the query and applies the result; OK tells whether it was applied.
    void Filtro(db::Query& MTable);
    bool OK = false;

    std::vector<CriterioFiltro> criterios() const;
    void setCriterios(const std::vector<CriterioFiltro>& criterios);
    // The navigator's insert and delete (deleting asks nothing).
    void insereCriterio();
    void apagaCriterio();

    // Applies criteria to the query without showing the dialog: the same
    // rebuild, test and messages as after OK.
    bool aplica(db::Query& MTable, const std::vector<CriterioFiltro>& criterios);

    static constexpr const char* MsgDataInvalida =
        QT_TRANSLATE_NOOP("vorna::forms::TF_FiltroGlobal2", "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    static constexpr const char* MsgErroCriterio =
        QT_TRANSLATE_NOOP("vorna::forms::TF_FiltroGlobal2", "Erro no Critério de Seleção!");

    ToolBarPanel* Panel_ToolBar = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Insere = nullptr;
    QToolButton* B_Apaga = nullptr;
    QLabel* Label_Titulo = nullptr;
    QTableWidget* DBGrid1 = nullptr;

    enum Coluna { ColConector, ColCampo, ColOperador, ColValor1, ColValor2 };

protected:
    void retranslateUi() override;

private:
    void ajustaLinha(int linha);
    void preparaCampos(db::Query& MTable);
    QString texto(int linha, int coluna) const;

    std::vector<FiltroSql::Campo> m_campos;
    QString m_campoPadrao;
};

} // namespace vorna::forms
