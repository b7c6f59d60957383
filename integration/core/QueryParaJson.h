#pragma once

#include "integration/core/ValorJson.h"

namespace vorna::db {
class Dataset;
}

namespace vorna::integration {

// A JSON array with one object per row of an open dataset, in its order. Each
// non-null column becomes a member named by the column in lower case: texts
// as strings, whole numbers as integers, floating-point numbers as numbers,
// dates and date-times as "yyyy-MM-dd hh:mm:ss". Nulls and columns of any
// other kind (memo, binary, boolean) are left out. The dataset's position is
// kept.
ValorJson queryParaJson(const db::Dataset& dataset);

} // namespace vorna::integration
