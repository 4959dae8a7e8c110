#include "data/materials.h"

#include "data/bills.h"
#include "data/each_row.h"
#include "data/erp.h"
#include "data/translated_names.h"
#include "dbaccess/record_set.h"

namespace data::materials {

namespace {

std::string text(long long value) { return std::to_string(value); }

// An integer array literal for "= ANY(…)": '{12,40,41}'::integer[].
std::string idArray(const std::vector<std::int64_t> &ids)
{
    std::string list = "'{";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            list += ',';
        list += std::to_string(ids[i]);
    }
    return list + "}'::integer[]";
}

std::optional<dbaccess::Decimal> optionalDecimal(const dbaccess::Value &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDecimal();
}

QuantityByProduct readQuantities(dbaccess::RecordSet &rs, const std::string &sql)
{
    QuantityByProduct quantities;
    eachRow(rs, sql, [&] {
        const dbaccess::Value &quantity = rs.field(1);
        if (!quantity.isNull())
            quantities[rs.field(0).toInt()] = quantity.toDecimal();
    });
    return quantities;
}

// The sum of `quantity` over a group, or NULL when one of its rows is NULL (a quantity
// whose unit could not be converted), so that no sum leaves part of itself out unseen.
std::string sumOfAll(const std::string &quantity)
{
    return "case when count(*)=count(" + quantity + ") then sum(" + quantity + ") end";
}

} // namespace

std::string plannedWork(const Erp &erp)
{
    const std::string lineInBillUnit = bills::inUnit(erp, erp::openQuantity(erp, "s"), "lu", "bu");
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

std::string billLines(const Erp &erp, const std::vector<std::int64_t> &billIds)
{
    return "select m.bom_id,m.product_id," + bills::inUnit(erp, "m.product_qty", "lu", "cu") +
           " as product_qty,p.default_code," + translatedName("t.name") + " as name," +
           translatedName("cu.name") +
           " as unit,p.active is not true as archived from mrp_bom_line as m JOIN "
           "product_product as p on p.id=m.product_id JOIN product_template as t on "
           "t.id=p.product_tmpl_id JOIN uom_uom as lu on lu.id=m.product_uom_id JOIN uom_uom as "
           "cu on cu.id=t.uom_id where m.bom_id=ANY(" +
           idArray(billIds) + ")";
}

std::string stockOnHand(int companyId, const std::vector<std::int64_t> &productIds)
{
    return "select q.product_id,sum(q.quantity) as quantity from stock_quant as q JOIN "
           "stock_location as l on l.id=q.location_id where l.usage='internal' and "
           "l.company_id=" +
           text(companyId) + " and q.product_id=ANY(" + idArray(productIds) +
           ") group by q.product_id";
}

std::string pendingPurchases(const Erp &erp, const std::vector<std::int64_t> &productIds)
{
    const std::string remaining = "(pl.product_qty-coalesce(pl.qty_received,0))";
    return "select pl.product_id," + sumOfAll(bills::inUnit(erp, remaining, "pu", "cu")) +
           " as pending from purchase_order_line as pl JOIN purchase_order as po on "
           "po.id=pl.order_id JOIN uom_uom as pu on pu.id=pl." +
           erp::lineUnit(erp) +
           " JOIN product_product as p on p.id=pl.product_id JOIN product_template as t on "
           "t.id=p.product_tmpl_id JOIN uom_uom as cu on cu.id=t.uom_id where pl.company_id=" +
           text(erp.companyId) + " and " + erp::confirmedPurchase("po") + " and " + remaining +
           ">0 and pl.product_id=ANY(" + idArray(productIds) + ") group by pl.product_id";
}

std::vector<PlannedWork> readPlannedWork(dbaccess::RecordSet &rs, const Erp &erp)
{
    std::vector<PlannedWork> work;
    eachRow(rs, plannedWork(erp), [&] {
        work.push_back({rs.field(0).toInt(), optionalDecimal(rs.field(1)),
                        rs.field(2).toDecimal(), rs.field(3).toDate()});
    });
    return work;
}

std::vector<BillLine> readBillLines(dbaccess::RecordSet &rs, const Erp &erp,
                                    const std::vector<std::int64_t> &billIds,
                                    const std::string &language)
{
    std::vector<BillLine> lines;
    if (billIds.empty())
        return lines;
    eachRow(rs, billLines(erp, billIds), {language, language}, [&] {
        lines.push_back({rs.field(0).toInt(), rs.field(1).toInt(), optionalDecimal(rs.field(2)),
                         rs.field(3).toText(), rs.field(4).toText(), rs.field(5).toText(),
                         rs.field(6).toInt() != 0});
    });
    return lines;
}

QuantityByProduct readStockOnHand(dbaccess::RecordSet &rs, int companyId,
                                  const std::vector<std::int64_t> &productIds)
{
    if (productIds.empty())
        return {};
    return readQuantities(rs, stockOnHand(companyId, productIds));
}

PendingByProduct readPendingPurchases(dbaccess::RecordSet &rs, const Erp &erp,
                                      const std::vector<std::int64_t> &productIds)
{
    PendingByProduct pending;
    if (productIds.empty())
        return pending;
    eachRow(rs, pendingPurchases(erp, productIds),
            [&] { pending[rs.field(0).toInt()] = optionalDecimal(rs.field(1)); });
    return pending;
}

} // namespace data::materials
