// The private cluster the demo starts keeps what it commits; only the test
// suite's throwaway clusters trade durability for speed.
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

using vorna::test::PrivateCluster;
using vorna::test::TestDatabase;

TEST(ClusterDurabilityTest, TheDemosClusterIsDurableAndOnlyTestClustersAreNot)
{
    const char* const settings[] = {"fsync", "synchronous_commit", "full_page_writes"};
    PrivateCluster demo(false, true); // started as scripts/run-demo starts it
    TestDatabase durable(demo.info());
    TestDatabase throwaway;
    for (const char* s : settings) {
        EXPECT_EQ(durable.scalar(std::string("show ") + s), "on") << s;
        EXPECT_EQ(throwaway.scalar(std::string("show ") + s), "off") << s;
    }
}
