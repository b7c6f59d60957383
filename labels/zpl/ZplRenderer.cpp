/*
 * Turns each parsed label into a one-bit image at the printer's resolution, and writes such images
 * to PNG or PDF. For each field, render builds a Desenho that paints the field in its own upright
 * coordinates, with a size and an anchor. It then rotates and places that drawing at the field's
 * origin and paints it into an Alpha8 mask clipped to kMaxWidth by kMaxLength; square boxes become
 * a list of bands instead. Once every field is placed the label size is settled, and the pieces
 * are stamped onto a white canvas in field order, each as black, white or an inversion of what
 * lies beneath. Problems met along the way become Findings on the RenderedLabel rather than
 * errors.
 */
#include "labels/zpl/ZplRenderer.h"

#include "labels/zpl/ZintSymbol.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cstring>
#include <functional>
#include <optional>

namespace vorna::labels::zpl {

namespace {

// Gives the file's unnamed helpers tr() under the ZplRenderer context, so their messages translate
// together with the class's own.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(vorna::labels::zpl::ZplRenderer)
};

// Read only through familiaFonte and fontFile; render adds a finding to every label while this
// file cannot be loaded.
const char* const kArquivoFonte = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

// The family of the label font, loaded once; empty when the file is missing.
// Fonts need a QGuiApplication (the offscreen platform will do).
QString familiaFonte()
{
    // Computed on the first call only; a failed load (negative id) is kept as an empty family and
    // never retried.
    static const QString familia = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kArquivoFonte));
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return familia;
}

// A printer font at a height in dots: the cell (ascent + descent) is that height.
QFont fonteEmPontos(int altura)
{
    const QString familia = familiaFonte();
    // Without the file, falls back to asking the system for DejaVu Sans by name.
    QFont f(familia.isEmpty() ? QStringLiteral("DejaVu Sans") : familia);
    // Antialiasing and hinting are off, so glyphs come out as whole dots; with no font merging,
    // missing glyphs are not borrowed from another font.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // The file's family is shared with the regular faces: ask for its face.
    f.setWeight(QFont::Bold);
    f.setStretch(QFont::SemiCondensed);
    // DejaVu's ascent plus descent is 1.164 em.
    f.setPixelSize(qMax(1, qRound(altura / 1.164)));
    return f;
}

// Horizontal stretch of a font's glyphs for the width the field asks.
double escalaHorizontal(const Font& fonte)
{
    // qMax guards a zero height. Example: width 30 and height 30 give 1.0 for font 0 or a named
    // font, and 1.0 / 0.6 ≈ 1.67 for any other font name.
    const double razao = double(fonte.width) / double(qMax(1, fonte.height));
    // Font 0 and named fonts have natural proportions at width = height;
    // the bitmap fonts' width is a whole character cell.
    return fonte.name == '0' || fonte.name == '@' ? razao : razao / 0.6;
}

// Clockwise degrees for QTransform::rotate; Normal maps to 0.
int graus(Orientation o)
{
    switch (o) {
    case Orientation::Rotated90:
        return 90;
    case Orientation::Inverted:
        return 180;
    case Orientation::Rotated270:
        return 270;
    case Orientation::Normal:
        break;
    }
    return 0;
}

// A field drawn in its own upright coordinates.
struct Desenho {
    QSizeF tamanho;
    QPointF ancora; // the point ^FT puts at the field origin
    Orientation orientacao = Orientation::Normal;
    std::function<void(QPainter&)> pinta;
};

// Preta and Branca set the dot outright; Inverte flips whatever the earlier fields left there.
enum class Tinta { Preta, Branca, Inverte };

// One field's dots, in label coordinates, and how they mark the label.
struct Peca {
    QRect area; // the whole field, before any cut
    QRect mascaraArea;
    QImage mascara;          // Alpha8, > 127: the field has a dot there
    QList<QRect> retangulos; // square boxes and lines: their bands, drawn without a mask
    Tinta tinta = Tinta::Preta;
    const Field* campo = nullptr;
};

// Measures with unscaled font metrics and stretches by sx only when painting, so block widths are
// divided by sx to compare them in the same units.
Desenho texto(const Field& campo, QList<Finding>& achados)
{
    const Font& fonte = campo.font;
    const QFont f = fonteEmPontos(fonte.height);
    const QFontMetricsF fm(f);
    const double sx = escalaHorizontal(fonte);
    const double ascendente = fm.ascent();
    Desenho d;
    d.orientacao = fonte.orientation;
    if (campo.block.width <= 0) {
        const QString t = campo.data;
        // Width is the scaled advance, at least one dot; height is the font's dot height whatever
        // the metrics say.
        d.tamanho = QSizeF(qMax(1.0, fm.horizontalAdvance(t) * sx), fonte.height);
        d.ancora = QPointF(0, ascendente);
        d.pinta = [f, t, sx, ascendente](QPainter& p) {
            p.setFont(f);
            p.scale(sx, 1);
            p.drawText(QPointF(0, ascendente), t);
        };
        return d;
    }
    // ^FB: words wrapped into the block's width, "\&" breaks a line.
    const FieldBlock& b = campo.block;
    // Example: a 400-dot block with sx 2 leaves 200 unscaled units for the words; qMax keeps a
    // zero stretch from dividing by zero.
    const double largura = b.width / qMax(sx, 0.01);
    QStringList linhas;
    QList<bool> primeiras; // first line of its paragraph
    for (const QString& paragrafo : campo.data.split(QStringLiteral("\\&"))) {
        QString linha;
        bool primeira = true;
        const double recuo = b.hangingIndent / qMax(sx, 0.01);
        // Greedy wrap: a word joins the line while the line fits the width left after the hanging
        // indent. A word wider than the block still gets a line of its own, because a break needs
        // a non-empty line.
        for (const QString& palavra : paragrafo.split(QLatin1Char(' '))) {
            const QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
            const double disponivel = largura - (primeira ? 0 : recuo);
            if (!linha.isEmpty() && fm.horizontalAdvance(tentativa) > disponivel) {
                linhas << linha;
                primeiras << primeira;
                primeira = false;
                linha = palavra;
            } else {
                linha = tentativa;
            }
        }
        linhas << linha;
        primeiras << primeira;
    }
    // With more lines than the block allows, the finding names both counts and only the first
    // maxLines are drawn.
    if (linhas.size() > b.maxLines) {
        achados.append({campo.dataPosition, QStringLiteral("^FB"),
                        Textos::tr("O texto precisa de %1 linhas e o bloco tem %2: o resto não sai.")
                            .arg(linhas.size())
                            .arg(b.maxLines)});
        linhas = linhas.mid(0, b.maxLines);
    }
    const int alturaLinha = fonte.height + b.lineSpacing;
    // Height uses maxLines even when fewer lines are drawn, so the block keeps its declared size:
    // height 30, spacing 5 and 3 lines give 3·35 − 5 = 100 dots.
    d.tamanho = QSizeF(b.width, qMax(1, b.maxLines * alturaLinha - b.lineSpacing));
    // ^FT with a block: the origin is the last line's baseline.
    d.ancora = QPointF(0, (b.maxLines - 1) * alturaLinha + ascendente);
    d.pinta = [=](QPainter& p) {
        p.setFont(f);
        p.scale(sx, 1);
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const double w = fm.horizontalAdvance(linhas.at(i));
            double x = primeiras.at(i) ? 0 : b.hangingIndent / sx;
            // C and R place each line within the unscaled width and override the hanging indent;
            // any other value starts at 0, or at the indent for continuation lines.
            if (b.justification == 'C')
                x = (largura - w) / 2;
            else if (b.justification == 'R')
                x = largura - w;
            p.drawText(QPointF(x, i * alturaLinha + ascendente), linhas.at(i));
        }
    };
    return d;
}

bool duasLarguras(Symbology s)
{
    return s == Symbology::Interleaved2of5 || s == Symbology::Code39;
}

// Encodes through ZintSymbol and turns its module grid into dots; on an encoding error it leaves a
// finding named after the barcode command and draws nothing.
std::optional<Desenho> codigo(const Field& campo, QList<Finding>& achados)
{
    const Barcode& b = campo.barcode;
    const ZintSymbol simbolo = ZintSymbol::encode(b, campo.data);
    // Used only to name the command in a finding; any symbology not listed is reported as ^BX.
    const QString comando = b.symbology == Symbology::Code128           ? QStringLiteral("^BC")
                            : b.symbology == Symbology::Ean13           ? QStringLiteral("^BE")
                            : b.symbology == Symbology::Interleaved2of5 ? QStringLiteral("^B2")
                            : b.symbology == Symbology::Code39          ? QStringLiteral("^B3")
                            : b.symbology == Symbology::QrCode          ? QStringLiteral("^BQ")
                                                                        : QStringLiteral("^BX");
    if (!simbolo.error.isEmpty()) {
        achados.append(
            {campo.dataPosition, comando, Textos::tr("Código de barras não pôde ser gerado: %1").arg(simbolo.error)});
        return std::nullopt;
    }
    Desenho d;
    d.orientacao = b.orientation;
    // 2D codes: each module is a magnification-sized square, anchored at the bottom-left.
    if (b.symbology == Symbology::QrCode || b.symbology == Symbology::DataMatrix) {
        const int m = b.magnification;
        d.tamanho = QSizeF(simbolo.columns * m, simbolo.rows * m);
        d.ancora = QPointF(0, d.tamanho.height());
        d.pinta = [simbolo, m](QPainter& p) {
            for (int y = 0; y < simbolo.rows; ++y)
                for (int x = 0; x < simbolo.columns; ++x)
                    if (simbolo.dark(y, x))
                        p.fillRect(QRect(x * m, y * m, m, m), Qt::black);
        };
        return d;
    }
    // Linear: a narrow bar is the ^BY module width in dots; the two-width
    // codes make every wide element ratio times as wide.
    QList<QPair<int, int>> barras; // x, width in dots
    int x = 0;
    const int estreita = b.moduleWidth;
    const int larga = qRound(b.ratio * b.moduleWidth);
    // Walks row 0 in runs of equal colour, and each run becomes one bar or space. Example: module
    // width 2 and ratio 3.0 give narrow 2 and wide 6. In Code 128 a 3-module bar is 6 dots, while
    // in Interleaved 2 of 5 or Code 39 any run longer than one module is wide.
    for (int c = 0; c < simbolo.columns;) {
        int fim = c;
        while (fim < simbolo.columns && simbolo.dark(0, fim) == simbolo.dark(0, c))
            ++fim;
        const int modulos = fim - c;
        const int largura = duasLarguras(b.symbology) ? (modulos > 1 ? larga : estreita) : modulos * estreita;
        if (simbolo.dark(0, c))
            barras.append({x, largura});
        x += largura;
        c = fim;
    }
    const int alturaBarras = b.height;
    // The interpretation line's height and gap scale with the module: module width 2 gives 18 and
    // 2 dots, and width 1 gives the floors, 10 and 2.
    const int alturaTexto = b.interpretation ? qMax(10, 9 * b.moduleWidth) : 0;
    const int folga = b.interpretation ? qMax(2, b.moduleWidth) : 0;
    // Text above pushes the bars down by the text plus the gap; ancora stays at the bars' bottom,
    // so ^FT places the bars and not the text.
    const int topoBarras = b.interpretationAbove ? alturaTexto + folga : 0;
    d.tamanho = QSizeF(qMax(1, x), alturaBarras + alturaTexto + folga);
    d.ancora = QPointF(0, topoBarras + alturaBarras);
    const QString linha = simbolo.text;
    const bool acima = b.interpretationAbove;
    const int larguraTotal = x;
    d.pinta = [=](QPainter& p) {
        for (const auto& [bx, bw] : barras)
            p.fillRect(QRect(bx, topoBarras, bw, alturaBarras), Qt::black);
        if (alturaTexto > 0 && !linha.isEmpty()) {
            const QFont f = fonteEmPontos(alturaTexto);
            const QFontMetricsF fm(f);
            p.setFont(f);
            const double y = acima ? fm.ascent() : topoBarras + alturaBarras + folga + fm.ascent();
            // The line is centred over the full bar width and uses the same printer font as text
            // fields.
            p.drawText(QPointF((larguraTotal - fm.horizontalAdvance(linha)) / 2, y), linha);
        }
    };
    return d;
}

Desenho grafico(const Graphic& g)
{
    Desenho d;
    d.tamanho = QSizeF(g.width, g.height);
    d.ancora = QPointF(0, g.height);
    d.pinta = [g](QPainter& p) {
        QPainterPath caminho;
        // With the odd-even rule, the inner shape inset by the thickness cuts a hole and leaves a
        // border; when the inset is empty the shape stays solid.
        caminho.setFillRule(Qt::OddEvenFill);
        const QRectF fora(0, 0, g.width, g.height);
        const QRectF dentro = fora.adjusted(g.thickness, g.thickness, -g.thickness, -g.thickness);
        switch (g.shape) {
        case Graphic::Shape::Box: {
            // Example: rounding 8 on a 100 by 50 box gives a radius of 8 · 50 / 16 = 25; the inner
            // corners shrink by the thickness, but not below 0.
            const double raio = g.rounding * qMin(g.width, g.height) / 16.0;
            caminho.addRoundedRect(fora, raio, raio);
            if (dentro.width() > 0 && dentro.height() > 0)
                caminho.addRoundedRect(dentro, qMax(0.0, raio - g.thickness), qMax(0.0, raio - g.thickness));
            break;
        }
        case Graphic::Shape::Circle:
        case Graphic::Shape::Ellipse:
            caminho.addEllipse(fora);
            if (dentro.width() > 0 && dentro.height() > 0)
                caminho.addEllipse(dentro);
            break;
        // A parallelogram with horizontal thickness t: leaning right it runs from bottom-left to
        // top-right, otherwise from top-left to bottom-right.
        case Graphic::Shape::Diagonal: {
            const double t = g.thickness;
            QPolygonF linha;
            if (g.leansRight)
                linha << QPointF(0, g.height) << QPointF(t, g.height) << QPointF(g.width, 0) << QPointF(g.width - t, 0);
            else
                linha << QPointF(0, 0) << QPointF(t, 0) << QPointF(g.width, g.height) << QPointF(g.width - t, g.height);
            caminho.addPolygon(linha);
            break;
        }
        case Graphic::Shape::None:
            break;
        }
        p.fillPath(caminho, Qt::black);
    };
    return d;
}

// Looks up the stored graphic by name; a missing or empty one becomes a finding at the field's
// position and draws nothing.
std::optional<Desenho> imagem(const Field& campo, const Document& doc, QList<Finding>& achados)
{
    const auto it = doc.images.constFind(campo.imageName);
    if (it == doc.images.constEnd() || it->rows <= 0) {
        achados.append({campo.position, QStringLiteral("^XG"),
                        Textos::tr("Gráfico %1 não existe: não foi desenhado.").arg(campo.imageName)});
        return std::nullopt;
    }
    // Only what can reach the picture is kept: a stored graphic may be far
    // larger than any label.
    const int largura = qMin(it->bytesPerRow * 8, ZplRenderer::kMaxWidth);
    const int linhas = qMin(it->rows, ZplRenderer::kMaxLength);
    QImage pontos(largura, linhas, QImage::Format_Alpha8);
    // Unpacks one bit per dot, most significant bit first: x = 10 reads bit 5 of byte 1.
    for (int y = 0; y < linhas; ++y) {
        const auto* origem = reinterpret_cast<const uchar*>(it->bits.constData()) + qsizetype(y) * it->bytesPerRow;
        uchar* destino = pontos.scanLine(y);
        for (int x = 0; x < largura; ++x)
            destino[x] = (origem[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
    }
    Desenho d;
    const int sx = campo.imageScaleX;
    const int sy = campo.imageScaleY;
    // The size is the whole graphic scaled, not the clipped copy, so render still sees, and
    // reports, a graphic that runs past the label.
    d.tamanho = QSizeF(double(it->bytesPerRow) * 8 * sx, double(it->rows) * sy);
    d.ancora = QPointF(0, d.tamanho.height());
    d.pinta = [pontos, sx, sy](QPainter& p) {
        // Each dot of the graphic becomes sx by sy dots; its white dots leave the label as it is.
        for (int y = 0; y < pontos.height(); ++y) {
            const uchar* linha = pontos.constScanLine(y);
            // Each run of dark dots is filled as one rectangle, the run's length times sx wide and
            // sy tall.
            for (int x = 0; x < pontos.width();) {
                if (!linha[x]) {
                    ++x;
                    continue;
                }
                const int inicio = x;
                while (x < pontos.width() && linha[x])
                    ++x;
                p.fillRect(QRect(inicio * sx, y * sy, (x - inicio) * sx, sy), Qt::black);
            }
        }
    };
    return d;
}

// A square box as the bands that make it: the whole box when its border
// fills it, else its four sides.
QList<QRect> faixasDaCaixa(const QRect& caixa, int espessura)
{
    // Example: a 100 by 50 box of thickness 5 gives 100×5 bands at top and bottom and 5×40 bands
    // at left and right; a thickness of 25 or more on that box returns the whole box.
    if (2 * espessura >= caixa.width() || 2 * espessura >= caixa.height())
        return {caixa};
    return {QRect(caixa.left(), caixa.top(), caixa.width(), espessura),
            QRect(caixa.left(), caixa.bottom() - espessura + 1, caixa.width(), espessura),
            QRect(caixa.left(), caixa.top() + espessura, espessura, caixa.height() - 2 * espessura),
            QRect(caixa.right() - espessura + 1, caixa.top() + espessura, espessura, caixa.height() - 2 * espessura)};
}

QString descreveCampo(const Field& f)
{
    return QStringLiteral("%1,%2").arg(f.x).arg(f.y);
}

} // namespace

// A non-positive resolution falls back to 8 dots per mm.
ZplRenderer::ZplRenderer(int dotsPerMm) : m_dpmm(dotsPerMm > 0 ? dotsPerMm : 8)
{}

QString ZplRenderer::fontFile()
{
    return QString::fromLatin1(kArquivoFonte);
}

int ZplRenderer::dotsPerMmOfResolution(const QString& code)
{
    const QString c = code.trimmed();
    // Surrounding spaces are ignored, so " 2 " gives 12; any other code gives 0.
    return c == QLatin1String("1") ? 8 : c == QLatin1String("2") ? 12 : c == QLatin1String("3") ? 24 : 0;
}

QString ZplRenderer::resolutionOfDotsPerMm(int dpmm)
{
    return dpmm == 8    ? QStringLiteral("1")
           : dpmm == 12 ? QStringLiteral("2")
           : dpmm == 24 ? QStringLiteral("3")
                        : QString();
}

RenderedLabel ZplRenderer::render(const Label& label, const Document& document) const
{
    RenderedLabel r;
    r.quantity = label.quantity;
    // Checked for each label, so every rendering carries this finding while the font is missing.
    if (familiaFonte().isEmpty())
        r.findings.append({label.position, QString(),
                           Textos::tr("Fonte %1 não instalada: textos com a fonte padrão.").arg(fontFile())});

    // Masks are clipped to this before the label size is known, which bounds the memory any one
    // field takes.
    const QRect limite(0, 0, kMaxWidth, kMaxLength);
    QList<Peca> pecas;
    for (const Field& campo : label.fields) {
        std::optional<Desenho> d;
        switch (campo.kind) {
        case Field::Kind::Text:
            d = texto(campo, r.findings);
            break;
        case Field::Kind::Barcode:
            d = codigo(campo, r.findings);
            break;
        case Field::Kind::Graphic:
            d = grafico(campo.graphic);
            break;
        case Field::Kind::Image:
            d = imagem(campo, document, r.findings);
            break;
        }
        if (!d)
            continue;
        QTransform giro;
        giro.rotate(graus(d->orientacao));
        const QRectF local(QPointF(0, 0), d->tamanho);
        const QPointF origem(campo.x, campo.y);
        // Example: a field at (50,100) placed from its baseline, with ancora (0,20) and no
        // rotation, moves by (50,80), so its baseline sits at y = 100. Otherwise the rotated box's
        // top-left goes to the origin, so a rotation never moves a field off its corner.
        const QPointF deslocamento =
            campo.fromBaseline ? origem - giro.map(d->ancora) : origem - giro.mapRect(local).topLeft();
        // Qt composes left to right: the rotation applies first, then the move.
        const QTransform total = giro * QTransform::fromTranslate(deslocamento.x(), deslocamento.y());
        Peca peca;
        peca.campo = &campo;
        peca.area = total.mapRect(local).toAlignedRect();
        peca.mascaraArea = peca.area.intersected(limite);
        if (campo.kind == Field::Kind::Graphic && campo.graphic.white)
            peca.tinta = Tinta::Branca;
        // A reversed field inverts even when its graphic is white.
        if (campo.reverse)
            peca.tinta = Tinta::Inverte;
        // Square boxes skip the mask; their bands are stamped straight onto the canvas.
        if (campo.kind == Field::Kind::Graphic && campo.graphic.shape == Graphic::Shape::Box &&
            campo.graphic.rounding == 0) {
            peca.retangulos = faixasDaCaixa(peca.area, campo.graphic.thickness);
        } else if (!peca.mascaraArea.isEmpty()) {
            peca.mascara = QImage(peca.mascaraArea.size(), QImage::Format_Alpha8);
            peca.mascara.fill(Qt::transparent);
            QPainter p(&peca.mascara);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.setPen(Qt::black);
            // Shifts the drawing so that the mask's top-left matches mascaraArea's; the pen is
            // black, so painted dots get full alpha.
            p.setTransform(total * QTransform::fromTranslate(-peca.mascaraArea.left(), -peca.mascaraArea.top()));
            d->pinta(p);
        }
        pecas.append(std::move(peca));
    }

    // The label's size: ^PW and ^LL, else what the fields cover with the
    // same margin on the far side as on the near one.
    int direita = 0, baixo = 0, esquerda = kMaxWidth, topo = kMaxLength;
    for (const Peca& p : std::as_const(pecas)) {
        direita = qMax(direita, p.area.right() + 1);
        baixo = qMax(baixo, p.area.bottom() + 1);
        esquerda = qMin(esquerda, qMax(0, p.area.left()));
        topo = qMin(topo, qMax(0, p.area.top()));
    }
    if (pecas.isEmpty())
        esquerda = topo = 0;
    int largura = label.printWidth > 0 ? label.printWidth : direita + esquerda;
    int comprimento = label.labelLength > 0 ? label.labelLength : baixo + topo;
    // At least one millimetre each way (m_dpmm dots).
    largura = qMax(largura, m_dpmm);
    comprimento = qMax(comprimento, m_dpmm);
    // Only the canvas is capped; the finding keeps the size that was asked for.
    if (largura > kMaxWidth || comprimento > kMaxLength) {
        r.findings.append({label.position, QString(),
                           Textos::tr("Etiqueta de %1 x %2 pontos desenhada só até %3 x %4.")
                               .arg(largura)
                               .arg(comprimento)
                               .arg(qMin(largura, kMaxWidth))
                               .arg(qMin(comprimento, kMaxLength))});
        largura = qMin(largura, kMaxWidth);
        comprimento = qMin(comprimento, kMaxLength);
    }
    const QRect etiqueta(0, 0, largura, comprimento);

    QImage tela(largura, comprimento, QImage::Format_RGB32);
    tela.fill(Qt::white);
    const QRgb preto = qRgb(0, 0, 0);
    const QRgb branco = qRgb(255, 255, 255);
    // Fields stamp in their order, so a later field covers an earlier one, and an inverting field
    // depends on what came before it.
    for (const Peca& p : std::as_const(pecas)) {
        const QRect visivel = p.mascaraArea.intersected(etiqueta);
        if (visivel.isEmpty()) {
            r.findings.append({p.campo->position, QString(),
                               Textos::tr("Campo em %1 fora da etiqueta (%2 x %3 pontos): não sai.")
                                   .arg(descreveCampo(*p.campo))
                                   .arg(largura)
                                   .arg(comprimento)});
            continue;
        }
        // Reports a cut whenever the visible part differs from the whole field, including when the
        // kMaxWidth or kMaxLength limit clipped the mask.
        if (visivel != p.area)
            r.findings.append({p.campo->position, QString(),
                               Textos::tr("Campo em %1 passa da borda da etiqueta (%2 x %3 pontos): sai cortado.")
                                   .arg(descreveCampo(*p.campo))
                                   .arg(largura)
                                   .arg(comprimento)});
        // Inverte reads the canvas before writing it: a dark dot (red below 128) becomes white,
        // and a light one becomes black.
        const auto marca = [&p, preto, branco](QRgb& ponto) {
            ponto = p.tinta == Tinta::Preta    ? preto
                    : p.tinta == Tinta::Branca ? branco
                                               : (qRed(ponto) < 128 ? branco : preto);
        };
        if (!p.retangulos.isEmpty()) {
            for (const QRect& faixa : p.retangulos) {
                // Bands are clipped to the label here; whether they show at all was judged from
                // mascaraArea above.
                const QRect r = faixa.intersected(etiqueta);
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    auto* t = reinterpret_cast<QRgb*>(tela.scanLine(y));
                    for (int x = r.left(); x <= r.right(); ++x)
                        marca(t[x]);
                }
            }
            continue;
        }
        for (int y = visivel.top(); y <= visivel.bottom(); ++y) {
            // Moves the mask row pointer back by mascaraArea.left(), so it can be indexed directly
            // with the label x.
            const uchar* m = p.mascara.constScanLine(y - p.mascaraArea.top()) - p.mascaraArea.left();
            auto* t = reinterpret_cast<QRgb*>(tela.scanLine(y));
            for (int x = visivel.left(); x <= visivel.right(); ++x)
                if (m[x] >= 128)
                    marca(t[x]);
        }
    }
    // The whole finished label turns 180 degrees, after the fit and cut checks.
    if (label.inverted)
        tela = tela.transformed(QTransform().rotate(180));
    // The canvas holds only pure black and white, so thresholding without dithering keeps every
    // dot.
    r.image = tela.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
    // 8 dots per mm is 8000 dots per metre, so viewers show the label at its physical size.
    r.image.setDotsPerMeterX(m_dpmm * 1000);
    r.image.setDotsPerMeterY(m_dpmm * 1000);
    return r;
}

QList<RenderedLabel> ZplRenderer::renderAll(const Document& document) const
{
    QList<RenderedLabel> labels;
    labels.reserve(document.labels.size());
    // Every label gets the same document, so stored graphics resolve by name.
    for (const Label& l : document.labels)
        labels.append(render(l, document));
    return labels;
}

// Example: "/tmp/out.png" with n 1 gives "/tmp/out-2.png"; n 0 returns the path unchanged, and a
// path with no suffix gets none.
QString ZplOutput::labelPath(const QString& path, qsizetype n)
{
    if (n == 0)
        return path;
    const QFileInfo info(path);
    const QString sufixo = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-%1").arg(n + 1) + sufixo;
}

QString ZplOutput::findingLine(const Finding& finding)
{
    // An empty command shows as "-"; the two-argument arg fills both markers at once, so a %
    // inside the command is not taken as a marker.
    return QStringLiteral("%1: %2: %3")
        .arg(finding.position)
        .arg(finding.command.isEmpty() ? QStringLiteral("-") : finding.command, finding.message);
}

bool ZplOutput::writePng(const QImage& image, const QString& path, QString* errorString)
{
    if (image.save(path, "PNG"))
        return true;
    // save gives no reason, so the message names only the path.
    if (errorString)
        *errorString = Textos::tr("Não foi possível gravar %1.").arg(path);
    return false;
}

bool ZplOutput::writePdf(const QList<RenderedLabel>& labels, int dotsPerMm, const QString& path, QString* errorString)
{
    if (labels.isEmpty()) {
        if (errorString)
            *errorString = Textos::tr("Nenhuma etiqueta para gravar em %1.").arg(path);
        return false;
    }
    QPdfWriter pdf(path);
    // The resolution in dpi matches the dots, so one image pixel is one printer dot: 8 dots per mm
    // gives 203 dpi.
    pdf.setResolution(qRound(dotsPerMm * 25.4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Page size in mm is pixels divided by dots per mm: 800 by 400 at 8 gives 100 by 50 mm.
    auto tamanho = [dotsPerMm](const QImage& i) {
        return QPageSize(QSizeF(double(i.width()) / dotsPerMm, double(i.height()) / dotsPerMm), QPageSize::Millimeter);
    };
    pdf.setPageSize(tamanho(labels.first().image));
    QPainter p;
    if (!p.begin(&pdf)) {
        if (errorString)
            *errorString = Textos::tr("Não foi possível gravar %1.").arg(path);
        return false;
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // Each later page takes its own label's size before newPage opens it, so labels of mixed
        // sizes each get a fitting page.
        if (i > 0) {
            pdf.setPageSize(tamanho(labels.at(i).image));
            pdf.newPage();
        }
        const QImage& img = labels.at(i).image;
        p.drawImage(QRect(0, 0, img.width(), img.height()), img);
    }
    p.end();
    // Success is judged by the file being present after painting ends.
    if (!QFile::exists(path)) {
        if (errorString)
            *errorString = Textos::tr("Não foi possível gravar %1.").arg(path);
        return false;
    }
    return true;
}

} // namespace vorna::labels::zpl
