#pragma once

#include "data/erp.h"
#include "dbaccess/date.h"
#include "dbaccess/decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace dbaccess {
class RecordSet;
}

// What the materials requirements read from the ERP: the planned open lines with the
// bill their product is made by, the lines of those bills, stock on hand and what is
// still to come on purchase orders. Quantities of components are in the component's
// own unit (its template's uom_id); the bill choice and every unit conversion are those
// of data/bills.h.
namespace data::materials {

// What the company's open lines with live jobs ask of one bill for one planned start
// (a line's earliest live job): their quantities still to make added up.
struct PlannedWork
{
    std::int64_t billId = 0; // the bill the lines' product is made by
    // The lines' open quantities in the bill's unit; nothing when a line's unit is not of
    // the bill's unit's family and cannot be converted.
    std::optional<dbaccess::Decimal> quantity;
    dbaccess::Decimal billQuantity; // the batch one run of the bill makes (> 0)
    dbaccess::Date plannedStart;
};

// A component line of such a bill. An archived component is still a line of its bill,
// and a run of the bill still consumes it.
struct BillLine
{
    std::int64_t billId = 0;
    std::int64_t componentId = 0;
    // Per batch of the bill, in the component's unit; nothing when the bill line's unit
    // cannot be converted into it.
    std::optional<dbaccess::Decimal> quantity;
    std::string referenceCode; // default_code; empty when NULL
    std::string name;          // the component's name in the user's language
    std::string unit;          // the name of the component's own unit, likewise
    bool archived = false;     // the component product is archived
};

using QuantityByProduct = std::unordered_map<std::int64_t, dbaccess::Decimal>;
// Per product, what is still to come; nothing when a line's unit cannot be converted
// into the product's.
using PendingByProduct = std::unordered_map<std::int64_t, std::optional<dbaccess::Decimal>>;

std::string plannedWork(const Erp &erp);
// The component lines of the bills `billsIn` names (a query of bill ids), with two "?"
// marks for the user's language.
std::string billLines(const Erp &erp, const std::string &billsIn);
// Sum of the quants in the internal locations of the company, per product of
// `productsIn` (a query of product ids).
std::string stockOnHand(int companyId, const std::string &productsIn);
// What confirmed purchase lines of the company have still to deliver, per product of
// `productsIn`.
std::string pendingPurchases(const Erp &erp, const std::string &productsIn);

// Everything the requirements read, in one text and so one round trip: the planned work
// is kept in a temporary table for the length of the text (it goes at its end), and the
// bill lines, stock on hand and pending purchases are read for its bills and their
// components. Two "?" marks for the user's language.
std::string requirementsReads(const Erp &erp);

struct Requirements
{
    std::vector<PlannedWork> work;
    std::vector<BillLine> billLines;
    QuantityByProduct stock;
    PendingByProduct pending; // of every component of the bills
};
// `language` is the user's ("de_DE"); it reaches the query only as a bound parameter.
Requirements readRequirements(dbaccess::RecordSet &rs, const Erp &erp,
                              const std::string &language);

} // namespace data::materials
