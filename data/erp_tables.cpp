/*
 * Tells whether the connected database has the ERP tables and columns the program reads, and which
 * Odoo release they come from. Two catalogue queries do the reading: missingTablesQuery lists the
 * absent tables, and erpColumnsQuery reads each column any release may have, with its type, into
 * an ErpColumns that releaseOf then judges. The columns of every release are checked together with
 * one release-specific set, chosen by whether the first Odoo 19 column exists. The release is then
 * told by marker columns, tested in a fixed order.
 */
#include "data/erp_tables.h"

#include "data/each_row.h"
#include "dbaccess/record_set.h"

namespace data::erp {

// Built once on first call, and the reference stays valid for the program's whole run; this order
// is the order missingTables reports in.
const std::vector<std::string> &tablesRead()
{
    static const std::vector<std::string> tables{
        "sale_order_line", "sale_order",       "res_partner", "res_company",
        "product_product", "product_template", "mrp_bom",     "mrp_bom_line",
        "uom_uom",         "stock_quant",      "stock_location", "purchase_order_line",
        "purchase_order",
    };
    return tables;
}

namespace {

// The table names as an SQL array of the program's own constants, never typed text.
std::string namesArray(const std::vector<std::string> &names)
{
    // Each name is quoted and joined by commas, e.g. {"a","b"} gives array['a','b']; an empty
    // vector gives array[].
    std::string list;
    for (const std::string &name : names)
        list += (list.empty() ? "'" : ",'") + name + "'";
    return "array[" + list + "]";
}

// The columns the program reads in every release.
const std::vector<std::string> &columnsOfEveryRelease()
{
    static const std::vector<std::string> columns{
        "sale_order_line.id",          "sale_order_line.order_id",
        "sale_order_line.product_id",  "sale_order_line.name",
        "sale_order_line.state",       "sale_order_line.company_id",
        "sale_order_line.qty_to_invoice", "sale_order_line.product_uom_qty",
        "sale_order_line.qty_delivered",  "sale_order.id",
        "sale_order.name",             "sale_order.partner_id",
        "sale_order.date_order",       "sale_order.commitment_date",
        "res_partner.id",              "res_partner.name",
        "res_company.id",              "res_company.name",
        "product_product.id",          "product_product.product_tmpl_id",
        "product_product.active",      "product_product.default_code",
        "product_template.id",         "product_template.name",
        "product_template.uom_id",     "mrp_bom.id",
        "mrp_bom.product_tmpl_id",     "mrp_bom.product_id",
        "mrp_bom.product_qty",         "mrp_bom.product_uom_id",
        "mrp_bom.active",              "mrp_bom.company_id",
        "mrp_bom.sequence",            "mrp_bom_line.id",
        "mrp_bom_line.bom_id",         "mrp_bom_line.product_id",
        "mrp_bom_line.product_qty",    "mrp_bom_line.product_uom_id",
        "mrp_bom_line.sequence",       "uom_uom.id",
        "uom_uom.name",                "uom_uom.factor",
        "stock_quant.id",              "stock_quant.product_id",
        "stock_quant.quantity",        "stock_quant.location_id",
        "stock_location.id",           "stock_location.usage",
        "stock_location.company_id",   "purchase_order_line.order_id",
        "purchase_order_line.product_id", "purchase_order_line.product_qty",
        "purchase_order_line.qty_received", "purchase_order_line.company_id",
        "purchase_order.id",           "purchase_order.state",
    };
    return columns;
}

// The columns of Odoo 19 and of 16 to 18 where they differ: the lines' unit and the
// family of a unit.
const std::vector<std::string> columnsOf19{"sale_order_line.product_uom_id",
                                           "purchase_order_line.product_uom_id",
                                           "uom_uom.parent_path"};
// Pairs with columnsOf19 by position; only one of the two sets is required, depending on the
// release.
const std::vector<std::string> columnsBefore19{"sale_order_line.product_uom",
                                               "purchase_order_line.product_uom",
                                               "uom_uom.category_id"};
// Columns that only tell releases apart.
const std::string lockedOrder = "sale_order.locked";      // from 17 on
const std::string comboItem = "sale_order_line.combo_item_id"; // from 18 on

// Every column any supported release might have, so one catalogue query covers them all; a column
// the database lacks simply gives no row.
std::vector<std::string> allColumns()
{
    std::vector<std::string> all = columnsOfEveryRelease();
    for (const auto *more : {&columnsOf19, &columnsBefore19})
        all.insert(all.end(), more->begin(), more->end());
    all.push_back(lockedOrder);
    all.push_back(comboItem);
    return all;
}

const std::string supported = "Brontalo reads the databases of Odoo 16, 17, 18 and 19.";

} // namespace

std::string missingTablesQuery()
{
    // With ordinality numbers the elements from 1, so ordering by n keeps the order of tablesRead;
    // to_regclass gives NULL for a name the search path cannot resolve rather than raising an
    // error.
    return "select t.name from unnest(" + namesArray(tablesRead()) +
           ") with ordinality as t(name,n) where to_regclass(t.name) is null order by t.n";
}

std::vector<std::string> missingTables(dbaccess::RecordSet &rs)
{
    std::vector<std::string> missing;
    eachRow(rs, missingTablesQuery(), [&] { missing.push_back(rs.field(0).toText()); });
    return missing;
}

ReleaseFound releaseOf(const ErpColumns &columns)
{
    // Only sale_order_line.product_uom_id decides Odoo 19; the other two columns of that set are
    // then merely required.
    const bool is19 = columns.present.contains(columnsOf19.front());
    std::vector<std::string> needed = columnsOfEveryRelease();
    const auto &ofThisRelease = is19 ? columnsOf19 : columnsBefore19;
    needed.insert(needed.end(), ofThisRelease.begin(), ofThisRelease.end());
    // Lists every absent needed column, e.g. lacking sale_order.name and uom_uom.factor gives "It
    // has no column sale_order.name, uom_uom.factor." followed by the supported releases.
    std::string missing;
    for (const std::string &column : needed)
        if (!columns.present.contains(column))
            missing += (missing.empty() ? "" : ", ") + column;
    if (!missing.empty())
        return {std::nullopt, "It has no column " + missing + ". " + supported};
    // Both name columns are among the needed ones, so by now both were read and their types set;
    // the unit name is checked first and the first non-jsonb type is reported.
    for (const auto &[column, type] : {std::pair{"uom_uom.name", &columns.unitNameType},
                                       std::pair{"product_template.name", &columns.productNameType}})
        if (*type != "jsonb")
            return {std::nullopt, std::string("Its translated names (") + column + ") are " +
                                      *type + ", not jsonb, as in Odoo 15 and older. " + supported};
    // 19 by its unit column; otherwise no sale_order.locked means 16, and with it combo_item_id
    // tells 18 from 17.
    if (is19)
        return {OdooRelease::Odoo19, {}};
    if (!columns.present.contains(lockedOrder))
        return {OdooRelease::Odoo16, {}};
    return {columns.present.contains(comboItem) ? OdooRelease::Odoo18 : OdooRelease::Odoo17, {}};
}

std::string erpColumnsQuery()
{
    std::vector<std::string> tables, names;
    for (const std::string &column : allColumns()) {
        // Every entry holds exactly one dot, so the table and column lists stay aligned index by
        // index.
        const auto dot = column.find('.');
        tables.push_back(column.substr(0, dot));
        names.push_back(column.substr(dot + 1));
    }
    // unnest over two arrays pairs them row by row; attnum>0 skips system columns and attisdropped
    // removes dropped ones, and a missing table gives a NULL regclass that matches no attribute.
    return "select c.t||'.'||c.n,format_type(a.atttypid,a.atttypmod) from unnest(" +
           namesArray(tables) + "," + namesArray(names) +
           ") as c(t,n) JOIN pg_attribute as a on a.attrelid=to_regclass(c.t) and "
           "a.attname=c.n and a.attnum>0 and not a.attisdropped";
}

ErpColumns readErpColumns(dbaccess::RecordSet &rs)
{
    ErpColumns columns;
    eachRow(rs, erpColumnsQuery(), [&] {
        const std::string column = rs.field(0).toText();
        const std::string type = rs.field(1).toText();
        columns.present.insert(column);
        // Every column found goes into present, but only the two name columns keep their type
        // text.
        if (column == "uom_uom.name")
            columns.unitNameType = type;
        else if (column == "product_template.name")
            columns.productNameType = type;
    });
    return columns;
}

ReleaseFound readRelease(dbaccess::RecordSet &rs) { return releaseOf(readErpColumns(rs)); }

} // namespace data::erp
