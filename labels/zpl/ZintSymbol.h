#pragma once

#include "labels/zpl/ZplLabel.h"

#include <QString>

#include <vector>

namespace vorna::labels::zpl {

// A bar code field encoded by libzint: its module matrix (one row for the
// linear codes) and the interpretation line, or why it could not be encoded.
struct ZintSymbol {
    int rows = 0;
    int columns = 0;
    std::vector<bool> modules; // row by row, true: dark
    QString text;              // the interpretation line
    QString error;             // not empty: nothing to draw
    QString warning;

    bool dark(int row, int column) const { return modules[std::size_t(row) * columns + column]; }

    static ZintSymbol encode(const Barcode& barcode, const QString& data);
};

} // namespace vorna::labels::zpl
