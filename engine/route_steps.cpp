/*
 * Orders ticked route steps and checks the numbers typed for them. `routeOrder` ranks steps by the
 * number at the start of their sequence text, rounded half to even, with unnumbered steps last and
 * slot breaking ties. `SortRouteSteps` returns the slots in that order. `planRoute` converts each
 * step's run rate and minimum hours in that order, giving either every step or none plus the first
 * problem found.
 */
#include "engine/route_steps.h"

#include "dbaccess/leading_number.h"
#include "engine/typed_number.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

// Positions in `ticked`, in route order.
std::vector<std::size_t> routeOrder(const std::vector<TypedStep> &ticked)
{
    struct Key
    {
        // Listed first so numbered steps (false) sort before unnumbered ones (true).
        bool unnumbered;
        double number;
        int slot;
        std::size_t position;
    };
    std::vector<Key> keys;
    keys.reserve(ticked.size());
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        const auto typed = dbaccess::leadingNumber(ticked[i].sequence);
        // Numbers rounding to the same whole value tie and fall back to slot order; unnumbered
        // steps all sort by slot.
        keys.push_back({!typed.found, typed.found ? dbaccess::roundHalfEven(typed.value) : 0.0,
                        ticked[i].slot, i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        return std::tie(a.unnumbered, a.number, a.slot) < std::tie(b.unnumbered, b.number, b.slot);
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const Key &key : keys)
        order.push_back(key.position);
    return order;
}

} // namespace

std::vector<int> SortRouteSteps(const std::vector<TypedStep> &ticked)
{
    std::vector<int> slots;
    slots.reserve(ticked.size());
    for (std::size_t i : routeOrder(ticked))
        slots.push_back(ticked[i].slot);
    return slots;
}

CheckedNumber checkStepNumber(std::string_view text, std::string_view decimalSeparator)
{
    // Accepts 0 up to the largest step number, with at most 3 decimals.
    const TypedNumber typed = readTypedNumber(text, decimalSeparator, dbaccess::Decimal(),
                                              data::routes::largestStepNumber(), 3);
    switch (typed.problem) {
    case TypedNumber::Problem::None:
        return {typed.stored, std::nullopt};
    case TypedNumber::Problem::NotANumber:
        return {{}, StepFault::NotANumber};
    case TypedNumber::Problem::CommaInNumber:
        return {{}, StepFault::CommaInNumber};
    case TypedNumber::Problem::BelowRange:
        return {{}, StepFault::Negative};
    case TypedNumber::Problem::AboveRange:
        // Above-range values, and any problem not listed here, end as TooLarge below.
        break;
    }
    return {{}, StepFault::TooLarge};
}

RoutePlan planRoute(const std::vector<TypedStep> &ticked, std::string_view decimalSeparator)
{
    RoutePlan plan;
    for (std::size_t i : routeOrder(ticked)) {
        const TypedStep *typed = &ticked[i];
        data::routes::Step step{typed->slot, {}, {}};
        // Checks run rate first, then minimum hours, writing each valid value into the step.
        for (auto [field, text, target] :
             {std::tuple{StepField::RunRate, &typed->runRate, &step.runRate},
              std::tuple{StepField::MinHours, &typed->minHours, &step.minHours}}) {
            const CheckedNumber checked = checkStepNumber(*text, decimalSeparator);
            // The first bad value discards the steps planned so far and reports the step's slot,
            // the field, the fault and the text as typed.
            if (checked.fault) {
                plan.steps.clear();
                plan.problem = StepProblem{typed->slot, field, *checked.fault, *text};
                return plan;
            }
            *target = checked.value;
        }
        plan.steps.push_back(step);
    }
    return plan;
}

} // namespace engine
