#pragma once

#include "labels/zpl/ZplLabel.h"

#include <QByteArray>

namespace vorna::labels::zpl {

// Reads ZPL II as a label printer does: every ^XA ... ^XZ format becomes a
// Label of fields. A command it does not know, a value out of range or a
// label cut short is a Finding (command and byte position), skipped, and the
// rest is read on: whatever the input, parsing ends with what could be read.
// Needs only Qt Core, so the fuzz target builds it alone.
class ZplParser final {
public:
    static Document parse(const QByteArray& job);

    // Findings kept per document; further ones are only counted.
    static constexpr int kMaxFindings = 200;
    // Dots any coordinate or size may reach (the printers' own limit).
    static constexpr int kMaxDots = 32000;
};

} // namespace vorna::labels::zpl
