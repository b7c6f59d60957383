#pragma once

#include "platform/ui/FieldDataLink.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace vorna::ui {

// A group of radio buttons over a field: one button per item; the field holds
// the item's value (or its text when no values are set). A value not in the
// list checks no button. Choosing writes the field at once.
class DBRadioGroup final : public QGroupBox {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource* source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    db::Field* field() const { return m_link.field(); }

    void setItems(const QStringList& items);
    const QStringList& items() const { return m_items; }
    void setValues(const QStringList& values);
    const QStringList& values() const { return m_values; }
    void setColumns(int columns);
    int columns() const { return m_columns; }

    // The checked item, -1 when none.
    int itemIndex() const;
    QString value() const;

    void setDataReadOnly(bool readOnly) { m_link.setControlReadOnly(readOnly); }
    bool isDataReadOnly() const { return !m_link.canModify(); }

private:
    void rebuild();
    void load();
    void check(int index);
    QString valueAt(int index) const;

    FieldDataLink m_link;
    QButtonGroup* m_group;
    QGridLayout* m_layout;
    QStringList m_items;
    QStringList m_values;
    int m_columns = 1;
};

} // namespace vorna::ui
