#pragma once

#include <functional>
#include <memory>

namespace vorna::bench {

// Something a benchmark program needs around all its benchmarks (a private
// cluster, a database with its tables). The shared main() builds each one
// after reading the command line, keeps it for the whole run and destroys it,
// newest first, while the Qt application still exists.
using Environment = std::function<std::shared_ptr<void>()>;

// Call from a namespace-scope initialiser: const bool x = registerEnvironment(...).
bool registerEnvironment(Environment make);

} // namespace vorna::bench
