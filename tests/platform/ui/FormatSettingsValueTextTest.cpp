#include "platform/db/ValueText.h"
#include "platform/sys/FormatSettings.h"
#include "platform/ui/FormatSettingsValueText.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace vorna;
using db::FieldType;

TEST(FormatSettingsValueText, FieldValuesFollowTheProcessSettings)
{
    ui::installFormatSettingsValueText();
    const std::tuple<QVariant, FieldType, const char*> cases[] = {
        {10.5, FieldType::Float, "10,5"},
        {0.1 + 0.2, FieldType::Float, "0,3"},
        {QVariant(), FieldType::Float, ""},
        {QDate(2026, 12, 5), FieldType::Date, "05/12/2026"},
        {QDateTime(QDate(2026, 12, 5), QTime(8, 30)), FieldType::DateTime, "05/12/2026 08:30:00"},
        {QDateTime(QDate(2026, 12, 5), QTime(0, 0)), FieldType::DateTime, "05/12/2026"},
        {true, FieldType::Boolean, "True"},
        {42, FieldType::Integer, "42"},
        {QStringLiteral("Picanha"), FieldType::String, "Picanha"},
    };
    for (const auto& [value, type, expected] : cases)
        EXPECT_EQ(db::valueToText(value, type), QString::fromUtf8(expected)) << expected;

    // A change of the settings shows at once.
    const sys::FormatSettings saved = sys::currentFormatSettings();
    sys::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(db::valueToText(10.5, FieldType::Float), "10.5");
    sys::setFormatSettings(saved);
    db::setValueTextHook({});
}
