// Route types in the database: assigning one to a product, creating one and changing
// one, through the program's updatable record set.
#include "data/own_tables.h"
#include "data/routes.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

using data::routes::Step;
using dbaccess::Decimal;
using testsupport::DatabaseTest;

namespace {

// Dereferences the parse result, so it is used only with literals that parse.
Decimal dec(const char *text)
{
    return *Decimal::parse(text);
}

class RoutesTest : public DatabaseTest
{
protected:
    // Each test starts with the own tables and their seed, so new routes get ids after the three
    // seeded ones.
    void SetUp() override { data::EnsureOwnTables(db()); }

    // The steps of a route as "slot/rate/minimum" for steps 1 … 10, NULL as "-".
    std::string stepsOf(std::int64_t id)
    {
        // Builds ten coalesced step/rate/minimum triples. An unused step renders as -/-/-, and
        // step 5 at rate 40 with minimum 0 renders as 5/40.000/0.000.
        std::string columns;
        for (int k = 1; k <= 10; ++k)
            columns += std::string(columns.empty() ? "" : ",") + "concat_ws('/',coalesce(step" +
                       std::to_string(k) + "::text,'-'),coalesce(runrate" + std::to_string(k) +
                       "::text,'-'),coalesce(minhours" + std::to_string(k) + "::text,'-'))";
        return scalar("select concat_ws(' '," + columns +
                      ") from brontalo_route where id=" + std::to_string(id));
    }
    // The route as the editor shows it when it opens it: the rates read from its row.
    data::routes::ShownRoute shown(std::int64_t id, const std::string &name,
                                   const std::vector<int> &steps)
    {
        // The rates are read now, standing for the editor's view. value() throws if the route has
        // no row.
        return {id, name, steps, data::routes::readStoredRates(db().rsMain, id).value()};
    }
    std::string pairs()
    {
        // Lists product:route pairs in the order they were added.
        return scalar("select string_agg(product_id||':'||routeid, ' ' order by id) from "
                      "brontalo_productroute");
    }
};

const std::string noSteps = "-/-/-";

TEST_F(RoutesTest, AssignAddsAPairOnceAndKeepsTheProductsOtherRouteTypes)
{
    // The first assignment adds the pair and returns true; the same pair again adds nothing and
    // returns false.
    EXPECT_TRUE(data::routes::assignProductRoute(db().rsEdit, 7, 1));
    EXPECT_FALSE(data::routes::assignProductRoute(db().rsEdit, 7, 1));
    // A second route type for the same product is added beside the first.
    EXPECT_TRUE(data::routes::assignProductRoute(db().rsEdit, 7, 2));
    EXPECT_EQ(pairs(), "7:1 7:2");
    EXPECT_FALSE(db().rsEdit.isOpen());
}

TEST_F(RoutesTest, CreateStoresTheStepsInRouteOrderAndTheNameAsTyped)
{
    // Quotes, a semicolon and a comment marker must come back unchanged, with no statement run
    // from them.
    const std::string name = "O'Brien's \"frame\"; drop table brontalo_route; --";
    // Arguments: sequence 4, then the steps as work centre, rate and minimum hours, in route
    // order.
    const auto id = data::routes::createRoute(
        db().rsEdit, 4, name, {{5, dec("40"), dec("0")}, {2, dec("12.5"), dec("2")}});
    // The returned id is the newest route row.
    EXPECT_EQ(scalar("select max(id) from brontalo_route"), std::to_string(id));
    EXPECT_EQ(scalar("select name from brontalo_route where id=" + std::to_string(id)), name);
    EXPECT_EQ(
        scalar("select sequence||':'||active from brontalo_route where id=" + std::to_string(id)),
        "4:true");
    // Steps are stored in the order given, so centre 5 comes before centre 2; the rest stay NULL.
    std::string expected = "5/40.000/0.000 2/12.500/2.000";
    for (int k = 3; k <= 10; ++k)
        expected += " " + noSteps;
    EXPECT_EQ(stepsOf(id), expected);
    EXPECT_FALSE(db().rsEdit.isOpen());
}

TEST_F(RoutesTest, ApplyThatShortensARouteEmptiesTheStepsAfterItsNewEnd)
{
    const auto id = data::routes::createRoute(db().rsEdit, 4, "Long",
                                              {{1, dec("1"), dec("1")},
                                               {2, dec("2"), dec("2")},
                                               {3, dec("3"), dec("3")},
                                               {4, dec("4"), dec("4")}});
    // True means the change was written. Steps 3 and 4 are emptied, while the name changes and the
    // sequence stays 4.
    EXPECT_TRUE(data::routes::applyRoute(db().rsEdit, shown(id, "Long", {1, 2, 3, 4}), "Short",
                                         {{2, dec("5"), dec("0.5")}, {1, dec("6"), dec("0")}}));
    std::string expected = "2/5.000/0.500 1/6.000/0.000";
    for (int k = 3; k <= 10; ++k)
        expected += " " + noSteps;
    EXPECT_EQ(stepsOf(id), expected);
    EXPECT_EQ(
        scalar("select name||':'||sequence from brontalo_route where id=" + std::to_string(id)),
        "Short:4");
}

// Apply writes only the route type as the editor showed it: one that another desk changed
// since, or that is gone, keeps what it holds.
TEST_F(RoutesTest, ApplyWritesNothingOverAnotherDesksChangeOrAGoneRow)
{
    const auto id = data::routes::createRoute(db().rsEdit, 4, "Frame",
                                              {{1, dec("1"), dec("1")}, {2, dec("2"), dec("2")}});
    const std::string route = " from brontalo_route where id=" + std::to_string(id);
    // The route as the editor opened it: name Frame, steps 1 and 2, and the stored rates.
    const data::routes::ShownRoute opened = shown(id, "Frame", {1, 2});
    const std::vector<data::routes::Step> typed = {{3, dec("7"), dec("0")}};
    struct Case
    {
        const char *otherDesk; // what another desk changed after the editor opened
        const char *kept;      // name and steps afterwards
    };
    // Any difference blocks the write: the name, a shown step, a step after the last shown one, a
    // rate or a minimum.
    const Case cases[] = {
        {"name='Frame B'", "Frame B/1/2"},
        {"step2=5", "Frame/1/5"},
        {"step3=4", "Frame/1/2"},                 // a step after the last one shown
        {"runrate1=9", "Frame/1/2"},
        {"minhours2=NULL", "Frame/1/2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.otherDesk);
        // Restores the row to what the editor showed before each case.
        exec("update brontalo_route set name='Frame',step1=1,step2=2,step3=NULL,runrate1=1,"
             "minhours2=2 where id=" + std::to_string(id));
        exec(std::string("update brontalo_route set ") + c.otherDesk + " where id=" +
             std::to_string(id));
        EXPECT_FALSE(data::routes::applyRoute(db().rsEdit, opened, "Mine", typed));
        EXPECT_EQ(scalar("select name||'/'||step1||'/'||step2" + route), c.kept);
        EXPECT_FALSE(db().rsEdit.isOpen());
    }
    exec("update brontalo_route set step2=2,runrate1=1,minhours2=2,name='Frame' where id=" +
         std::to_string(id));
    // With the row as shown, the write goes through: step 1 becomes 3 and step 2 becomes NULL,
    // read here as 0.
    EXPECT_TRUE(data::routes::applyRoute(db().rsEdit, opened, "Mine", typed));
    EXPECT_EQ(scalar("select name||'/'||step1||'/'||coalesce(step2,0)" + route), "Mine/3/0");

    const std::string names = "select string_agg(name, ',' order by id) from brontalo_route";
    const std::string before = scalar(names);
    // Route 99 has no row, so nothing is written and no name changes.
    EXPECT_FALSE(data::routes::applyRoute(db().rsEdit, {99, "Gone", {1}, {}}, "Renamed",
                                          {{1, dec("1"), dec("0")}}));
    EXPECT_EQ(scalar(names), before);
}

TEST_F(RoutesTest, StoredRatesKeepNullsApartFromZeros)
{
    // The seed's "General Welding" has rates 1 and 1 for its two steps, no minimums.
    const auto rates = data::routes::readStoredRates(db().rsMain, 2);
    // The stored rates of route 2 are found.
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->runRate[0], dec("1"));
    EXPECT_EQ(rates->runRate[1], dec("1"));
    // A rate or minimum that was never stored is an empty optional, not zero.
    EXPECT_FALSE(rates->runRate[2]);
    EXPECT_FALSE(rates->minHours[0]);
    // A route id with no row gives no rates.
    EXPECT_FALSE(data::routes::readStoredRates(db().rsMain, 99));
    EXPECT_FALSE(db().rsMain.isOpen());
}

} // namespace
