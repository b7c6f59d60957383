#pragma once

#include <QChar>
#include <QString>

namespace vorna::forms {

// Text, caret and selection of a numeric edit while it has the focus. The
// caret is the start of the selection when there is one.
struct NumEditState {
    QString text;
    int selStart = 0;
    int selLength = 0;

    bool operator==(const NumEditState&) const = default;
};

// The rules of the numeric edit, free of any widget: how a typed character
// changes the text, and how text and value convert into each other.
class NumEditKeyFilter final {
public:
    enum class Action {
        Insert, // apply the state, then insert the key at the caret
        Drop,   // apply the state; the key itself goes nowhere
        Beep    // refuse the key and beep; nothing changes
    };

    struct Outcome {
        Action action = Action::Insert;
        QChar key;          // the character to insert (after separator mapping)
        NumEditState state; // text, caret and selection before the insertion
    };

    // One printable character typed into the edit. "," and "." stand for the
    // decimal separator.
    static Outcome apply(const NumEditState& before, QChar key, int decimals, QChar decimalSeparator);

    // Digits and the first decimal separator of the text; a leading "-"
    // negates. Nothing to convert (empty, a lone separator) gives 0.
    static double parse(const QString& text, QChar decimalSeparator);

    // The value as typed text: fixed notation, `decimals` digits, no grouping.
    static QString fixedText(double value, int decimals);
    // The value as shown while the edit is idle: with or without grouping.
    static QString displayText(double value, int decimals, bool showSeparator);
};

} // namespace vorna::forms
