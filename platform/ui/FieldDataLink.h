#pragma once

#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace vorna::db {
class Dataset;
class Field;
} // namespace vorna::db

namespace vorna::ui {

// Ties one control to one field of a data source's current record. The control
// gives a reader (field → control) and a writer (control → field); the link
// calls the reader whenever the record, the dataset's state or that field
// changes, and the writer when the control commits a change it made.
//
// A control that starts changing calls beginEdit() first: with autoEdit the
// dataset goes into Edit; when editing is not possible the control reloads and
// the change is refused.
class FieldDataLink final : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QWidget* control);
    ~FieldDataLink() override;

    db::DataSource* dataSource() const { return m_source; }
    void setDataSource(db::DataSource* source);
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name);

    db::Dataset* dataSet() const;
    // The bound field of an open dataset; nullptr otherwise.
    db::Field* field() const;
    // Whether the control may change its field now (or after autoEdit).
    bool canModify() const;
    // The control's own read-only setting, on top of the data's.
    void setControlReadOnly(bool readOnly);
    bool controlReadOnly() const { return m_controlReadOnly; }

    // Puts the dataset into Edit when needed; false when the change is refused.
    bool beginEdit();
    bool modified() const { return m_modified; }
    void setModified() { m_modified = true; }

    // Loads the control from the field (drops a pending change).
    void reset();
    // Writes a pending change through the writer. False when it failed: the
    // error has been reported and the control keeps its text.
    bool updateRecord();
    // Writes a change at once (selection controls): beginEdit + writer.
    bool writeNow();

    // Writes the pending changes of every control bound to the source. The
    // dataset asks its controls for them itself before every post; this is for
    // callers that want the values in the fields without posting.
    static bool updateRecords(db::DataSource* source);

    std::function<void()> reader;
    std::function<void(db::Field&)> writer;

signals:
    // The result of canModify() may have changed.
    void editableChanged(bool editable);

private:
    void connectSource();
    void onDataChanged();
    void onRowChanged(int row);
    void onFieldChanged(const QString& name);
    void onStateChanged();
    void onUpdateData(bool* written);
    bool write();

    QWidget* m_control;
    QPointer<db::DataSource> m_source;
    QString m_fieldName;
    bool m_modified = false;
    bool m_quiet = false; // our own edit()/write: no reload of the control
    bool m_controlReadOnly = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace vorna::ui
