#pragma once

#include <QTableView>

namespace vorna::db {
class DataSource;
class DatasetModel;
} // namespace vorna::db

namespace vorna::forms {

// A data grid over a data source: the rows of its dataset, with the grid's
// current row and the dataset's cursor kept in step both ways. A click on a
// column title is reported with the field of that column.
class DBGrid final : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_source; }
    void setDataSource(db::DataSource* source);
    db::DatasetModel* datasetModel() const { return m_model; }

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // Field name shown in a column ("" when none).
    QString fieldNameOf(int column) const;

signals:
    void titleClicked(const QString& fieldName);

private:
    void followDataset();

    db::DataSource* m_source = nullptr;
    db::DatasetModel* m_model = nullptr;
    bool m_readOnly = false;
    bool m_syncing = false;
};

} // namespace vorna::forms
