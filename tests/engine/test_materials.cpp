// Materials purchase requirements: exploding the planned lines through their bills,
// netting against stock, and the purchases view read from an Odoo database.
#include "data/own_tables.h"
#include "engine/materials.h"
#include "tests/support/erp_stock_fixture.h"
#include "tests/support/release_erp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using data::materials::BillLine;
using data::materials::PlannedWork;
using data::materials::QuantityByProduct;
using dbaccess::Date;
using dbaccess::Decimal;
using engine::MaterialNeed;

namespace {

// Dereferences the parse result directly, so every literal handed to it must be text that
// Decimal::parse accepts.
Decimal dec(const char *text) { return *Decimal::parse(text); }

const Date mar3 = Date::fromYmd(2026, 3, 3);
const Date mar5 = Date::fromYmd(2026, 3, 5);
const Date mar10 = Date::fromYmd(2026, 3, 10);

// --- Explosion --------------------------------------------------------------------------

TEST(ExplodeBills, EveryPlannedLineNeedsItsShareOfItsBillAtItsOwnStart)
{
    // Each row gives a bill, a component, the component's quantity per run (nullopt when its unit
    // cannot be converted) and the component's code.
    const std::vector<BillLine> billLines{
        {2, 101, dec("1"), "HINGE"},
        {2, 102, dec("4"), "SCREW"},
        {5, 105, dec("3"), "GLASS"},
        {5, 101, dec("0.5"), "HINGE"},
        {9, 109, dec("1"), "NOT-PLANNED"},
    };
    // Each line gives a bill, the quantity ordered, the quantity one run of the bill makes, and
    // the start date. A need is ordered ÷ per run × line quantity, summed per component and date.
    // Bill 9 is never planned and bill 7 has no lines, so neither yields a need.
    const std::vector<PlannedWork> lines{
        {2, dec("10"), dec("2"), mar3}, // bill 2 makes 2 frames a run
        {2, dec("4"), dec("2"), mar10}, // a second order of the frame, planned later
        {5, dec("2"), dec("1"), mar3},
        {7, dec("5"), dec("1"), mar3},  // a bill without lines
        {2, dec("6"), dec("2"), mar3},  // a third frame on the first date
        {5, dec("1"), dec("3"), mar5},  // a third of a run of bill 5
    };

    // Needs come out in the order each component and date pair first arises as the lines are
    // walked. The result is rounded, not cut, to nine places: 0.1666… becomes 0.166666667.
    EXPECT_EQ(engine::explodeBills(lines, billLines),
              (std::vector<MaterialNeed>{
                  {101, mar3, dec("9"), "HINGE"}, // 10×1÷2 + 2×0.5 + 6×1÷2
                  {102, mar3, dec("32"), "SCREW"}, // 10×4÷2 + 6×4÷2
                  {101, mar10, dec("2"), "HINGE"},
                  {102, mar10, dec("8"), "SCREW"},
                  {105, mar3, dec("6"), "GLASS"},
                  {105, mar5, dec("1"), "GLASS"},
                  {101, mar5, dec("0.166666667"), "HINGE"}, // 1×0.5÷3 to 9 places
              }));
}

// One unknown term makes the whole sum unknown. On 5 March the known 2×1 screws join with an
// unknown line quantity, and the result is nullopt, not 2.
TEST(ExplodeBills, ANeedWithAPartInUnitsThatCannotBeConvertedIsNotKnown)
{
    // Bill 2's hinge line and the second line of bill 5 are in units of another family.
    const std::vector<BillLine> billLines{
        {2, 101, std::nullopt, "HINGE"}, {2, 102, dec("4"), "SCREW"}, {5, 102, dec("1"), "SCREW"}};
    const std::vector<PlannedWork> lines{
        {2, dec("1"), dec("1"), mar3}, {5, dec("2"), dec("1"), mar5}, {5, std::nullopt, dec("1"), mar5}};
    EXPECT_EQ(engine::explodeBills(lines, billLines),
              (std::vector<MaterialNeed>{{101, mar3, std::nullopt, "HINGE"},
                                         {102, mar3, dec("4"), "SCREW"},
                                         {102, mar5, std::nullopt, "SCREW"}}));
}

// --- Netting and order -------------------------------------------------------------------

struct NettingCase
{
    const char *name;
    std::vector<MaterialNeed> needs;
    QuantityByProduct stock;
    // The expected rows, each in this format, with "?" standing for an unknown quantity.
    std::vector<std::string> shortfalls; // "code quantity yyyy-mm-dd #component"
};

void PrintTo(const NettingCase &c, std::ostream *os) { *os << c.name; }

class Netting : public testing::TestWithParam<NettingCase>
{
};

TEST_P(Netting, ShowsWhatStockLeavesShortInSortOrder)
{
    const NettingCase &c = GetParam();
    std::vector<std::string> shown;
    // 27 caps the number of rows returned, as the test after this suite shows.
    for (const auto &s : engine::netAgainstStock(c.needs, c.stock, 27))
        shown.push_back(s.referenceCode + " " + (s.quantity ? s.quantity->toString() : "?") + " " +
                        s.neededBy.isoText() + " #" + std::to_string(s.componentId));
    EXPECT_EQ(shown, c.shortfalls);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, Netting,
    testing::Values(
        NettingCase{"StockCoversTheEarliestNeedFirst",
                    {{7, mar10, dec("25"), "A-100"}, {7, mar3, dec("20"), "A-100"}},
                    {{7, dec("30")}},
                    {"A-100 15 2026-03-10 #7"}},
        NettingCase{"StockExactlyCoveringANeedLeavesNothingForTheNext",
                    {{7, mar3, dec("30"), "A-100"}, {7, mar10, dec("25"), "A-100"}},
                    {{7, dec("30")}},
                    {"A-100 25 2026-03-10 #7"}},
        NettingCase{"NegativeStockCountsAsNone",
                    {{7, mar3, dec("20"), "A-100"}},
                    {{7, dec("-5")}},
                    {"A-100 20 2026-03-03 #7"}},
        NettingCase{"ANeedInUnitsThatCannotBeConvertedIsListedAndUsesNoStock",
                    {{7, mar3, std::nullopt, "A-100"}, {7, mar10, dec("25"), "A-100"}},
                    {{7, dec("30")}},
                    {"A-100 ? 2026-03-03 #7"}},
        NettingCase{"NoStockShowsTheWholeNeed", {{7, mar3, dec("20"), "A-100"}}, {},
                    {"A-100 20 2026-03-03 #7"}},
        NettingCase{"NeedsAreTakenToThreeDecimals",
                    {{1, mar3, dec("0.0004"), "DUST"},
                     {2, mar3, dec("1.2345"), "ROD"},
                     {3, mar3, dec("0.999999999"), "THIRDS"}},
                    {},
                    {"ROD 1.234 2026-03-03 #2", "THIRDS 1 2026-03-03 #3"}},
        NettingCase{"ComponentsSharingACodeEachUseTheirOwnStock",
                    {{5, mar3, dec("10"), ""}, {5, mar10, dec("10"), ""}, {6, mar5, dec("4"), ""}},
                    {{5, dec("15")}},
                    {" 4 2026-03-05 #6", " 5 2026-03-10 #5"}},
        NettingCase{"OrderedByCodeWithoutRegardToCaseThenDateThenIdText",
                    {{1, mar3, dec("1"), "b-2"},
                     {2, mar3, dec("1"), "B-1"},
                     {3, mar10, dec("1"), "a"},
                     {4, mar3, dec("1"), "A"},
                     {15, mar5, dec("1"), ""},
                     {123, mar5, dec("1"), ""}},
                    {},
                    {" 1 2026-03-05 #123", " 1 2026-03-05 #15", "A 1 2026-03-03 #4",
                     "a 1 2026-03-10 #3", "B-1 1 2026-03-03 #2", "b-2 1 2026-03-03 #1"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Thirty codes alternate between upper and lower case and are shuffled with a fixed seed. Sorting
// without regard to case restores id order, so the first 27 rows kept must be ids 1 to 27.
TEST(NetAgainstStock, MoreShortfallsThanRowsKeepTheFirstInSortOrder)
{
    std::vector<MaterialNeed> needs;
    for (int i = 0; i < 30; ++i) {
        // Seven characters, such as "c29" plus the terminator, fit easily in eight bytes.
        char code[8];
        std::snprintf(code, sizeof code, i % 2 ? "c%02d" : "C%02d", i);
        needs.push_back({i + 1, mar3, dec("1"), code});
    }
    std::shuffle(needs.begin(), needs.end(), std::mt19937(7));

    const auto first = engine::netAgainstStock(needs, {}, 27);
    ASSERT_EQ(first.size(), 27u);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(first[i].componentId, i + 1) << "row " << i;
}

TEST(Materials, PendingPurchaseTextRoundsToWholeUnits)
{
    // Zero or less gives an empty text. Whole units are reached half-to-even: 12.5 gives 12 and
    // 13.5 gives 14.
    const std::map<std::string, std::string> cases{
        {"0", ""},
        {"-3", ""},
        {"12.4", "[po pending qty: 12]"},
        {"12.5", "[po pending qty: 12]"},
        {"13.5", "[po pending qty: 14]"},
        {"24", "[po pending qty: 24]"},
    };
    for (const auto &[pending, text] : cases)
        EXPECT_EQ(engine::pendingPurchaseText(dec(pending.c_str())), text) << pending;
}

// --- The purchases view against the ERP's tables ------------------------------------------

class PurchasesView : public testsupport::ReleaseDatabaseTest
{
protected:
    // Members are built in declaration order, and the stock fixture takes erp, so erp must stay
    // declared first.
    testsupport::ErpFixture erp{fresh};
    testsupport::ErpStockFixture stock{fresh, erp};

    // Each test starts with two companies, and plannedLine always orders for company 1.
    void SetUp() override
    {
        data::EnsureOwnTables(db());
        erp.company(1, "Shop");
        erp.company(2, "Sister shop");
    }

    // A job of the line starting on `date` ("yyyy-mm-dd").
    void plan(int lineId, const char *date, int status = 1)
    {
        // Every job goes in work centre 1 with sequence 0 and one run hour. Only the order line,
        // date and status vary.
        exec("insert into brontalo_schedule(workcenterid,sequence,status,solineid,startdate,"
             "runhours) values (1,0," +
             std::to_string(status) + "," + std::to_string(lineId) + ",'" + date + "',1)");
    }

    // An order line of company 1 planned to start on `date`.
    int plannedLine(int productId, const char *quantity, const char *date)
    {
        // The order is company 1's, with no value for the order's second argument.
        const int line = erp.line(erp.order(1, std::nullopt), productId, quantity);
        plan(line, date);
        return line;
    }

    // Each row as "code|quantity|needed by|pending", and with `withUnit` "|unit|archived".
    std::vector<std::string> rows(bool withUnit = false)
    {
        std::vector<std::string> shown;
        // The language argument selects translated product names, as the Dichtung rows below show.
        for (const auto &r : engine::ListMaterialRequirements(db(), testsupport::releaseErp(odooRelease()), "de_DE"))
            shown.push_back(r.referenceCode + "|" + r.quantity + "|" + r.neededByText + "|" +
                            r.pendingPurchase +
                            (withUnit ? "|" + r.unit + (r.archived ? "|archived" : "|") : ""));
        // The listing must close its recordset before it returns.
        EXPECT_FALSE(db().rsMain.isOpen());
        return shown;
    }
};

TEST_P(PurchasesView, NetsEveryPlannedLineAgainstTheStockOfTheCompanysInternalLocations)
{
    const int frame = erp.product("Window frame");
    const int hinge = erp.product("Hinge", "A-100");
    stock.billLine(stock.bill(frame, "1"), hinge, "1");

    // Two orders of the frame, each needed from its earliest live job: 20 on 3 March
    // and 25 on 10 March.
    const int first = erp.line(erp.order(1, std::nullopt), frame, "20");
    // The completed 3 March job is still live, so the first line is needed on 3 March rather than
    // 5 March.
    plan(first, "2026-03-05");
    plan(first, "2026-03-03", 4);
    const int second = erp.line(erp.order(1, std::nullopt), frame, "25");
    plan(second, "2026-03-12", 2);
    plan(second, "2026-03-10", 3);
    // With this removed job ignored, the second line's earliest live job is 10 March.
    plan(second, "2026-03-08", 0); // removed
    // Lines that need nothing: only removed jobs, another company's line.
    plan(erp.line(erp.order(1, std::nullopt), frame, "100"), "2026-03-03", 0);
    plan(erp.line(erp.order(2, std::nullopt), frame, "100"), "2026-03-03");

    // 30 on hand in two internal locations; the quants elsewhere (the company's own
    // production location among them) add up to 0 with them, and the newest quant is a
    // vendor location's.
    const int shelf = stock.location("WH/Stock/Shelf", "internal", 1);
    const int bay = stock.location("WH/Stock/Bay", "internal", 1);
    const int production = stock.location("Virtual Locations/Production", "production", 1);
    const int customers = stock.location("Partners/Customers", "customer", std::nullopt);
    const int vendors = stock.location("Partners/Vendors", "supplier", std::nullopt);
    const int sister = stock.location("SIS/Stock", "internal", 2);
    stock.quant(hinge, shelf, "22");
    stock.quant(hinge, bay, "8");
    stock.quant(hinge, production, "12");
    stock.quant(hinge, customers, "5");
    stock.quant(hinge, sister, "50");
    // Only company 1's internal locations count: 22 + 8 = 30. That covers the 20 on 3 March and
    // leaves 10, so 15 of the 25 on 10 March is short.
    stock.quant(hinge, vendors, "-97");

    EXPECT_EQ(rows(), (std::vector<std::string>{"A-100|15|10-Mar-26|"}));
}

TEST_P(PurchasesView, ComponentsComeFromTheFirstUsableBillOfTheOrderedProduct)
{
    const int frame = erp.product("Window frame", "FRAME");
    const int door = erp.product("Door");
    auto component = [&](const char *code) { return erp.product(code, code); };

    // The inactive bill and company 2's bill are passed over, and of the two remaining, sequence 2
    // comes before 5. The frame therefore uses USED's bill, which makes 2 per run: 10 × 3 ÷ 2 =
    // 15.
    stock.billLine(stock.bill(frame, "1", {.sequence = 0, .active = false}), component("OLD"), "1");
    stock.billLine(stock.bill(frame, "1", {.companyId = 2, .sequence = 0}), component("SISTER"),
                   "1");
    stock.billLine(stock.bill(frame, "1", {.sequence = 5}), component("LATER"), "1");
    stock.billLine(stock.bill(frame, "2", {.sequence = 2}), component("USED"), "3");
    // A bill with no company and no sequence is still used. The door's 4 units need 4 × 0.5 = 2
    // SHARED and 4 seals.
    const int shared = stock.bill(door, "1", {.companyId = std::nullopt, .sequence = std::nullopt});
    stock.billLine(shared, component("SHARED"), "0.5");
    stock.billLine(shared, erp.product("Unnamed seal"), "1");
    // A bill the frame goes into: it says nothing about what the frame is made of.
    stock.billLine(stock.bill(erp.product("Window"), "1"), frame, "2");

    plannedLine(frame, "10", "2026-03-10");
    plannedLine(door, "4", "2026-03-10");

    // The seal has no code and is shown by name, yet it is listed ahead of SHARED and USED.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Unnamed seal|4|10-Mar-26|", "SHARED|2|10-Mar-26|",
                                                "USED|15|10-Mar-26|"}));
}

TEST_P(PurchasesView, AVariantIsMadeByItsOwnBillBeforeItsTemplatesAndNeverBySiblings)
{
    // Oak and pine tables are variants of one template. The oak one has a bill of its
    // own (its sequence later than the template's); the pine one has none and is made
    // by the template's bill, never by the oak one's.
    const int oak = erp.product("Dining table", "TABLE-OAK");
    const int pine = stock.variant(oak, "TABLE-PINE");
    auto component = [&](const char *code) { return erp.product(code, code); };
    // Among the oak variant's own bills, sequence 5 beats 9, even though the template's bill has
    // sequence 1. Oak needs 2 × 4 = 8 legs, and pine uses the template bill for 3 tops. OAK-TOP
    // never appears.
    stock.billLine(stock.bill(oak, "1", {.sequence = 1}), component("TEMPLATE-TOP"), "1");
    stock.billLine(stock.bill(oak, "1", {.sequence = 9, .forThisVariant = true}),
                   component("OAK-TOP"), "1");
    stock.billLine(stock.bill(oak, "1", {.sequence = 5, .forThisVariant = true}),
                   component("OAK-LEG"), "4");
    plannedLine(oak, "2", "2026-03-10");
    plannedLine(pine, "3", "2026-03-10");

    EXPECT_EQ(rows(), (std::vector<std::string>{"OAK-LEG|8|10-Mar-26|",
                                                "TEMPLATE-TOP|3|10-Mar-26|"}));
}

TEST_P(PurchasesView, EveryComponentIsListedWithItsUnitArchivedOnesMarkedUncodedOnesByName)
{
    // An active bill still consumes an archived component; a component without a code is
    // named in the user's language; what is on order is said on a component's first row.
    const int frame = erp.product("Window frame");
    const int gasket = erp.product("Gasket", "GASKET-OLD");
    exec("update product_product set active=false where id=" + std::to_string(gasket));
    const int seal = erp.product("Seal");
    // The template name holds one translation per language, and the de_DE one is expected to be
    // shown.
    exec("update product_template set name='{\"en_US\": \"Seal\", \"de_DE\": \"Dichtung\"}' "
         "where id=" + std::to_string(erp.templateOf(seal)));
    const int bill = stock.bill(frame, "1");
    stock.billLine(bill, gasket, "2");
    stock.billLine(bill, seal, "1");
    plannedLine(frame, "3", "2026-03-10");
    plannedLine(frame, "4", "2026-03-12");
    // The seal's 5 on order is shown only on its first row, 10 March, and not again on 12 March.
    stock.purchaseLine(seal, "5", {});

    EXPECT_EQ(rows(true), (std::vector<std::string>{
                              "Dichtung|3|10-Mar-26|[po pending qty: 5]|Units|",
                              "Dichtung|4|12-Mar-26||Units|",
                              "GASKET-OLD|6|10-Mar-26||Units|archived",
                              "GASKET-OLD|8|12-Mar-26||Units|archived",
                          }));
}

TEST_P(PurchasesView, TheLinesUnitIsConvertedIntoTheBillsUnit)
{
    // A line of 4 Dozens needs the components of 48 units; a bill that makes a dozen
    // per run needs its lines once per 12 units.
    const int units = erp.defaultUnit();
    // A factor of one twelfth in the default unit's category is what makes 4 Dozens count as 48
    // units below.
    const int dozen = stock.unit(
        erp.unitCategoryOf(units),
        "Dozens", "0.08333333333333333");
    const int frame = erp.product("Window frame");
    const int sash = erp.product("Sash");
    stock.billLine(stock.bill(frame, "1"), erp.product("Hinge", "HINGE"), "2");
    testsupport::ErpStockFixture::BillOptions byTheDozen;
    byTheDozen.unitId = dozen;
    // This bill makes one dozen per run and takes 12 glass per run.
    stock.billLine(stock.bill(sash, "1", byTheDozen), erp.product("Glass", "GLASS"), "12");
    const int dozenFrames = plannedLine(frame, "4", "2026-03-10");
    const int dozenSashes = plannedLine(sash, "2", "2026-03-10"); // 2 runs of a dozen
    plannedLine(sash, "6", "2026-03-10");                          // half a run
    // The unit is changed after the lines are created. The frame line becomes 48 units × 2 = 96
    // hinges, and the sashes need 2 runs × 12 + half a run × 12 = 30 glass.
    for (int line : {dozenFrames, dozenSashes})
        exec("update sale_order_line set " + std::string(erp.lineUnitColumn()) + "=" +
             std::to_string(dozen) +
             " where id=" + std::to_string(line));

    EXPECT_EQ(rows(), (std::vector<std::string>{"GLASS|30|10-Mar-26|", "HINGE|96|10-Mar-26|"}));
}

TEST_P(PurchasesView, UnitsOfAnotherFamilyAreNeverConverted)
{
    // A line counted in kg of a product made by the piece, and a purchase in kg of
    // screws kept by the piece: no quantity can be told, and none is made up.
    const int kg = erp.unit(erp.unitCategory("Weight"), "kg", "1");
    const int frame = erp.product("Window frame");
    const int door = erp.product("Door");
    const int screw = erp.product("Screw", "SCR");
    stock.billLine(stock.bill(frame, "1"), erp.product("Hinge", "HINGE"), "2");
    stock.billLine(stock.bill(door, "1"), screw, "8");
    const int inKg = plannedLine(frame, "3", "2026-03-10");
    plannedLine(frame, "1", "2026-03-10");
    plannedLine(door, "1", "2026-03-10");
    // The frame lines sum to 3 kg, which cannot be turned into pieces, plus 1 piece. The unknown
    // part makes the whole HINGE need "?".
    exec("update sale_order_line set " + std::string(erp.lineUnitColumn()) + "=" +
         std::to_string(kg) + " where id=" + std::to_string(inKg));
    // A purchase in kg of a piece-counted product gives an unknown pending quantity, shown as "?"
    // rather than dropped.
    stock.purchaseLine(screw, "5", {.unitId = kg});

    EXPECT_EQ(rows(), (std::vector<std::string>{"HINGE|?|10-Mar-26|[units not convertible]",
                                                "SCR|8|10-Mar-26|[po pending qty: ?]"}));
}

TEST_P(PurchasesView, BillAndPurchaseUnitsAreConvertedToTheComponentsOwnUnit)
{
    const int mass = stock.unitCategory("Weight");
    const int kg = stock.unit(mass, "kg", "1");
    const int gram = stock.unit(mass, "g", "1000");
    const int aluminium = stock.product("Aluminium", "ALU", kg);
    const int frame = erp.product("Window frame");
    const int sash = erp.product("Sash");
    // 3 × 500 g = 1.5 kg, and 2 × 0.25 kg = 0.5 kg, so 2 kg is needed. Stock of 0.5 kg leaves 1.5
    // short.
    stock.billLine(stock.bill(frame, "1"), aluminium, "500", gram);
    stock.billLine(stock.bill(sash, "1"), aluminium, "0.25", kg);
    plannedLine(frame, "3", "2026-03-10"); // 1.5 kg
    plannedLine(sash, "2", "2026-03-10");  // 0.5 kg
    stock.quant(aluminium, stock.location("WH/Stock", "internal", 1), "0.5");
    // 1500 g comes to 1.5 kg pending, which the text rounds half-to-even to 2.
    stock.purchaseLine(aluminium, "1500", {.unitId = gram});

    EXPECT_EQ(rows(), (std::vector<std::string>{"ALU|1.5|10-Mar-26|[po pending qty: 2]"}));
}

TEST_P(PurchasesView, PendingPurchasesAreWhatConfirmedLinesOfTheCompanyStillHaveToDeliver)
{
    const int units = erp.defaultUnit();
    const int dozen = stock.unit(
        erp.unitCategoryOf(units),
        "Dozens", "0.08333333333333333");
    const int screw = erp.product("Screw", "SCR");
    const int plug = erp.product("Plug", "PLG");
    const int frame = erp.product("Window frame");
    const int bill = stock.bill(frame, "1");
    stock.billLine(bill, screw, "100");
    stock.billLine(bill, plug, "1");
    plannedLine(frame, "1", "2026-03-10");

    // Two dozen is 24. The done line still has 10 − 4 = 6 to come, which makes 30.
    stock.purchaseLine(screw, "2", {.unitId = dozen});                     // 24
    stock.purchaseLine(screw, "10", {.state = "done", .received = "4"});   // 6
    // Lines in these states, company 2's line, and fully received lines all add nothing.
    for (const char *state : {"draft", "sent", "to approve", "cancel"})
        stock.purchaseLine(screw, "100", {.state = state});
    stock.purchaseLine(screw, "100", {.companyId = 2});
    stock.purchaseLine(screw, "5", {.received = "5"});
    // Receiving more than ordered leaves no pending text at all, not a negative one.
    stock.purchaseLine(plug, "5", {.received = "7"}); // over-delivered: nothing to come

    EXPECT_EQ(rows(), (std::vector<std::string>{"PLG|1|10-Mar-26|",
                                                "SCR|100|10-Mar-26|[po pending qty: 30]"}));
}

// Runs each PurchasesView test once per release in odooReleases, with test names from releaseName.
INSTANTIATE_TEST_SUITE_P(, PurchasesView, ::testing::ValuesIn(testsupport::odooReleases),
                         testsupport::releaseName);

} // namespace
