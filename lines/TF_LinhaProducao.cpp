/*
 * Browses the production lines, filtered by an active/inactive radio pair whose value becomes the
 * query's "ativa" parameter; every change of the radios closes and reopens the list. New, change
 * and delete go to a TF_LinhaProducaoDetalhe that shares DS_MainTable with this form. This form's
 * own afterInsert and beforePost hooks fill a new line's defaults and key and run the save checks.
 * B_Altera and Altera1 are forced off after each button refresh when NO_Update is set.
 */
#include "lines/TF_LinhaProducao.h"

#include "forms/DBGrid.h"
#include "lines/MensagensLinha.h"
#include "lines/TF_LinhaProducaoDetalhe.h"
#include "lines/core/ConsultasLinhaBanco.h"
#include "lines/core/RegistroDataset.h"
#include "lines/core/RegrasLinhaProducao.h"
#include "lines/core/SqlLinhaProducao.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::lines {

TF_LinhaProducao::TF_LinhaProducao(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_LinhaProducao"));
    resize(720, 480);
    MainTable.setSql(SqlLinhaProducao::registro());
    // Starts at 1 to match rbAtivos, which is checked below, so the first open lists active lines.
    MainTable.paramByName(QStringLiteral("ativa")).setValue(1);
    MainTable.setKeyFields(QStringLiteral("ID_LINHA_PRODUCAO"));
    UPD_MainTable.insertSql() = SqlLinhaProducao::insereLinha();
    UPD_MainTable.modifySql() = SqlLinhaProducao::alteraLinha();
    UPD_MainTable.deleteSql() = SqlLinhaProducao::excluiLinha();
    // All three hooks capture `this`. The destructor resets them so the dataset never calls back
    // into a destroyed form.
    MainTable.afterInsert = [this](db::Dataset&) { MainTableAfterInsert(); };
    MainTable.beforePost = [this](db::Dataset&) { MainTableBeforePost(); };
    // Grid headers are set on every open, since reopening rebuilds the columns from the query.
    MainTable.afterOpen = [this](db::Dataset& d) {
        colunasGrade(d, {{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa")},
                         {QStringLiteral("ID_LINHA_PRODUCAO"), tr("Linha")},
                         {QStringLiteral("DESCRICAO"), tr("Descrição")}});
    };

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    rgAtivosInativos = new QGroupBox(clientArea());
    rgAtivosInativos->setObjectName(QStringLiteral("rgAtivosInativos"));
    auto* radios = new QHBoxLayout(rgAtivosInativos);
    rbAtivos = new QRadioButton(rgAtivosInativos);
    rbAtivos->setObjectName(QStringLiteral("rbAtivos"));
    rbAtivos->setChecked(true);
    rbInativos = new QRadioButton(rgAtivosInativos);
    rbInativos->setObjectName(QStringLiteral("rbInativos"));
    radios->addWidget(rbAtivos);
    radios->addWidget(rbInativos);
    radios->addStretch();
    auto* grupo = new QButtonGroup(rgAtivosInativos);
    // The button ids mirror the parameter values, 1 for active and 0 for inactive. ativa() still
    // reads the checked state, not the id.
    grupo->addButton(rbAtivos, 1);
    grupo->addButton(rbInativos, 0);
    // Any click in the group reopens the list, even a click on the radio that was already checked.
    connect(grupo, &QButtonGroup::idClicked, this, ui::guarded([this] { rgAtivosInativosClick(); }));
    DBGrid1 = new forms::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataSource(DS_MainTable);
    layout->addWidget(rgAtivosInativos);
    layout->addWidget(DBGrid1, 1);
    Grid = DBGrid1;
    connect(DBGrid1, &forms::DBGrid::titleClicked, this,
            ui::guarded([this](const QString& campo) { CliqueTitulo(campo); }));
    // A double click counts as the change button only while that button is enabled. The change
    // right therefore closes this way in as well.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_Altera->click();
    });
    // The search button has no use here.
    for (QAction* action : ToolBar1->actions()) {
        // The action is hidden as well as the widget, since a toolbar shows its actions and would
        // bring the button back.
        if (ToolBar1->widgetForAction(action) == B_Localiza)
            action->setVisible(false);
    }
    B_Localiza->hide();
    // After the base's own update of the buttons, the change right decides B_Altera.
    for (auto sinal : {&db::DataSource::reset, &db::DataSource::stateChanged})
        connect(DS_MainTable, sinal, this, &TF_LinhaProducao::ajustaBotoes);
    // Inserted and removed rows also reach ajustaBotoes, so NO_Update is applied again after every
    // data-source signal that can move the buttons.
    connect(DS_MainTable, &db::DataSource::rowInserted, this, &TF_LinhaProducao::ajustaBotoes);
    connect(DS_MainTable, &db::DataSource::rowRemoved, this, &TF_LinhaProducao::ajustaBotoes);

    // The detail form gets the same data source, so it edits the record selected in this grid. As
    // a child of this form it is deleted with it.
    F_LinhaProducaoDetalhe = new TF_LinhaProducaoDetalhe(DS_MainTable, this);
    // Called by its qualified name at the end of the constructor, once every widget it sets a text
    // on exists.
    TF_LinhaProducao::retranslateUi();
}

TF_LinhaProducao::~TF_LinhaProducao()
{
    // Clears the hooks that capture `this` before the form's members go away.
    MainTable.afterInsert = {};
    MainTable.beforePost = {};
    MainTable.afterOpen = {};
}

void TF_LinhaProducao::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Linha de Produção"));
    rbAtivos->setText(tr("Ativos"));
    rbInativos->setText(tr("Inativos"));
}

int TF_LinhaProducao::ativa() const
{
    // Any state other than rbInativos checked counts as active. The value is 1 unless that button
    // is checked.
    return rbInativos->isChecked() ? 0 : 1;
}

void TF_LinhaProducao::FormShow()
{
    TF_EntryGrid5::FormShow();
    // The list is reopened after the base's FormShow, so each show reflects the current radio
    // choice.
    reabre();
}

void TF_LinhaProducao::reabre()
{
    // The parameter is set while the query is closed, and the reopen then runs with it.
    MainTable.close();
    MainTable.paramByName(QStringLiteral("ativa")).setValue(ativa());
    MainTable.open();
    Ativa_Desativa_Botoes();
    // ajustaBotoes comes after Ativa_Desativa_Botoes, so NO_Update has the last word over B_Altera
    // and Altera1.
    ajustaBotoes();
}

void TF_LinhaProducao::ajustaBotoes()
{
    // Only ever turns the two off. Turning them on is left to the other button updates.
    if (NO_Update) {
        B_Altera->setEnabled(false);
        Altera1->setEnabled(false);
    }
}

void TF_LinhaProducao::rgAtivosInativosClick()
{
    reabre();
}

void TF_LinhaProducao::B_NovoClick()
{
    F_LinhaProducaoDetalhe->NovoRegistro(MainTable);
    Ativa_Desativa_Botoes();
    ajustaBotoes();
}

void TF_LinhaProducao::B_AlteraClick()
{
    // An empty list has no current record, so the detail form is not opened.
    if (MainTable.isEmpty())
        return;
    F_LinhaProducaoDetalhe->AlteraRegistro(MainTable);
    Ativa_Desativa_Botoes();
    ajustaBotoes();
}

void TF_LinhaProducao::B_ExcluiClick()
{
    if (MainTable.isEmpty())
        return;
    // retorno starts at mrNo before ExcluiRegistro receives it by reference.
    int retorno = forms::mrNo;
    F_LinhaProducaoDetalhe->ExcluiRegistro(MainTable, true, retorno);
    Ativa_Desativa_Botoes();
    ajustaBotoes();
}

void TF_LinhaProducao::MainTableAfterInsert()
{
    Registro linha;
    // A new line starts from the rule defaults. Its key is the next value of a database sequence,
    // and gravaCampos writes both into the inserted record.
    RegrasLinhaProducao::aplicaPadroes(linha);
    linha.insert(QStringLiteral("ID_LINHA_PRODUCAO"),
                 shell::ProximoSequencial(QStringLiteral("vorna_pcp.sq_linha_producao")));
    gravaCampos(MainTable, linha);
}

void TF_LinhaProducao::MainTableBeforePost()
{
    const Registro antes = leRegistro(MainTable);
    // The rules work on a copy. gravaAlteracoes gets both the copy as read and the copy after the
    // rules, so it can write what changed.
    Registro linha = antes;
    ConsultasLinhaBanco consultas(MainTable.databaseName());
    const auto falha = RegrasLinhaProducao::verificaGravacao(linha, consultas);
    // Values the rules set are written before the failure test, so they stay in the record even
    // when the save is refused.
    gravaAlteracoes(MainTable, antes, linha);
    if (falha) {
        F_LinhaProducaoDetalhe->mostraFalha(*falha);
        // Throwing db::Abort out of beforePost ends the save. By then the detail form has shown
        // the message, switched tab if needed and focused the field if it is visible.
        throw db::Abort();
    }
}

} // namespace vorna::lines
