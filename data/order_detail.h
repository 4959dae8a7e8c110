#pragma once

#include "data/erp.h"
#include "dbaccess/decimal.h"
#include "dbaccess/value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbaccess {
class RecordSet;
}

// What the order detail panel reads of a job-list row's sales-order line: the line's
// product, the bill it is made by and the lines of that bill. The bill is the one the
// purchases view explodes, and the line's quantity is converted into the bill's unit as
// there (data/bills.h). Unit names come in the user's language (data/translated_names.h).
namespace data::order_detail {

struct LineBill
{
    std::int64_t productId = 0;
    std::string productUnit;           // name of the product's own unit (its template's)
    std::int64_t billId = 0;           // 0: the product has no usable bill
    dbaccess::Decimal billQuantity;    // the batch one run of the bill makes (> 0)
    // What is still to make of the line, in the bill's unit; nothing when the line's
    // unit is not of the bill's unit's family.
    std::optional<dbaccess::Decimal> lineQuantity;
};

// A line of the bill; an archived component is still one, and a run still consumes it.
struct Component
{
    std::string referenceCode;  // default_code; empty when NULL
    dbaccess::Decimal quantity; // per batch of the bill, in the bill line's own unit
    std::string unit;           // name of that unit
    std::string name;           // the component's name
    bool archived = false;      // the component product is archived
};

struct Components
{
    std::vector<Component> first; // the first lines by sequence
    std::size_t count = 0;        // how many lines the bill has in all
};

// The three reads of the panel name the line only, so that they go to the server
// together: the line's product and bill, the first lines of that bill, the product's stock.
std::string lineBill(const Erp &erp, long long lineId);
// The first `limit` lines of the line's bill by sequence, each with the bill's number of
// lines; none when the line's product has no usable bill.
std::string componentsOfLine(const Erp &erp, long long lineId, std::size_t limit);
// The stock on hand of the line's product in the company's internal locations: one row,
// or none when there is no quant.
std::string stockOfLine(int companyId, long long lineId);

// Each reader opens its query, reads it and closes the set again. `language` is the
// user's ("de_DE"); it reaches the queries only as a bound parameter. The parameters of
// each query, for sending it along with another (dbaccess::Connection::sendAlong).
std::vector<dbaccess::Value> lineBillParameters(const std::string &language);
std::vector<dbaccess::Value> componentsParameters(const std::string &language);
// Nothing when the line or its product is not there.
std::optional<LineBill> readLineBill(dbaccess::RecordSet &rs, const Erp &erp, long long lineId,
                                     const std::string &language);
Components readComponentsOfLine(dbaccess::RecordSet &rs, const Erp &erp, long long lineId,
                                std::size_t limit, const std::string &language);
std::optional<dbaccess::Decimal> readStockOfLine(dbaccess::RecordSet &rs, int companyId,
                                                 long long lineId);

} // namespace data::order_detail
