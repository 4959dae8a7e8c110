/*
 * Builds the three queries the order detail panel sends for one sales-order line and reads their
 * rows into a LineBill, a Components list and a stock figure. Every query names the line only by
 * its id, written into the text as digits. The only bound values are the language parameters, one
 * for each translatedName call. componentsOfLine repeats the bill choice of lineBill through
 * billOfProduct, so both queries land on the same bill without waiting for the first result. Each
 * reader runs its query through eachRow and fills its result once for each row.
 */
#include "data/order_detail.h"

#include "data/bills.h"
#include "data/each_row.h"
#include "data/erp.h"
#include "data/translated_names.h"
#include "dbaccess/record_set.h"

namespace data::order_detail {

namespace {

// Ids and limits enter the SQL as plain decimal digits; nothing textual is ever written in this
// way.
std::string text(long long value) { return std::to_string(value); }

// The bill the line's product is made by, chosen as the purchases view chooses it, as
// bom (bom_id, product_qty, product_uom_id), for product_product p.
std::string billOfProduct(const Erp &erp, long long lineId)
{
    // The p.active=true in the join condition makes an archived product join no bill.
    return "(" +
           bills::chosenBills(erp.companyId, "p.id=(select product_id from sale_order_line where "
                                             "id=" + text(lineId) + ")") +
           ") as bom on bom.product_id=p.id and p.active=true";
}

} // namespace

std::string lineBill(const Erp &erp, long long lineId)
{
    // Columns, in order: product_id, product_unit, bom_id, product_qty and quantity, which
    // readLineBill reads by position. The joins to product, template and unit are inner, so there
    // is no row when the product is missing. The bill and its unit are LEFT JOINs, so a product
    // without a usable bill still gives one row, with NULL bill columns.
    return "select sl.product_id," + translatedName("pu.name") +
           " as product_unit,bom.bom_id,bom.product_qty," +
           bills::inUnit(erp, erp::openQuantity(erp, "sl"), "lu", "bu") +
           " as quantity from sale_order_line as sl JOIN product_product as p on "
           "p.id=sl.product_id JOIN product_template as t on t.id=p.product_tmpl_id JOIN "
           "uom_uom as pu on pu.id=t.uom_id LEFT JOIN uom_uom as lu on lu.id=sl." +
           erp::lineUnit(erp) + " LEFT JOIN " + billOfProduct(erp, lineId) +
           " LEFT JOIN uom_uom as bu on bu.id=bom.product_uom_id where sl.id=" + text(lineId);
}

std::string componentsOfLine(const Erp &erp, long long lineId, std::size_t limit)
{
    // Columns 0 to 5: default_code, product_qty, unit_name, line_count, name and archived. The
    // window count is taken before the limit, so a 12-line bill read with limit 5 gives 5 rows
    // that each carry 12. If no bill is found, the subselect yields NULL and m.bom_id=NULL matches
    // no line. The id breaks ties in sequence.
    return "select p.default_code,m.product_qty," + translatedName("u.name") +
           " as unit_name,count(*) over () as line_count," + translatedName("t.name") +
           " as name,p.active is not true as archived from mrp_bom_line as m JOIN "
           "product_product as p on p.id=m.product_id JOIN product_template as t on "
           "t.id=p.product_tmpl_id JOIN uom_uom as u on u.id=m.product_uom_id where "
           "m.bom_id=(select bom.bom_id from sale_order_line as sl JOIN product_product as p on "
           "p.id=sl.product_id JOIN " +
           billOfProduct(erp, lineId) + " where sl.id=" + text(lineId) +
           ") order by m.sequence,m.id limit " + text(static_cast<long long>(limit));
}

// The sum without group by always gives one row. The having clause drops that row when no quant
// matched, so the reader returns nothing rather than a NULL sum.
std::string stockOfLine(int companyId, long long lineId)
{
    return "select sum(q.quantity) as quantity from stock_quant as q JOIN stock_location as l on "
           "l.id=q.location_id where l.usage='internal' and l.company_id=" +
           text(companyId) +
           " and q.product_id=(select product_id from sale_order_line where id=" + text(lineId) +
           ") having count(*)>0";
}

// One value for the single translatedName placeholder in lineBill.
std::vector<dbaccess::Value> lineBillParameters(const std::string &language) { return {language}; }

std::vector<dbaccess::Value> componentsParameters(const std::string &language)
{
    // Two values, for the unit name and then the product name, in the order their placeholders
    // appear.
    return {language, language};
}

std::optional<LineBill> readLineBill(dbaccess::RecordSet &rs, const Erp &erp, long long lineId,
                                     const std::string &language)
{
    std::optional<LineBill> found;
    // Each row replaces found, so the last row read is what is returned.
    eachRow(rs, lineBill(erp, lineId), lineBillParameters(language), [&] {
        LineBill line;
        line.productId = rs.field(0).toInt();
        line.productUnit = rs.field(1).toText();
        // A NULL bom_id leaves billId at 0 and both quantities at their defaults.
        if (!rs.field(2).isNull()) {
            line.billId = rs.field(2).toInt();
            line.billQuantity = rs.field(3).toDecimal();
            // NULL here leaves lineQuantity empty while billId is still set.
            if (!rs.field(4).isNull())
                line.lineQuantity = rs.field(4).toDecimal();
        }
        found = line;
    });
    return found;
}

Components readComponentsOfLine(dbaccess::RecordSet &rs, const Erp &erp, long long lineId,
                                std::size_t limit, const std::string &language)
{
    Components components;
    eachRow(rs, componentsOfLine(erp, lineId, limit), componentsParameters(language), [&] {
        components.first.push_back({rs.field(0).toText(), rs.field(1).toDecimal(),
                                    rs.field(2).toText(), rs.field(4).toText(),
                                    rs.field(5).toInt() != 0});
        // Every row carries the same total, so writing it on each row is harmless. With no rows it
        // stays 0.
        components.count = std::size_t(rs.field(3).toInt());
    });
    return components;
}

std::optional<dbaccess::Decimal> readStockOfLine(dbaccess::RecordSet &rs, int companyId,
                                                 long long lineId)
{
    std::optional<dbaccess::Decimal> stock;
    // stock is set only when stockOfLine's single row survives its having clause.
    eachRow(rs, stockOfLine(companyId, lineId), [&] { stock = rs.field(0).toDecimal(); });
    return stock;
}

} // namespace data::order_detail
