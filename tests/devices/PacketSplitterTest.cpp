/*
 * Checks how the splitter cuts a character stream into packets. Feeding the same stream in pieces
 * of different sizes must give the same packets, with the start and stop texts kept inside each
 * one, text before a start dropped, and an unfinished packet left pending. It also covers
 * start-only, stop-only and multi-character markers, no markers at all, and a size cap.
 */
#include "devices/PacketSplitter.h"

#include <gtest/gtest.h>

using vorna::devices::PacketSplitter;

namespace {

// Feeds the stream in consecutive slices of pedaco characters (the last slice may be shorter) and
// collects, in order, every packet that each call returns.
QStringList alimentar(PacketSplitter& s, const QString& fluxo, qsizetype pedaco)
{
    QStringList pacotes;
    for (qsizetype i = 0; i < fluxo.size(); i += pedaco)
        pacotes << s.feed(fluxo.mid(i, pedaco));
    return pacotes;
}

} // namespace

TEST(PacketSplitterTest, StartAndStopWhateverTheChunking)
{
    const QString stx(QChar(2)), cr(QStringLiteral("\r"));
    const QString fluxo = "noise" + cr + stx + "0E 012345" + cr + "xx" + stx + "0M 000100" + cr + stx + "0E";
    const QStringList esperado = {stx + "0E 012345" + cr, stx + "0M 000100" + cr};
    // Sizes 1, 3 and 7 split markers and packets across calls, while the full size feeds
    // everything in one call.
    for (const qsizetype pedaco : {qsizetype(1), qsizetype(3), qsizetype(7), fluxo.size()}) {
        PacketSplitter s;
        s.setStartString(stx);
        s.setStopString(cr);
        EXPECT_EQ(alimentar(s, fluxo, pedaco), esperado) << "chunk " << pedaco;
        EXPECT_EQ(s.pendente(), 3); // the unfinished third packet waits
    }
}

TEST(PacketSplitterTest, OneSidedAndMultiCharacterTexts)
{
    PacketSplitter soFim;
    soFim.setStopString("\r\n");
    EXPECT_EQ(alimentar(soFim, "A1\r\nB2\r", 2), (QStringList{"A1\r\n"}));
    EXPECT_EQ(soFim.feed("\n"), (QStringList{"B2\r\n"}));

    PacketSplitter soInicio;
    soInicio.setStartString("#");
    // With only a start text, each new start closes the packet before it: the leading "x" is
    // dropped, and "#3" is not returned because no later start follows it.
    EXPECT_EQ(soInicio.feed("x#1#22#3"), (QStringList{"#1", "#22"}));

    PacketSplitter varios;
    varios.setStartString("<<");
    varios.setStopString(">>");
    EXPECT_EQ(alimentar(varios, "a<<1>><", 1), (QStringList{"<<1>>"}));
    EXPECT_EQ(varios.feed("<2>>"), (QStringList{"<<2>>"}));

    PacketSplitter nenhum;
    EXPECT_EQ(nenhum.feed("abc"), (QStringList{"abc"}));
    EXPECT_EQ(nenhum.feed(""), QStringList{});
}

TEST(PacketSplitterTest, OversizedInputIsCappedAndRecovers)
{
    PacketSplitter s(16);
    s.setStartString("[");
    s.setStopString("]");
    EXPECT_TRUE(s.feed("[" + QString(100, u'x')).isEmpty());
    EXPECT_LE(s.pendente(), 16);
    EXPECT_EQ(s.feed("][ok]"), (QStringList{"[ok]"}));
    EXPECT_TRUE(s.feed(QString(1000, u'y')).isEmpty());
    EXPECT_EQ(s.pendente(), 0); // nothing kept without a start
}
