/*
 * Builds the reads of the materials requirements and runs them as one text. requirementsReads
 * fills a temporary table with the planned work first. billLines, stockOnHand and pendingPurchases
 * then name their bills and components through subqueries on that table, so the order of
 * statements matters. readRequirements walks the results in that same order, skipping the table's
 * making and filling, and fills one Requirements. Quantities that cannot be converted come back
 * NULL and stay unset rather than counting as zero.
 */
#include "data/materials.h"

#include "data/bills.h"
#include "data/each_row.h"
#include "data/erp.h"
#include "data/translated_names.h"
#include "dbaccess/record_set.h"

namespace data::materials {

namespace {

// Turns ids into SQL text.
std::string text(long long value) { return std::to_string(value); }

std::optional<dbaccess::Decimal> optionalDecimal(const dbaccess::Value &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDecimal();
}

// Calls `read` for each row of the current result of `rs`.
template <typename Read> void eachRowOfResult(dbaccess::RecordSet &rs, Read read)
{
    // The result is already current, and the row count is checked first so that an empty result is
    // never walked.
    if (rs.recordCount() > 0)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            read();
}

// The temporary table that holds the planned work while the other reads use it.
const std::string plannedTable = "brontalo_planned_work";

// The sum of `quantity` over a group, or NULL when one of its rows is NULL (a quantity
// whose unit could not be converted), so that no sum leaves part of itself out unseen.
std::string sumOfAll(const std::string &quantity)
{
    // count(*) counts every row and count(quantity) only the non-NULL ones. Example: three rows,
    // one of them unconvertible, give 3 against 2, so the group's sum is NULL, not the sum of the
    // other two.
    return "case when count(*)=count(" + quantity + ") then sum(" + quantity + ") end";
}

} // namespace

std::string plannedWork(const Erp &erp)
{
    // The line's open quantity, converted from the line's unit lu into the bill's unit bu.
    const std::string lineInBillUnit = bills::inUnit(erp, erp::openQuantity(erp, "s"), "lu", "bu");
    // The lateral join gives each line the start of its earliest live job and, through "is not
    // null", drops lines without one. Grouping by bill, batch and start adds up the lines of one
    // bill that start on the same day. Only bills chosen for products of open lines are joined.
    return "select bom.bom_id," + sumOfAll(lineInBillUnit) +
           " as quantity,bom.product_qty,j.startdate from sale_order_line as s JOIN "
           "product_product as p on s.product_id=p.id JOIN uom_uom as lu on lu.id=s." +
           erp::lineUnit(erp) + " JOIN (" +
           bills::chosenBills(erp.companyId, "p.id in (select product_id from sale_order_line "
                                             "where " + erp::openLine(erp, "") + ")") +
           ") as bom on bom.product_id=s.product_id JOIN uom_uom as bu on "
           "bu.id=bom.product_uom_id JOIN LATERAL (select min(startdate) as startdate from "
           "brontalo_schedule where status>0 and solineid=s.id) as j on j.startdate is not null "
           "where " +
           erp::openLine(erp, "s") +
           " and p.active=true group by bom.bom_id,bom.product_qty,j.startdate";
}

std::string billLines(const Erp &erp, const std::string &billsIn)
{
    // The bill line's quantity goes from its own unit lu into the component template's unit cu,
    // and both names come through translatedName. "p.active is not true" also counts a NULL active
    // as archived.
    return "select m.bom_id,m.product_id," + bills::inUnit(erp, "m.product_qty", "lu", "cu") +
           " as product_qty,p.default_code," + translatedName("t.name") + " as name," +
           translatedName("cu.name") +
           " as unit,p.active is not true as archived from mrp_bom_line as m JOIN "
           "product_product as p on p.id=m.product_id JOIN product_template as t on "
           "t.id=p.product_tmpl_id JOIN uom_uom as lu on lu.id=m.product_uom_id JOIN uom_uom as "
           "cu on cu.id=t.uom_id where m.bom_id in (" +
           billsIn + ")";
}

std::string stockOnHand(int companyId, const std::string &productsIn)
{
    // Only the company's internal locations count, and a product with no quant gets no row.
    return "select q.product_id,sum(q.quantity) as quantity from stock_quant as q JOIN "
           "stock_location as l on l.id=q.location_id where l.usage='internal' and "
           "l.company_id=" +
           text(companyId) + " and q.product_id in (" + productsIn + ") group by q.product_id";
}

std::string pendingPurchases(const Erp &erp, const std::string &productsIn)
{
    // Ordered minus received, with NULL received counting as nothing.
    const std::string remaining = "(pl.product_qty-coalesce(pl.qty_received,0))";
    // Only lines still owing more than zero count, converted from the purchase unit pu into the
    // product's unit cu; a product with nothing pending gets no row.
    return "select pl.product_id," + sumOfAll(bills::inUnit(erp, remaining, "pu", "cu")) +
           " as pending from purchase_order_line as pl JOIN purchase_order as po on "
           "po.id=pl.order_id JOIN uom_uom as pu on pu.id=pl." +
           erp::lineUnit(erp) +
           " JOIN product_product as p on p.id=pl.product_id JOIN product_template as t on "
           "t.id=p.product_tmpl_id JOIN uom_uom as cu on cu.id=t.uom_id where pl.company_id=" +
           text(erp.companyId) + " and " + erp::confirmedPurchase("po") + " and " + remaining +
           ">0 and pl.product_id in (" + productsIn + ") group by pl.product_id";
}

std::string requirementsReads(const Erp &erp)
{
    const std::string bills = "select bom_id from " + plannedTable;
    const std::string components = "select product_id from mrp_bom_line where bom_id in (" +
                                   bills + ")";
    // "if not exists" lets the text run again in the same session, and "on commit delete rows"
    // empties the table when the transaction ends. The bill and component subqueries read the
    // table, so they must come after the insert.
    return "create temporary table if not exists " + plannedTable +
           "(bom_id integer,quantity numeric,product_qty numeric,startdate date) on commit "
           "delete rows;\ninsert into " + plannedTable + " " + plannedWork(erp) +
           ";\nselect * from " + plannedTable + ";\n" + billLines(erp, bills) + ";\n" +
           stockOnHand(erp.companyId, components) + ";\n" + pendingPurchases(erp, components);
}

Requirements readRequirements(dbaccess::RecordSet &rs, const Erp &erp,
                              const std::string &language)
{
    Requirements read;
    // Both marks take the same language.
    OpenResult open(rs, requirementsReads(erp), {language, language});
    rs.nextResult(); // after the table's making and filling
    rs.nextResult();
    eachRowOfResult(rs, [&] {
        // Quantity may be NULL, while batch and start are read as given.
        read.work.push_back({rs.field(0).toInt(), optionalDecimal(rs.field(1)),
                             rs.field(2).toDecimal(), rs.field(3).toDate()});
    });
    rs.nextResult();
    eachRowOfResult(rs, [&] {
        // archived is read through toInt, and any nonzero value means true.
        read.billLines.push_back({rs.field(0).toInt(), rs.field(1).toInt(),
                                  optionalDecimal(rs.field(2)), rs.field(3).toText(),
                                  rs.field(4).toText(), rs.field(5).toText(),
                                  rs.field(6).toInt() != 0});
    });
    rs.nextResult();
    eachRowOfResult(rs, [&] {
        // A NULL stock sum leaves the product out of the map.
        if (const dbaccess::Value &quantity = rs.field(1); !quantity.isNull())
            read.stock[rs.field(0).toInt()] = quantity.toDecimal();
    });
    rs.nextResult();
    // Here NULL is kept as an unset value, so an unconvertible pending quantity stays distinct
    // from a product that has no row.
    eachRowOfResult(rs, [&] { read.pending[rs.field(0).toInt()] = optionalDecimal(rs.field(1)); });
    return read;
}

} // namespace data::materials
