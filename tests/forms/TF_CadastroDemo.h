/*
 * Two test forms built on the grid entry and detail bases, as a module screen would derive them,
 * for the demo_cadastro table. The browse form fills its main table's select and the update
 * object's insert, modify and delete statements, then puts a read-only grid on the main data
 * source into the client area and registers it as the base's Grid. The detail form binds three
 * edits to a data source it is given and adds an unbound sub-grid. Its FormShow override only
 * counts calls, so tests can see how often the base ran it.
 */
#pragma once

#include "forms/DBGrid.h"
#include "forms/TF_DetailGrid5.h"
#include "forms/TF_EntryGrid5.h"
#include "platform/ui/DBEdit.h"

#include <QVBoxLayout>

namespace vorna::test {

// The demo register's browse form, as a screen of the module would derive it.
class TF_CadastroDemo final : public forms::TF_EntryGrid5 {
public:
    explicit TF_CadastroDemo(QWidget* parent = nullptr) : TF_EntryGrid5(parent)
    {
        setWindowTitle(QStringLiteral("Cadastro Demonstração"));
        // The select goes in as separate lines, in this order: the base statement, the two comment
        // lines, then the ORDER BY.
        MainTable.sql() << QStringLiteral("SELECT codigo, descricao, peso, data_cadastro FROM demo_cadastro")
                        << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("/* Clausula ORDER BY */")
                        << QStringLiteral("ORDER BY codigo");
        UPD_MainTable.insertSql() << QStringLiteral("INSERT INTO demo_cadastro (codigo, descricao, peso, data_cadastro)"
                                                    " VALUES (:CODIGO, :DESCRICAO, :PESO, :DATA_CADASTRO)");
        // SET writes the new codigo, but WHERE matches :OLD_CODIGO, the value before the edit, so
        // a row whose key was changed is still found; delete matches the same way.
        UPD_MainTable.modifySql() << QStringLiteral(
            "UPDATE demo_cadastro SET codigo = :CODIGO, descricao = :DESCRICAO, peso = :PESO,"
            " data_cadastro = :DATA_CADASTRO WHERE codigo = :OLD_CODIGO");
        UPD_MainTable.deleteSql() << QStringLiteral("DELETE FROM demo_cadastro WHERE codigo = :OLD_CODIGO");
        DBGrid1 = new forms::DBGrid(clientArea());
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        // The grid only shows rows from DS_MainTable; it takes no edits.
        DBGrid1->setReadOnly(true);
        DBGrid1->setDataSource(DS_MainTable);
        auto* layout = new QVBoxLayout(clientArea());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(DBGrid1);
        // Grid is the base class's handle on the browse grid; without this assignment the base
        // would not use DBGrid1.
        Grid = DBGrid1;
        // A click on a column title passes that column's field name to CliqueTitulo.
        connect(DBGrid1, &forms::DBGrid::titleClicked, this, [this](const QString& f) { CliqueTitulo(f); });
    }

    forms::DBGrid* DBGrid1 = nullptr;

protected:
    QString nomeFormulario() const override { return QStringLiteral("TF_CadastroDemo"); }
};

// Its detail form: two edits, a sub-grid and the descendant's exit check.
class TF_CadastroDemoDetalhe final : public forms::TF_DetailGrid5 {
public:
    // The edits bind to the caller's source rather than a data source of this form; their field
    // names match the browse form's upper-case parameter names.
    explicit TF_CadastroDemoDetalhe(db::DataSource* source, QWidget* parent = nullptr) : TF_DetailGrid5(parent)
    {
        auto* layout = new QVBoxLayout(clientArea());
        E_Codigo = new ui::DBEdit(clientArea());
        E_Codigo->setObjectName(QStringLiteral("E_Codigo"));
        E_Codigo->setDataSource(source);
        E_Codigo->setDataField(QStringLiteral("CODIGO"));
        E_Descricao = new ui::DBEdit(clientArea());
        E_Descricao->setObjectName(QStringLiteral("E_Descricao"));
        E_Descricao->setDataSource(source);
        E_Descricao->setDataField(QStringLiteral("DESCRICAO"));
        E_Peso = new ui::DBEdit(clientArea());
        E_Peso->setObjectName(QStringLiteral("E_Peso"));
        E_Peso->setDataSource(source);
        E_Peso->setDataField(QStringLiteral("PESO"));
        // SubGrade is given no data source here.
        SubGrade = new forms::DBGrid(clientArea());
        SubGrade->setObjectName(QStringLiteral("SubGrade"));
        layout->addWidget(E_Codigo);
        layout->addWidget(E_Descricao);
        layout->addWidget(E_Peso);
        layout->addWidget(SubGrade);
        // Focus starts on the description edit, not on the first edit, E_Codigo.
        FirstTabField = E_Descricao;
    }

    // Incremented by FormShow; tests read it to count how many times the form was shown.
    int vezesFormShow = 0;
    ui::DBEdit* E_Codigo = nullptr;
    ui::DBEdit* E_Descricao = nullptr;
    ui::DBEdit* E_Peso = nullptr;
    forms::DBGrid* SubGrade = nullptr;

protected:
    void FormShow() override { ++vezesFormShow; }
    QString nomeFormulario() const override { return QStringLiteral("TF_CadastroDemoDetalhe"); }
};

} // namespace vorna::test
