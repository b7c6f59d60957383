/*
 * Tests the format-settings hooks for field text directly. Once installFormatSettingsValueText is
 * called, valueToText renders a value by field type under the current process settings.
 * formatSettingsTextValue parses typed text back into a QVariant, returning an invalid one when
 * the text does not fit the type. Both hooks follow setFormatSettings at once, so each test saves
 * the settings and restores them at its end.
 */
#include "platform/ui/FormatSettingsValueText.h"
#include "platform/db/ValueText.h"
#include "platform/sys/FormatSettings.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace vorna;
using db::FieldType;

TEST(FormatSettingsValueText, FieldValuesFollowTheProcessSettings)
{
    // The hook stays installed process-wide, which is why the test clears it at the end.
    ui::installFormatSettingsValueText();
    // A DateTime at midnight shows only its date, a null Float shows empty, and a Boolean shows
    // True.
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

TEST(FormatSettingsValueText, TypedTextBecomesTheValueShown)
{
    const sys::FormatSettings saved = sys::currentFormatSettings();
    // A two-digit year falls in the current century. For example, in the 2000s, "27" becomes 2027.
    const int century = QDate::currentDate().year() / 100 * 100;
    // Date text may carry a time part, which is dropped, and ISO text is accepted too. Other
    // separators such as '-' are refused under the '/' setting. An impossible date or hour, or
    // words in place of a time, gives an invalid QVariant.
    const std::tuple<const char*, FieldType, QVariant> cases[] = {
        {"10,5", FieldType::Float, 10.5},
        {" -1,5E3 ", FieldType::Float, -1500.0},
        {"10.5", FieldType::Float, QVariant()}, // "." groups thousands, it is no decimal point
        {"12kg", FieldType::Float, QVariant()},
        {"15/12/2026", FieldType::Date, QDate(2026, 12, 15)},
        {"5/1/27", FieldType::Date, QDate(century + 27, 1, 5)},
        {"2026-12-15", FieldType::Date, QDate(2026, 12, 15)}, // ISO from program text
        {"15/12/2026 08:30", FieldType::Date, QDate(2026, 12, 15)},
        {"31/02/2026", FieldType::Date, QVariant()},
        {"15-12-2026", FieldType::Date, QVariant()},
        {"15/12/2026", FieldType::DateTime, QDateTime(QDate(2026, 12, 15), QTime(0, 0))},
        {"15/12/2026 8:30", FieldType::DateTime, QDateTime(QDate(2026, 12, 15), QTime(8, 30))},
        {"15/12/2026 08:30:15", FieldType::DateTime, QDateTime(QDate(2026, 12, 15), QTime(8, 30, 15))},
        {"15/12/2026 25:00", FieldType::DateTime, QVariant()},
        {"15/12/2026 agora", FieldType::DateTime, QVariant()},
    };
    for (const auto& [text, type, expected] : cases)
        EXPECT_EQ(ui::formatSettingsTextValue(QString::fromUtf8(text), type), expected) << text;

    // The order and separator of the short date format, the decimal separator of the day.
    sys::FormatSettings other = saved;
    other.decimalSeparator = QLatin1Char('.');
    other.thousandSeparator = QLatin1Char(',');
    other.shortDateFormat = QStringLiteral("yyyy-mm-dd");
    other.dateSeparator = QLatin1Char('-');
    sys::setFormatSettings(other);
    EXPECT_EQ(ui::formatSettingsTextValue("10.5", FieldType::Float), QVariant(10.5));
    EXPECT_EQ(ui::formatSettingsTextValue("2026-12-15", FieldType::Date), QVariant(QDate(2026, 12, 15)));
    // Day and month swap roles, so 15/12/2026 would need month 15 and is refused.
    other.shortDateFormat = QStringLiteral("mm/dd/yyyy");
    other.dateSeparator = QLatin1Char('/');
    sys::setFormatSettings(other);
    EXPECT_EQ(ui::formatSettingsTextValue("12/15/2026", FieldType::Date), QVariant(QDate(2026, 12, 15)));
    EXPECT_FALSE(ui::formatSettingsTextValue("15/12/2026", FieldType::Date).isValid());
    sys::setFormatSettings(saved);
}
