/*
 * Edits a list of filter criteria in a five-column grid (connector, field, operator, two values)
 * and rewrites a query with them. Filtro loads the query's non-calculated fields into the field
 * combos, runs the dialog modally and on OK passes criterios() to aplica. aplica builds the new
 * statement and parameters with FiltroSql::monta, opens a test query with them first, and only
 * when that works closes, rewrites and reopens the real query and sets OK. setCriterios refills
 * the rows from a saved list, and ajustaLinha makes the value cells editable or fixed by operator.
 * A failure shows a message and returns false before the real query is touched.
 */
#include "forms/TF_FiltroGlobal2.h"

#include "forms/ToolBarPanel.h"
#include "platform/db/Query.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace vorna::forms {

namespace {

// Text and memo fields are matched as text, date and date-time as dates, and any other type as a
// number.
FiltroSql::Tipo tipoDo(db::FieldType tipo)
{
    switch (tipo) {
    case db::FieldType::String:
    case db::FieldType::Memo:
        return FiltroSql::Tipo::Texto;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return FiltroSql::Tipo::DataHora;
    default:
        return FiltroSql::Tipo::Numero;
    }
}

// nullptr for the value columns, whose cells hold items rather than combos.
QComboBox* combo(QTableWidget* grade, int linha, int coluna)
{
    return qobject_cast<QComboBox*>(grade->cellWidget(linha, coluna));
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setBorderStyle(BorderStyle::Single);
    setCentredOnScreen(true);
    resize(620, 300);

    Panel_ToolBar = new ToolBarPanel(this);
    B_OK = Panel_ToolBar->addSpeedButton(QStringLiteral("B_OK"), 70);
    B_Cancela = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Cancela"), 70);
    B_Insere = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Insere"), 26);
    B_Apaga = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Apaga"), 26);
    B_Insere->setText(QStringLiteral("+"));
    B_Apaga->setText(QStringLiteral("-"));

    Label_Titulo = new QLabel(this);
    Label_Titulo->setObjectName(QStringLiteral("Label_Titulo"));
    DBGrid1 = new QTableWidget(0, 5, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->setDefaultSectionSize(24);
    // Room for eight rows of 24 pixels plus the header and 4 pixels.
    DBGrid1->setMinimumHeight(8 * 24 + DBGrid1->horizontalHeader()->sizeHint().height() + 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Label_Titulo);
    layout->addWidget(DBGrid1, 1);

    connect(B_OK, &QToolButton::clicked, this, [this] {
        // Taking the focus off an open cell editor makes the delegate commit it, so a value still
        // being typed is in its item before criterios() reads it.
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
        done(mrOk);
    });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { done(mrCancel); });
    connect(B_Insere, &QToolButton::clicked, this, &TF_FiltroGlobal2::insereCriterio);
    connect(B_Apaga, &QToolButton::clicked, this, &TF_FiltroGlobal2::apagaCriterio);

    TF_FiltroGlobal2::retranslateUi();
}

void TF_FiltroGlobal2::retranslateUi()
{
    setWindowTitle(tr("Filtro"));
    Label_Titulo->setText(tr("Critério de Seleção"));
    DBGrid1->setHorizontalHeaderLabels({tr("E/OU"), tr("Campo"), tr("Operador"), tr("Valor"), tr("Valor")});
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Insere->setToolTip(tr("Inserir"));
    B_Apaga->setToolTip(tr("Excluir"));
}

// Combo cells give their current text, item cells their text, and an empty cell an empty string.
QString TF_FiltroGlobal2::texto(int linha, int coluna) const
{
    if (QComboBox* c = combo(DBGrid1, linha, coluna))
        return c->currentText();
    const QTableWidgetItem* item = DBGrid1->item(linha, coluna);
    return item ? item->text() : QString();
}

void TF_FiltroGlobal2::insereCriterio()
{
    const int linha = DBGrid1->rowCount();
    DBGrid1->insertRow(linha);
    auto* conector = new QComboBox(DBGrid1);
    conector->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    auto* campo = new QComboBox(DBGrid1);
    for (const FiltroSql::Campo& c : m_campos)
        campo->addItem(c.nome);
    // The default field is preselected; on a non-editable combo an unknown text leaves the first
    // item selected.
    campo->setCurrentText(m_campoPadrao);
    auto* operador = new QComboBox(DBGrid1);
    operador->addItems(FiltroSql::operadores());
    operador->setCurrentText(QStringLiteral("IGUAL"));
    DBGrid1->setCellWidget(linha, ColConector, conector);
    DBGrid1->setCellWidget(linha, ColCampo, campo);
    DBGrid1->setCellWidget(linha, ColOperador, operador);
    DBGrid1->setItem(linha, ColValor1, new QTableWidgetItem());
    DBGrid1->setItem(linha, ColValor2, new QTableWidgetItem());
    // The row is found by scanning because removing rows shifts indexes; a captured row number
    // would point at the wrong row after apagaCriterio.
    connect(operador, &QComboBox::currentTextChanged, this, [this, operador] {
        for (int i = 0; i < DBGrid1->rowCount(); ++i) {
            if (DBGrid1->cellWidget(i, ColOperador) == operador)
                ajustaLinha(i);
        }
    });
    ajustaLinha(linha);
    DBGrid1->setCurrentCell(linha, ColCampo);
}

void TF_FiltroGlobal2::apagaCriterio()
{
    const int linha = DBGrid1->currentRow();
    // With no current row nothing is removed.
    if (linha >= 0)
        DBGrid1->removeRow(linha);
}

void TF_FiltroGlobal2::ajustaLinha(int linha)
{
    const QString operador = texto(linha, ColOperador);
    QTableWidgetItem* valor1 = DBGrid1->item(linha, ColValor1);
    QTableWidgetItem* valor2 = DBGrid1->item(linha, ColValor2);
    const Qt::ItemFlags editavel = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    const Qt::ItemFlags fixo = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // NULO clears and fixes the first value, and any operator but ENTRE clears and fixes the
    // second; e.g. switching a row from ENTRE to IGUAL empties its second value.
    if (operador == QLatin1String("NULO"))
        valor1->setText(QString());
    if (operador != QLatin1String("ENTRE"))
        valor2->setText(QString());
    valor1->setFlags(operador == QLatin1String("NULO") ? fixo : editavel);
    valor2->setFlags(operador == QLatin1String("ENTRE") ? editavel : fixo);
}

std::vector<CriterioFiltro> TF_FiltroGlobal2::criterios() const
{
    std::vector<CriterioFiltro> lista;
    for (int linha = 0; linha < DBGrid1->rowCount(); ++linha) {
        CriterioFiltro c;
        // Each text is cut to its length (2, 30, 15, 40, 40 characters); an empty field falls back
        // to the default field.
        c.CONECTOR = texto(linha, ColConector).left(2);
        c.CAMPO = texto(linha, ColCampo).left(30);
        c.OPERADOR = texto(linha, ColOperador).left(15);
        c.VALOR1 = texto(linha, ColValor1).left(40);
        c.VALOR2 = texto(linha, ColValor2).left(40);
        if (c.CAMPO.isEmpty())
            c.CAMPO = m_campoPadrao;
        lista.push_back(c);
    }
    return lista;
}

void TF_FiltroGlobal2::setCriterios(const std::vector<CriterioFiltro>& lista)
{
    // Every saved entry goes through insereCriterio, so loaded rows get the same combos and
    // operator handler as new ones.
    DBGrid1->setRowCount(0);
    for (const CriterioFiltro& c : lista) {
        insereCriterio();
        const int linha = DBGrid1->rowCount() - 1;
        combo(DBGrid1, linha, ColConector)->setCurrentText(c.CONECTOR);
        QComboBox* campo = combo(DBGrid1, linha, ColCampo);
        // The saved field name is added when it is not offered yet; preparaCampos later rebuilds
        // the list and keeps the selected name where it exists.
        if (campo->findText(c.CAMPO) < 0)
            campo->addItem(c.CAMPO); // the criteria last applied, before the fields are known
        campo->setCurrentText(c.CAMPO);
        // Setting the operator already runs ajustaLinha through the signal, but before the values
        // are set; the call below applies the operator's rules to the loaded values.
        combo(DBGrid1, linha, ColOperador)->setCurrentText(c.OPERADOR);
        DBGrid1->item(linha, ColValor1)->setText(c.VALOR1);
        DBGrid1->item(linha, ColValor2)->setText(c.VALOR2);
        ajustaLinha(linha);
    }
}

void TF_FiltroGlobal2::preparaCampos(db::Query& MTable)
{
    m_campos.clear();
    for (const db::Field* field : MTable.fields()) {
        if (!field->isCalculated())
            m_campos.push_back({field->fieldName(), tipoDo(field->dataType())});
    }
    // The first field is the default, or an empty name when the query has none.
    m_campoPadrao = m_campos.empty() ? QString() : m_campos.front().nome;
    // Rows already present get the new field list, keeping their selection, or the default when it
    // was empty.
    for (int linha = 0; linha < DBGrid1->rowCount(); ++linha) {
        QComboBox* campo = combo(DBGrid1, linha, ColCampo);
        const QString atual = campo->currentText();
        campo->clear();
        for (const FiltroSql::Campo& c : m_campos)
            campo->addItem(c.nome);
        campo->setCurrentText(atual.isEmpty() ? m_campoPadrao : atual);
    }
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable)
{
    // Reset first, so a cancelled dialog leaves OK false.
    OK = false;
    preparaCampos(MTable);
    if (exec() != mrOk)
        return;
    aplica(MTable, criterios());
}

bool TF_FiltroGlobal2::aplica(db::Query& MTable, const std::vector<CriterioFiltro>& lista)
{
    OK = false;
    // aplica can be called without Filtro, so the fields are read here when missing.
    if (m_campos.empty())
        preparaCampos(MTable);
    // Remembered before anything changes: the register's own parameters.
    db::ParamList lembrados = MTable.params();

    FiltroSql::Resultado novo;
    try {
        // Any error in monta returns before MTable is changed, leaving its rows and statement as
        // they were.
        novo = FiltroSql::monta(std::as_const(MTable).sql(), lista, m_campos);
    } catch (const FiltroSql::DataInvalida&) {
        QMessageBox::critical(this, windowTitle(), tr(MsgDataInvalida));
        return false;
    } catch (const FiltroSql::CriterioInvalido&) {
        QMessageBox::critical(this, windowTitle(), tr(MsgErroCriterio));
        return false;
    }

    // The remembered parameters are assigned first and the filter's values after, so a filter
    // value overrides a remembered one with the same name.
    auto vincula = [&](db::Query& q) {
        q.params().assignValues(lembrados);
        for (const auto& [nome, valor] : novo.parametros)
            q.paramByName(nome).setValue(valor);
    };
    try {
        // The statement is tried on a separate query against the same database; an error shows the
        // message while the grid still keeps its rows.
        db::Query teste(MTable.databaseName());
        teste.setSql(FiltroSql::linhasTeste(novo));
        vincula(teste);
        teste.open();
        teste.close();
    } catch (const std::exception&) {
        QMessageBox::critical(this, windowTitle(), tr(MsgErroCriterio));
        return false;
    }

    // The remembered parameters are rebound after setSql, as for the test query, and OK becomes
    // true only after the reopen succeeds.
    MTable.close();
    MTable.setSql(novo.linhas);
    vincula(MTable);
    MTable.open();
    OK = true;
    return true;
}

} // namespace vorna::forms
