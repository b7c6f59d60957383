#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace vorna::labels::zpl {

// Something in a job the printer would not do as its author meant: an
// unknown command, a value out of range, a field that cannot be drawn.
// position is the byte offset in the job where the command starts.
struct Finding {
    qsizetype position = 0;
    QString command; // "^FO", "~DG"; empty when no command is to blame
    QString message; // translated, for the planner
};

enum class Orientation { Normal, Rotated90, Inverted, Rotated270 };

enum class Symbology { None, Code128, Ean13, Interleaved2of5, Code39, QrCode, DataMatrix };

// ^A / ^CF: the font letter or digit ('0' scalable, '@' a named font file).
struct Font {
    char name = 'A';
    int height = 9;
    int width = 5;
    Orientation orientation = Orientation::Normal;
};

// ^FB: text wrapped into a block of lines.
struct FieldBlock {
    int width = 0; // dots; 0: no block
    int maxLines = 1;
    int lineSpacing = 0;
    char justification = 'L'; // L C R J
    int hangingIndent = 0;
};

// ^BY and the bar code command of a field.
struct Barcode {
    Symbology symbology = Symbology::None;
    Orientation orientation = Orientation::Normal;
    int moduleWidth = 2; // ^BY: narrow bar in dots
    double ratio = 3.0;  // ^BY: wide to narrow (two-width codes)
    int height = 10;     // bar height in dots
    bool interpretation = true;
    bool interpretationAbove = false;
    bool checkDigit = false;
    char mode = 'N';            // ^BC: N U A D
    int magnification = 2;      // ^BQ; ^BX element size
    char errorCorrection = 'Q'; // ^BQ: H Q M L
};

// ^GB ^GC ^GD ^GE: boxes, circles, diagonals, ellipses.
struct Graphic {
    enum class Shape { None, Box, Circle, Diagonal, Ellipse } shape = Shape::None;
    int width = 1;
    int height = 1;
    int thickness = 1;
    bool white = false;
    int rounding = 0;       // ^GB 0..8
    bool leansRight = true; // ^GD '/' (R) or '\' (L)
};

// One field: what ^FO/^FT opens and ^FS closes.
struct Field {
    enum class Kind { Text, Barcode, Graphic, Image } kind = Kind::Text;
    qsizetype position = 0; // where the field's first command starts
    int x = 0;
    int y = 0;
    bool fromBaseline = false; // ^FT: y is the text baseline / the code's bottom
    bool reverse = false;      // ^FR or ^LR: drawn white on black, black on white
    QString data;              // decoded (^FH, ^CI)
    qsizetype dataPosition = 0;
    Font font;
    FieldBlock block;
    Barcode barcode;
    Graphic graphic;
    QString imageName; // ^XG
    int imageScaleX = 1;
    int imageScaleY = 1;
};

// A downloaded graphic (~DG): 1 bits are black.
struct Image {
    int bytesPerRow = 0;
    int rows = 0;
    QByteArray bits;
};

// One ^XA ... ^XZ format.
struct Label {
    qsizetype position = 0;
    int printWidth = 0;    // ^PW; 0: not given
    int labelLength = 0;   // ^LL; 0: not given
    bool inverted = false; // ^POI
    int quantity = 1;      // ^PQ
    QList<Field> fields;
};

// A job as the printer reads it: its labels in order, the graphics it stored
// and what it found wrong on the way.
struct Document {
    QList<Label> labels;
    QHash<QString, Image> images; // by "R:NAME.GRF"
    QList<Finding> findings;
    int findingsLeftOut = 0; // beyond the cap
};

} // namespace vorna::labels::zpl
