#pragma once

#include <QByteArray>

namespace vorna::sys {

// A finite double as at most 15 significant decimal digits: the value is
// 0.<digits> × 10^exponent. Digits carry no leading or trailing zeros; zero
// has no digits. Rounding works on these digits, as the plant's software
// always did, so 1.0005 rounds to 1.001 although its binary value is a hair
// below.
class DecimalDigits final {
public:
    explicit DecimalDigits(double value);

    bool negative() const { return m_negative; }
    bool isZero() const { return m_digits.isEmpty(); }
    const QByteArray& digits() const { return m_digits; }
    int exponent() const { return m_exponent; }

    // Rounds half away from zero to the given number of digits after the point.
    void roundToDecimals(int decimals);

private:
    void trimTrailingZeros();

    bool m_negative = false;
    QByteArray m_digits;
    int m_exponent = 0;
};

} // namespace vorna::sys
