#pragma once

#include "platform/ui/FieldDataLink.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

namespace vorna::ui {

// A combo box over a field with a fixed list. Without values the field holds
// the chosen item's text; with values (one per item) it holds the value of the
// chosen item and the item's text is shown. A value not in the list shows no
// item (an editable box shows it as text). Choosing writes the field at once;
// text typed into an editable box is written like a DBEdit's.
class DBComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource* source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    db::Field* field() const { return m_link.field(); }

    void setItems(const QStringList& items);
    QStringList items() const;
    void setValues(const QStringList& values);
    const QStringList& values() const { return m_values; }

    void setDataReadOnly(bool readOnly) { m_link.setControlReadOnly(readOnly); }
    bool isDataReadOnly() const { return !m_link.canModify(); }
    bool updateRecord() { return m_link.updateRecord(); }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void write(db::Field& field);
    void onEditTextEdited(const QString& text);
    void hookLineEdit();

    FieldDataLink m_link;
    QStringList m_values;
    bool m_loading = false;
    QPointer<QLineEdit> m_hooked;
};

} // namespace vorna::ui
