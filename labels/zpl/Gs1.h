#pragma once

#include <QList>
#include <QString>

namespace vorna::labels::zpl {

// GS1 element strings as a Code 128 field carries them under FNC1: split
// into application identifiers and checked (known AI, length, digits, check
// digit, date, 48 data characters at most).
class Gs1 final {
public:
    struct Element {
        QString ai;
        QString value;
    };
    struct Result {
        bool gs1 = false; // the field is GS1 data at all
        QList<Element> elements;
        QStringList problems; // translated
    };

    // The data of a ^BC field: mode D ("(01)0789...(10)ABC" or bare digits),
    // or any mode with ">8" as FNC1 ahead of the first AI. Not GS1: gs1 false.
    static Result fromCode128(const QString& data, char mode);

    // Checks elements already split; appends to problems.
    static void check(const QList<Element>& elements, QStringList& problems);

    // "(01)07891234567895(10)ABC": how the interpretation line shows them.
    static QString humanReadable(const QList<Element>& elements);
    // "[01]07891234567895[10]ABC": the bracketed form the bar code encoder takes.
    static QString bracketed(const QList<Element>& elements);

    // GS1 mod-10 check digit of the digits (without the check digit).
    static int checkDigit(const QString& digits);

    static constexpr int kMaxDataCharacters = 48;
};

} // namespace vorna::labels::zpl
