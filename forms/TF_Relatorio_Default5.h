#pragma once

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace vorna::forms {

// The base report of the listings: an A4 page in millimetres with a header
// (title, company logo, a line) and a footer (system name, time of printing,
// page number). Derived reports fill the space between with their bands.
// Painting needs no widgets: the same pages go to a printer, the preview or
// a PDF file.
class TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    static constexpr double MargemMm = 10.0;

    QString ReportTitle; // "Visualização"
    QString QRLabel1;    // the report title, right-aligned in the header
    bool QRImage1Enabled = true;
    bool linhaCabecalhoVisivel = true;
    bool ShapeRodapeVisivel = true;
    // Loads the company logo; asked once, before the first page header.
    std::function<std::optional<QImage>()> carregaLogotipo;

    QPageLayout::Orientation orientacao() const { return m_orientacao; }
    void setOrientacao(QPageLayout::Orientation orientacao) { m_orientacao = orientacao; }
    // Printable width of a band, in millimetres, for the current orientation.
    double larguraBanda() const;
    // Left of "Emissão:" and "Página:" in the footer; a landscape page moves them right.
    double deslocamentoRodape() const { return m_deslocamentoRodape; }
    void moveRodape(double mm) { m_deslocamentoRodape += mm; }

    // Paints every page; the device takes the report's page layout first.
    // Returns the number of pages.
    int imprime(QPagedPaintDevice& device);
    // Writes the pages to a PDF file; false when the file cannot be written.
    bool exportaPdf(const QString& caminho);
    QPageLayout layoutPagina() const;

    const std::optional<QImage>& logotipo() const { return m_logotipo; }
    QDateTime emissao() const { return m_emissao; }

protected:
    // Bands between the page header and the footer. Heights in millimetres.
    virtual double alturaCabecalhoColunas() const { return 0.0; }
    virtual void desenhaCabecalhoColunas(QPainter&, double /*topoMm*/) {}
    virtual int linhasDetalhe() const { return 0; }
    virtual double alturaDetalhe() const { return 5.0; }
    virtual void desenhaDetalhe(QPainter&, int /*linha*/, double /*topoMm*/) {}

    // Millimetres to device pixels of the device being painted.
    double px(double mm) const { return mm * m_escala; }

private:
    void carregaLogo();
    void desenhaCabecalho(QPainter& painter);
    void desenhaRodape(QPainter& painter, int pagina, double alturaPagina);

    QPageLayout::Orientation m_orientacao = QPageLayout::Portrait;
    double m_deslocamentoRodape = 0.0;
    double m_escala = 1.0;
    bool m_logoPedido = false;
    std::optional<QImage> m_logotipo;
    QDateTime m_emissao;
};

} // namespace vorna::forms
