/*
 * Lower-cases the whole input on every edit and always accepts it.
 */
#include "forms/LowerCaseValidator.h"

namespace vorna::forms {

QValidator::State LowerCaseValidator::validate(QString& input, int&) const
{
    input = input.toLower();
    return Acceptable;
}

} // namespace vorna::forms
