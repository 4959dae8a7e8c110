// The test databases of each Odoo release: the columns each release has, the demo
// shop converted from 17 with the same meaning, and the fixtures writing the same
// rows in every release.
#include "tests/support/erp_fixture.h"
#include "tests/support/erp_stock_fixture.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::ErpFixture;
using testsupport::ErpStockFixture;
using testsupport::FreshDatabase;

// The releases whose databases are converted from 17's shape.
constexpr std::array<int, 3> convertedReleases{16, 18, 19};

std::vector<std::string> rowsOf(FreshDatabase &database, const std::string &sql)
{
    dbaccess::RecordSet rs(database.db().connection);
    rs.open(sql);
    std::vector<std::string> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(rs.field(0).toText());
    rs.close();
    return rows;
}

// `sql` with each {name} replaced by its text.
std::string filled(std::string sql, const std::vector<std::pair<std::string, std::string>> &names)
{
    for (const auto &[name, text] : names)
        for (auto at = sql.find("{" + name + "}"); at != std::string::npos;
             at = sql.find("{" + name + "}"))
            sql.replace(at, name.size() + 2, text);
    return sql;
}

// The ERP rows of a database as text that means the same in every release: units by
// how many of one make another of the same family; orders as 17 keeps them (state and
// lock), their lines as 16 does ('done' for a confirmed line of a locked order);
// purchases as 19 does ('purchase' and locked for a finished order); products by
// whether they are stocked. A conversion or a fixture that changes the meaning of a
// row changes its text.
std::vector<std::string> meaningOf(FreshDatabase &database)
{
    const int r = database.odooRelease();
    const std::vector<std::pair<std::string, std::string>> shape = {
        {"lineUnit", r >= 19 ? "product_uom_id" : "product_uom"},
        {"orderState",
         r == 16 ? "case o.state when 'done' then 'sale' else o.state end" : "o.state"},
        {"orderLocked", r == 16 ? "o.state='done'" : "coalesce(o.locked,false)"},
        {"lineState", r == 16
                          ? "l.state"
                          : "case when l.state='sale' and o.locked then 'done' else l.state end"},
        {"storable", r >= 18 ? "coalesce(t.is_storable,false)" : "t.detailed_type='product'"},
        {"type", r >= 18 ? "t.type" : "case t.type when 'product' then 'consu' else t.type end"},
        {"purchaseState",
         r >= 19 ? "po.state" : "case po.state when 'done' then 'purchase' else po.state end"},
        {"purchaseLocked", r >= 19 ? "coalesce(po.locked,false)" : "po.state='done'"},
        {"purchaseLineState",
         r >= 19 ? "po.state" : "case pl.state when 'done' then 'purchase' else pl.state end"},
        {"familyOfA", r >= 19 ? "split_part(a.parent_path,'/',1)" : "a.category_id::text"},
        {"familyOfB", r >= 19 ? "split_part(b.parent_path,'/',1)" : "b.category_id::text"},
        {"oneAInB", r >= 19 ? "a.factor/b.factor" : "1/a.factor*b.factor"},
    };
    const char *const readings[] = {
        // Units that rows refer to: a root made for a family in 19 is left out.
        R"(with used as (select uom_id as id from product_template
                         union select {lineUnit} from sale_order_line
                         union select {lineUnit} from purchase_order_line
                         union select product_uom_id from mrp_bom
                         union select product_uom_id from mrp_bom_line)
           select format('unit: 1 %s = %s %s', a.name->>'en_US',
                         trim_scale(round({oneAInB}, 9)), b.name->>'en_US')
           from uom_uom a join uom_uom b on {familyOfA} = {familyOfB} and a.id <> b.id
           where a.id in (select id from used) and b.id in (select id from used))",
        R"(select format('product %s: %s [%s] stored %s, type %s, in %s', p.id,
                         t.name->>'en_US', p.default_code, {storable}, {type}, u.name->>'en_US')
           from product_product p join product_template t on t.id = p.product_tmpl_id
           join uom_uom u on u.id = t.uom_id)",
        R"(select format('order %s: %s, locked %s, company %s', o.name, {orderState},
                         {orderLocked}, o.company_id)
           from sale_order o)",
        R"(select format('sale line %s of %s: %s, product %s, %s %s, delivered %s, '
                         'invoiced %s, to invoice %s, company %s', l.id, o.name, {lineState},
                         l.product_id, l.product_uom_qty, u.name->>'en_US', l.qty_delivered,
                         l.qty_invoiced, l.qty_to_invoice, l.company_id)
           from sale_order_line l join sale_order o on o.id = l.order_id
           left join uom_uom u on u.id = l.{lineUnit})",
        R"(select format('purchase line %s of %s (%s, locked %s): %s, product %s, %s %s, '
                         'received %s, company %s', pl.id, po.name, {purchaseState},
                         {purchaseLocked}, {purchaseLineState}, pl.product_id, pl.product_qty,
                         u.name->>'en_US', pl.qty_received, pl.company_id)
           from purchase_order_line pl join purchase_order po on po.id = pl.order_id
           left join uom_uom u on u.id = pl.{lineUnit})",
        R"(select format('bill line %s: %s %s of product %s for %s %s of template %s', bl.id,
                         bl.product_qty, lu.name->>'en_US', bl.product_id, b.product_qty,
                         bu.name->>'en_US', b.product_tmpl_id)
           from mrp_bom_line bl join mrp_bom b on b.id = bl.bom_id
           join uom_uom lu on lu.id = bl.product_uom_id
           join uom_uom bu on bu.id = b.product_uom_id)",
    };
    std::vector<std::string> rows;
    for (const char *reading : readings) {
        const auto more = rowsOf(database, filled(reading, shape));
        rows.insert(rows.end(), more.begin(), more.end());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The kinds of row a reading lacks ("" when it has each): a reading that finds no rows
// of a kind compares nothing.
std::string kindsMissing(const std::vector<std::string> &rows)
{
    std::string missing;
    for (const std::string kind :
         {"unit:", "product ", "order ", "sale line ", "purchase line ", "bill line "})
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const std::string &row) { return row.starts_with(kind); }))
            missing += kind;
    return missing;
}

// The rows only one of the two readings has, one per line ("" when they agree).
std::string differences(const std::vector<std::string> &of17, const std::vector<std::string> &other,
                        int release)
{
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(of17.begin(), of17.end(), other.begin(), other.end(),
                        std::back_inserter(missing));
    std::set_difference(other.begin(), other.end(), of17.begin(), of17.end(),
                        std::back_inserter(extra));
    std::string text;
    for (const auto &row : missing)
        text += "only in 17: " + row + "\n";
    for (const auto &row : extra)
        text += "only in " + std::to_string(release) + ": " + row + "\n";
    return text;
}

// The columns that tell the releases apart in the catalogue, with the first and last
// release that has each.
struct Column
{
    const char *table;
    const char *column;
    int first;
    int last;
};

constexpr Column columns[] = {
    {"sale_order_line", "product_uom", 16, 18},
    {"sale_order_line", "product_uom_id", 19, 19},
    {"sale_order", "locked", 17, 19},
    {"sale_order_line", "combo_item_id", 18, 19},
    {"sale_order_line", "state", 16, 19},
    {"sale_order_line", "qty_to_invoice", 16, 19},
    {"sale_order_line", "qty_delivered", 16, 19},
    {"purchase_order_line", "product_uom", 16, 18},
    {"purchase_order_line", "product_uom_id", 19, 19},
    {"purchase_order_line", "state", 16, 18},
    {"purchase_order", "locked", 19, 19},
    {"uom_category", "id", 16, 18},
    {"uom_uom", "category_id", 16, 18},
    {"uom_uom", "uom_type", 16, 18},
    {"uom_uom", "relative_factor", 19, 19},
    {"uom_uom", "relative_uom_id", 19, 19},
    {"uom_uom", "parent_path", 19, 19},
    {"uom_uom", "factor", 16, 19},
    {"product_template", "detailed_type", 16, 17},
    {"product_template", "is_storable", 18, 19},
    {"product_template", "uom_id", 16, 19},
};

class ReleaseShape : public testsupport::ReleaseDatabaseTest
{
};

TEST_P(ReleaseShape, HasTheColumnsOfItsRelease)
{
    const char *const typeOf = R"(select data_type from information_schema.columns
                                  where table_name = '{table}' and column_name = '{column}')";
    for (const Column &c : columns) {
        const bool expected = c.first <= odooRelease() && odooRelease() <= c.last;
        EXPECT_EQ(scalar(filled(typeOf, {{"table", c.table}, {"column", c.column}})) != "",
                  expected)
            << c.table << "." << c.column;
    }
    for (const char *table : {"uom_uom", "product_template"})
        EXPECT_EQ(scalar(filled(typeOf, {{"table", table}, {"column", "name"}})), "jsonb")
            << table << ".name";
}

INSTANTIATE_TEST_SUITE_P(, ReleaseShape, ::testing::ValuesIn(testsupport::odooReleases),
                         testsupport::releaseName);

class DemoShopOfRelease : public ::testing::TestWithParam<int>
{
protected:
    FreshDatabase shop{GetParam(), testsupport::demoShop};
    int release() const { return GetParam(); }
};

struct Conversion
{
    const char *what;
    int from;
    int to;
    const char *quantity;
    const char *expected;
};

// Unit ids of the demo: 1 Units, 2 Dozens, 3 kg, 4 g, 5 m, 6 mm.
// clang-format off
constexpr Conversion conversions[] = {
    {"4 Dozens are 48 Units",    2, 1, "4",     "48"},
    {"6 Units are half a dozen", 1, 2, "6",     "0.5"},
    {"1600 g are 1.6 kg",        4, 3, "1600",  "1.6"},
    {"0.35 kg are 350 g",        3, 4, "0.35",  "350"},
    {"12000 mm are 12 m",        6, 5, "12000", "12"},
};
// clang-format on

TEST_P(DemoShopOfRelease, ConvertsUnitsWithItsReleasesFormula)
{
    // 16-18 divide by the factor of the unit converted from and round as the program
    // does (1/12 is stored inexactly); 19's factors are exact sizes in the root.
    const bool release19 = release() >= 19;
    const std::string sql = filled(
        R"(select trim_scale({converted})::text from uom_uom a, uom_uom b
           where a.id = {from} and b.id = {to} and {sameFamily})",
        {{"converted",
          release19 ? "{q} * a.factor / b.factor" : "round({q} / a.factor * b.factor, 9)"},
         {"sameFamily",
          release19 ? "split_part(a.parent_path, '/', 1) = split_part(b.parent_path, '/', 1)"
                    : "a.category_id = b.category_id"}});
    for (const Conversion &c : conversions)
        EXPECT_EQ(shop.scalar(filled(sql, {{"q", c.quantity},
                                           {"from", std::to_string(c.from)},
                                           {"to", std::to_string(c.to)}})),
                  c.expected)
            << c.what;
}

// An order's state as "order state[ locked]: its lines' states", before and from the
// release that changed it.
struct OrderCase
{
    const char *what;
    const char *order;
    const char *before;
    const char *after;
};

// Before: 16; after: 17 and later.
constexpr OrderCase saleOrders[] = {
    {"locked with a line still to make", "S00061", "done: done", "sale locked: sale"},
    {"locked, delivered and invoiced", "S00062", "done: done", "sale locked: sale"},
    {"locked, waiting for a delivery", "S00066", "done: done", "sale locked: sale"},
    {"confirmed, not locked", "S00064", "sale: sale", "sale: sale"},
    {"a quotation", "S00067", "draft: draft", "draft: draft"},
};

TEST_P(DemoShopOfRelease, KeepsLockedSalesAsItsReleaseDoes)
{
    const std::string sql = filled(
        R"(select format('%s%s: %s', o.state, {locked}, string_agg(distinct l.state, ','))
           from sale_order o join sale_order_line l on l.order_id = o.id
           where o.name = '{order}' group by o.id)",
        {{"locked", release() == 16 ? "''" : "case when o.locked then ' locked' end"}});
    for (const OrderCase &c : saleOrders)
        EXPECT_EQ(shop.scalar(filled(sql, {{"order", c.order}})),
                  release() == 16 ? c.before : c.after)
            << c.what;
}

// Before: 16 to 18; after: 19, whose purchase lines have no state.
constexpr OrderCase purchaseOrders[] = {
    {"received and closed", "P00001", "done: done", "purchase locked: "},
    {"confirmed, goods to come", "P00002", "purchase: purchase", "purchase: "},
    {"a request for quotation", "P00006", "draft: draft", "draft: "},
};

TEST_P(DemoShopOfRelease, KeepsFinishedPurchasesAsItsReleaseDoes)
{
    const char *const sql =
        release() >= 19 ? R"(select format('%s%s: ', state, case when locked then ' locked' end)
                 from purchase_order where name = '{order}')"
                        : R"(select format('%s: %s', po.state, string_agg(distinct pl.state, ','))
                 from purchase_order po join purchase_order_line pl on pl.order_id = po.id
                 where po.name = '{order}' group by po.id)";
    for (const OrderCase &c : purchaseOrders)
        EXPECT_EQ(shop.scalar(filled(sql, {{"order", c.order}})),
                  release() >= 19 ? c.after : c.before)
            << c.what;
}

INSTANTIATE_TEST_SUITE_P(, DemoShopOfRelease, ::testing::ValuesIn(testsupport::odooReleases),
                         testsupport::releaseName);

class ConvertedRelease : public ::testing::TestWithParam<int>
{
};

TEST_P(ConvertedRelease, DemoShopMeansWhatTheOdoo17ShopMeans)
{
    FreshDatabase shop17(17, testsupport::demoShop);
    FreshDatabase shop(GetParam(), testsupport::demoShop);
    const auto of17 = meaningOf(shop17);
    EXPECT_EQ(kindsMissing(of17), "");
    EXPECT_EQ(differences(of17, meaningOf(shop), GetParam()), "");
}

// A small shop built through the fixtures: units of two families (one whose first unit
// is not its reference), stocked products in other units, orders open, locked and
// locked before a line was added, lines with every quantity, a bill in dozens and
// grams, purchases confirmed, finished and requested.
void buildShop(FreshDatabase &database)
{
    ErpFixture erp(database);
    ErpStockFixture stock(database, erp);
    erp.company(1, "Frames Ltd");
    const int dozen =
        stock.unit(erp.unitCategoryOf(erp.defaultUnit()), "Dozens", "0.08333333333333333");
    const int weight = stock.unitCategory("Weight");
    const int gram = stock.unit(weight, "g", "1000");
    const int kg = stock.unit(weight, "kg", "1");
    const int frame = erp.product("Frame", "FRAME");
    const int screw = stock.product("Screw", "SCREW", dozen);
    const int coat = stock.product("Powder coat", "COAT", kg);

    const int open = erp.order(1, "2026-03-10 07:00:00");
    erp.line(open, frame, "5");
    erp.lineWith(open, screw,
                 {.ordered = "10", .delivered = "4", .invoiced = "1", .toInvoice = "3"});
    erp.lineWith(open, screw, {.ordered = "2", .unitId = dozen});
    const int locked = erp.order(1, {});
    erp.line(locked, frame, "2");
    erp.line(locked, coat, "3", "cancel");
    erp.lockOrder(locked);
    erp.lineWith(locked, coat, {.ordered = "1.5", .toInvoice = "1.5", .unitId = kg});

    const int bill = stock.bill(frame, "1");
    stock.billLine(bill, screw, "0.5", dozen);
    stock.billLine(bill, coat, "250", gram);
    stock.purchaseLine(screw, "2", {.unitId = dozen});
    stock.purchaseLine(coat, "4", {.state = "done", .received = "4"});
    stock.purchaseLine(coat, "1000", {.state = "draft", .unitId = gram});
}

TEST_P(ConvertedRelease, FixturesWriteTheRowsTheyWriteForOdoo17)
{
    FreshDatabase shop17(17);
    FreshDatabase shop(GetParam());
    buildShop(shop17);
    buildShop(shop);
    const auto of17 = meaningOf(shop17);
    EXPECT_EQ(kindsMissing(of17), "");
    EXPECT_EQ(differences(of17, meaningOf(shop), GetParam()), "");
    // 19 stores a dozen as exactly 12 units, as Odoo 19 does.
    EXPECT_EQ(shop.scalar("select factor::text from uom_uom where name->>'en_US'='Dozens'"),
              GetParam() >= 19 ? "12" : "0.08333333333333333");
}

INSTANTIATE_TEST_SUITE_P(, ConvertedRelease, ::testing::ValuesIn(convertedReleases),
                         testsupport::releaseName);

} // namespace
