#pragma once

#include "platform/sys/FormatSettings.h"

#include <QString>

namespace vorna::sys {

// Text → number under the format settings: surrounding spaces are ignored,
// an optional sign, digits, the decimal separator (never the thousands
// separator) and an optional exponent ("1,5E3"). Throws ConvertError with
// "'<text>' is not a valid floating point value".
double strToFloat(const QString& text);
double strToFloat(const QString& text, const FormatSettings& settings);
bool tryStrToFloat(const QString& text, double& value);
bool tryStrToFloat(const QString& text, double& value, const FormatSettings& settings);
double strToFloatDef(const QString& text, double fallback);

// Integer text (leading spaces, optional sign, decimal digits or hexadecimal
// with "$" or "0x"); the fallback when the text is not a 32-bit integer.
int strToIntDef(const QString& text, int fallback);
// As strToIntDef, but throws ConvertError "'<text>' is not a valid integer value".
int strToInt(const QString& text);

// Number → text with at most 15 significant digits and no trailing zeros,
// in exponent notation ("1E15", "1E-5") only for very large or small values;
// the decimal separator comes from the settings.
QString floatToStr(double value);
QString floatToStr(double value, const FormatSettings& settings);

// Number → text by a mask: '0' digit or zero, '#' digit or nothing, the first
// '.' places the decimal separator, a ',' among the integer digits switches on
// thousands grouping, other characters and quoted text ('...' or "...") are
// copied. Up to three sections separated by ';' serve positive, negative and
// zero values (a missing section falls back to the first, with a leading '-'
// for negatives). Rounds half away from zero on the decimal digits. An empty
// mask gives floatToStr. Separators of the output come from the settings.
QString formatFloat(const QString& mask, double value);
QString formatFloat(const QString& mask, double value, const FormatSettings& settings);

} // namespace vorna::sys
