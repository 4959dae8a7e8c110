#pragma once

#include "dbaccess/decimal.h"

#include <string>
#include <string_view>

namespace engine {

// A number typed into a box of the window, read by the leading-number rule (empty
// gives 0, "12abc" gives 12) with the decimal separator of the user's locale serving as
// well as "." ("1,5" is 1.5 where the separator is ","), checked before anything is
// stored: a text that holds no number at all ("abc"), a number followed by a comma and
// more digits that the comma cannot join ("1,5" where the separator is "."), or a
// number that, rounded half to even to the places its column keeps, lies outside
// [lowest, highest], is refused.
struct TypedNumber
{
    enum class Problem { None, NotANumber, CommaInNumber, BelowRange, AboveRange };

    Problem problem = Problem::None;
    dbaccess::Decimal value;  // as typed (to nine places), when accepted
    dbaccess::Decimal stored; // rounded to the column's places, when accepted

    bool accepted() const { return problem == Problem::None; }
};

// Only blanks, tabs and line ends: an empty box.
bool isBlank(std::string_view text);

// `decimalSeparator` is the locale's, as UTF-8 text ("." or "," mostly).
TypedNumber readTypedNumber(std::string_view text, std::string_view decimalSeparator,
                            dbaccess::Decimal lowest, dbaccess::Decimal highest, int places);

// What the user is told about a refused comma, after "is not a number":
// "where the decimal separator is \".\"".
std::string separatorNote(std::string_view decimalSeparator);

} // namespace engine
