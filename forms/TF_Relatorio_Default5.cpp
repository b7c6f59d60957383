/*
 * Lays out and paints a paged report: a header band, optional column headers, as many detail rows
 * per page as fit, and a footer with the emission time and page number. imprime drives the page
 * loop on any paged device, and exportaPdf runs it on a PDF writer. Sizes are kept in millimetres,
 * and imprime sets m_escala to the device's dots per millimetre. The logo is requested at most
 * once per object, on the first print, through the carregaLogotipo callback.
 */
#include "forms/TF_Relatorio_Default5.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace vorna::forms {

namespace {

// Band heights in millimetres; with MargemMm they fix where detail rows may start and where they
// must stop.
constexpr double AlturaCabecalhoMm = 22.0;
constexpr double AlturaRodapeMm = 8.0;

QString texto(const char* fonte)
{
    // The class's own context, so these texts are translated together with the class's other
    // strings.
    return QCoreApplication::translate("vorna::forms::TF_Relatorio_Default5", fonte);
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : ReportTitle(texto(QT_TRANSLATE_NOOP("vorna::forms::TF_Relatorio_Default5", "Visualização"))),
      QRLabel1(texto(QT_TRANSLATE_NOOP("vorna::forms::TF_Relatorio_Default5", "Título do Relatório")))
{}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

double TF_Relatorio_Default5::larguraBanda() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double largura = m_orientacao == QPageLayout::Portrait ? a4.width() : a4.height();
    // A4 is 210 by 297 mm, so the band is 210 minus both margins in portrait and 297 minus both
    // margins in landscape.
    return largura - 2 * MargemMm;
}

QPageLayout TF_Relatorio_Default5::layoutPagina() const
{
    // Zero page margins: the report leaves its own MargemMm inside the paint area instead.
    return QPageLayout(QPageSize(QPageSize::A4), m_orientacao, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void TF_Relatorio_Default5::carregaLogo()
{
    // Runs once per object: m_logoPedido stays set even when loading failed, so a failing loader
    // is not called again.
    if (!QRImage1Enabled || m_logoPedido)
        return;
    m_logoPedido = true;
    try {
        if (carregaLogotipo)
            m_logotipo = carregaLogotipo();
    } catch (...) {
        m_logotipo.reset(); // a report without the logo is still a report
    }
}

int TF_Relatorio_Default5::imprime(QPagedPaintDevice& device)
{
    device.setPageLayout(layoutPagina());
    carregaLogo();
    // Taken on each print, so every print or export carries its own emission time.
    m_emissao = QDateTime::currentDateTime();
    QPainter painter(&device);
    // If painting cannot begin, 0 pages are reported, which exportaPdf returns as failure.
    if (!painter.isActive())
        return 0;
    // Dots per millimetre; e.g. 300 dpi gives 300 / 25.4 ≈ 11.81.
    m_escala = device.logicalDpiX() / 25.4;
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const double alturaPagina = area.height();
    const double limite = alturaPagina - MargemMm - AlturaRodapeMm;

    int pagina = 1;
    int linha = 0;
    const int total = linhasDetalhe();
    for (;;) {
        desenhaCabecalho(painter);
        double topo = MargemMm + AlturaCabecalhoMm;
        if (alturaCabecalhoColunas() > 0) {
            desenhaCabecalhoColunas(painter, topo);
            topo += alturaCabecalhoColunas();
        }
        // A row is placed only if its whole height fits above the limit; with no rows, one page
        // with header and footer is still produced and 1 is returned.
        while (linha < total && topo + alturaDetalhe() <= limite) {
            desenhaDetalhe(painter, linha, topo);
            topo += alturaDetalhe();
            ++linha;
        }
        desenhaRodape(painter, pagina, alturaPagina);
        if (linha >= total)
            break;
        // A new page is started only while rows remain, so there is no blank page at the end.
        device.newPage();
        ++pagina;
    }
    return pagina;
}

bool TF_Relatorio_Default5::exportaPdf(const QString& caminho)
{
    QPdfWriter writer(caminho);
    writer.setTitle(QRLabel1);
    // This resolution is what imprime reads back as the device's dpi when it computes the scale.
    writer.setResolution(300);
    return imprime(writer) > 0;
}

void TF_Relatorio_Default5::desenhaCabecalho(QPainter& painter)
{
    const double largura = larguraBanda();
    if (m_logotipo && !m_logotipo->isNull()) {
        painter.drawImage(QRectF(px(MargemMm), px(MargemMm), px(40), px(AlturaCabecalhoMm - 6)), *m_logotipo);
    }
    QFont fonte = painter.font();
    fonte.setPointSize(14);
    fonte.setBold(false);
    painter.setFont(fonte);
    painter.setPen(Qt::black);
    // The title spans the whole band width, right-aligned, opposite the 40 mm logo drawn at the
    // left margin.
    painter.drawText(QRectF(px(MargemMm), px(MargemMm), px(largura), px(AlturaCabecalhoMm - 6)),
                     Qt::AlignRight | Qt::AlignVCenter, QRLabel1);
    if (linhaCabecalhoVisivel) {
        const double y = px(MargemMm + AlturaCabecalhoMm - 3);
        painter.drawLine(QPointF(px(MargemMm), y), QPointF(px(MargemMm + largura), y));
    }
}

void TF_Relatorio_Default5::desenhaRodape(QPainter& painter, int pagina, double alturaPagina)
{
    const double largura = larguraBanda();
    const double topo = alturaPagina - MargemMm - AlturaRodapeMm;
    QFont fonte = painter.font();
    fonte.setPointSize(8);
    fonte.setBold(false);
    painter.setFont(fonte);
    painter.setPen(Qt::black);
    if (ShapeRodapeVisivel)
        painter.drawLine(QPointF(px(MargemMm), px(topo)), QPointF(px(MargemMm + largura), px(topo)));
    const QRectF faixa(px(MargemMm), px(topo + 1), px(largura), px(AlturaRodapeMm - 2));
    painter.drawText(faixa, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" VORNA - Sistemas Corporativos"));
    // The emission and page fields sit at fixed offsets from the left margin, moved together by
    // m_deslocamentoRodape.
    const QRectF emissao(px(MargemMm + 95 + m_deslocamentoRodape), faixa.top(), px(60), faixa.height());
    painter.drawText(emissao, Qt::AlignLeft | Qt::AlignVCenter,
                     texto(QT_TRANSLATE_NOOP("vorna::forms::TF_Relatorio_Default5", "Emissão:")) + QLatin1Char(' ') +
                         m_emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    const QRectF paginaRect(px(MargemMm + 155 + m_deslocamentoRodape), faixa.top(), px(35), faixa.height());
    painter.drawText(paginaRect, Qt::AlignLeft | Qt::AlignVCenter,
                     texto(QT_TRANSLATE_NOOP("vorna::forms::TF_Relatorio_Default5", "Página:")));
    painter.drawText(paginaRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(pagina));
}

} // namespace vorna::forms
