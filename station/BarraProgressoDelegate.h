#pragma once

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

namespace vorna::station {

// Draws a percentage cell of a dataset grid as a progress bar: the produced
// share filled with a green-to-red gradient over the cell's width, and the
// text of another field of the row (the weights) over it.
class BarraProgressoDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    BarraProgressoDelegate(QString campoTexto, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static inline const QColor kInicio{0, 160, 0}; // left end of the bar
    static inline const QColor kFim{210, 0, 0};    // right end, reached at 100 %
    // Where the bar sits inside the cell.
    static QRect areaBarra(const QRect& celula) { return celula.adjusted(2, 3, -2, -3); }
    // The filled width of a bar `largura` wide for `percentual` (0 to 100, beyond clamped).
    static int larguraPreenchida(double percentual, int largura);

private:
    QString m_campoTexto;
};

} // namespace vorna::station
