/*
 * Tests how the station name is chosen. stationNameFor applies rules to a ClientName value and
 * falls back to the computer name, cut to 15 characters and upper-cased. stationName reads the
 * ClientName environment variable itself. Per the table, ClientName is ignored when unset, blank,
 * 'Console' (even with surrounding spaces), under four characters long, or containing spaces or
 * characters other than letters and digits. An accepted value is upper-cased.
 */
#include "platform/sys/Station.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vorna::sys;

namespace {

struct ClientCase {
    const char* value;    // nullptr: variable not set
    const char* expected; // nullptr: the computer name
};

} // namespace

TEST(StationName, ClientNameRules)
{
    const QString computer = QStringLiteral("plantstation-long-name");
    const ClientCase cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"Console", nullptr},
        {" Console ", nullptr},
        {"MS Sans Serif", nullptr},
        {"ab", nullptr},
        {"abc", nullptr},
        {"term?01", nullptr},
        {"term\xc3\xbf"
         "1",
         nullptr},
        {"abcd", "ABCD"},
        {"posto01", "POSTO01"},
        {"console2", "CONSOLE2"},
    };
    for (const ClientCase& c : cases) {
        const QString value = c.value ? QString::fromUtf8(c.value) : QString();
        // The fallback for the long computer name keeps its first 15 characters, upper-cased.
        const QString expected = c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("PLANTSTATION-LO");
        EXPECT_EQ(stationNameFor(value, computer), expected) << (c.value ? c.value : "(unset)");
    }
}

TEST(StationName, ReadsTheEnvironment)
{
    const QString computer = computerName().toUpper();
    EXPECT_LE(computerName().size(), 15);

    // setenv and unsetenv change the process environment, so the test unsets ClientName at the end
    // and leaves nothing behind for later tests.
    unsetenv("ClientName");
    EXPECT_EQ(stationName(), computer);
    setenv("ClientName", "xy", 1);
    EXPECT_EQ(stationName(), computer);
    setenv("ClientName", "Balanca07", 1);
    EXPECT_EQ(stationName(), "BALANCA07");
    setenv("ClientName",
           "bad\xff"
           "name",
           1); // the Windows "ÿ" byte
    EXPECT_EQ(stationName(), computer);
    unsetenv("ClientName");
}

TEST(TemporaryFolder, EndsWithASlash)
{
    // The trailing '/' lets a file name be appended directly.
    EXPECT_TRUE(temporaryFolder().endsWith('/'));
}
