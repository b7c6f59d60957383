#pragma once

#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vorna::db {

class Dataset;

// One column of a dataset, read from and written to the dataset's current record.
// Field objects live as long as their dataset; reopening the same statement keeps
// the Field objects (and their display settings) of names that remain.
//
// Reading follows Delphi: asString of NULL is "", asInteger 0, asFloat 0.0,
// asBoolean false. Conversions that cannot work throw DatasetError. Setters work
// only while the dataset is in Edit or Insert state ("Dataset not in edit or
// insert mode" otherwise); calculated fields are set from onCalcFields.
class Field final {
public:
    Field(Dataset& dataset, QString name, FieldType type, bool calculated);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const QString& fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    Dataset& dataSet() const { return m_dataset; }
    int index() const { return m_index; } // position in Dataset::fields()
    bool isCalculated() const { return m_calculated; }

    QString asString() const;
    int asInteger() const; // throws DatasetError when the value does not fit 32 bits
    qint64 asLargeInt() const;
    double asFloat() const;
    bool asBoolean() const;
    QDateTime asDateTime() const;
    QDate asDate() const;
    QByteArray asBytes() const;
    QVariant value() const; // invalid QVariant for NULL
    bool isNull() const;
    // Value of the record as it was fetched (or as last committed to the cache);
    // in Insert state NULL.
    QVariant oldValue() const;

    void setAsString(const QString& value);
    void setAsInteger(qint64 value);
    void setAsFloat(double value);
    void setAsBoolean(bool value);
    void setAsDateTime(const QDateTime& value);
    void setAsDate(const QDate& value);
    void setValue(const QVariant& value); // converted to the field's type
    void clear();

    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString& label) { m_displayLabel = label; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int displayWidth() const { return m_displayWidth; } // characters
    void setDisplayWidth(int width) { m_displayWidth = width; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool required() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    int size() const { return m_size; } // declared length of text columns, 0 when unknown

    // Converts a value to this field's type (invalid stays invalid); throws DatasetError.
    QVariant convert(const QVariant& value) const;

    // Used by the dataset when (re)opening.
    void bind(int index, FieldType type, int size, int displayWidth);

private:
    Dataset& m_dataset;
    QString m_name;
    FieldType m_type;
    bool m_calculated;
    int m_index = -1;
    int m_size = 0;
    QString m_displayLabel;
    bool m_visible = true;
    int m_displayWidth = 10;
    bool m_readOnly = false;
    bool m_required = false;
};

} // namespace vorna::db
