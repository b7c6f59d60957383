#pragma once

#include "platform/ui/FieldDataLink.h"

#include <QCheckBox>

namespace vorna::ui {

// A check box over a field. A boolean field is read and written as such; any
// other field holds texts: valueChecked / valueUnchecked ("S"/"N", "1"/"0"),
// each possibly a ';'-separated list of accepted texts whose first one is
// written. A value that matches neither (or NULL) shows unchecked. A click
// writes the field at once.
class DBCheckBox final : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource* source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    db::Field* field() const { return m_link.field(); }

    const QString& valueChecked() const { return m_valueChecked; }
    void setValueChecked(const QString& value);
    const QString& valueUnchecked() const { return m_valueUnchecked; }
    void setValueUnchecked(const QString& value);

    void setDataReadOnly(bool readOnly) { m_link.setControlReadOnly(readOnly); }
    bool isDataReadOnly() const { return !m_link.canModify(); }

private:
    void load();
    void write(db::Field& field);

    FieldDataLink m_link;
    QString m_valueChecked = QStringLiteral("True");
    QString m_valueUnchecked = QStringLiteral("False");
};

} // namespace vorna::ui
