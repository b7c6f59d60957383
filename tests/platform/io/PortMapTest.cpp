/*
 * Checks PortMap, a process-wide singleton that turns port names into device paths; SetUp and
 * TearDown clear it so no mapping leaks between tests. By default COMn maps to /dev/ttyS(n-1) and
 * LPTn to /dev/usb/lp(n-1), ignoring case, a trailing colon and surrounding spaces. COM0, PRN and
 * other names pass through unchanged. Entries loaded from a file or set with setMapping override
 * the defaults.
 */
#include "platform/io/PortMap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vorna::io::PortMap;

class PortMapTest : public ::testing::Test {
protected:
    void SetUp() override { PortMap::instance().clear(); }
    void TearDown() override { PortMap::instance().clear(); }
};

TEST_F(PortMapTest, DefaultsAndPassThrough)
{
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"COM1", "/dev/ttyS0"},    {"com3", "/dev/ttyS2"},       {"COM20", "/dev/ttyS19"}, {"LPT1", "/dev/usb/lp0"},
        {"lpt2:", "/dev/usb/lp1"}, {"/dev/pts/7", "/dev/pts/7"}, {"COM0", "COM0"},         {"PRN", "PRN"},
        {" COM2 ", "/dev/ttyS1"},  {"host:9100", "host:9100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortMap::instance().devicePath(QString::fromLatin1(c.name)), QString::fromLatin1(c.path)) << c.name;
}

TEST_F(PortMapTest, FileEntriesOverrideDefaultsCaseInsensitively)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("portmap.ini");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Holds a comment, a blank line, spaced and unspaced entries, a line without "=" and an entry
    // with no name; the lines that are not mappings must be skipped without losing the good ones.
    f.write("# scale on the USB adapter\n\ncom3 = /dev/ttyUSB0\nLPT1=/tmp/label.out\nbroken line\n=nothing\n");
    f.close();

    PortMap::instance().load(file);
    EXPECT_EQ(PortMap::instance().devicePath("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(PortMap::instance().devicePath("Com3"), "/dev/ttyUSB0");
    EXPECT_EQ(PortMap::instance().devicePath("lpt1"), "/tmp/label.out");
    EXPECT_EQ(PortMap::instance().devicePath("COM4"), "/dev/ttyS3");

    PortMap::instance().setMapping("com4", "/tmp/pty-a");
    EXPECT_EQ(PortMap::instance().devicePath("COM4"), "/tmp/pty-a");

    PortMap::instance().load(dir.filePath("missing.ini")); // keeps what it has
    EXPECT_EQ(PortMap::instance().devicePath("COM3"), "/dev/ttyUSB0");
}
