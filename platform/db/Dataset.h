#pragma once

#include "platform/db/DatasetObserver.h"
#include "platform/db/Field.h"
#include "platform/db/FieldType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace vorna::db {

class Result;
class Session;
class UpdateSql;

// CalcFields is the state while onCalcFields fills the calculated fields of a row.
enum class DatasetState { Inactive, Browse, Edit, Insert, CalcFields };

enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// A record set held in memory (the BDE dataset): open() fetches every row, a
// cursor walks them, one record at a time is edited or inserted.
//
// Navigation follows Delphi: after open() or first() bof() is true; next() on the
// last record leaves the cursor there and sets eof(); prior() on the first sets
// bof(). Moving while editing posts a modified record (cancels an untouched one).
//
// Writing back: with cachedUpdates, post()/deleteRecord() only record the change;
// applyUpdates() runs the update object's statements for all of them in one
// transaction. Without cachedUpdates and with an update object, post() and
// deleteRecord() run its statement at once. Without an update object changes stay
// in memory (a scratch dataset).
//
// Events are plain function members, one handler each. A before* handler that
// throws Abort cancels the operation and nothing changes; other exceptions do the
// same and reach the caller.
//
// Not thread-safe: one thread at a time works on a dataset (its session serialises
// the statements themselves).
class Dataset {
public:
    using Event = std::function<void(Dataset&)>;

    Dataset();
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    // Name used in messages ("Field 'X' not found in Q_Linha").
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    void open();
    void close();
    bool isActive() const { return m_state != DatasetState::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    DatasetState state() const { return m_state; }

    // Re-runs the statement and finds the record again: by the key fields when set
    // (setKeyFields("A;B")), else by record number. Discards cached changes.
    void refresh();
    void setKeyFields(const QString& fields) { m_keyFields = fields; }
    const QString& keyFields() const { return m_keyFields; }

    // Navigation. recNo() is 1-based (0 when empty).
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance); // returns the distance actually moved
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    int recNo() const { return m_rows.empty() ? 0 : m_current + 1; }
    void setRecNo(int recNo);
    bool isEmpty() const { return m_rows.empty(); }
    // Fields ";"-separated; values one per field. Moves to the first match.
    bool locate(const QString& fields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {});

    // Fields: data fields in column order, then calculated fields.
    Field& fieldByName(const QString& name) const; // DatasetError when missing
    Field* findField(const QString& name) const;
    QList<Field*> fields() const;
    Field& field(int index) const { return *m_fields.at(static_cast<size_t>(index)); }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    // Defined before open; filled by onCalcFields for every record.
    Field& addCalculatedField(const QString& name, FieldType type);

    // Editing.
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    bool modified() const { return m_modified; }
    // Asks the observers to write what their controls still hold (text typed but
    // not yet committed); post() and checkBrowseMode() do it first, so a post from
    // a shortcut or a toolbar keeps that text. An observer that cannot write
    // throws and the record stays in Edit/Insert. Not sent while controls are
    // disabled: the controls may show another record than the one being posted.
    void updateRecord();
    void checkBrowseMode(); // posts a modified record, cancels an untouched one

    // Cached updates.
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on);
    UpdateSql* updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSql* updateObject) { m_updateObject = updateObject; }
    // All pending changes in one transaction (joining an open one). On failure the
    // transaction is rolled back and the cache stays exactly as it was. When the
    // connection breaks during COMMIT (CommitInDoubt) the changes may or may not
    // be in the database: the dataset is then "in doubt" and refuses to apply
    // again (DatasetError) until a re-read (refresh() or close()/open()) shows
    // what the database holds; the cached changes are kept until then.
    void applyUpdates();
    bool updatesInDoubt() const { return m_updatesInDoubt; }
    // For a caller whose own transaction, joined by applyUpdates(), ended in
    // CommitInDoubt: the same state as above.
    void markUpdatesInDoubt() { m_updatesInDoubt = true; }
    // Forget the applied changes: the records become plain fetched records.
    void commitUpdates();
    // Throw away every pending change and restore the fetched records.
    void cancelUpdates();
    bool updatesPending() const;
    UpdateStatus updateStatus() const; // of the current record

    // While disabled (counted) observers hear nothing; enabling sends one Reset.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    void addObserver(DatasetObserver* observer);
    void removeObserver(DatasetObserver* observer);

    // Takes the rows of another dataset read by the same statement (fields
    // matched by name) into this one without reading it all again, for a list
    // kept in the order of one key field: a row whose key is already held
    // replaces that row's values, any other is inserted where the order puts
    // it. The current record stays the same record. Only in Browse without
    // cached changes (DatasetError otherwise).
    void mergeRows(const Dataset& from, const QString& keyField, Qt::SortOrder order);

    // Direct read of any row without moving the cursor (for grids).
    const QVariant& rowValue(int row, int fieldIndex) const;
    int currentRow() const { return m_current; } // 0-based, -1 when empty

    // The session the statements run on; nullptr for a pure memory dataset.
    virtual Session* session() const { return nullptr; }

    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeScroll, afterScroll;
    Event beforeInsert, afterInsert, beforeEdit, afterEdit;
    Event beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete;
    Event onNewRecord, onCalcFields;

protected:
    // Runs the statement that fills the dataset.
    virtual Result fetch() = 0;

private:
    void addRecord(bool atEnd);
    friend class Field;
    struct Row {
        std::vector<QVariant> values;
        std::unique_ptr<std::vector<QVariant>> original; // fetched values, once changed
        UpdateStatus status = UpdateStatus::Unmodified;
    };

    void load(const Result& result);
    void bindFields(const Result& result);
    void calculate(int row);
    void calculateAll();
    void moveTo(int row, bool eofAttempt, bool bofAttempt);
    void notify(DatasetEvent event, int info = 0);
    void requireActive() const;
    void requireRecord() const;
    void fire(const Event& event);
    void applyRow(UpdateStatus kind, const std::vector<QVariant>& values, const std::vector<QVariant>& oldValues);
    int rowByKey(const QStringList& keys, const QVariantList& values) const;

    // Field access to the record being read or written.
    const QVariant& currentValue(int fieldIndex) const;
    QVariant oldValueOf(int fieldIndex) const;
    void setCurrentValue(int fieldIndex, QVariant value);

    QString m_name;
    DatasetState m_state = DatasetState::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<std::unique_ptr<Field>> m_retiredFields;
    int m_dataFieldCount = 0;
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted; // cached deletions
    int m_current = -1;
    int m_calcRow = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_modified = false;
    std::vector<QVariant> m_editSaved; // the record before edit(), for cancel()
    bool m_cachedUpdates = false;
    bool m_updatesInDoubt = false;
    UpdateSql* m_updateObject = nullptr;
    QString m_keyFields;
    int m_disableCount = 0;
    std::vector<DatasetObserver*> m_observers;
};

} // namespace vorna::db
