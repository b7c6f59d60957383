/*
 * Checks how SqlStatement::parse turns named ":name" parameters into the server's numbered "$n"
 * placeholders, and which names it reports. Each parse case pairs the input SQL with the text
 * expected to be sent and the distinct names in first-seen order. Quoted strings, comments,
 * dollar-quoted bodies and bare colons pass through untouched. Two smaller tests cover how
 * ParamList keeps values across a rebuild and how floatToText renders doubles.
 */
#include "platform/db/SqlStatement.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ParamList.h"
#include "platform/db/ValueText.h"

#include <gtest/gtest.h>

using vorna::db::ParamList;
using vorna::db::SqlStatement;

namespace {

// sql is parsed, sent is the exact text expected from text(), and names is the expected
// paramNames() list.
struct ParseCase {
    const char* sql;
    const char* sent;
    QStringList names;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, TextAndParameterNames)
{
    const ParseCase& c = GetParam();
    const SqlStatement s = SqlStatement::parse(QString::fromUtf8(c.sql));
    EXPECT_EQ(s.text(), c.sent);
    EXPECT_EQ(s.paramNames(), c.names);
}

// A doubled colon outside quotes is sent as one colon and starts no parameter: "x ::= :valor"
// becomes "x := $1". Names match case-insensitively: :ID and :id share $1, and the list keeps the
// first spelling, "ID". A name may be all digits: ":1" is simply the first name, so it becomes $1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(
        ParseCase{"select * from t where a = :a", "select * from t where a = $1", {"a"}},
        ParseCase{"x ::= :valor;", "x := $1;", {"valor"}},
        ParseCase{"where c = ':nao' and d = \":tambem\" and e = :sim",
                  "where c = ':nao' and d = \":tambem\" and e = $1",
                  {"sim"}},
        ParseCase{"where a = :ID or b = :id or c = :Outro", "where a = $1 or b = $1 or c = $2", {"ID", "Outro"}},
        ParseCase{"where k = :1", "where k = $1", {"1"}},
        // '' stays inside the quoted text; the parameter after the quote is found.
        ParseCase{"values ('d''Agua :x', :y)", "values ('d''Agua :x', $1)", {"y"}},
        // Comments are the server's: nothing in them is a parameter or a quote.
        ParseCase{
            "/*P(R) and e = ::CODIGO P(R)*/ /* :ativo */ :b", "/*P(R) and e = ::CODIGO P(R)*/ /* :ativo */ $1", {"b"}},
        ParseCase{"select :a -- don't :b\n, :c", "select $1 -- don't :b\n, $2", {"a", "c"}},
        ParseCase{"select 1 -- fim :x", "select 1 -- fim :x", {}},
        ParseCase{"/* a /* dentro 'x */ :nao */ :sim", "/* a /* dentro 'x */ :nao */ $1", {"sim"}},
        ParseCase{"select 2/3 - -1, :a", "select 2/3 - -1, $1", {"a"}},
        // Dollar-quoted bodies are the server's too; $1 and a$b are not quotes.
        ParseCase{"do $$ begin x := 'a:b'; it's :y; end $$; select :z",
                  "do $$ begin x := 'a:b'; it's :y; end $$; select $1",
                  {"z"}},
        ParseCase{"select $f$ :a $$ :b $f$, :c", "select $f$ :a $$ :b $f$, $1", {"c"}},
        ParseCase{"select a$b, x$$y, :c", "select a$b, x$$y, $1", {"c"}}, ParseCase{"a : b, c:", "a : b, c:", {}},
        ParseCase{"select :a_1,:b2\n from dual", "select $1,$2\n from dual", {"a_1", "b2"}}));

// rebuild keeps the value of a name that is still listed, even under another case ("ID" then "Id"
// keeps 7). A new name such as "OUTRO" starts unbound. A dropped name ("NOME") is gone, so looking
// it up throws ParameterError.
TEST(ParamListTest, RebuildKeepsValuesOfRemainingNamesAndLooksUpCaseInsensitively)
{
    ParamList params;
    params.rebuild({"ID", "NOME"});
    params.paramByName("id").setAsInteger(7);
    params.paramByName("nome").setAsString("x");
    params.rebuild({"Id", "OUTRO"});
    ASSERT_EQ(params.count(), 2);
    EXPECT_EQ(params.at(0).value().toLongLong(), 7);
    EXPECT_FALSE(params.at(1).isBound());
    EXPECT_THROW(params.paramByName("NOME"), vorna::db::ParameterError);
}

// Whole numbers lose any ".0" or exponent (1000000.0 gives "1000000"). The value 1/3 has no short
// form, so it is checked only by reading the text back to the same double.
TEST(ValueTextTest, FloatsAreShortestRoundTripDecimals)
{
    EXPECT_EQ(vorna::db::floatToText(104.5), "104.5");
    EXPECT_EQ(vorna::db::floatToText(0.1), "0.1");
    EXPECT_EQ(vorna::db::floatToText(1000000.0), "1000000");
    EXPECT_EQ(vorna::db::floatToText(-3.0), "-3");
    EXPECT_EQ(vorna::db::floatToText(1.0 / 3.0).toDouble(), 1.0 / 3.0);
}

} // namespace
