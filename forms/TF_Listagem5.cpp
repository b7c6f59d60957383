/*
 * Lays out a grid's columns on a report page, then draws a grey column-header band and one detail
 * line per dataset record. CriaRelatorio turns screen widths into millimetres and places the
 * columns from left to right. It turns the page to landscape at the first column that overflows
 * the portrait band. The drawing overrides then read the placed columns and the dataset pointer,
 * which this class keeps but does not own.
 */
#include "forms/TF_Listagem5.h"

#include "platform/db/Dataset.h"
#include "platform/sys/NumberConversion.h"

#include <QPainter>

namespace vorna::forms {

namespace {

// How far the footer's time and page move on a landscape page: the extra width.
double deslocamentoPaisagem()
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // On A4 this is 297 − 210 = 87 mm.
    return a4.height() - a4.width();
}

bool numerico(db::FieldType tipo)
{
    // Numeric fields are right-aligned in both the header and the detail lines.
    return tipo == db::FieldType::Integer || tipo == db::FieldType::LargeInt || tipo == db::FieldType::Float;
}

} // namespace

TF_Listagem5::TF_Listagem5()
{
    linhaCabecalhoVisivel = false;
    ShapeRodapeVisivel = false;
}

void TF_Listagem5::CriaRelatorio(const std::vector<ColunaGrade>& colunas, const db::Dataset* dataset)
{
    m_colunas.clear();
    m_dataset = dataset;
    if (!dataset)
        return;
    double esquerda = MargemMm;
    for (const ColunaGrade& grade : colunas) {
        const db::Field* field = dataset->findField(grade.campo);
        if (!field)
            continue;
        // Screen pixels at 96 dots per inch become millimetres, so a 64-pixel column becomes 64 ×
        // 25.4 / 96 ≈ 16.9 mm.
        Coluna coluna{grade.titulo, field->index(), esquerda, grade.larguraPixels * 25.4 / 96.0,
                      numerico(field->dataType())};
        const double fim = coluna.esquerdaMm + coluna.larguraMm;
        // Only a page that is still portrait is turned, and the footer moves once with it. The fit
        // test below is then repeated against the band width after the turn.
        if (fim > MargemMm + larguraBanda() && orientacao() == QPageLayout::Portrait) {
            setOrientacao(QPageLayout::Landscape);
            moveRodape(deslocamentoPaisagem());
        }
        // A skipped column does not advance esquerda, so a later, narrower column can still take
        // its place.
        if (fim > MargemMm + larguraBanda())
            continue; // does not fit even on a landscape page
        m_colunas.push_back(coluna);
        esquerda = fim;
    }
}

QString TF_Listagem5::textoValor(const QVariant& valor)
{
    // Invalid and null values print as an empty cell.
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return vorna::sys::floatToStr(valor.toDouble());
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dataHora = valor.toDateTime();
        // A date-time at exactly midnight prints as a date only.
        return dataHora.time() == QTime(0, 0) ? dataHora.toString(QStringLiteral("dd/MM/yyyy"))
                                              : dataHora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return valor.toString();
    }
}

void TF_Listagem5::desenhaCabecalhoColunas(QPainter& painter, double topoMm)
{
    const QRectF faixa(px(MargemMm), px(topoMm), px(larguraBanda()), px(alturaCabecalhoColunas()));
    painter.fillRect(faixa, QColor(0xC0, 0xC0, 0xC0));
    QFont fonte = painter.font();
    fonte.setPointSize(8);
    fonte.setBold(true);
    painter.setFont(fonte);
    for (const Coluna& coluna : m_colunas) {
        const QRectF celula(px(coluna.esquerdaMm + 0.5), faixa.top(), px(coluna.larguraMm - 1), faixa.height());
        painter.drawText(celula, (coluna.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, coluna.titulo);
    }
}

int TF_Listagem5::linhasDetalhe() const
{
    // No rows are drawn when there is no dataset, the dataset is closed, or no column fitted on
    // the page.
    return m_dataset && m_dataset->isActive() && !m_colunas.empty() ? m_dataset->recordCount() : 0;
}

void TF_Listagem5::desenhaDetalhe(QPainter& painter, int linha, double topoMm)
{
    QFont fonte = painter.font();
    fonte.setPointSize(8);
    fonte.setBold(false);
    painter.setFont(fonte);
    for (const Coluna& coluna : m_colunas) {
        const QRectF celula(px(coluna.esquerdaMm + 0.5), px(topoMm), px(coluna.larguraMm - 1), px(alturaDetalhe()));
        const QString valor = textoValor(m_dataset->rowValue(linha, coluna.indiceCampo));
        painter.drawText(celula, (coluna.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(valor, Qt::ElideRight, static_cast<int>(celula.width())));
    }
}

} // namespace vorna::forms
