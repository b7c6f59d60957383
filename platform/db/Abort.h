#pragma once

#include <exception>

namespace vorna::db {

// Thrown from a before* event handler to cancel the operation silently (Delphi's
// Abort). The dataset leaves its state as it was; callers that reach the event
// loop swallow it without a message.
class Abort final : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace vorna::db
