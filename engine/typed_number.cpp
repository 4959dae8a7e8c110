#include "engine/typed_number.h"

#include "dbaccess/leading_number.h"

#include <cmath>

namespace engine {

namespace {

// After a number: a comma and, past any blanks, a digit. Such a comma would have
// continued the number had it been the decimal separator (or meant thousands), so
// the number read before it is not what was meant.
bool commaContinues(std::string_view text, std::size_t end)
{
    if (end >= text.size() || text[end] != ',')
        return false;
    const std::size_t next = text.find_first_not_of(" \t\n", end + 1);
    return next != std::string_view::npos && text[next] >= '0' && text[next] <= '9';
}

} // namespace

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

TypedNumber readTypedNumber(std::string_view text, std::string_view decimalSeparator,
                            dbaccess::Decimal lowest, dbaccess::Decimal highest, int places)
{
    const auto number = dbaccess::leadingNumber(text, decimalSeparator);
    if (!number.found && !isBlank(text))
        return {TypedNumber::Problem::NotANumber, {}, {}};
    if (number.found && commaContinues(text, number.end))
        return {TypedNumber::Problem::CommaInNumber, {}, {}};
    // Far beyond any column: refused before it is turned into a decimal.
    if (std::fabs(number.value) > 1e15)
        return {number.value < 0 ? TypedNumber::Problem::BelowRange
                                 : TypedNumber::Problem::AboveRange,
                {}, {}};
    const dbaccess::Decimal value = dbaccess::Decimal::fromDouble(number.value);
    const dbaccess::Decimal stored = value.rounded(places);
    if (stored < lowest)
        return {TypedNumber::Problem::BelowRange, {}, {}};
    if (stored > highest)
        return {TypedNumber::Problem::AboveRange, {}, {}};
    return {TypedNumber::Problem::None, value, stored};
}

std::string separatorNote(std::string_view decimalSeparator)
{
    return "where the decimal separator is \"" + std::string(decimalSeparator) + '"';
}

} // namespace engine
