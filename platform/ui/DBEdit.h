#pragma once

#include "platform/ui/FieldDataLink.h"

#include <QLineEdit>

namespace vorna::ui {

// A line edit that shows and edits one field of the current record. Typing
// puts the dataset into Edit (autoEdit); the text reaches the field when the
// edit loses focus, on Enter, or through updateRecord(); Esc restores it.
class DBEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource* source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    db::Field* field() const { return m_link.field(); }

    // The control's own read-only setting (the data may make it read-only too).
    void setDataReadOnly(bool readOnly) { m_link.setControlReadOnly(readOnly); }
    bool modified() const { return m_link.modified(); }
    bool updateRecord() { return m_link.updateRecord(); }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void onTextEdited(const QString& text);

    FieldDataLink m_link;
};

} // namespace vorna::ui
