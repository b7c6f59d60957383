// TNumEdit driven through typed keys, focus changes and clicks on a real window.
#include "forms/TNumEdit.h"
#include "platform/sys/FormatSettings.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using vorna::forms::TNumEdit;

namespace {

// Each test gets a real, shown window holding the TNumEdit and a plain QLineEdit, so focus can
// leave the edit and come back by Tab, Backtab or click.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator is process-wide; fixing it to a comma makes the expected texts independent
        // of the system locale.
        vorna::sys::setDecimalSeparator(QLatin1Char(','));
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TNumEdit(window.get());
        edit->setObjectName(QStringLiteral("edtPeso"));
        other = new QLineEdit(window.get());
        other->setObjectName(QStringLiteral("edtOutro"));
        layout->addWidget(edit);
        layout->addWidget(other);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Focus starts on the other field, so the edit's focus-in happens inside each test.
        other->setFocus();
    }

    // Restores the comma after a test that switches the separator to a point.
    void TearDown() override { vorna::sys::setDecimalSeparator(QLatin1Char(',')); }

    // Focus the edit, then put text, caret and selection where the case wants them.
    void prepare(int decimals, const QString& text, int selStart, int selLength)
    {
        edit->setDecimals(decimals);
        // Focus comes before the text, so whatever the edit does on gaining focus is finished
        // before the case's text, caret and selection are put in place.
        edit->setFocus();
        edit->setText(text);
        if (selLength > 0)
            edit->setSelection(selStart, selLength);
        else
            edit->setCursorPosition(selStart);
    }

    std::unique_ptr<QWidget> window;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

struct KeyCase {
    const char* name;
    int decimals;
    QString text;
    int selStart;
    int selLength;
    QString keys;
    QString expectedText;
    int expectedCursor; // -1: not checked
    // Count of beeped signals that the typed keys cause.
    int expectedBeeps;
};

TEST_F(NumEditTest, KeyFilter)
{
    // Worked cases: with the caret at 2 in "1,250" and three decimals, a typed 5 gives "1,5250"
    // and the last decimal drops, leaving "1,525". A separator at caret 1 in "12345" with two
    // decimals gives "1,2345", cut to "1,23". Typing "123,456" into an empty edit stops at
    // "123,45", and the refused 6 beeps once.
    const KeyCase cases[] = {
        {"separator refused without decimals", 0, "12", 2, 0, ",", "12", 2, 1},
        {"digit at the end of a full decimal part", 3, "1,250", 5, 0, "5", "1,250", 5, 1},
        {"digit inside a full decimal part drops the last", 3, "1,250", 2, 0, "5", "1,525", 3, 0},
        {"nothing in front of the sign", 2, "-12,00", 0, 0, "3", "-12,00", 0, 1},
        {"minus removes the sign", 2, "-12,00", 0, 0, "-", "12,00", 0, 0},
        {"minus adds the sign, caret follows the digits", 2, "12,00", 2, 0, "-", "-12,00", 3, 0},
        {"minus leaves zero alone", 2, "0,00", 1, 0, "-", "0,00", 1, 0},
        {"minus replaces a whole selection", 2, "12,00", 0, 5, "-", "-", 1, 0},
        {"letters and spaces beep", 2, "12", 2, 0, "a ", "12", 2, 2},
        {"point becomes the separator", 2, "12", 2, 0, ".", "12,", 3, 0},
        {"second separator jumps behind the first", 2, "12,50", 1, 0, ",", "12,50", 3, 0},
        {"separator cuts what would exceed the decimals", 2, "12345", 1, 0, ",", "1,23", 2, 0},
        {"separator replaces a whole selection", 2, "12,00", 0, 5, ",", ",", 1, 0},
        {"typing a number, then one digit too many", 2, "", 0, 0, "123,456", "123,45", 6, 1},
        {"integer digits before a full decimal part", 2, "1,25", 0, 0, "9", "91,25", 1, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.decimals, c.text, c.selStart, c.selLength);
        // The spy is created after prepare, so only beeps caused by the typed keys are counted.
        QSignalSpy beeps(edit, &TNumEdit::beeped);
        // keyClicks sends one key event per character, so the filter judges each character against
        // the text left by the previous ones.
        QTest::keyClicks(edit, c.keys);
        EXPECT_EQ(edit->text(), c.expectedText);
        if (c.expectedCursor >= 0) {
            EXPECT_EQ(edit->cursorPosition(), c.expectedCursor);
        }
        EXPECT_EQ(beeps.count(), c.expectedBeeps);
    }
}

TEST_F(NumEditTest, MinusGivesPositiveValueAndBackspacePassesInFrontOfSign)
{
    prepare(2, "-12,00", 0, 0);
    // Minus on a negative value removes the sign, and value() then reads positive.
    QTest::keyClick(edit, '-');
    EXPECT_DOUBLE_EQ(edit->value(), 12.0);

    prepare(2, "-12,00", 1, 0);
    QSignalSpy beeps(edit, &TNumEdit::beeped);
    // The caret sits just behind the sign, so Backspace deletes the sign with no beep; the rule
    // about nothing in front of the sign refuses typed characters, not this deletion.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12,00");
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(NumEditTest, FollowsTheProcessDecimalSeparator)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    prepare(2, "12", 2, 0);
    // The comma key, like the point in the key cases, is turned into the current separator, which
    // here is a point.
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), "12.");
    QTest::keyClicks(edit, "5");
    EXPECT_DOUBLE_EQ(edit->value(), 12.5);
}

TEST_F(NumEditTest, ValueParsingAndIdleText)
{
    struct Case {
        QString text;
        double value;
    };
    // Group points are skipped ("1.234,5" is 1234.5), only the first separator counts ("1,2,3" is
    // 1.23), a minus past the start is ignored ("4-5" is 45), and texts with no digits give 0.
    const Case parsed[] = {
        {"", 0},         {",", 0},    {"-", 0}, {"12,5", 12.5}, {"-3,25", -3.25}, {"1.234,5", 1234.5},
        {"1,2,3", 1.23}, {"4-5", 45},
    };
    for (const Case& c : parsed)
        EXPECT_DOUBLE_EQ((edit->setText(c.text), edit->value()), c.value) << c.text.toStdString();

    struct Shown {
        double value;
        int decimals;
        bool separator;
        QString idle;
    };
    // Idle text rounds to the set decimals and groups thousands with a point when setShowSeparator
    // is on: 1234567.5 with no decimals shows 1.234.568, and 0.125 with two decimals shows 0,13.
    const Shown shown[] = {
        {1234567.891, 2, true, "1.234.567,89"},
        {1234567.891, 2, false, "1234567,89"},
        {1234567.5, 0, true, "1.234.568"},
        {-1234.5, 2, true, "-1.234,50"},
        {0.125, 2, true, "0,13"},
    };
    for (const Shown& s : shown) {
        edit->setDecimals(s.decimals);
        edit->setShowSeparator(s.separator);
        edit->setValue(s.value);
        EXPECT_EQ(edit->idleText(), s.idle);
    }
}

TEST_F(NumEditTest, EnteringFormatsAndSelectsAll)
{
    edit->setDecimals(3);
    edit->setText("1.250,5");
    // The edit was created first, so Backtab from the other field lands on it. Entering reformats
    // "1.250,5" to three decimals without grouping and selects all of it.
    QTest::keyClick(other, Qt::Key_Backtab); // back to the edit by keyboard
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), "1250,500");
    EXPECT_EQ(edit->selectedText(), "1250,500");

    other->setFocus();
    // A click near the left edge would normally place the caret, yet the whole text is expected to
    // be selected.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
}

TEST_F(NumEditTest, OutOfRangeKeepsTheFocus)
{
    edit->setMinValue(1);
    edit->setMaxValue(100);
    edit->setDecimals(0);
    edit->setFocus();
    edit->setValue(0);
    QSignalSpy beeps(edit, &TNumEdit::beeped);

    // Value 0 is below the minimum of 1, so Tab is refused: the focus stays, one beep is emitted,
    // and the text is selected again.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(edit->selectedText(), "0");

    // A click elsewhere: the focus comes back.
    QTest::mouseClick(other, Qt::LeftButton);
    // The focus comes back only after the click has been handled, so the check retries until it
    // does.
    QTRY_VERIFY(edit->hasFocus());
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(edit->selectedText(), "0");

    // Both ends are allowed.
    for (const char* allowed : {"1", "100"}) {
        edit->setFocus();
        edit->setText(allowed);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_TRUE(other->hasFocus()) << allowed;
    }
    // Leaving at 1 and at 100 adds no beep, so both limits are inclusive.
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(NumEditTest, TwoEditsOutOfRangeDoNotFightOverTheFocus)
{
    // A second edit with the same out-of-range setup shows that only the edit being left reacts.
    auto* second = new TNumEdit(window.get());
    window->layout()->addWidget(second);
    for (TNumEdit* e : {edit, second}) {
        e->setMinValue(1);
        e->setMaxValue(9);
        e->setValue(0);
    }
    QSignalSpy firstBeeps(edit, &TNumEdit::beeped);
    QSignalSpy secondBeeps(second, &TNumEdit::beeped);
    edit->setFocus();
    QTest::mouseClick(second, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    // The pause gives time for any back-and-forth of focus between the two edits to show up.
    QTest::qWait(50); // a focus fight would go on here
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(firstBeeps.count(), 1);
    // The clicked edit never beeps; only the edit that was left reports its value.
    EXPECT_EQ(secondBeeps.count(), 0);
}

TEST_F(NumEditTest, OutOfRangeHandlerReplacesTheBeep)
{
    edit->setMinValue(-5);
    edit->setMaxValue(5);
    int calls = 0;
    // With a handler connected, the edit emits no beep but still keeps the focus.
    QObject::connect(edit, &TNumEdit::OnOutOfRange, edit, [&calls] { ++calls; });
    QSignalSpy beeps(edit, &TNumEdit::beeped);
    edit->setFocus();
    edit->setValue(-6);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(NumEditTest, NoRangeWhenBothLimitsAreZero)
{
    // No limits are set in this test, so both stay at zero and even -1e6 leaves freely.
    edit->setFocus();
    edit->setValue(-1e6);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
}

} // namespace
