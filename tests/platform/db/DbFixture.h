#pragma once

#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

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

    void SetUp() override { session = vorna::test::testSession(*s_db); }
    void TearDown() override { session.reset(); }

    static void configure(vorna::db::Session& s) { vorna::test::configureTestSession(s, *s_db); }

public:
    static vorna::test::TestDatabase& db() { return *s_db; }

protected:
    std::unique_ptr<vorna::db::Session> session;

private:
    static inline vorna::test::TestDatabase* s_db = nullptr;
};
