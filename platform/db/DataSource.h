#pragma once

#include "platform/db/DatasetObserver.h"

#include <QObject>
#include <QString>

namespace vorna::db {

class Dataset;
enum class DatasetState;

// Links a dataset to the controls that show it (the VCL data source). Lives on the
// UI thread with its dataset. Signals are emitted synchronously from the dataset
// operation that caused them.
class DataSource final : public QObject, public DatasetObserver {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    Dataset* dataSet() const { return m_dataset; }
    void setDataSet(Dataset* dataset);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // A control that starts typing puts the dataset into Edit when this is on.
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }

    // Inactive when there is no dataset.
    DatasetState state() const;
    // Puts the dataset into Edit when autoEdit is on and it is browsing; returns
    // whether the dataset is now in Edit or Insert.
    bool edit();

    void datasetEvent(Dataset& dataset, DatasetEvent event, int info) override;

signals:
    // New data, the record moved, the dataset opened, closed or was refreshed.
    void dataChanged();
    void stateChanged();
    void fieldChanged(const QString& fieldName);
    // Finer grained, for table models.
    void reset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    // The dataset is about to post: controls write what they still hold. A
    // control that cannot (bad text) reports it and clears *written; the post
    // then stops with Abort and the record stays in Edit/Insert.
    void updateData(bool* written);

private:
    Dataset* m_dataset = nullptr;
    bool m_enabled = true;
    bool m_autoEdit = true;
};

} // namespace vorna::db
