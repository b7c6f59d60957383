// Labels drawn from the fixtures beside this file, dot for dot against the
// reference pictures committed with them (the font is one fixed file and text
// is drawn without grey, so the match is exact), and every bar code read back
// by zbarimg. VORNA_UPDATE_ZPL_REFERENCES=1 writes the references anew.
#include "labels/zpl/ZplRenderer.h"
#include "labels/zpl/ZplParser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorna::labels::zpl;

namespace {

QString pastaFixtures()
{
    // Fixtures and their reference PNGs sit under the source tree named by VORNA_SOURCE_DIR.
    return qEnvironmentVariable("VORNA_SOURCE_DIR") + QStringLiteral("/tests/labels/zpl/fixtures/");
}

QByteArray leFixture(const QString& nome)
{
    // A missing fixture counts as a failure but returns empty bytes, so the test goes on and stops
    // at the label count.
    QFile f(pastaFixtures() + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// What zbarimg reads in the picture, one symbol a line, FNC1 separators dropped.
QStringList decodifica(const QImage& imagem)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("etiqueta.png"));
    EXPECT_TRUE(imagem.save(caminho));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), caminho});
    EXPECT_TRUE(zbar.waitForFinished(60000)) << "zbarimg (zbar-tools) did not run";
    QString saida = QString::fromUtf8(zbar.readAllStandardOutput());
    // Strips the group separator, 0x1D, that zbarimg writes for FNC1 inside GS1 data, so
    // expectations hold only element strings.
    saida.remove(QChar(0x1D));
    QStringList lidos = saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorted, because a picture with two codes may be read in either order.
    lidos.sort();
    return lidos;
}

QImage comoCinza(const QImage& i)
{
    // Both pictures become 8-bit grey before comparing, so a PNG loaded back in another pixel
    // format still compares dot for dot.
    return i.convertToFormat(QImage::Format_Grayscale8);
}

// One fixture: its file, the dots per millimetre to draw at, and the bar code texts expected.
struct Fixture {
    const char* arquivo;
    int dpmm;
    std::vector<const char*> codigos; // what zbarimg reads, sorted
};

class ZplRendererFixtureTest : public testing::TestWithParam<Fixture> {};

TEST_P(ZplRendererFixtureTest, MatchesItsReferenceAndItsCodesReadBack)
{
    const Fixture& fx = GetParam();
    const Document doc = ZplParser::parse(leFixture(QString::fromLatin1(fx.arquivo)));
    ASSERT_EQ(doc.labels.size(), 1);
    const RenderedLabel r = ZplRenderer(fx.dpmm).render(doc.labels.first(), doc);
    // Each finding from parsing or from drawing is its own failure, so a fixture must draw
    // cleanly.
    for (const Finding& f : doc.findings + r.findings)
        ADD_FAILURE() << f.position << " " << f.command.toStdString() << " " << f.message.toStdString();
    // 8 dots per millimetre shows up as 8000 dots per metre.
    EXPECT_EQ(r.image.dotsPerMeterX(), fx.dpmm * 1000);

    // "code128.zpl" at 8 dpmm compares against "code128-8dpmm.png" beside it.
    const QString referencia = pastaFixtures() +
                               QString::fromLatin1(fx.arquivo).replace(QStringLiteral(".zpl"), QString()) +
                               QStringLiteral("-%1dpmm.png").arg(fx.dpmm);
    // With the variable set the picture is saved first, so the comparison below passes and the new
    // file is the one to commit.
    if (qEnvironmentVariableIntValue("VORNA_UPDATE_ZPL_REFERENCES") == 1) {
        ASSERT_TRUE(r.image.save(referencia));
    }
    const QImage esperada(referencia);
    ASSERT_FALSE(esperada.isNull()) << "no reference " << referencia.toStdString();
    // Sizes are checked first so a change of size reports as such instead of as a bare difference.
    ASSERT_EQ(r.image.size(), esperada.size());
    EXPECT_TRUE(comoCinza(r.image) == comoCinza(esperada)) << "differs from " << referencia.toStdString();

    QStringList esperados;
    for (const char* c : fx.codigos)
        esperados << QString::fromUtf8(c);
    esperados.sort();
    EXPECT_EQ(decodifica(r.image), esperados);
}

// The fixtures spread over 8, 12 and 24 dots per millimetre, so each resolution has reference
// pictures of its own.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ZplRendererFixtureTest,
    testing::Values(Fixture{"shapes-text.zpl", 8, {}}, Fixture{"code128.zpl", 8, {"CX-4711123456"}},
                    Fixture{"gs1-128.zpl", 8, {"01078912345678951727063010L42", "010789123456789510LOTE73103001250"}},
                    Fixture{"ean13-i2of5.zpl", 8, {"12345670", "7891234567895"}},
                    Fixture{"code39.zpl", 12, {"VORNA-42"}},
                    // zbar reads no Data Matrix: its reference picture guards it.
                    Fixture{"qr-datamatrix.zpl", 12, {"https://vorna.example/caixa/42"}},
                    Fixture{"rotated.zpl", 24, {"12345678"}}),
    [](const testing::TestParamInfo<Fixture>& i) {
        std::string n = i.param.arquivo;
        // Cuts at the first dot and turns '-' into '_', as gtest names take only letters, digits
        // and underscores: "gs1-128.zpl" at 8 becomes "gs1_128_8".
        n = n.substr(0, n.find('.'));
        std::replace(n.begin(), n.end(), '-', '_');
        return n + "_" + std::to_string(i.param.dpmm);
    });

TEST(ZplRendererTest, ReverseFieldsInvertWhatIsUnderThem)
{
    // Two solid 20-dot boxes overlap on columns 10 to 19; the second is reversed, so the overlap
    // turns white.
    const Document doc = ZplParser::parse("^XA^PW40^LL20^FO0,0^GB20,20,20^FS^FO10,0^FR^GB20,20,20^FS^XZ");
    const QImage img = ZplRenderer(8).render(doc.labels.first(), doc).image;
    ASSERT_EQ(img.size(), QSize(40, 20));
    EXPECT_EQ(qGray(img.pixel(5, 10)), 0);    // black box alone
    EXPECT_EQ(qGray(img.pixel(15, 10)), 255); // both: reversed to white
    EXPECT_EQ(qGray(img.pixel(25, 10)), 0);   // reverse box on white
    // Past both boxes the label stays white.
    EXPECT_EQ(qGray(img.pixel(35, 10)), 255);
}

TEST(ZplRendererTest, BarsAreModuleWidthsOfDotsAndTheCodeSitsWhereTheOriginSays)
{
    // ^FT puts the bars' bottom on the origin; ^FO their top.
    for (const char* origem : {"^FO10,20", "^FT10,80"}) {
        // ^BY3 makes each module 3 dots and ^BCN,60,N gives 60-dot bars with no text line, so the
        // black rows run 20 to 79 for both origins.
        const Document doc = ZplParser::parse(QByteArray("^XA^PW400^LL120^BY3") + origem + "^BCN,60,N^FD1234^FS^XZ");
        const QImage img = ZplRenderer(8).render(doc.labels.first(), doc).image;
        int x0 = -1, y0 = -1, y1 = -1;
        // Finds the first black dot in reading order, the bars' top left corner; the outer loop
        // stops once a row yields one.
        for (int y = 0; y < img.height() && y0 < 0; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) == 0) {
                    x0 = x;
                    y0 = y;
                    break;
                }
        // Scans the first bar's column upward from the bottom for its last black row.
        for (int y = img.height() - 1; y >= 0 && y1 < 0; --y)
            if (qGray(img.pixel(x0, y)) == 0)
                y1 = y;
        EXPECT_EQ(x0, 10) << origem;
        EXPECT_EQ(y0, 20) << origem;
        EXPECT_EQ(y1, 79) << origem;
        // Code 128 starts with a bar of two modules.
        EXPECT_EQ(qGray(img.pixel(x0 + 5, 30)), 0) << origem;
        // The two-module bar is 6 dots, columns 0 to 5, so column 6 is the space after it.
        EXPECT_EQ(qGray(img.pixel(x0 + 6, 30)), 255) << origem;
    }
}

struct Ruim {
    const char* nome;
    QByteArray zpl;
};

class ZplRendererBadInputTest : public testing::TestWithParam<Ruim> {};

// Whatever the input, a picture of what could be drawn and findings that say why not more.
TEST_P(ZplRendererBadInputTest, DrawsWhatItCanAndSaysWhatItCouldNot)
{
    const Document doc = ZplParser::parse(GetParam().zpl);
    // Findings are summed over parsing and over drawing each label; junk may parse to no label at
    // all, and then the parser's findings must carry the case.
    qsizetype achados = doc.findings.size();
    for (const Label& l : doc.labels) {
        const RenderedLabel r = ZplRenderer(8).render(l, doc);
        EXPECT_FALSE(r.image.isNull());
        // Whatever the ^PW, ^LL, ^FO or font size, each picture stays within the renderer's
        // limits.
        EXPECT_LE(r.image.width(), ZplRenderer::kMaxWidth);
        EXPECT_LE(r.image.height(), ZplRenderer::kMaxLength);
        achados += r.findings.size();
    }
    EXPECT_GT(achados, 0);
}

QByteArray lixo()
{
    // The same scheme as the parser test's junk with other constants and seed: a megabyte that
    // repeats from run to run.
    QByteArray b(1024 * 1024, '\0');
    quint32 x = 777;
    for (char& c : b) {
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    return b;
}

// far_outside keeps its near field, the giant_ rows press on the size limits, bad_ean gives
// letters to an EAN-13, and qr_too_long holds more bytes than one QR symbol can.
INSTANTIATE_TEST_SUITE_P(
    Entradas, ZplRendererBadInputTest,
    testing::Values(Ruim{"truncated", "^XA^FO10,10^A0N,30,30^FDmeio"},
                    Ruim{"unterminated_field", "^XA^FO10,10^FDsem fim^XZ"},
                    Ruim{"far_outside", "^XA^PW400^LL300^FO30000,30000^A0N,30,30^FDlonge^FS^FO10,10^FDperto^FS^XZ"},
                    Ruim{"giant_by", "^XA^FO10,10^BY99999,9,32000^BCN^FD1234567890^FS^XZ"},
                    Ruim{"giant_font", "^XA^FO0,0^A0N,32000,32000^FDW^FS^XZ"},
                    Ruim{"giant_label", "^XA^PW32000^LL32000^FO1,1^FDx^FS^XZ"},
                    Ruim{"bad_ean", "^XA^FO1,1^BEN,50^FDABC^FS^XZ"},
                    Ruim{"qr_too_long", QByteArray("^XA^FO1,1^BQN,2,1^FDHA,") + QByteArray(8000, 'x') + "^FS^XZ"},
                    Ruim{"invalid_utf8", QByteArray("^XA^CI28^FO1,1^A0N,30,30^FDa\xff\xfe"
                                                    "b^FS^XZ")},
                    Ruim{"junk", lixo()}),
    [](const testing::TestParamInfo<Ruim>& i) { return std::string(i.param.nome); });

TEST(ZplRendererTest, InvertedLabelsTurnHalfARound)
{
    // ^POI turns the label 180 degrees: the 10-dot box at the top left of the 40 x 20 label ends
    // at the bottom right.
    const Document doc = ZplParser::parse("^XA^POI^PW40^LL20^FO0,0^GB10,10,10^FS^XZ");
    const QImage img = ZplRenderer(8).render(doc.labels.first(), doc).image;
    EXPECT_EQ(qGray(img.pixel(35, 15)), 0);
    EXPECT_EQ(qGray(img.pixel(5, 5)), 255);
}

TEST(ZplRendererTest, PdfHasAPagePerLabelOfTheLabelsSize)
{
    const Document doc = ZplParser::parse("^XA^PW800^LL400^FO10,10^FDum^FS^XZ^XA^PW800^LL400^FO10,10^FDdois^FS^XZ");
    // renderAll draws every label of the document in order.
    const QList<RenderedLabel> labels = ZplRenderer(8).renderAll(doc);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("job.pdf"));
    QString erro;
    // Two 800 x 400 dot labels at 8 dots per millimetre are 100 x 50 mm each.
    ASSERT_TRUE(ZplOutput::writePdf(labels, 8, pdf, &erro)) << erro.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString texto = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << texto.toStdString();
    // 100 x 50 mm is 283.46 x 141.73 points.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Page size:\\s+283(\\.\\d+)? x 14[12](\\.\\d+)?"))))
        << texto.toStdString();
    // Writing into a missing directory returns false.
    EXPECT_FALSE(ZplOutput::writePdf(labels, 8, QStringLiteral("/nonexistent/dir/x.pdf"), &erro));
}

} // namespace

namespace {

// ~DG rows, 1 bits black, recalled by ^XG at twice their size; its white
// bits leave what is under them.
TEST(ZplRendererTest, StoredGraphicsAreDrawnBitForBitAtTheirScale)
{
    // The ~DG header stores two bytes at one a row, so two rows of 8 dots; ^GB20,1,1 at y 1 draws
    // a one-dot line inside the graphic's first scaled row, so its white bits show whether they
    // cover what is under them.
    const Document doc = ZplParser::parse("~DGR:SETA.GRF,2,1,80C0^XA^PW20^LL10^FO0,1^GB20,1,1^FS"
                                          "^FO2,0^XGR:SETA.GRF,2,2^FS^XZ");
    ASSERT_TRUE(doc.findings.isEmpty());
    const RenderedLabel r = ZplRenderer(8).render(doc.labels.first(), doc);
    ASSERT_TRUE(r.findings.isEmpty());
    const QImage& img = r.image;
    const auto preto = [&img](int x, int y) { return qGray(img.pixel(x, y)) == 0; };
    // Row 0 (80): the first bit; row 1 (C0): the first two, each 2 x 2 dots.
    EXPECT_TRUE(preto(2, 0) && preto(3, 1));
    // Row 0's second bit is white, so columns 4 and 5 at y 0 stay white.
    EXPECT_FALSE(preto(4, 0));
    EXPECT_TRUE(preto(4, 1)); // the line under a white bit stays
    EXPECT_TRUE(preto(2, 2) && preto(5, 3));
    // Row 1's third bit is white and no line runs at y 3.
    EXPECT_FALSE(preto(6, 3));
}

} // namespace
