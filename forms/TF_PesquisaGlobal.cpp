/*
 * Runs a lookup dialog over a query the caller has prepared. Open binds a match-all pattern unless
 * the caller already bound one, runs the dialog modally, copies the chosen row's values, and
 * closes the query on every exit path. Localizar rebinds WordSearch with a pattern built from the
 * typed text and the search mode. A title click rewrites the statement's order by clause in place,
 * and puts the previous statement back if the new one fails to open. Enter searches from the text
 * box and confirms anywhere else.
 */
#include "forms/TF_PesquisaGlobal.h"

#include "forms/DBGrid.h"
#include "forms/ToolBarPanel.h"
#include "forms/core/ClausulasSql.h"
#include "platform/db/DataSource.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace vorna::forms {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setCentredOnScreen(true);
    setKeyPreview(true);
    resize(560, 380);
    Query.setName(QStringLiteral("Query"));

    Panel_ToolBar = new ToolBarPanel(this);
    B_OK = Panel_ToolBar->addSpeedButton(QStringLiteral("B_OK"), 70);
    B_Cancela = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Cancela"), 70);
    B_Localiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Localiza"), 70);
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(barra);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Three empty entries let retranslateUi set their texts by index. Their order must match
    // B_LocalizaClick: 1 is "starts with", 2 is "ends with", anything else is "contains".
    ComboBox1->addItems({QString(), QString(), QString()});
    Word_Search = new QLineEdit(barra);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    auto* linha = new QHBoxLayout(barra);
    linha->addWidget(ComboBox1);
    linha->addWidget(Word_Search, 1);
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
    layout->addWidget(barra);
    layout->addWidget(DBGrid1, 1);

    connect(B_OK, &QToolButton::clicked, this, [this] { done(mrOk); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { done(mrCancel); });
    connect(B_Localiza, &QToolButton::clicked, this, ui::guarded([this] { B_LocalizaClick(); }));
    connect(DBGrid1, &DBGrid::titleClicked, this,
            ui::guarded([this](const QString& field) { DBGrid1TitleClick(field); }));
    // A double-click on a row confirms it like OK.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { done(mrOk); });
    TF_PesquisaGlobal::retranslateUi();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    // Query is destroyed before the child data source, so the link is cut first to keep the source
    // from pointing at a destroyed query.
    DS_Query->setDataSet(nullptr);
}

void TF_PesquisaGlobal::retranslateUi()
{
    setWindowTitle(tr("Pesquisa"));
    ComboBox1->setItemText(0, tr("Conteúdo"));
    ComboBox1->setItemText(1, tr("Iniciado por"));
    ComboBox1->setItemText(2, tr("Finalizado por"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
}

QVariant TF_PesquisaGlobal::Open()
{
    // The destructor closes the query on every return, including when an exception leaves the
    // method.
    struct Fecha {
        db::Query& query;
        ~Fecha() { query.close(); }
    } fecha{Query};
    // Cleared first, so GetResults returns nothing after a cancel.
    m_resultados.clear();
    if (ComboBox1->currentIndex() < 0)
        ComboBox1->setCurrentIndex(0);
    // The pattern is bound only when the parameter exists and is unbound, so a value the caller
    // set survives. "%" matches every row under LIKE.
    if (db::Param* p = Query.params().findParam(QStringLiteral("WordSearch")); p && !p->isBound())
        p->setAsString(QStringLiteral("%"));
    Query.open();
    // The whole search bar is hidden, not just the text box.
    Word_Search->parentWidget()->setVisible(WordSearch);
    // A cancel or an empty result gives a null QVariant.
    if (exec() != mrOk || Query.isEmpty())
        return QVariant();
    // Copies the current row's values in field order; that order defines the 1-based indices.
    for (const db::Field* field : Query.fields())
        m_resultados << field->value();
    return GetResults(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // The index is 1-based: 1 gives the first field, and 0 or a value past the last field gives an
    // invalid QVariant.
    return index >= 1 && index <= m_resultados.size() ? m_resultados.at(index - 1) : QVariant();
}

void TF_PesquisaGlobal::B_LocalizaClick()
{
    // The text is trimmed and uppercased, so " abc " in mode 1 becomes "ABC%".
    const QString texto = Word_Search->text().trimmed().toUpper();
    QString padrao;
    switch (ComboBox1->currentIndex()) {
    case 1:
        padrao = texto + QLatin1Char('%');
        break;
    case 2:
        padrao = QLatin1Char('%') + texto;
        break;
    default:
        padrao = QLatin1Char('%') + texto + QLatin1Char('%');
        break;
    }
    // The query is closed before the parameter is rebound, then reopened with the new pattern.
    Query.close();
    Query.paramByName(QStringLiteral("WordSearch")).setAsString(padrao);
    Query.open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const QString& fieldName)
{
    const QStringList anterior = std::as_const(Query).sql();
    QString texto = anterior.join(QLatin1Char('\n'));
    const QString coluna = ClausulasSql::nomeEntreAspas(fieldName);
    // The same column clicked again turns the direction.
    const bool desc = texto.contains(coluna + QStringLiteral(" ASC /* ORDER ASC */"));
    const QString ordem =
        coluna + (desc ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */"));
    // Finds the last whole-word "order by", ignoring case. Everything from there to the end of the
    // statement is replaced by the new ordering.
    const int pos = static_cast<int>(texto.lastIndexOf(
        QRegularExpression(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption)));
    if (pos >= 0)
        texto = texto.left(pos) + QStringLiteral("order by ") + ordem;
    else
        texto += QStringLiteral("\norder by ") + ordem;
    try {
        Query.setSql(texto);
        Query.open();
    } catch (const std::exception&) {
        Query.setSql(anterior);
        Query.open();
        QMessageBox::critical(this, windowTitle(), tr(MsgErroFiltro));
    }
}

bool TF_PesquisaGlobal::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    ui::runGuarded([&] {
        if (focused == Word_Search)
            B_LocalizaClick();
        else
            done(mrOk);
    });
    // Enter is always consumed, whichever branch ran.
    return true;
}

} // namespace vorna::forms
