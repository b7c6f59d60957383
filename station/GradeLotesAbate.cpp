/*
 * Shows a data source's rows as fixed-height lines of lot number and piece count. Two DBEdit
 * controls sit over the current row's line, and the other visible rows are painted as text. Every
 * change signal from the source runs posiciona, which scrolls m_primeira so the current row stays
 * visible, moves the edits onto it, and then repaints. Resizes also run posiciona, because the
 * number of lines that fit changes.
 */
#include "station/GradeLotesAbate.h"

#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DBEdit.h"

#include <QPaintEvent>
#include <QPainter>

namespace vorna::station {

namespace {

// Sizes in pixels. A line is the number edit's preferred height plus one margin above and one
// below.
constexpr int kMargem = 2;
constexpr int kLarguraNumero = 110;
constexpr int kLarguraPecas = 90;

// A field missing from the dataset, or an invalid or null value, gives empty text rather than an
// error.
QString texto(const vorna::db::Dataset& dados, int linha, const char* campo)
{
    const vorna::db::Field* f = dados.findField(QString::fromLatin1(campo));
    if (!f)
        return {};
    const QVariant& v = dados.rowValue(linha, f->index());
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

} // namespace

GradeLotesAbate::GradeLotesAbate(vorna::db::DataSource* fonte, QWidget* parent) : QWidget(parent), m_fonte(fonte)
{
    setObjectName(QStringLiteral("DBCtrlGrid3"));
    dbeNumeroLote = new vorna::ui::DBEdit(this);
    dbeNumeroLote->setObjectName(QStringLiteral("dbeNumeroLote"));
    dbeNumeroLote->setDataSource(fonte);
    dbeNumeroLote->setDataField(QStringLiteral("SEQUENCIA"));
    dbeQuantidadePecas = new vorna::ui::DBEdit(this);
    dbeQuantidadePecas->setObjectName(QStringLiteral("dbeQuantidadePecas"));
    dbeQuantidadePecas->setDataSource(fonte);
    dbeQuantidadePecas->setDataField(QStringLiteral("QUANTIDADE_PECA"));
    const auto muda = [this] {
        posiciona();
        update();
    };
    connect(fonte, &vorna::db::DataSource::dataChanged, this, muda);
    connect(fonte, &vorna::db::DataSource::reset, this, muda);
    connect(fonte, &vorna::db::DataSource::rowInserted, this, muda);
    connect(fonte, &vorna::db::DataSource::rowRemoved, this, muda);
    connect(fonte, &vorna::db::DataSource::rowChanged, this, muda);
    connect(fonte, &vorna::db::DataSource::currentRowChanged, this, muda);
    // Never shorter than three lines.
    setMinimumHeight(alturaLinha() * 3);
    posiciona();
}

int GradeLotesAbate::alturaLinha() const
{
    return dbeNumeroLote->sizeHint().height() + 2 * kMargem;
}

int GradeLotesAbate::linhasVisiveis() const
{
    // Never less than one, so the current row always has a line even in a widget shorter than one
    // line. For example, a height of 100 with 28-pixel lines gives 3.
    return qMax(1, height() / alturaLinha());
}

QSize GradeLotesAbate::sizeHint() const
{
    // Both columns with their margins are 110 + 90 + 8 = 208 pixels wide, and the hint is four
    // lines tall.
    return {kLarguraNumero + kLarguraPecas + 4 * kMargem, alturaLinha() * 4};
}

QRect GradeLotesAbate::retanguloNumero(int linhaNaTela) const
{
    return {kMargem, linhaNaTela * alturaLinha() + kMargem, kLarguraNumero, alturaLinha() - 2 * kMargem};
}

QRect GradeLotesAbate::retanguloPecas(int linhaNaTela) const
{
    // The pieces column starts at 2*2 + 110 + 2 = 116. That leaves a 4-pixel gap after the number
    // column, which ends at 112.
    return {2 * kMargem + kLarguraNumero + kMargem, linhaNaTela * alturaLinha() + kMargem, kLarguraPecas,
            alturaLinha() - 2 * kMargem};
}

void GradeLotesAbate::posiciona()
{
    const vorna::db::Dataset* dados = m_fonte->dataSet();
    const bool ativo = dados && dados->isActive();
    // An inactive or empty dataset puts the edits on the first line.
    const int atual = ativo && !dados->isEmpty() ? dados->currentRow() : 0;
    // Keep the current row among the lines shown.
    if (atual < m_primeira)
        m_primeira = atual;
    else if (atual >= m_primeira + linhasVisiveis())
        m_primeira = atual - linhasVisiveis() + 1;
    const int naTela = atual - m_primeira;
    dbeNumeroLote->setGeometry(retanguloNumero(naTela));
    dbeQuantidadePecas->setGeometry(retanguloPecas(naTela));
    // The edits are disabled while the dataset is missing or inactive.
    dbeNumeroLote->setEnabled(ativo);
    dbeQuantidadePecas->setEnabled(ativo);
}

void GradeLotesAbate::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    posiciona();
}

void GradeLotesAbate::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const vorna::db::Dataset* dados = m_fonte->dataSet();
    if (!dados || !dados->isActive())
        return;
    QPainter pintor(this);
    const int atual = dados->currentRow();
    // Drawing stops at the last record or at the last line that fits, whichever comes first.
    const int ultima = qMin(dados->recordCount(), m_primeira + linhasVisiveis());
    for (int linha = m_primeira; linha < ultima; ++linha) {
        const int naTela = linha - m_primeira;
        pintor.setPen(palette().color(QPalette::Mid));
        // A separator on the bottom pixel of each drawn line, the current row's line included.
        pintor.drawLine(0, (naTela + 1) * alturaLinha() - 1, width(), (naTela + 1) * alturaLinha() - 1);
        if (linha == atual)
            continue; // the edits stand there
        pintor.setPen(palette().color(QPalette::WindowText));
        // The number is left-aligned and the pieces right-aligned, each moved 3 pixels in from its
        // aligned side.
        pintor.drawText(retanguloNumero(naTela).adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        texto(*dados, linha, "SEQUENCIA"));
        pintor.drawText(retanguloPecas(naTela).adjusted(0, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                        texto(*dados, linha, "QUANTIDADE_PECA"));
    }
}

} // namespace vorna::station
