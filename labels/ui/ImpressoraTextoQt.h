#pragma once

#include "labels/ImpressoraTexto.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace vorna::labels {

// The default printer as a text device through Qt's printing: each text line
// is drawn in a fixed-pitch font, line after line, with a new page when one
// is full; long lines are cut at the page edge as on a line printer.
class ImpressoraTextoQt final : public ImpressoraTexto {
public:
    ImpressoraTextoQt();
    ~ImpressoraTextoQt() override;

    bool abre() override;
    bool escreve(const QString& texto) override;
    bool fecha() override;

    // Makes this the text device of the label engine (module start-up).
    static void instala();

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    qreal m_y = 0;
};

} // namespace vorna::labels
