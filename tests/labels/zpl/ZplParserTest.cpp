// Reading ZPL into labels and fields: what each command sets, and the
// findings (command and byte position) for what a printer would not do.
#include "labels/zpl/ZplParser.h"

#include <gtest/gtest.h>

using namespace vorna::labels::zpl;

namespace {

Document le(const char* zpl)
{
    // QByteArray built from a char pointer stops at the first zero byte, so inputs holding zeros
    // go straight to ZplParser::parse instead.
    return ZplParser::parse(QByteArray(zpl));
}

// True when some finding has exactly this command text and byte offset.
bool temAchado(const Document& d, const char* comando, qsizetype posicao)
{
    for (const Finding& f : d.findings)
        if (f.command == QLatin1String(comando) && f.position == posicao)
            return true;
    return false;
}

// One line per finding, "position command message", used as failure output by every test here.
std::string achados(const Document& d)
{
    std::string s;
    for (const Finding& f : d.findings)
        s += std::to_string(f.position) + " " + f.command.toStdString() + " " + f.message.toStdString() + "\n";
    return s;
}

TEST(ZplParserTest, FieldsTakeTheirPositionFontAndDataAcrossLineEnds)
{
    const Document d = le("^XA\r\n^CI28^LH10,20^PW800^LL600^POI^PQ3\r\n"
                          "^FO30,40^A0N,28,24^FDFrigorífico^FS\r\n"
                          "^FT50,\r\n60^ADR^FH^FDa_5Eb,c^FS\r\n^XZ");
    ASSERT_TRUE(d.findings.isEmpty()) << achados(d);
    ASSERT_EQ(d.labels.size(), 1);
    const Label& l = d.labels.first();
    EXPECT_EQ(l.printWidth, 800);
    EXPECT_EQ(l.labelLength, 600);
    EXPECT_TRUE(l.inverted);
    EXPECT_EQ(l.quantity, 3);
    ASSERT_EQ(l.fields.size(), 2);
    const Field& a = l.fields.at(0);
    // ^LH10,20 shifts each origin: ^FO30,40 lands at 40,60, and ^FT50,60, its parameters split by
    // a CRLF, lands at y 80.
    EXPECT_EQ(a.x, 40);
    EXPECT_EQ(a.y, 60);
    EXPECT_EQ(a.font.name, '0');
    EXPECT_EQ(a.font.height, 28);
    EXPECT_EQ(a.font.width, 24);
    // ^CI28 reads the bytes as UTF-8, so the accented í comes back as one character.
    EXPECT_EQ(a.data, QStringLiteral("Frigorífico"));
    const Field& b = l.fields.at(1);
    EXPECT_TRUE(b.fromBaseline);
    EXPECT_EQ(b.y, 80);
    EXPECT_EQ(b.font.name, 'D');
    EXPECT_EQ(b.font.orientation, Orientation::Rotated90);
    // ^FH makes "_5E" a hex escape for '^'; the comma stays plain data.
    EXPECT_EQ(b.data, QStringLiteral("a^b,c"));
}

TEST(ZplParserTest, GraphicsAndBarcodesKeepTheirParameters)
{
    const Document d = le("^XA^LRY^FO1,2^GB100,50,3,W,4^FS^FO0,0^FR^GC40,2^FS"
                          "^BY3,2.5,77^FO5,5^B2N,,N,N,Y^FD1234^FS^FO9,9^BQN,2,6,H^FDQA,x^FS^XZ");
    ASSERT_TRUE(d.findings.isEmpty()) << achados(d);
    // Four fields: the ^GB box, the ^GC circle, the ^B2 code and the ^BQ code.
    const auto& f = d.labels.first().fields;
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0].graphic.shape, Graphic::Shape::Box);
    EXPECT_EQ(f[0].graphic.width, 100);
    EXPECT_TRUE(f[0].graphic.white);
    EXPECT_EQ(f[0].graphic.rounding, 4);
    EXPECT_TRUE(f[0].reverse);  // ^LRY
    EXPECT_FALSE(f[1].reverse); // ^FR under ^LRY reverses back
    EXPECT_EQ(f[2].barcode.symbology, Symbology::Interleaved2of5);
    EXPECT_EQ(f[2].barcode.moduleWidth, 3);
    EXPECT_DOUBLE_EQ(f[2].barcode.ratio, 2.5);
    EXPECT_EQ(f[2].barcode.height, 77); // ^BY's height when the code leaves it out
    EXPECT_FALSE(f[2].barcode.interpretation);
    EXPECT_TRUE(f[2].barcode.checkDigit);
    // In ^BQN,2,6 the third parameter sets the magnification.
    EXPECT_EQ(f[3].barcode.magnification, 6);
}

TEST(ZplParserTest, UnknownCommandsAreReportedWhereTheyStartAndSkipped)
{
    // ^ZZ at byte 9, ~JQ at 21, ^MM at 24.
    const Document d = le("^XA^FO1,1^ZZ9^FDok^FS~JQ^MMT^XZ");
    EXPECT_TRUE(temAchado(d, "^ZZ", 9)) << achados(d);
    EXPECT_TRUE(temAchado(d, "~JQ", 21)) << achados(d);
    EXPECT_TRUE(temAchado(d, "^MM", 24)) << achados(d);
    ASSERT_EQ(d.labels.size(), 1);
    EXPECT_EQ(d.labels.first().fields.first().data, QStringLiteral("ok"));
}

// One bad input: its test name, the bytes, the command the expected finding must name, and how
// many labels must still come out.
struct Ruim {
    const char* nome;
    QByteArray zpl;
    const char* comando; // of the finding expected
    int etiquetas;
};

class ZplParserBadInputTest : public testing::TestWithParam<Ruim> {};

TEST_P(ZplParserBadInputTest, GivesAFindingAndWhatCouldBeRead)
{
    const Ruim& r = GetParam();
    const Document d = ZplParser::parse(r.zpl);
    bool achou = false;
    for (const Finding& f : d.findings)
        achou = achou || f.command == QLatin1String(r.comando);
    EXPECT_TRUE(achou) << achados(d);
    EXPECT_EQ(d.labels.size(), r.etiquetas);
    // Even a megabyte of junk must not give more findings than the parser's cap.
    EXPECT_LE(d.findings.size(), ZplParser::kMaxFindings);
}

// A fixed-seed linear congruential generator fills a megabyte, so the junk is the same on every
// run; the top byte of each state is taken because the low bits of such a generator repeat
// quickly.
QByteArray lixo()
{
    QByteArray b(1024 * 1024, '\0');
    quint32 x = 12345;
    for (char& c : b) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return b;
}

// truncated lacks ^XZ, unterminated_field opens a new ^FO before ^FS, no_xa yields no label at
// all, and cut_command ends on a lone "^"; each still returns the labels it could read.
INSTANTIATE_TEST_SUITE_P(
    Entradas, ZplParserBadInputTest,
    testing::Values(Ruim{"truncated", "^XA^FO10,10^A0N,30,30^FDmeio", "^XZ", 1},
                    Ruim{"unterminated_field", "^XA^FO10,10^FDsem fim^FO20,20^FDoutro^FS^XZ", "^FO", 1},
                    Ruim{"giant_by", "^XA^FO10,10^BY500^BCN,50^FD123^FS^XZ", "^BY", 1},
                    Ruim{"huge_coordinate", "^XA^FO999999,10^FDlonge^FS^XZ", "^FO", 1},
                    Ruim{"invalid_utf8",
                         QByteArray("^XA^CI28^FO1,1^FDa\xff\xfe"
                                    "b^FS^XZ"),
                         "^CI", 1},
                    Ruim{"bad_hex", "^XA^FO1,1^FH^FDa_zzb^FS^XZ", "^FH", 1},
                    Ruim{"no_xa", "^FO1,1^FDsolto^FS", "^FO", 0}, Ruim{"cut_command", "^XA^FO1,1^FDx^FS^XZ^", "^", 1},
                    Ruim{"junk", lixo(), "", 0}),
    [](const testing::TestParamInfo<Ruim>& i) { return std::string(i.param.nome); });

TEST(ZplParserTest, DownloadedGraphicsUnpackTheirCompressedRows)
{
    // 2 bytes a row: "FFFF"; ",": a white row; "!": black to the row's end;
    // ":": the row before; "G": the next digit once more.
    const Document d = le("~DGR:LOGO.GRF,10,2,FFFF,0F!:\nG01^XA^FO5,5^XGR:LOGO.GRF,2,2^FS^XZ");
    ASSERT_TRUE(d.findings.isEmpty()) << achados(d);
    ASSERT_TRUE(d.images.contains(QStringLiteral("R:LOGO.GRF")));
    const Image& img = d.images.value(QStringLiteral("R:LOGO.GRF"));
    EXPECT_EQ(img.rows, 5);
    EXPECT_EQ(img.bits.toHex(), QByteArray("ffff0000"
                                           "0fff"
                                           "0fff"
                                           "0100"));
    EXPECT_EQ(d.labels.first().fields.first().kind, Field::Kind::Image);
    // The ^XG parameters 2,2 give the recall a horizontal scale of 2.
    EXPECT_EQ(d.labels.first().fields.first().imageScaleX, 2);
}

TEST(ZplParserTest, GraphicRecalledBeforeItIsStoredIsAFinding)
{
    const Document d = le("^XA^FO5,5^XGR:NADA.GRF^FS^XZ");
    // Byte 9 is where ^XG starts; no ~DG stored R:NADA.GRF before it.
    EXPECT_TRUE(temAchado(d, "^XG", 9)) << achados(d);
}

TEST(ZplParserTest, Gs1FindingsPointAtTheFieldData)
{
    const Document d = le("^XA^FO1,1^BCN,50,Y,N,N,D^FD(01)07891234567896^FS^XZ");
    ASSERT_EQ(d.findings.size(), 1) << achados(d);
    EXPECT_EQ(d.findings.first().command, QStringLiteral("^BC"));
    // The check digit 6, where 5 is right, is the single finding; it names ^BC, which made the
    // field GS1, while position 24 is where ^FD starts.
    EXPECT_EQ(d.findings.first().position, 24);
}

} // namespace
