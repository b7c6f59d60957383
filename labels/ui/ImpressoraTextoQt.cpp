/*
 * Prints plain text on the default printer through a QPainter held open between abre and fecha.
 * abre picks the printer and a fixed-pitch font, escreve draws the text line by line, and fecha
 * ends the painter, which finishes the job. m_y carries over between escreve calls, so several
 * texts follow each other on the same page.
 */
#include "labels/ui/ImpressoraTextoQt.h"

#include <QFontMetricsF>
#include <QPrinterInfo>

namespace vorna::labels {

ImpressoraTextoQt::ImpressoraTextoQt() = default;

ImpressoraTextoQt::~ImpressoraTextoQt()
{
    // Ends a job that was opened but never closed.
    if (m_painter.isActive())
        m_painter.end();
}

void ImpressoraTextoQt::instala()
{
    ImpressoraTexto::registra([] { return std::make_unique<ImpressoraTextoQt>(); });
}

bool ImpressoraTextoQt::abre()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    m_printer = std::make_unique<QPrinter>(info);
    m_printer->setDocName(QStringLiteral("etiqueta"));
    if (!m_painter.begin(m_printer.get()))
        return false;
    QFont font(QStringLiteral("Monospace"), 10);
    font.setStyleHint(QFont::TypeWriter);
    m_painter.setFont(font);
    m_y = 0;
    return true;
}

bool ImpressoraTextoQt::escreve(const QString& texto)
{
    if (!m_painter.isActive())
        return false;
    const QFontMetricsF metrics(m_painter.font());
    const qreal pageHeight = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
    QString body = texto;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One trailing newline is dropped so that a text ending in a line break draws no extra empty
    // line.
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    for (const QString& line : body.split(QLatin1Char('\n'))) {
        // The m_y > 0 test means the first line of a page is always drawn, however tall it is.
        if (m_y + metrics.height() > pageHeight && m_y > 0) {
            if (!m_printer->newPage())
                return false;
            m_y = 0;
        }
        m_painter.drawText(QPointF(0, m_y + metrics.ascent()), line);
        m_y += metrics.height();
    }
    return true;
}

bool ImpressoraTextoQt::fecha()
{
    if (!m_painter.isActive())
        return false;
    return m_painter.end();
}

} // namespace vorna::labels
