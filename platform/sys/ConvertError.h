#pragma once

#include <stdexcept>
#include <string>

namespace vorna::sys {

// A text that is not a number (or a date) under the current format settings.
class ConvertError final : public std::runtime_error {
public:
    explicit ConvertError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace vorna::sys
