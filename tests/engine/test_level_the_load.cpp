// Levelling the load against the database of every Odoo release: the jobs it reads, the
// proposal it makes of them, and writes that leave alone what another desk changed.
#include "data/own_tables.h"
#include "engine/level_the_load.h"
#include "tests/support/erp_fixture.h"
#include "tests/support/release_erp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dbaccess::Date;
using dbaccess::Decimal;

namespace {

const Date monday = Date::fromYmd(2026, 3, 9);

class LevelTheLoad : public testsupport::ReleaseDatabaseTest
{
protected:
    void SetUp() override
    {
        data::EnsureOwnTables(db());
        erp.company(1, "Shop");
        erp.company(2, "Sister shop");
        product = erp.product("Window frame");
    }

    // A line of `company` due on `due`, open unless invoiced, with one job on slot 1.
    int job(int company, Date due, Date start, const char *hours, bool open = true, int status = 1)
    {
        const int line = erp.line(erp.order(company, due.isoText() + " 10:00:00"), product, "5");
        if (!open)
            exec("update sale_order_line set qty_to_invoice=0 where id=" + std::to_string(line));
        return std::stoi(scalar("insert into brontalo_schedule(workcenterid,sequence,status,"
                                "solineid,startdate,runhours) values (1,0," +
                                std::to_string(status) + "," + std::to_string(line) + ",'" +
                                start.isoText() + "'," + hours + ") returning id"));
    }
    std::string startOf(int jobId)
    {
        return scalar("select startdate from brontalo_schedule where id=" + std::to_string(jobId));
    }
    engine::LevellingPlan propose()
    {
        auto plan = engine::ProposeLevelling(db(), testsupport::releaseErp(odooRelease()),
                                             centres, monday);
        EXPECT_FALSE(db().rsMain.isOpen());
        return plan;
    }

    testsupport::ErpFixture erp{fresh};
    int product = 0;
    const std::vector<engine::WorkCentreCapacity> centres{{*Decimal::parse("8"), false, false}};
};

TEST_P(LevelTheLoad, ProposesFromWhatTheDatabaseHoldsAndWritesOnlyWhatIsAsRead)
{
    // Wednesday is wanted by two open lines of 6 h on an 8 h centre. Monday is full with a
    // job of an invoiced line and Tuesday half full with the sister company's: both weigh,
    // neither moves. The line due Thursday keeps Wednesday; the one due Friday finds no
    // day with room before it, so it goes to Thursday, a working day late.
    const int dueFriday = job(1, monday.addDays(4), monday.addDays(2), "6");
    const int dueThursday = job(1, monday.addDays(3), monday.addDays(2), "6");
    const int sister = job(2, monday.addDays(1), monday.addDays(1), "4");
    const int invoiced = job(1, monday.addDays(4), monday, "8", false);
    const int completed = job(1, monday.addDays(4), monday.addDays(-3), "3", true, 4);

    const auto plan = propose();
    ASSERT_EQ(plan.moves.size(), 1u);
    EXPECT_EQ(plan.moves[0].jobId, dueFriday);
    EXPECT_EQ(plan.moves[0].from, monday.addDays(2));
    EXPECT_EQ(plan.moves[0].to, monday.addDays(3));
    const std::int64_t lineDueFriday = std::stoll(
        scalar("select solineid from brontalo_schedule where id=" + std::to_string(dueFriday)));
    EXPECT_EQ(plan.late, (std::vector<engine::LateLineView>{
                             {lineDueFriday, "S00001", "13-Mar-26", 1}}));

    // Another desk changes the job's hours between the proposal and its apply.
    exec("update brontalo_schedule set runhours=5 where id=" + std::to_string(dueFriday));
    auto written = engine::ApplyLevelling(db(), plan.moves);
    EXPECT_TRUE(written.moved.empty());
    EXPECT_EQ(written.changedElsewhere, std::vector<std::int64_t>{dueFriday});
    EXPECT_EQ(startOf(dueFriday), "2026-03-11");

    // Proposed afresh and applied, then undone.
    exec("update brontalo_schedule set runhours=6 where id=" + std::to_string(dueFriday));
    const auto again = propose();
    written = engine::ApplyLevelling(db(), again.moves);
    EXPECT_EQ(written.moved.size(), 1u);
    EXPECT_EQ(startOf(dueFriday), "2026-03-12");
    const auto undone = engine::UndoLevelling(db(), written.moved);
    EXPECT_EQ(undone.moved.size(), 1u);
    EXPECT_EQ(startOf(dueFriday), "2026-03-11");
    for (int untouched : {dueThursday, sister, invoiced, completed})
        EXPECT_NE(startOf(untouched), "") << untouched;
    EXPECT_EQ(startOf(dueThursday), "2026-03-11");
    EXPECT_EQ(startOf(sister), "2026-03-10");
    EXPECT_EQ(startOf(invoiced), "2026-03-09");
}

TEST_P(LevelTheLoad, UndoLeavesAJobMovedSinceWhereItIs)
{
    const int a = job(1, monday.addDays(4), monday.addDays(2), "6");
    job(1, monday.addDays(3), monday.addDays(2), "6");
    const auto written = engine::ApplyLevelling(db(), propose().moves);
    ASSERT_EQ(written.moved.size(), 1u);
    exec("update brontalo_schedule set startdate='2026-03-16' where id=" + std::to_string(a));
    const auto undone = engine::UndoLevelling(db(), written.moved);
    EXPECT_TRUE(undone.moved.empty());
    EXPECT_EQ(undone.changedElsewhere, std::vector<std::int64_t>{a});
    EXPECT_EQ(startOf(a), "2026-03-16");
}

INSTANTIATE_TEST_SUITE_P(, LevelTheLoad, ::testing::ValuesIn(testsupport::odooReleases),
                         testsupport::releaseName);

} // namespace
