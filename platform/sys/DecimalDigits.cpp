/*
 * Takes up to 15 significant decimal digits of a double from printf's %.14e and rounds them as
 * text, carrying nines by hand.
 */
#include "platform/sys/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vorna::sys {

DecimalDigits::DecimalDigits(double value)
{
    m_negative = std::signbit(value);
    if (value == 0.0 || !std::isfinite(value))
        return;
    // "d.dddddddddddddde±x": 15 significant digits, correctly rounded.
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            m_digits.append(*p);
    }
    // %e gives d.ddd × 10^x, and adding one turns that into 0.dddd × 10^(x+1), so 1.0005 has
    // digits 10005 and exponent 1.
    m_exponent = std::atoi(p + 1) + 1;
    trimTrailingZeros();
}

void DecimalDigits::roundToDecimals(int decimals)
{
    const qsizetype keep = qsizetype(m_exponent) + decimals;
    if (keep >= m_digits.size())
        return;
    if (keep < 0) {
        m_digits.clear();
        return;
    }
    // With digits 10005, exponent 1 and three decimals, keep is 4 and the digit '5' rounds the
    // rest up to 1001.
    const bool up = m_digits.at(keep) >= '5';
    m_digits.truncate(keep);
    if (up) {
        qsizetype i = keep - 1;
        while (i >= 0 && m_digits.at(i) == '9') {
            m_digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            m_digits[i] = char(m_digits.at(i) + 1);
        } else {
            // Every kept digit was a nine: 0.9995 at three decimals becomes 1, with the exponent
            // one higher.
            m_digits.prepend('1');
            ++m_exponent;
        }
    }
    trimTrailingZeros();
}

void DecimalDigits::trimTrailingZeros()
{
    while (!m_digits.isEmpty() && m_digits.back() == '0')
        m_digits.chop(1);
    if (m_digits.isEmpty())
        m_exponent = 0;
}

} // namespace vorna::sys
