#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>

#include <vector>

namespace vorna::db {

class DataSource;
class Dataset;

// Table model over the dataset of a data source, for QTableView grids. Columns
// are the visible fields (headers = displayLabel); cells read the rows in place.
// setData() moves the dataset to the row (posting the record left), puts it into
// Edit and sets the field; the record is posted when the current row changes.
// The model never sorts: forms order by SQL.
class DatasetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(DataSource* source, QObject* parent = nullptr);

    DataSource* dataSource() const { return m_source; }
    Dataset* dataSet() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Field shown in a column, -1 when none.
    int fieldIndex(int column) const;
    int columnOfField(const QString& fieldName) const;
    // Moves the dataset to a row (posts a modified record first; may throw).
    void setCurrentRow(int row);
    // Message of the last setData() that failed.
    const QString& lastError() const { return m_lastError; }

private:
    void rebuild();
    void onReset();
    void onRowInserting(int row);
    void onRowInserted(int row);
    void onRowRemoving(int row);
    void onRowRemoved(int row);
    void onRowChanged(int row);

    QPointer<DataSource> m_source;
    std::vector<int> m_columns; // field index per column
    int m_rows = 0;
    int m_pending = 0; // +1 between an announced insert and its end, -1 for a removal
    QString m_lastError;
};

} // namespace vorna::db
