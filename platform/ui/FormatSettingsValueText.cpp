#include "platform/ui/FormatSettingsValueText.h"

#include "platform/db/ValueText.h"
#include "platform/sys/DateTimeFormat.h"
#include "platform/sys/NumberConversion.h"

#include <QDateTime>

namespace vorna::ui {

QString formatSettingsValueText(const QVariant& value, db::FieldType type)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case db::FieldType::Float:
        return sys::floatToStr(value.toDouble());
    case db::FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case db::FieldType::Date:
        return sys::dateToStr(value.toDate());
    case db::FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return sys::dateToStr(dt.date());
        const sys::FormatSettings settings = sys::currentFormatSettings();
        return sys::formatDateTime(settings.shortDateFormat + QStringLiteral(" hh:nn:ss"), dt, settings);
    }
    case db::FieldType::Blob:
        return QString::fromLatin1(value.toByteArray());
    default:
        return value.toString();
    }
}

void installFormatSettingsValueText()
{
    db::setValueTextHook(&formatSettingsValueText);
}

} // namespace vorna::ui
