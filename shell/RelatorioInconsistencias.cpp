/*
 * Paints the inconsistency report onto a paged device: it sets A4 portrait with fixed margins,
 * derives six column edges from fixed shares of the printable width, then walks the rows from top
 * to bottom. A header lambda draws the title, company, period and column heads and resets y to the
 * top. A footer lambda draws the issue time and the page number below a rule at a fixed height
 * above the bottom. Each row's band is as tall as its tallest word-wrapped cell, and a band that
 * would cross the footer rule starts a new page first. The returned count is the number of headers
 * drawn.
 */
#include "shell/RelatorioInconsistencias.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace vorna::shell {

namespace {

// The report's texts, translated when painted.
struct Textos {
    // Gives Textos a static tr with the context "RelatorioInconsistencias", so the report's texts
    // are translated under that context even though Textos is only a helper struct.
    Q_DECLARE_TR_FUNCTIONS(RelatorioInconsistencias)
};

// Column shares of the printable width: Empresa, Data, Chave, Espécie, Documento, Descrição.
constexpr double kShares[] = {0.08, 0.14, 0.14, 0.10, 0.14, 0.40};

} // namespace

int RelatorioInconsistencias::imprime(QPagedPaintDevice& device) const
{
    // Top, left and right 6.35 mm, bottom 19.05 mm.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter));
    QPainter p(&device);
    // Painting coordinates start at the printable area's top-left, so area keeps only the size,
    // with its origin at 0,0.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRect area(0, 0, page.width(), page.height());
    // Device pixels per millimetre. For example, 1200 dpi gives 1200 / 25.4 ≈ 47.2, so the 1 mm
    // pad below becomes 47 pixels.
    const double mm = device.logicalDpiX() / 25.4;

    QFont body(QStringLiteral("Sans Serif"));
    body.setPointSizeF(8);
    QFont bold = body;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(13);

    // Six left edges plus the full width as a seventh entry. For a width of 9999 the edges are 0,
    // 799, 2198, 3597, 4596 and 5995, then 9999: the last column absorbs whatever the int
    // truncation left over.
    QVector<int> columnX;
    int x = 0;
    for (double share : kShares) {
        columnX << x;
        x += int(share * area.width());
    }
    columnX << area.width();

    const QStringList heads = {Textos::tr("Empresa"), Textos::tr("Data"),      Textos::tr("Chave"),
                               Textos::tr("Espécie"), Textos::tr("Documento"), Textos::tr("Descrição")};
    const int pad = int(1 * mm);
    int pageNo = 0;
    int y = 0;
    // Rows stop at this line, 6 mm above the bottom of the printable area, and the footer is drawn
    // below it.
    const int footerTop = area.height() - int(6 * mm);

    // Each call counts a page, so pageNo is both the current page number printed by the footer and
    // the total that is returned.
    auto header = [&] {
        ++pageNo;
        y = 0;
        p.setFont(title);
        const int titleH = QFontMetrics(title, &device).height();
        p.drawText(QRect(0, y, area.width(), titleH), Qt::AlignHCenter | Qt::AlignVCenter,
                   Textos::tr("Relação Inconsistências Contabilização"));
        y += titleH + int(2 * mm);
        p.setFont(bold);
        const int lineH = QFontMetrics(bold, &device).height();
        p.drawText(QRect(0, y, area.width(), lineH), Qt::AlignLeft,
                   Textos::tr("Empresa:") + QLatin1Char(' ') + empresa);
        y += lineH;
        p.drawText(QRect(0, y, area.width(), lineH), Qt::AlignLeft,
                   Textos::tr("Período:") + QLatin1Char(' ') + periodo);
        y += lineH + int(2 * mm);
        for (int c = 0; c < heads.size(); ++c)
            p.drawText(QRect(columnX[c] + pad, y, columnX[c + 1] - columnX[c] - 2 * pad, lineH), Qt::AlignLeft,
                       heads[c]);
        y += lineH;
        p.drawLine(0, y, area.width(), y);
        y += pad;
    };
    auto footer = [&] {
        p.setFont(body);
        const int lineH = QFontMetrics(body, &device).height();
        p.drawLine(0, footerTop, area.width(), footerTop);
        p.drawText(QRect(0, footerTop + pad, area.width() / 2, lineH), Qt::AlignLeft,
                   Textos::tr("Emissão:") + QLatin1Char(' ') + emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        p.drawText(QRect(area.width() / 2, footerTop + pad, area.width() / 2, lineH), Qt::AlignRight,
                   Textos::tr("Pag.:") + QLatin1Char(' ') + QString::number(pageNo));
    };

    // The first header is drawn unconditionally, so an empty linhas list still gives one page with
    // header and footer and returns 1.
    header();
    // The header leaves the bold font set. The body font must be set again before measuring,
    // because p.fontMetrics() measures with the painter's current font.
    p.setFont(body);
    for (const Linha& linha : linhas) {
        const QStringList cells = {linha.empresa, linha.data,      linha.chave,
                                   linha.especie, linha.documento, linha.descricao};
        int bandH = 0;
        for (int c = 0; c < cells.size(); ++c) {
            // A height of 100000 leaves the height effectively unbounded, so the bounding rect
            // reports the full wrapped height of the cell within its column width.
            const QRect bound = p.fontMetrics().boundingRect(QRect(0, 0, columnX[c + 1] - columnX[c] - 2 * pad, 100000),
                                                             Qt::TextWordWrap, cells[c]);
            bandH = qMax(bandH, bound.height());
        }
        bandH += pad;
        // The break happens before any cell is drawn: the current page gets its footer, and the
        // band then starts just below the new page's header.
        if (y + bandH > footerTop && y > 0) {
            footer();
            device.newPage();
            header();
            p.setFont(body);
        }
        for (int c = 0; c < cells.size(); ++c)
            p.drawText(QRect(columnX[c] + pad, y, columnX[c + 1] - columnX[c] - 2 * pad, bandH),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cells[c]);
        y += bandH;
    }
    // The last page gets its footer here, and painting is ended before the page count is returned.
    footer();
    p.end();
    return pageNo;
}

} // namespace vorna::shell
