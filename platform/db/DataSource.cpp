/*
 * Forwards a Dataset's notifications to Qt signals for the controls bound to it and lets a control
 * start editing. The source registers as the dataset's observer in setDataSet and unregisters on a
 * switch or on destruction. datasetEvent translates each event and ignores all but Destroyed while
 * the source is disabled. It turns a control's refusal to write its value into Abort, which stops
 * the post.
 */
#include "platform/db/DataSource.h"

#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"

namespace vorna::db {

DataSource::DataSource(QObject* parent) : QObject(parent)
{}

DataSource::~DataSource()
{
    // Unregisters so the dataset does not call back into this destroyed object.
    if (m_dataset)
        m_dataset->removeObserver(this);
}

void DataSource::setDataSet(Dataset* dataset)
{
    if (dataset == m_dataset)
        return;
    if (m_dataset)
        m_dataset->removeObserver(this);
    m_dataset = dataset;
    if (m_dataset)
        m_dataset->addObserver(this);
    // Controls rebuild from scratch after any switch, including a switch to no dataset.
    emit reset();
    emit dataChanged();
    emit stateChanged();
}

void DataSource::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit reset();
    emit dataChanged();
    emit stateChanged();
}

DatasetState DataSource::state() const
{
    return m_dataset ? m_dataset->state() : DatasetState::Inactive;
}

bool DataSource::edit()
{
    if (!m_dataset || !m_enabled)
        return false;
    const DatasetState s = m_dataset->state();
    // A dataset already in Edit or Insert counts as success without calling edit again.
    if (s == DatasetState::Edit || s == DatasetState::Insert)
        return true;
    if (s != DatasetState::Browse || !m_autoEdit)
        return false;
    m_dataset->edit();
    // The result is read back from the state rather than assumed, so an edit that leaves the
    // dataset browsing reports false.
    return m_dataset->state() == DatasetState::Edit || m_dataset->state() == DatasetState::Insert;
}

void DataSource::datasetEvent(Dataset& dataset, DatasetEvent event, int info)
{
    // Destroyed is handled even while the source is disabled so the dangling pointer is dropped.
    // removeObserver is not called because the dataset is going away.
    if (event == DatasetEvent::Destroyed) {
        if (&dataset == m_dataset) {
            m_dataset = nullptr;
            emit reset();
            emit dataChanged();
            emit stateChanged();
        }
        return;
    }
    // A disabled source stays silent; setEnabled(true) later emits reset so controls catch up.
    if (!m_enabled)
        return;
    switch (event) {
    case DatasetEvent::Reset:
        emit reset();
        emit dataChanged();
        break;
    case DatasetEvent::Scrolled:
        emit currentRowChanged(info);
        emit dataChanged();
        break;
    case DatasetEvent::StateChanged:
        emit stateChanged();
        break;
    case DatasetEvent::FieldChanged:
        // A field index outside the dataset's fields is ignored.
        if (info >= 0 && info < dataset.fieldCount())
            emit fieldChanged(dataset.field(info).fieldName());
        break;
    case DatasetEvent::RowInserting:
        emit rowAboutToBeInserted(info);
        break;
    case DatasetEvent::RowRemoving:
        emit rowAboutToBeRemoved(info);
        break;
    case DatasetEvent::RowInserted:
        emit rowInserted(info);
        break;
    case DatasetEvent::RowRemoved:
        emit rowRemoved(info);
        break;
    case DatasetEvent::RowChanged:
        emit rowChanged(info);
        // Record-bound controls refresh only when the changed row is the current one.
        if (info == dataset.currentRow())
            emit dataChanged();
        break;
    case DatasetEvent::UpdateRecord: {
        bool written = true;
        // A control that cannot write clears written, and the Abort thrown here leaves the dataset
        // in Edit or Insert.
        emit updateData(&written);
        if (!written)
            throw Abort(); // the control has shown why
        break;
    }
    case DatasetEvent::Destroyed:
        break;
    }
}

} // namespace vorna::db
