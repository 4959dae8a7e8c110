// Numbers typed into the windows' boxes: the leading-number rule with the decimal
// separator of the user's locale, a comma the number cannot take refused, and the range
// of the column checked after rounding.
#include "engine/typed_number.h"

#include <gtest/gtest.h>

#include <string>

using Problem = engine::TypedNumber::Problem;

namespace {

struct Case
{
    const char *name;
    const char *typed;
    const char *separator;
    const char *value; // shortest form as typed; nullptr when refused
    Problem problem;
};

class TypedNumber : public ::testing::TestWithParam<Case>
{
};

TEST_P(TypedNumber, IsReadWithTheLocalesDecimalSeparator)
{
    const Case &c = GetParam();
    // A box of hours: two places, from −1 to 24.
    const auto read = engine::readTypedNumber(c.typed, c.separator, dbaccess::Decimal::fromInt(-1),
                                              dbaccess::Decimal::fromInt(24), 2);
    if (c.value) {
        ASSERT_TRUE(read.accepted()) << c.typed;
        EXPECT_EQ(read.value.toString(), c.value);
    } else {
        EXPECT_EQ(read.problem, c.problem) << c.typed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNumber,
    ::testing::Values(
        Case{"ACommaWhereItIsTheSeparator", "1,5", ",", "1.5", {}},
        Case{"ACommaWhereThePointIsTheSeparator", "1,5", ".", nullptr, Problem::CommaInNumber},
        Case{"APointServesWhereTheCommaIsTheSeparator", "1.5", ",", "1.5", {}},
        Case{"BlanksAroundTheCommaAreIgnoredAsEverywhere", " 1 , 5 ", ".", nullptr,
             Problem::CommaInNumber},
        Case{"ASecondComma", "1,5,3", ",", nullptr, Problem::CommaInNumber},
        Case{"ThousandsWrittenWithAPoint", "1.000,5", ",", nullptr, Problem::CommaInNumber},
        Case{"ACommaBeforeNoDigitEndsTheNumberLikeAnyText", "12,abc", ".", "12", {}},
        Case{"TrailingTextIsDropped", "12abc", ",", "12", {}},
        Case{"OnlyTheFraction", ",5", ",", "0.5", {}},
        Case{"NegativeWithAComma", "-0,25", ",", "-0.25", {}},
        Case{"ExponentAfterTheComma", "1,5e1", ",", "15", {}},
        Case{"AnotherLocalesSeparator", "1\u066b5", "\u066b", "1.5", {}},
        Case{"EmptyIsZero", "", ",", "0", {}},
        Case{"NoNumberAtAll", "abc", ",", nullptr, Problem::NotANumber},
        Case{"BeyondTheRangeWithAComma", "24,01", ",", nullptr, Problem::AboveRange},
        Case{"BelowTheRange", "-1,5", ",", nullptr, Problem::BelowRange}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
