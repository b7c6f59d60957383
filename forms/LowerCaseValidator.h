#pragma once

#include <QValidator>

namespace vorna::forms {

// Forces what is typed or pasted into an edit to lower case.
class LowerCaseValidator final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace vorna::forms
