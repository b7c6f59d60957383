#pragma once

#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>

#include <memory>

// One fresh database per test program (cloning the template is slow), one
// session "Data_Base" per test on it. Tests make their own scratch tables.
class DbFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!s_db)
            s_db = new vorna::test::TestDatabase();
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        session = std::make_unique<vorna::db::Session>(QStringLiteral("Data_Base"));
        configure(*session);
    }
    void TearDown() override { session.reset(); }

    static void configure(vorna::db::Session& s)
    {
        s.setParams({QStringLiteral("SERVER NAME=") + s_db->serverName(),
                     QStringLiteral("USER NAME=") + s_db->cluster().superuser});
    }

public:
    static vorna::test::TestDatabase& db() { return *s_db; }

protected:

    std::unique_ptr<vorna::db::Session> session;

private:
    static inline vorna::test::TestDatabase* s_db = nullptr;
};
