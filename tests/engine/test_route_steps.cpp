// Putting the ticked work centres of the route path editor in route order, and checking
// the rates and minimum hours typed for them.
#include "engine/route_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::StepFault;
using engine::StepField;
using engine::TypedStep;

namespace {

// Gives each case its own name as the test-name suffix; Google Test takes only letters, digits and
// underscores there, so every case name is written that way.
std::string caseName(const auto &info)
{
    return info.param.name;
}

// --- Route order ---------------------------------------------------------------------

struct OrderCase
{
    const char *name;
    std::vector<std::pair<int, std::string>> ticked; // slot and sequence box, in row order
    // The slots in the order SortRouteSteps must return them.
    std::vector<int> route;
};

class RouteOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(RouteOrder, FollowsTheSequenceNumbers)
{
    // Each ticked row gets empty rate and minimum-hours boxes, so only its slot and sequence text
    // can decide its place.
    std::vector<TypedStep> ticked;
    for (const auto &[slot, sequence] : GetParam().ticked)
        ticked.push_back({slot, sequence, "", ""});
    EXPECT_EQ(engine::SortRouteSteps(ticked), GetParam().route);
}

// Worked example for the fraction case: 2.5 rounds to 2, 1.6 to 2, 3.5 to 4 and 3 stays 3. Slots 1
// and 2 tie on 2 and keep slot order, then slot 4 with 3, then slot 3 with 4. Boxes are compared
// as numbers, not as text, so 9, 20, 100 go in that order.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteOrder,
    ::testing::Values(
        OrderCase{"WithoutNumbersTheRowsKeepSlotOrder", {{1, ""}, {4, ""}, {6, ""}}, {1, 4, 6}},
        OrderCase{"NumberedRowsGoByTheirNumber", {{2, "7"}, {5, "3"}}, {5, 2}},
        OrderCase{"EqualNumbersGoBySlot", {{2, "1"}, {10, "1"}}, {2, 10}},
        OrderCase{
            "NumbersOfThreeDigitsCountAsNumbers", {{3, "100"}, {4, "20"}, {5, "9"}}, {5, 4, 3}},
        OrderCase{"NegativeNumbersComeBeforePositiveOnes", {{1, "5"}, {2, "-1"}}, {2, 1}},
        OrderCase{"ZeroIsANumberLikeAnyOther", {{1, ""}, {2, "0"}, {3, "1"}}, {2, 3, 1}},
        OrderCase{"EmptyAndNonNumericBoxesComeAfterTheNumberedInSlotOrder",
                  {{1, "abc"}, {2, ""}, {3, "2"}, {4, "1"}},
                  {4, 3, 1, 2}},
        OrderCase{"ABoxIsReadByItsLeadingNumber", {{1, "3rd"}, {2, " 2 nd"}}, {2, 1}},
        OrderCase{"FractionsRoundToWholeNumbersHalfToEven",
                  {{1, "2.5"}, {2, "1.6"}, {3, "3.5"}, {4, "3"}},
                  {1, 2, 4, 3}},
        OrderCase{"NumbersBeyondSixteenBitsKeepTheirOrder", {{1, "70000"}, {2, "65536"}}, {2, 1}}),
    [](const auto &info) { return caseName(info); });

// --- Rates and minimum hours ---------------------------------------------------------

struct NumberCase
{
    const char *name;
    const char *typed;
    const char *value; // shortest form; nullptr when refused
    // Read only when value is nullptr; accepted cases leave it empty.
    StepFault fault;
};

class StepNumber : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(StepNumber, FollowsTheLeadingNumberRuleWithinTheColumn)
{
    // The point is the decimal separator here, so a comma in the box is refused.
    const auto checked = engine::checkStepNumber(GetParam().typed, ".");
    if (GetParam().value) {
        EXPECT_FALSE(checked.fault);
        EXPECT_EQ(checked.value.toString(), GetParam().value);
    } else {
        ASSERT_TRUE(checked.fault);
        EXPECT_EQ(*checked.fault, GetParam().fault);
    }
}

// The column keeps three places and stops at 999999.999. Rounding comes before the range check, so
// 0.0015 becomes 0.002, and 999999.9995 rounds to 1000000, which is refused as too large although
// it was typed below a million.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepNumber,
    ::testing::Values(
        NumberCase{"EmptyIsZero", "", "0", {}}, NumberCase{"BlanksAreZero", "  ", "0", {}},
        NumberCase{"TrailingTextIsDropped", "12abc", "12", {}},
        NumberCase{"Fraction", "12.5", "12.5", {}},
        NumberCase{"ThreePlacesHalfToEvenDown", "0.0005", "0", {}},
        NumberCase{"ThreePlacesHalfToEvenUp", "0.0015", "0.002", {}},
        NumberCase{"Exponent", "1e3", "1000", {}}, NumberCase{"MinusZeroIsZero", "-0", "0", {}},
        NumberCase{"LargestTheColumnHolds", "999999.999", "999999.999", {}},
        NumberCase{"NoNumberAtAll", "abc", nullptr, StepFault::NotANumber},
        NumberCase{"OnlyASign", "-", nullptr, StepFault::NotANumber},
        NumberCase{"CommaWhereThePointIsTheSeparator", "1,5", nullptr, StepFault::CommaInNumber},
        NumberCase{"Negative", "-1", nullptr, StepFault::Negative},
        NumberCase{"NegativeFraction", "-0.5", nullptr, StepFault::Negative},
        NumberCase{"AMillion", "1000000", nullptr, StepFault::TooLarge},
        NumberCase{"RoundsUpBeyondTheColumn", "999999.9995", nullptr, StepFault::TooLarge},
        NumberCase{"FarBeyondTheColumn", "1e300", nullptr, StepFault::TooLarge}),
    [](const auto &info) { return caseName(info); });

// --- The route to store --------------------------------------------------------------

TEST(RoutePlan, StepsInRouteOrderCarryTheirOwnRowsNumbers)
{
    // Each row is slot, sequence box, run rate box and minimum hours box. Slot 5 has sequence 3
    // and slot 2 has 7, so slot 5 leads, and its empty minimum reads as 0.
    const auto plan = engine::planRoute({{2, "7", "12.5", "2"}, {5, "3", "40", ""}}, ".");
    ASSERT_FALSE(plan.problem);
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[0].slot, 5);
    EXPECT_EQ(plan.steps[0].runRate.toString(), "40");
    EXPECT_EQ(plan.steps[0].minHours.toString(), "0");
    EXPECT_EQ(plan.steps[1].slot, 2);
    EXPECT_EQ(plan.steps[1].runRate.toString(), "12.5");
    EXPECT_EQ(plan.steps[1].minHours.toString(), "2");
}

TEST(RoutePlan, TheFirstRefusedBoxInRouteOrderIsNamedAndNoStepIsKept)
{
    // Slot 5 comes first in the route, so its minimum is the first fault met.
    const auto plan = engine::planRoute({{2, "2", "abc", ""}, {5, "1", "", "-1"}}, ".");
    // Slot 2's rate "abc" would be refused too, but only the first fault met is named, and the
    // plan keeps no step at all.
    EXPECT_TRUE(plan.steps.empty());
    ASSERT_TRUE(plan.problem);
    EXPECT_EQ(plan.problem->slot, 5);
    EXPECT_EQ(plan.problem->field, StepField::MinHours);
    EXPECT_EQ(plan.problem->fault, StepFault::Negative);
    // The problem carries the box's text as it was typed.
    EXPECT_EQ(plan.problem->text, "-1");
}

} // namespace
