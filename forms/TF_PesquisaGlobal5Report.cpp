/*
 * Turns the lookup dialog into one that returns a list of texts and can filter rows on an active
 * column. Open wraps parametrosPesquisa.Sql with montaSql, then shows or hides the filter combo
 * and the marking buttons to match. It passes the wrapped statement to the base Open and collects
 * the chosen texts through a single-shot handler on finished. preparaConsulta binds ATIVO_FILTRO
 * to 'S' before the first open, and aplicaAtivo rebinds it and reopens the query when the user
 * picks another filter. m_campoAtivo, filled by montaSql during Open, is what both of them test to
 * know whether the filter exists.
 */
#include "forms/TF_PesquisaGlobal5Report.h"

#include "forms/DBGrid.h"
#include "forms/ToolBarPanel.h"
#include "forms/core/ClausulasSql.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLayout>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

namespace vorna::forms {

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // Wide enough for the marking buttons and the active filter to stay on the
    // tool bar rather than in its overflow menu.
    resize(720, 380);
    B_MarcaTodos = Panel_ToolBar->addSpeedButton(QStringLiteral("B_MarcaTodos"), 90);
    B_DesmarcaTodos = Panel_ToolBar->addSpeedButton(QStringLiteral("B_DesmarcaTodos"), 90);
    B_Inverte = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Inverte"), 90);
    CB_Ativo = new QComboBox(this);
    CB_Ativo->setObjectName(QStringLiteral("CB_Ativo"));
    CB_Ativo->addItems({QString(), QString(), QString()});
    Panel_ToolBar->toolBar()->addWidget(CB_Ativo);
    connect(B_MarcaTodos, &QToolButton::clicked, DBGrid1, &QTableView::selectAll);
    connect(B_DesmarcaTodos, &QToolButton::clicked, DBGrid1, &QTableView::clearSelection);
    // Toggles the row selection of every row the model holds, so marked rows become unmarked and
    // the rest become marked.
    connect(B_Inverte, &QToolButton::clicked, this, [this] {
        QItemSelectionModel* selecao = DBGrid1->selectionModel();
        for (int linha = 0; linha < DBGrid1->model()->rowCount(); ++linha)
            selecao->select(DBGrid1->model()->index(linha, 0), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    });
    // activated fires only on a user choice, so the setCurrentIndex(0) in Open does not reopen the
    // query.
    connect(CB_Ativo, &QComboBox::activated, this, ui::guarded([this] { aplicaAtivo(); }));
    TF_PesquisaGlobal5Report::retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaGlobal5::retranslateUi();
    B_MarcaTodos->setText(tr("Marcar todos"));
    B_DesmarcaTodos->setText(tr("Desmarcar todos"));
    B_Inverte->setText(tr("Inverter"));
    CB_Ativo->setItemText(0, tr("Ativos"));
    CB_Ativo->setItemText(1, tr("Inativos"));
    CB_Ativo->setItemText(2, tr("Todos"));
}

QString TF_PesquisaGlobal5Report::montaSql(const TParametrosPesquisa& parametros, QString* campoAtivo)
{
    // With no name given, any statement that contains the text ATIVO, in any case, is assumed to
    // have an ATIVO column; e.g. "select id, ativo from x" gives ATIVO.
    QString campo = parametros.nomeCampoAtivo.trimmed();
    if (campo.isEmpty() && parametros.Sql.contains(QLatin1String("ATIVO"), Qt::CaseInsensitive))
        campo = QStringLiteral("ATIVO");
    if (campoAtivo)
        *campoAtivo = campo;
    // The statement becomes the derived table T, so the filter can name a column of it whatever
    // the inner query looks like.
    QString sql = QStringLiteral("SELECT T.*  FROM (") + parametros.Sql + QStringLiteral(") T ");
    if (!campo.isEmpty()) {
        // Unquoted, so that the column matches as the server folds its name.
        static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        // A plain identifier such as ATIVO is kept as written; any other name, e.g. one with a
        // space, goes through nomeEntreAspas.
        const QString coluna = simples.match(campo).hasMatch() ? campo : ClausulasSql::nomeEntreAspas(campo);
        // A null ATIVO_FILTRO makes the first test true and lets every row through; 'S' or 'N'
        // keeps only rows whose column equals it.
        sql += QStringLiteral("WHERE (CAST(:ATIVO_FILTRO AS VARCHAR) IS NULL OR T.%1 = :ATIVO_FILTRO)").arg(coluna);
    }
    return sql;
}

void TF_PesquisaGlobal5Report::mostraNaBarra(QWidget* controle, bool visivel)
{
    // A tool bar shows its controls through their actions.
    QToolBar* barra = Panel_ToolBar->toolBar();
    for (QAction* action : barra->actions()) {
        // Only the action whose widget is this control is changed; a control not on this tool bar
        // leaves every action as it was.
        if (barra->widgetForAction(action) == controle)
            action->setVisible(visivel);
    }
}

void TF_PesquisaGlobal5Report::aplicaAtivo()
{
    // Nothing to do when the statement has no active column or the query has no ATIVO_FILTRO
    // parameter.
    if (m_campoAtivo.isEmpty())
        return;
    db::Param* p = Query.params().findParam(QStringLiteral("ATIVO_FILTRO"));
    if (!p)
        return;
    // The query is closed before the parameter changes and reopened after, so the new value is
    // used.
    Query.close();
    switch (CB_Ativo->currentIndex()) {
    case 0:
        p->setAsString(QStringLiteral("S"));
        break;
    case 1:
        p->setAsString(QStringLiteral("N"));
        break;
    default:
        p->clear();
        break;
    }
    Query.open();
}

void TF_PesquisaGlobal5Report::preparaConsulta()
{
    // Matches the combo, which Open resets to Ativos, so the first load shows only active rows.
    if (!m_campoAtivo.isEmpty())
        Query.paramByName(QStringLiteral("ATIVO_FILTRO")).setAsString(QStringLiteral("S"));
}

QStringList TF_PesquisaGlobal5Report::Open()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    // montaSql also stores the active column in m_campoAtivo, which preparaConsulta reads when the
    // base Open prepares the query.
    const QString sql = montaSql(p, &m_campoAtivo);
    mostraNaBarra(CB_Ativo, !m_campoAtivo.isEmpty());
    CB_Ativo->setCurrentIndex(0);
    DBGrid1->setSelectionMode(p.utilizaMultiplasSelecao ? QAbstractItemView::MultiSelection
                                                        : QAbstractItemView::SingleSelection);
    mostraNaBarra(B_MarcaTodos, p.utilizaMultiplasSelecao);
    mostraNaBarra(B_DesmarcaTodos, p.utilizaMultiplasSelecao);
    mostraNaBarra(B_Inverte, p.utilizaMultiplasSelecao);

    QStringList resultado;
    // A ResultField that does not convert to an int gives 0, which the handler rejects, so the
    // result stays empty.
    const int campo = p.ResultField.toInt();
    // The base dialog closes its query before returning: read the marks first.
    // The handler refers to this call's locals, so it goes with them, also
    // when the statement fails before the dialog is shown.
    struct Desliga {
        QMetaObject::Connection conexao;
        ~Desliga() { QObject::disconnect(conexao); }
    } desliga{connect(
        this, &QDialog::finished, this,
        [&](int r) {
            // Only OK with an open query counts, and campo must be 1 to fieldCount since it is
            // 1-based; e.g. campo 3 reads field index 2.
            if (r != mrOk || !Query.isActive() || campo < 1 || campo > Query.fieldCount())
                return;
            // With several marks allowed, only marked rows count, unless there is just one row.
            if (Query.recordCount() == 1 || !p.utilizaMultiplasSelecao) {
                if (!Query.isEmpty())
                    resultado << Query.field(campo - 1).asString();
                return;
            }
            // Each marked row is read by the model row number the grid reports and the 0-based
            // column.
            for (const QModelIndex& linha : DBGrid1->selectionModel()->selectedRows())
                resultado << Query.rowValue(linha.row(), campo - 1).toString();
        },
        Qt::SingleShotConnection)};
    // The base Open returns a single value, which is ignored here; the texts come only from the
    // handler above.
    TF_PesquisaGlobal5::Open(sql, campo, p.DefaultField.toInt(), p.DefaultOperator.toInt(), p.Style, QString());
    return resultado;
}

} // namespace vorna::forms
