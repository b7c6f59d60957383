/*
 * Runs the configurable lookup dialog. Open builds the statement from the caller's SQL, binds
 * parameters, opens it and sets up the search bar; after OK it returns the chosen field of the
 * current record, and it closes the query on every return. A search or a title click rewrites the
 * statement text through PesquisaSql or ClausulasSql and reopens it through abreConsulta.
 * abreConsulta also hides ROWID columns and reselects the current row. The Variante given at
 * construction sets the operators, button wording, initial ordering, ROWID handling and whether a
 * single hit confirms at once.
 */
#include "forms/TF_PesquisaGlobal5.h"

#include "forms/DBGrid.h"
#include "forms/ToolBarPanel.h"
#include "forms/core/ClausulasSql.h"
#include "forms/core/PesquisaSql.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace vorna::forms {

namespace {

// The wait cursor until the statement is open again, also on failure.
class CursorEspera final {
public:
    // Pushes the wait cursor. The destructor pops it even when opening the statement throws.
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

bool campoTexto(const db::Field& field)
{
    // Only String and Memo count as text.
    return field.dataType() == db::FieldType::String || field.dataType() == db::FieldType::Memo;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaGlobal5(Variante{PesquisaSql::operadores(), true, true, true, false}, parent)
{}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(Variante variante, QWidget* parent)
    : Form(parent), m_variante(std::move(variante))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setCentredOnScreen(true);
    setKeyPreview(true);
    resize(560, 380);
    Query.setName(QStringLiteral("Query"));

    Panel_ToolBar = new ToolBarPanel(this);
    B_OK = Panel_ToolBar->addSpeedButton(QStringLiteral("B_OK"), 70);
    B_Cancela = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Cancela"), 70);
    B_Localiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Localiza"), 70);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(m_variante.operadores);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Uppercase comparison is the default case mode.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* barra = new QHBoxLayout(Panel1);
    barra->addWidget(ComboBox1);
    barra->addWidget(ComboBox2);
    barra->addWidget(Word_Search, 1);
    barra->addWidget(RadioMaiuscula);
    barra->addWidget(RadioMinuscula);
    barra->addWidget(RadioIdentico);

    DS_Query = new db::DataSource(this);
    DS_Query->setDataSet(&Query);
    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DS_Query);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    // Enter is read by previewKeyPress (it searches in Word_Search and confirms elsewhere).
    addAction(Pesquisar1);
    addAction(Cancela1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    PopupMenu2 = new QMenu(Word_Search);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(Word_Search->mapToGlobal(at)); });

    connect(B_OK, &QToolButton::clicked, this, ui::guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, ui::guarded([this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, ui::guarded([this] { B_LocalizaClick(); }));
    // F3 does nothing while the search button is disabled, that is, while the text box is empty.
    connect(Pesquisar1, &QAction::triggered, this, ui::guarded([this] {
                if (B_Localiza->isEnabled())
                    B_LocalizaClick();
            }));
    connect(Localizar1, &QAction::triggered, this, ui::guarded([this] { B_LocalizaClick(); }));
    connect(OK1, &QAction::triggered, this, ui::guarded([this] { B_OKClick(); }));
    connect(Cancela1, &QAction::triggered, this, ui::guarded([this] { B_CancelaClick(); }));
    connect(DBGrid1, &DBGrid::titleClicked, this,
            ui::guarded([this](const QString& field) { DBGrid1TitleClick(field); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, ui::guarded([this] { B_OKClick(); }));
    // Searching is possible only with some text typed.
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    B_Localiza->setEnabled(false);

    TF_PesquisaGlobal5::retranslateUi();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    // Query is destroyed before the child data source, so the link is cut first.
    DS_Query->setDataSet(nullptr);
}

void TF_PesquisaGlobal5::retranslateUi()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(m_variante.pesquisar ? tr("&Pesquisar") : tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    Pesquisar1->setText(m_variante.pesquisar ? tr("&Pesquisar") : tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int resultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField, const db::Parametros& Parametros)
{
    // The destructor closes the query on every return, including when an exception leaves the
    // method.
    struct Fecha {
        db::Query& query;
        ~Fecha() { query.close(); }
    } fecha{Query};

    ResultField = resultField;
    // The query is closed before its statement and parameters are replaced.
    Query.close();
    // OrderField is ignored unless the variant asks for an initial ordering.
    Query.setSql(PesquisaSql::monta(SQL, m_variante.ordemInicial ? OrderField : QString()));
    for (const auto& [nome, valor] : Parametros)
        Query.paramByName(nome).setValue(valor);
    preparaConsulta();
    abreConsulta();

    WordSearch = Style == pgWordSearch;
    Panel1->setVisible(WordSearch);
    // The button is hidden through its action, because a tool bar shows and hides widgets by their
    // actions.
    for (QAction* action : Panel_ToolBar->toolBar()->actions()) {
        if (Panel_ToolBar->toolBar()->widgetForAction(action) == B_Localiza)
            action->setVisible(WordSearch); // a tool bar shows its widgets through their actions
    }
    Pesquisar1->setEnabled(WordSearch);
    setProperty("Tag", WordSearch ? 1 : 0);
    if (WordSearch) {
        ComboBox1->clear();
        for (const db::Field* field : Query.fields())
            ComboBox1->addItem(field->fieldName());
        // DefaultField is 1-based and clamped: 0 gives −1 (no selection), and 9 with five fields
        // gives 4 (the last). The index is set before ROWID is removed, so it counts the query's
        // own columns.
        ComboBox1->setCurrentIndex(qBound(-1, DefaultField - 1, ComboBox1->count() - 1));
        if (m_variante.trataRowid) {
            for (int i = 0; i < ComboBox1->count(); ++i) {
                if (ComboBox1->itemText(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) {
                    ComboBox1->removeItem(i);
                    break;
                }
            }
        }
        ComboBox2->setCurrentIndex(qBound(-1, DefaultOperator - 1, ComboBox2->count() - 1));
    }

    // A cancel, a closed query or an empty result gives a null QVariant.
    if (exec() != mrOk || !Query.isActive() || Query.isEmpty())
        return QVariant();
    // An out-of-range ResultField gives a null QVariant instead of a field lookup.
    if (ResultField < 1 || ResultField > Query.fieldCount())
        return QVariant();
    return Query.field(ResultField - 1).value();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // With the search bar shown, its text is selected so typing replaces it. Otherwise the grid
    // takes the keys.
    if (WordSearch) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::abreConsulta()
{
    Query.open();
    ocultaRowid();
    // Reselects the current record so the grid's highlight matches it after each reopen.
    if (!Query.isEmpty())
        DBGrid1->selectRow(Query.currentRow());
}

void TF_PesquisaGlobal5::ocultaRowid()
{
    if (!m_variante.trataRowid)
        return;
    // Runs on each open, so a rewritten statement keeps its ROWID column hidden.
    for (int column = 0; column < DBGrid1->datasetModel()->columnCount(); ++column) {
        DBGrid1->setColumnHidden(
            column, DBGrid1->fieldNameOf(column).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0);
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    // Nothing is searched when no field is chosen.
    if (ComboBox1->currentIndex() < 0)
        return;
    const QString campo = ComboBox1->currentText();
    // A field the query does not know is treated as text.
    bool texto = true;
    if (const db::Field* field = Query.findField(campo))
        texto = campoTexto(*field);
    const PesquisaSql::Caixa caixa = RadioMaiuscula->isChecked()   ? PesquisaSql::Caixa::Maiusculas
                                     : RadioMinuscula->isChecked() ? PesquisaSql::Caixa::Minusculas
                                                                   : PesquisaSql::Caixa::Identico;
    {
        CursorEspera espera;
        QStringList linhas = std::as_const(Query).sql();
        // aplicaBusca edits the statement lines and returns the value to bind to
        // PesquisaSql::Parametro.
        const QString valor =
            PesquisaSql::aplicaBusca(linhas, campo, texto, caixa, ComboBox2->currentText(), Word_Search->text());
        Query.setSql(linhas);
        Query.paramByName(QString::fromLatin1(PesquisaSql::Parametro)).setAsString(valor);
        abreConsulta();
    }
    // With confirmaUnico, a single hit closes the dialog as OK at once.
    if (Query.recordCount() == 1 && m_variante.confirmaUnico) {
        B_OKClick();
        return;
    }
    // With several hits, the query moves to the first record.
    if (Query.recordCount() > 1)
        Query.first();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString& fieldName)
{
    CursorEspera espera;
    QStringList linhas = std::as_const(Query).sql();
    ClausulasSql::ordenaPor(linhas, fieldName, false);
    Query.setSql(linhas);
    abreConsulta();
}

void TF_PesquisaGlobal5::B_OKClick()
{
    done(mrOk);
}

void TF_PesquisaGlobal5::B_CancelaClick()
{
    done(mrCancel);
}

bool TF_PesquisaGlobal5::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    ui::runGuarded([&] {
        if (focused == Word_Search) {
            B_LocalizaClick();
            // The search may already have closed the dialog on a single hit, so focus moves to the
            // grid only while it is still shown.
            if (isVisible())
                DBGrid1->setFocus();
        } else {
            B_OKClick();
        }
    });
    // Enter is always consumed, whichever branch ran.
    return true;
}

} // namespace vorna::forms
