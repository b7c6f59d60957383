#pragma once

#include "labels/zpl/ZplLabel.h"

#include <QImage>
#include <QList>
#include <QString>

namespace vorna::labels::zpl {

// One label drawn as the printer's head would burn it: black dots on white,
// no grey, one pixel per dot.
struct RenderedLabel {
    QImage image; // Format_Mono; its dots-per-metre are the printer's
    int quantity = 1;
    QList<Finding> findings; // the drawing's own (fields off the label, codes that did not encode)
};

// Draws the labels of a parsed job at the printer's resolution: 8, 12 or
// 24 dots per millimetre (203, 300, 600 dpi). Coordinates in ZPL are dots,
// so the resolution sets the physical size and the default label width.
// Text is drawn with one scalable font (fontFile()) for every printer font.
class ZplRenderer final {
public:
    explicit ZplRenderer(int dotsPerMm = 8);

    RenderedLabel render(const Label& label, const Document& document) const;
    QList<RenderedLabel> renderAll(const Document& document) const;

    int dotsPerMm() const { return m_dpmm; }

    // The font every printer font is drawn with (fonts-dejavu-extra).
    static QString fontFile();
    // The dots per mm of the plant's resolution code ("1" 203 dpi, "2" 300, "3" 600); 0 when unknown.
    static int dotsPerMmOfResolution(const QString& code);
    // The resolution code of 8, 12 or 24 dots per mm; empty when other.
    static QString resolutionOfDotsPerMm(int dpmm);

    // Largest picture drawn, in dots; a label beyond is cut with a finding.
    static constexpr int kMaxWidth = 4800;
    static constexpr int kMaxLength = 16000;

private:
    int m_dpmm;
};

// Writes labels as PNG files or one PDF with a page per label, each page the
// label's size in millimetres. False with errorString set on failure.
class ZplOutput final {
public:
    static bool writePng(const QImage& image, const QString& path, QString* errorString);
    static bool writePdf(const QList<RenderedLabel>& labels, int dotsPerMm, const QString& path, QString* errorString);

    // Where the n-th label (0 on) of a job goes when the first goes to path:
    // out.png, out-2.png, out-3.png ...
    static QString labelPath(const QString& path, qsizetype n);
    // A finding as one line of text: "<byte offset>: <command, or ->: <message>".
    static QString findingLine(const Finding& finding);
};

} // namespace vorna::labels::zpl
