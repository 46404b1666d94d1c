/*
 * Checks that formula text becomes an expression whose unknown names are parameters, that bad text
 * gives an empty result with two log entries, and that the shared parser can be replaced or
 * extended. Tests parse through TryEvaluate, set parameters by name and evaluate.
 */
#include "framework/ExpressionHelper.h"

#include <gtest/gtest.h>
#include <muParser.h>

#include "support/EngineTest.h"

namespace {
class ExpressionHelperTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(ExpressionHelperTest, ParsesFormulasWithNamedParameters) {
    auto expression = ExpressionHelper::TryEvaluate("atk * 2 + max(def, 10) - level^2");
    ASSERT_TRUE(expression.has_value());
    EXPECT_EQ(expression->GetParameters(), (std::vector<std::string>{"atk", "def", "level"}));
    // Unset parameters count as 0: 0 * 2 + max(0, 10) - 0 = 10.
    EXPECT_DOUBLE_EQ(expression->Evaluate(), 10);
    expression->SetParameter("atk", 5);
    expression->SetParameter("def", 20);
    expression->SetParameter("level", 3);
    // A name the formula doesn't use is accepted without effect. The result is 5 * 2 + max(20, 10)
    // - 3^2 = 21.
    expression->SetParameter("unused", 100);
    EXPECT_DOUBLE_EQ(expression->Evaluate(), 21);
    EXPECT_DOUBLE_EQ(ExpressionHelper::TryEvaluate("(1 + 2) / 4")->Evaluate(), 0.75);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ExpressionHelperTest, AMovedExpressionKeepsItsParameters) {
    auto expression = ExpressionHelper::TryEvaluate("x + 1");
    ASSERT_TRUE(expression.has_value());
    // muParser binds variables by address, so x must still reach its storage after the move.
    Expression moved = std::move(*expression);
    moved.SetParameter("x", 41);
    EXPECT_DOUBLE_EQ(moved.Evaluate(), 42);
}

TEST_F(ExpressionHelperTest, BadTextLogsTheTextAndTheErrorAndGivesNothing) {
    for (const char* text : {"1 +", "(2", "foo(1)", "3 $ 4", ""}) {
        mLog.clear();
        EXPECT_FALSE(ExpressionHelper::TryEvaluate(text).has_value()) << text;
        // The first entry is the text itself, even when empty, and the second is the parser's
        // error.
        ASSERT_EQ(mLog.size(), 2u) << text;
        EXPECT_EQ(mLog[0].text, text);
        EXPECT_EQ(mLog[0].level, engine::Log::Level::Error);
        EXPECT_FALSE(mLog[1].text.empty());
    }
}

TEST_F(ExpressionHelperTest, TheParserInstanceCanBeReplaced) {
    mu::Parser parser;
    parser.DefineConst("BASE", 100);
    ExpressionHelper::SetExpressionParser(parser);
    EXPECT_DOUBLE_EQ(ExpressionHelper::TryEvaluate("BASE + 1")->Evaluate(), 101);
    // Changes the shared parser in place, so BASE from the replacement remains: 100 + 5 = 105.
    ExpressionHelper::ExpressionParser().DefineConst("BONUS", 5);
    EXPECT_DOUBLE_EQ(ExpressionHelper::TryEvaluate("BASE + BONUS")->Evaluate(), 105);
}

// Depends on the parser being reset between tests. A leftover BASE constant would not be listed as
// a parameter.
TEST_F(ExpressionHelperTest, EachTestStartsWithThePlainParser) {
    auto expression = ExpressionHelper::TryEvaluate("BASE");
    ASSERT_TRUE(expression.has_value());  // an unknown name is a parameter here
    EXPECT_EQ(expression->GetParameters(), std::vector<std::string>{"BASE"});
}
