// The product-progress grid of lines with production steps: one row per
// product of the order's items for the process, its boxes and a bar of the
// share produced; a click enters the row's product.
#include "station/TF_ImpressaoEtiquetas.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Field.h"
#include "platform/ui/ApplicationExceptions.h"
#include "station/BarraProgressoDelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace vorna::station {

namespace {

// The grid's rows keep a height that fits (grid height / 50 - 1) of them.
class AlturaLinhasProgresso final : public QObject {
public:
    // The filter is parented to the grid, so it dies with it and needs no pointer in the form.
    explicit AlturaLinhasProgresso(QTableView* grade) : QObject(grade), m_grade(grade)
    {
        grade->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == m_grade && evento->type() == QEvent::Resize)
            ajusta();
        // Returning false lets the resize still reach the grid itself.
        return false;
    }

    void ajusta()
    {
        // For example, a grid 400 px high gives 400 / 50 - 1 = 7 rows, and a 378 px viewport gives
        // 54 px each. Below 100 px the count stays at 1, and a row is never shorter than 20 px.
        const int linhas = qMax(1, m_grade->height() / 50 - 1);
        const int altura = qMax(20, m_grade->viewport()->height() / linhas);
        m_grade->verticalHeader()->setDefaultSectionSize(altura);
    }

private:
    QTableView* m_grade;
};

} // namespace

void TF_ImpressaoEtiquetas::criaGradeProgresso()
{
    ctrlProdutos->verticalHeader()->hide();
    // Fixed mode makes every row use the default section size that the filter sets.
    ctrlProdutos->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ctrlProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    ctrlProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    ctrlProdutos->horizontalHeader()->setStretchLastSection(true);
    // Not kept: the grid owns it and it works only through resize events.
    new AlturaLinhasProgresso(ctrlProdutos);
    connect(ctrlProdutos, &QTableView::clicked, this,
            vorna::ui::guarded([this](const QModelIndex& indice) { ctrlProdutosClick(indice); }));
    // The delegate is given the field DESCRICAO_PERCENTUAL and is attached to the
    // PERCENTUAL_PRODUZIDO column only by RotulaProgresso.
    m_barraProgresso = new BarraProgressoDelegate(QStringLiteral("DESCRICAO_PERCENTUAL"), ctrlProdutos);
}

// Description, code, boxes and the bar; the rest of the query stays out of sight.
void TF_ImpressaoEtiquetas::RotulaProgresso()
{
    const struct {
        const char* campo;
        QString rotulo;
    } colunas[] = {{"DESCRICAO", tr("Produto")},
                   {"CODIGO_PRODUTO", tr("Código")},
                   {"CAIXAS", tr("CX")},
                   {"PERCENTUAL_PRODUZIDO", tr("Produzido")}};
    // With the query closed, the labels and columns stay as they were.
    if (!Q_SaldoProducao.isActive())
        return;
    auto* modelo = static_cast<vorna::db::DatasetModel*>(ctrlProdutos->model());
    // All columns are hidden first, so only the four listed below can show.
    for (int c = 0; c < modelo->columnCount(); ++c)
        ctrlProdutos->setColumnHidden(c, true);
    QHeaderView* cabecalho = ctrlProdutos->horizontalHeader();
    int posicao = 0;
    for (const auto& c : colunas) {
        const QString nome = QString::fromLatin1(c.campo);
        Q_SaldoProducao.fieldByName(nome).setDisplayLabel(c.rotulo);
        const int coluna = modelo->columnOfField(nome);
        ctrlProdutos->setColumnHidden(coluna, false);
        // Each column is moved from its current visual place to the next free position, so the
        // four appear in the array's order whatever their order in the query.
        cabecalho->moveSection(cabecalho->visualIndex(coluna), posicao++);
        if (nome == QLatin1String("PERCENTUAL_PRODUZIDO"))
            ctrlProdutos->setItemDelegateForColumn(coluna, m_barraProgresso);
    }
    // The label changes are signalled for every column so that the header redraws the new texts.
    modelo->headerDataChanged(Qt::Horizontal, 0, modelo->columnCount() - 1);
}

void TF_ImpressaoEtiquetas::ctrlProdutosClick(const QModelIndex& indice)
{
    // A click is ignored while product entry is disabled or the query is closed.
    if (!indice.isValid() || !Edit2->isEnabled() || !Q_SaldoProducao.isActive())
        return;
    // Record numbers start at 1, so grid row 0 moves the query to record 1 before the code is
    // read.
    Q_SaldoProducao.setRecNo(indice.row() + 1);
    Edit2->setText(Q_SaldoProducao.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString());
    // The product then goes through the same exit handler as a typed code.
    Edit2Exit();
}

} // namespace vorna::station
