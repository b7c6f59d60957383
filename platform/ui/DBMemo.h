#pragma once

#include "platform/ui/FieldDataLink.h"

#include <QPlainTextEdit>

namespace vorna::ui {

// A multi-line text field. Enter inserts a line break here (it never moves to
// the next control); the text reaches the field when the memo loses focus or
// through updateRecord(); Esc restores it.
class DBMemo final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource* source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    db::Field* field() const { return m_link.field(); }

    void setDataReadOnly(bool readOnly) { m_link.setControlReadOnly(readOnly); }
    bool modified() const { return m_link.modified(); }
    bool updateRecord() { return m_link.updateRecord(); }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void onTextChanged();

    FieldDataLink m_link;
    bool m_loading = false;
};

} // namespace vorna::ui
