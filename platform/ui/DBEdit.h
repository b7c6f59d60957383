#pragma once

#include "platform/ui/FieldDataLink.h"

#include <QLineEdit>

namespace vorna::ui {

// A line edit that shows and edits one field of the current record. Typing
// puts the dataset into Edit (autoEdit); the text reaches the field when the
// edit loses focus, on Enter, or through updateRecord(); Esc restores it.
// Numbers show and are typed under the process format settings.
class DBEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource* source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    db::Field* field() const { return m_link.field(); }

    // Mask for numeric fields while the edit has no focus ("###,###,###,##0.000");
    // with focus the plain number is shown for editing.
    const QString& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& mask);

    // The control's own read-only setting (the data may make it read-only too).
    void setDataReadOnly(bool readOnly) { m_link.setControlReadOnly(readOnly); }
    bool modified() const { return m_link.modified(); }
    bool updateRecord() { return m_link.updateRecord(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void onTextEdited(const QString& text);

    FieldDataLink m_link;
    QString m_displayFormat;
};

} // namespace vorna::ui
