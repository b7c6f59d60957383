#pragma once

namespace vorna::db {

// The module's main database: the session the host's connection is attached
// to, and the one every statement runs on unless it names another.
inline constexpr char kMainDatabase[] = "Data_Base";

} // namespace vorna::db
