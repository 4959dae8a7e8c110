#pragma once

#include "data/materials.h"
#include "dbaccess/date.h"
#include "dbaccess/decimal.h"
#include "engine/date_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dbaccess {
struct Database;
}

namespace engine {

// The total need of one component for one needed-by date, in the component's unit;
// nothing when a part of it is in a unit that cannot be converted into that unit.
struct MaterialNeed
{
    std::int64_t componentId = 0;
    dbaccess::Date neededBy;
    std::optional<dbaccess::Decimal> quantity;
    std::string referenceCode;

    bool operator==(const MaterialNeed &) const = default;
};

// What stock does not cover of one need; nothing when the need is not known.
struct Shortfall
{
    std::int64_t componentId = 0;
    dbaccess::Date neededBy;
    std::optional<dbaccess::Decimal> quantity;
    std::string referenceCode;
};

// One row of the purchases view, ready for the job-list row's labels.
struct MaterialRow
{
    std::int64_t componentId = 0;
    std::string referenceCode;   // lblRowSO: the component's code, or its name when it has none
    std::string quantity;        // lblRowHrs: the shortfall to 3 decimals, shortest form, or "?"
    dbaccess::Date neededBy;
    std::string neededByText;    // lblRowDesc: "d-mmm-yy"
    // lblRowCust: "[po pending qty: n]" on a component's first row, empty, or why the
    // quantity is not known.
    std::string pendingPurchase;
    std::string unit;            // lblRowSeq: the component's own unit
    bool archived = false;       // lblRowNote says so: the component product is archived

    bool operator==(const MaterialRow &) const = default;
};

// What a purchases row or an order detail row shows of a component: its code, or its
// name when it has none.
std::string componentCaption(const std::string &referenceCode, const std::string &name);

// Quantity of a component needed for a line: the line's quantity in the bill's unit ×
// the component's quantity per batch ÷ the batch the bill makes (> 0).
dbaccess::Decimal neededQuantity(dbaccess::Decimal lineQuantity, dbaccess::Decimal perBatch,
                                 dbaccess::Decimal billQuantity);

// Explodes every planned line through its bill, at the line's planned start:
// need = line quantity × component quantity ÷ bill quantity. Needs of one component on
// one date add up; they come out in the order their component and date were first met.
std::vector<MaterialNeed> explodeBills(const std::vector<data::materials::PlannedWork> &work,
                                       const std::vector<data::materials::BillLine> &billLines);

// Nets each component's needs, rounded to 3 decimals, in date order against its stock
// on hand (stock below 0 counts as none): the earliest needs use it first, what is left
// carries to the next. A need that is not known is always listed and uses no stock. Returns the first `limit` needs stock leaves short, in the
// case-insensitive order of the texts "reference code TAB yyyymmdd component-id TAB
// quantity 0.000": by code, then date, then the id's digits.
std::vector<Shortfall> netAgainstStock(const std::vector<MaterialNeed> &needs,
                                       const data::materials::QuantityByProduct &stock,
                                       std::size_t limit);

// "[po pending qty: n]" with n rounded to whole units, or empty when nothing is pending;
// "[po pending qty: ?]" when a purchase line's unit cannot be converted.
std::string pendingPurchaseText(const std::optional<dbaccess::Decimal> &pending);

// What the purchases view says of a need whose units cannot be converted.
inline constexpr const char *unknownQuantity = "?";
inline constexpr const char *notConvertible = "[units not convertible]";

// The rows of the shortfalls; each component's code, name, unit and whether it is
// archived are those of its first line in `billLines`.
std::vector<MaterialRow> materialRows(const std::vector<Shortfall> &shortfalls,
                                      const data::materials::PendingByProduct &pending,
                                      const std::vector<data::materials::BillLine> &billLines,
                                      const MonthNames &names = MonthNames::english());

// The purchases view of the company: every shortfall, in the order above (the list
// shows 27 at a time). Five queries through rsMain, however many lines, bills and
// components there are: planned lines, the bills of their products, the lines of the
// bills in use, stock of the needed components and purchases of the short ones.
// `language` is the user's ("de_DE"), for names and units.
std::vector<MaterialRow> ListMaterialRequirements(dbaccess::Database &database,
                                                  const data::Erp &erp,
                                                  const std::string &language = "en_US",
                                                  const MonthNames &names = MonthNames::english());

} // namespace engine
