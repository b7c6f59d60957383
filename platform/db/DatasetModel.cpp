/*
 * Adapts a Dataset to a Qt table model. The DataSource's signals drive the model, rebuild() caches
 * which fields become columns and how many rows there are, and cells are read straight from the
 * dataset by row index without moving its cursor. Inserts and removals are bracketed by the
 * begin/end calls through m_pending, which ties each announcement to its completion. Any
 * completion that does not match an announcement falls back to a full reset. Edits flow the other
 * way: setData() moves the dataset to the row and puts it into Edit through the data source before
 * it sets the field.
 */
#include "platform/db/DatasetModel.h"

#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/ValueText.h"

namespace vorna::db {

DatasetModel::DatasetModel(DataSource* source, QObject* parent) : QAbstractTableModel(parent), m_source(source)
{
    // With no source the model stays empty for its whole life, because nothing will ever call
    // onReset().
    if (source) {
        connect(source, &DataSource::reset, this, &DatasetModel::onReset);
        connect(source, &DataSource::rowAboutToBeInserted, this, &DatasetModel::onRowInserting);
        connect(source, &DataSource::rowInserted, this, &DatasetModel::onRowInserted);
        connect(source, &DataSource::rowAboutToBeRemoved, this, &DatasetModel::onRowRemoving);
        connect(source, &DataSource::rowRemoved, this, &DatasetModel::onRowRemoved);
        connect(source, &DataSource::rowChanged, this, &DatasetModel::onRowChanged);
        // Uses the same slot as a reset, so the views drop their rows when the source object goes
        // away.
        connect(source, &QObject::destroyed, this, &DatasetModel::onReset);
    }
    rebuild();
}

Dataset* DatasetModel::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void DatasetModel::rebuild()
{
    // Cleared first so that an inactive dataset or a disabled source leaves zero rows and zero
    // columns, which every slot below reads as nothing shown.
    m_columns.clear();
    m_rows = 0;
    Dataset* ds = dataSet();
    if (!ds || !ds->isActive() || !m_source->enabled())
        return;
    // Only visible fields get a column, and m_columns maps each column to its field index. For
    // example, fields A (visible), B (hidden) and C (visible) give m_columns {0, 2}.
    for (int i = 0; i < ds->fieldCount(); ++i)
        if (ds->field(i).visible())
            m_columns.push_back(i);
    m_rows = ds->recordCount();
}

void DatasetModel::onReset()
{
    beginResetModel();
    rebuild();
    endResetModel();
}

// Inserts and removals are announced before the dataset changes, so views see
// the rows as they were until the begin/end pair closes.
void DatasetModel::onRowInserting(int row)
{
    // row == m_rows is allowed because it is an append after the last row. An announcement outside
    // 0..m_rows leaves m_pending at 0, so the matching onRowInserted turns into a full reset.
    if (m_columns.empty() || row < 0 || row > m_rows)
        return; // a reset follows
    beginInsertRows({}, row, row);
    m_pending = 1;
}

void DatasetModel::onRowInserted(int)
{
    // A completion without its announcement cannot be closed with endInsertRows, so the whole
    // model is reset instead and m_rows is re-read from the dataset.
    if (m_pending != 1) {
        onReset();
        return;
    }
    m_pending = 0;
    ++m_rows;
    endInsertRows();
}

void DatasetModel::onRowRemoving(int row)
{
    // Unlike an insert, a removal must name an existing row, so row == m_rows is rejected.
    if (m_columns.empty() || row < 0 || row >= m_rows)
        return;
    beginRemoveRows({}, row, row);
    m_pending = -1;
}

void DatasetModel::onRowRemoved(int)
{
    if (m_pending != -1) {
        onReset();
        return;
    }
    m_pending = 0;
    --m_rows;
    endRemoveRows();
}

void DatasetModel::onRowChanged(int row)
{
    if (row < 0 || row >= m_rows || m_columns.empty())
        return;
    // The whole row is reported, from the first column to the last, since a post or a
    // recalculation can change any field.
    emit dataChanged(index(row, 0), index(row, static_cast<int>(m_columns.size()) - 1));
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

int DatasetModel::fieldIndex(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(column)] : -1;
}

int DatasetModel::columnOfField(const QString& fieldName) const
{
    const Dataset* ds = dataSet();
    if (!ds)
        return -1;
    // Names are compared case-insensitively, and only fields that have a column can match, so a
    // hidden field gives -1.
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (ds->field(m_columns[c]).fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(c);
    return -1;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    const Dataset* ds = dataSet();
    const int f = fieldIndex(index.column());
    // m_rows is the count cached at the last reset, insert or removal, so a row beyond it is
    // refused even if the dataset already holds more.
    if (!ds || f < 0 || !index.isValid() || index.row() >= m_rows || f >= ds->fieldCount())
        return {};
    const QVariant& value = ds->rowValue(index.row(), f);
    switch (role) {
    case Qt::DisplayRole:
        return valueToText(value, ds->field(f).dataType());
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole: {
        const FieldType t = ds->field(f).dataType();
        // Integer, LargeInt and Float cells are right-aligned; every other type is left-aligned.
        const bool number = t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float;
        return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const Dataset* ds = dataSet();
    const int f = fieldIndex(section);
    if (!ds || f < 0 || f >= ds->fieldCount())
        return {};
    return ds->field(f).displayLabel();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const Dataset* ds = dataSet();
    const int f = fieldIndex(index.column());
    // A cell is editable only when its field is neither read-only nor calculated.
    if (ds && f >= 0 && f < ds->fieldCount() && !ds->field(f).readOnly() && !ds->field(f).isCalculated())
        flags |= Qt::ItemIsEditable;
    return flags;
}

void DatasetModel::setCurrentRow(int row)
{
    Dataset* ds = dataSet();
    // Skipping the row the dataset is already on avoids a setRecNo() call when there is no move to
    // make.
    if (!ds || !ds->isActive() || row < 0 || row >= ds->recordCount() || row == ds->currentRow())
        return;
    ds->setRecNo(row + 1);
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Dataset* ds = dataSet();
    const int f = fieldIndex(index.column());
    if (role != Qt::EditRole || !ds || f < 0 || !index.isValid() || index.row() >= m_rows)
        return false;
    try {
        const int row = index.row();
        setCurrentRow(row);
        // The row is checked again because the dataset may not end up on the requested row. A
        // false result from the data source's edit() also refuses the change.
        if (ds->currentRow() != row || !m_source->edit())
            return false;
        ds->field(f).setValue(value);
        m_lastError.clear();
        return true;
    } catch (const Abort&) {
        m_lastError.clear();
        return false;
    } catch (const std::exception& e) {
        m_lastError = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace vorna::db
