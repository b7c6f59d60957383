#pragma once

#include "platform/db/DataSource.h"
#include "platform/ui/FieldDataLink.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace vorna::ui {

// A combo box whose list comes from a second data source: each row of the
// list dataset is one item showing listField and standing for keyField. The
// bound field holds the key; the box shows the list text of that key (no item
// when the key is not in the list or NULL). Choosing writes the key at once.
// The list follows its dataset when that is opened, refreshed or changed.
class DBLookupComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataSource(db::DataSource* source) { m_link.setDataSource(source); }
    QString dataField() const { return m_link.fieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    db::Field* field() const { return m_link.field(); }

    db::DataSource* listSource() const { return m_listSource; }
    void setListSource(db::DataSource* source);
    const QString& keyField() const { return m_keyField; }
    void setKeyField(const QString& name);
    const QString& listField() const { return m_listField; }
    void setListField(const QString& name);

    // The key of the shown item (invalid when none) and its list text.
    QVariant keyValue() const;
    QString text() const { return currentText(); }

    void setDataReadOnly(bool readOnly) { m_link.setControlReadOnly(readOnly); }
    bool isDataReadOnly() const { return !m_link.canModify(); }

private:
    void rebuild();
    void load();
    int indexOfKey(const QVariant& key) const;

    FieldDataLink m_link;
    QPointer<db::DataSource> m_listSource;
    QList<QMetaObject::Connection> m_listConnections;
    QString m_keyField;
    QString m_listField;
};

} // namespace vorna::ui
