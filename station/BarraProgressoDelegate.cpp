/*
 * Paints a dataset grid cell as a progress bar. paint takes the bar's rectangle from areaBarra and
 * outlines it. It fills the share that larguraPreenchida works out from the cell's edit-role
 * value. Over the bar it centres the text of the row's m_campoTexto column, found only when the
 * model is a DatasetModel.
 */
#include "station/BarraProgressoDelegate.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace vorna::station {

BarraProgressoDelegate::BarraProgressoDelegate(QString campoTexto, QObject* parent)
    : QStyledItemDelegate(parent), m_campoTexto(std::move(campoTexto))
{}

int BarraProgressoDelegate::larguraPreenchida(double percentual, int largura)
{
    // NaN, infinity, zero or negative shares all give an empty fill, and so does a bar with no
    // width.
    if (!std::isfinite(percentual) || percentual <= 0 || largura <= 0)
        return 0;
    // Values above 100 are clamped, then rounded to the nearest pixel. For example, 37.5 % of 200
    // gives 75, and 150 % of 200 gives 200.
    return int(std::lround(std::min(percentual, 100.0) / 100.0 * largura));
}

void BarraProgressoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QRect barra = areaBarra(option.rect);
    painter->save();
    painter->fillRect(option.rect, option.palette.base());
    painter->setPen(QColor(160, 160, 160));
    // Shrunk by one pixel on the right and bottom, because a one-pixel pen's rectangle reaches one
    // pixel past the given width and height.
    painter->drawRect(barra.adjusted(0, 0, -1, -1));
    const int cheia = larguraPreenchida(index.data(Qt::EditRole).toDouble(), barra.width());
    if (cheia > 0) {
        // The gradient spans the whole bar rather than the filled part, so the colour at the
        // fill's right end shows how far the bar has gone.
        QLinearGradient gradiente(barra.topLeft(), barra.topRight());
        gradiente.setColorAt(0, kInicio);
        gradiente.setColorAt(1, kFim);
        painter->fillRect(QRect(barra.left(), barra.top(), cheia, barra.height()), gradiente);
    }
    QString texto;
    // If the model is not a DatasetModel, or the field is not among its columns, the bar is drawn
    // without text.
    if (const auto* modelo = qobject_cast<const vorna::db::DatasetModel*>(index.model())) {
        const int coluna = modelo->columnOfField(m_campoTexto);
        if (coluna >= 0)
            texto = index.sibling(index.row(), coluna).data().toString();
    }
    painter->setPen(Qt::black);
    painter->drawText(barra, Qt::AlignCenter, texto);
    painter->restore();
}

} // namespace vorna::station
