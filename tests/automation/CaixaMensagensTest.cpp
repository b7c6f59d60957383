/*
 * Tests the thread queue CaixaMensagens and the stream splitter CortadorRegistros. The queue is
 * checked for FIFO order, dropping the oldest entries when full, waking a blocked reader,
 * interruption and many concurrent writers. The splitter is checked in record mode (ending "g"
 * after "%") and line mode, under every chunking, with oversized input and with garbage ahead of a
 * record.
 */
#include "automation/core/CaixaMensagens.h"
#include "automation/core/CortadorRegistros.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vorna::automation;

namespace {

// Feeds the stream in slices of pedaco characters; mid clamps the last slice, so it may be
// shorter.
QStringList alimentar(CortadorRegistros& c, const QString& fluxo, qsizetype pedaco)
{
    QStringList mensagens;
    for (qsizetype i = 0; i < fluxo.size(); i += pedaco)
        mensagens << c.feed(fluxo.mid(i, pedaco));
    return mensagens;
}

} // namespace

TEST(CaixaMensagensTest, QueuesConsumesAndLosesNothingInABurst)
{
    CaixaMensagens<int> caixa;
    for (int i = 0; i < 1000; ++i)
        caixa.colocar(i);
    // A zero deadline makes retirar return at once instead of waiting.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(caixa.retirar(QDeadlineTimer(0)), i);
    // Consumed: a second read finds nothing.
    EXPECT_EQ(caixa.retirar(QDeadlineTimer(0)), std::nullopt);

    CaixaMensagens<int> cheia(3);
    for (int i = 0; i < 5; ++i)
        cheia.colocar(i);
    EXPECT_EQ(cheia.descartadas(), 2u);
    // With capacity 3, five puts discard 0 and 1, so the oldest entries go and the first read gets
    // 2.
    EXPECT_EQ(cheia.retirar(QDeadlineTimer(0)), 2);
}

TEST(CaixaMensagensTest, AWaitingReaderWakesForAMessageOrAnInterruption)
{
    CaixaMensagens<QString> caixa;
    std::optional<QString> lida;
    // retirar with no deadline blocks until colocar hands it the item.
    std::thread leitor([&] { lida = caixa.retirar(); });
    caixa.colocar(QStringLiteral("item"));
    leitor.join();
    EXPECT_EQ(lida, QStringLiteral("item"));

    std::optional<QString> interrompida = QStringLiteral("x");
    std::thread outro([&] { interrompida = caixa.retirar(); });
    caixa.interromper();
    outro.join();
    EXPECT_EQ(interrompida, std::nullopt);
    // Interrupted stays interrupted (the run is stopping) until resumed.
    caixa.colocar(QStringLiteral("depois"));
    EXPECT_EQ(caixa.retirar(QDeadlineTimer(0)), std::nullopt);
    caixa.retomar();
    EXPECT_EQ(caixa.retirar(QDeadlineTimer(0)), QStringLiteral("depois"));
}

TEST(CaixaMensagensTest, ManyWritersOneReader)
{
    CaixaMensagens<int> caixa;
    constexpr int kPorEscritor = 2000;
    std::vector<std::thread> escritores;
    for (int e = 0; e < 4; ++e)
        escritores.emplace_back([&caixa, e] {
            for (int i = 0; i < kPorEscritor; ++i)
                caixa.colocar(e * kPorEscritor + i);
        });
    std::vector<int> vistos;
    // The reader keeps taking until all 8000 have arrived. After sorting, every value 0 to 7999
    // must appear exactly once, so nothing is lost or duplicated.
    while (vistos.size() < 4u * kPorEscritor)
        if (auto v = caixa.retirar())
            vistos.push_back(*v);
    for (auto& e : escritores)
        e.join();
    std::sort(vistos.begin(), vistos.end());
    for (int i = 0; i < 4 * kPorEscritor; ++i)
        ASSERT_EQ(vistos[std::size_t(i)], i);
}

TEST(CaixaMensagensTest, StreamCutIntoMessagesWhateverTheChunking)
{
    const QString registros = QStringLiteral("0000012340000004567A1012%12345g0000012340000004568A1012%500g\r\n"
                                             "0000012340000004569A1012%7g");
    const QStringList esperados = {QStringLiteral("0000012340000004567A1012%12345g"),
                                   QStringLiteral("0000012340000004568A1012%500g"),
                                   QStringLiteral("0000012340000004569A1012%7g")};
    const QString linhas = QStringLiteral("AB1234567X000123015X12.34\r\nAB1234568X000123015X12.34\nAB12");
    const QStringList esperadas = {QStringLiteral("AB1234567X000123015X12.34"),
                                   QStringLiteral("AB1234568X000123015X12.34")};
    // Slices of 1, 3, 7 and 1000 characters must all cut the same messages. In line mode both
    // "\r\n" and "\n" end a line, and the trailing "AB12" stays pending.
    for (const qsizetype pedaco : {qsizetype(1), qsizetype(3), qsizetype(7), qsizetype(1000)}) {
        CortadorRegistros r(true);
        EXPECT_EQ(alimentar(r, registros, pedaco), esperados) << "chunk " << pedaco;
        CortadorRegistros l(false);
        EXPECT_EQ(alimentar(l, linhas, pedaco), esperadas) << "chunk " << pedaco;
        EXPECT_EQ(l.pendente(), 4); // the unfinished message waits
    }
}

TEST(CaixaMensagensTest, OversizedGarbageIsDroppedAndReadingRecovers)
{
    // The 100-character line passes the 32 limit and is dropped, together with its "yyy" tail up
    // to the line end. The next line comes through.
    CortadorRegistros l(false, 32);
    EXPECT_TRUE(l.feed(QString(100, u'x')).isEmpty());
    EXPECT_EQ(l.feed(QStringLiteral("yyy\r\nAB1\r\n")), QStringList{QStringLiteral("AB1")});

    // In record mode the oversized garbage and its "xxg" tail are dropped, and the record after
    // them is recovered.
    CortadorRegistros r(true, 40);
    EXPECT_TRUE(r.feed(QString(100, u'x')).isEmpty());
    EXPECT_EQ(r.feed(QStringLiteral("xxg0000012340000004567A1012%12345g")),
              QStringList{QStringLiteral("0000012340000004567A1012%12345g")});
    // Garbage sent without a line end stays apart from the record after it.
    CortadorRegistros semFim(true);
    // The leading control character is not kept, and the garbage ahead of the record comes out as
    // a message of its own.
    EXPECT_EQ(semFim.feed(QStringLiteral("\x01#!?garbage0000012340000004567A1012%12345g")),
              (QStringList{QStringLiteral("#!?garbage"), QStringLiteral("0000012340000004567A1012%12345g")}));
    // A "g" before the "%" is part of the record's head, not its end.
    CortadorRegistros g(true);
    EXPECT_EQ(g.feed(QStringLiteral("0000012340000004567g1012%1g")),
              QStringList{QStringLiteral("0000012340000004567g1012%1g")});
}
