/*
 * Binds a QTableView to a DataSource through a DatasetModel and keeps the grid's current row and
 * the dataset's cursor in step both ways. A row change in the grid moves the dataset through the
 * model. The source's dataChanged, currentRowChanged and reset signals move the grid through
 * followDataset. m_syncing stops each move from echoing back as the other.
 */
#include "forms/DBGrid.h"

#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QHeaderView>

namespace vorna::forms {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsClickable(true);
    // Each row is the font's height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // A column with no field gives an empty name, and then no signal is raised.
        const QString name = fieldNameOf(section);
        if (!name.isEmpty())
            emit titleClicked(name);
    });
}

void DBGrid::setDataSource(db::DataSource* source)
{
    m_source = source;
    // The previous model is deleted before the new one is created, and the new one is parented to
    // the grid.
    delete m_model;
    m_model = new db::DatasetModel(source, this);
    setModel(m_model);
    // setModel gives the view a new selection model, so the connection has to be made after
    // setModel.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (m_syncing || !current.isValid())
            return;
        m_syncing = true;
        // Leaving a record posts it; a refused post is reported, not thrown through Qt.
        ui::runGuarded([&] { m_model->setCurrentRow(current.row()); });
        m_syncing = false;
    });
    connect(source, &db::DataSource::dataChanged, this, &DBGrid::followDataset);
    connect(source, &db::DataSource::currentRowChanged, this, &DBGrid::followDataset);
    connect(source, &db::DataSource::reset, this, &DBGrid::followDataset);
    // Reapplies the current read-only setting to the edit triggers.
    setReadOnly(m_readOnly);
    // Brings the grid to the dataset's current record right away.
    followDataset();
}

void DBGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

QString DBGrid::fieldNameOf(int column) const
{
    if (!m_model || !m_model->dataSet())
        return {};
    // The model maps its column to a field index, and an index outside the dataset's fields gives
    // an empty name.
    const int index = m_model->fieldIndex(column);
    if (index < 0 || index >= m_model->dataSet()->fieldCount())
        return {};
    return m_model->dataSet()->field(index).fieldName();
}

void DBGrid::followDataset()
{
    if (m_syncing || !m_model)
        return;
    db::Dataset* dataset = m_model->dataSet();
    // A missing or inactive dataset gives -1, and then the grid is left as it is.
    const int row = dataset && dataset->isActive() ? dataset->currentRow() : -1;
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex current = currentIndex();
    // Leaves the grid alone when it already sits on that row, so no extra row change is raised.
    if (current.isValid() && current.row() == row)
        return;
    m_syncing = true;
    // Keeps the current column when moving to the dataset's row, or uses column 0 when there is
    // none.
    setCurrentIndex(m_model->index(row, current.isValid() ? current.column() : 0));
    m_syncing = false;
}

} // namespace vorna::forms
