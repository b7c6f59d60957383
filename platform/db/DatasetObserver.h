#pragma once

namespace vorna::db {

class Dataset;

// What happened to a dataset, for the objects that show it (data sources).
enum class DatasetEvent {
    Reset,        // opened, closed, refreshed, cache cancelled: everything may differ
    Scrolled,     // the current record moved (info: new row index)
    StateChanged, // Browse/Edit/Insert changed
    FieldChanged, // a field of the current record changed (info: field index)
    RowInserting, // a row is about to appear at index info
    RowInserted,  // a row appeared at index info
    RowRemoving,  // the row at index info is about to go away
    RowRemoved,   // the row at index info went away
    RowChanged,   // the values of row info changed (post, cancel, recalculation)
    Destroyed,    // the dataset is being destroyed: forget it
    UpdateRecord, // about to post: write what controls still hold; throwing stops the post
};

// Datasets notify their observers synchronously on the thread that works on the
// dataset; a dataset shown by widgets is worked on from the UI thread only.
class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    virtual void datasetEvent(Dataset& dataset, DatasetEvent event, int info) = 0;
};

} // namespace vorna::db
