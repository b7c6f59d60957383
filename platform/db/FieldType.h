#pragma once

namespace vorna::db {

// Types of fields and parameters. Integer is a 32-bit value (int2/int4 columns),
// LargeInt 64-bit (int8), Float a double (numeric, real, double precision).
enum class FieldType { Unknown, String, Integer, LargeInt, Float, Boolean, Date, DateTime, Blob, Memo };

} // namespace vorna::db
