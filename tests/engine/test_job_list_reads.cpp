// The job list's reads against the database of every Odoo release: which lines the
// pending and dispatch views show, now that the database leaves out the others and stops
// at 27, and the strip's hours per slot as the database sums them.
#include "data/jobs.h"
#include "data/list_rows.h"
#include "data/own_tables.h"
#include "dbaccess/startup.h"
#include "engine/calendar_strip.h"
#include "engine/job_list.h"
#include "tests/support/erp_fixture.h"
#include "tests/support/release_erp.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dbaccess::Date;
using dbaccess::Decimal;

namespace {

// A small shop's lines and jobs, in a fresh database of any release.
class ViewShop
{
    testsupport::FreshDatabase &m_fresh;

public:
    explicit ViewShop(testsupport::FreshDatabase &fresh) : m_fresh(fresh)
    {
        data::EnsureOwnTables(fresh.db());
        data::ensureScheduleIndexes(fresh.db()); // as at start-up: the plans use them
        erp.company(1, "Shop");
        erp.company(2, "Other shop");
        product = erp.product("Window frame");
    }

    // A line of `companyId` with one job per status, at work centre 1; open unless
    // its quantity is all invoiced.
    int line(const std::vector<int> &jobStatuses, bool open = true, int companyId = 1)
    {
        const int id = erp.line(erp.order(companyId, "2026-03-20 10:00:00"), product, "5");
        if (!open)
            m_fresh.exec("update sale_order_line set qty_to_invoice=0 where id=" +
                         std::to_string(id));
        for (int status : jobStatuses)
            job(id, 1, status, today, "1");
        return id;
    }
    void job(int lineId, int slot, int status, Date start, const std::string &hours)
    {
        m_fresh.exec("insert into brontalo_schedule(workcenterid,sequence,status,solineid,"
                     "startdate,runhours) values (" +
                     std::to_string(slot) + ",0," + std::to_string(status) + "," +
                     std::to_string(lineId) + ",'" + start.isoText() + "'," + hours + ")");
    }
    // The rows of a view as "line id:quantity".
    std::vector<std::string> shown(int view, const data::Erp &erp)
    {
        engine::JobListRequest request;
        request.erp = erp;
        request.selectedWc = view;
        request.currentDate = today;
        std::vector<std::string> rows;
        for (const auto &row : engine::RefreshJobList(m_fresh.db(), request,
                                                      engine::FillCalendarStrip(today, engine::Daily))
                                   .rows)
            rows.push_back(std::to_string(row.lineId) + ":" + row.quantity);
        EXPECT_FALSE(m_fresh.db().rsMain.isOpen());
        return rows;
    }

    testsupport::ErpFixture erp{m_fresh};
    const Date today = Date::fromYmd(2026, 3, 9);
    int product = 0;
};

class JobListReads : public testsupport::ReleaseDatabaseTest
{
protected:
    ViewShop shop{fresh};
    data::Erp invoiced() const { return testsupport::releaseErp(odooRelease()); }
    std::vector<std::string> shown(int view) { return shop.shown(view, invoiced()); }
    static std::string of(int line, const char *quantity = "5")
    {
        return std::to_string(line) + ":" + quantity;
    }
};

TEST_P(JobListReads, PendingAndDispatchShowTheLinesTheirJobsCallFor)
{
    struct Case
    {
        const char *name;
        std::vector<int> jobs;
        bool open;
        int company;
        bool pending;
        bool dispatch;
        bool locked = false;
    };
    // In line id order; the first open line is one whose jobs were all removed, and an
    // invoiced line with completed jobs comes before it. A locked order is as open as
    // any confirmed one (Odoo 16 keeps it as state 'done').
    const Case cases[] = {
        {"invoiced, its jobs completed", {4, 4}, false, 1, false, false},
        {"every job removed", {0, 0, 0}, true, 1, false, false},
        {"no job yet", {}, true, 1, true, false},
        {"every job completed", {4, 4, 4}, true, 1, false, true},
        {"completed and paused", {4, 4, 3}, true, 1, false, false},
        {"completed and removed", {4, 0}, true, 1, false, true},
        {"scheduled", {1}, true, 1, false, false},
        {"in progress and completed", {2, 4}, true, 1, false, false},
        {"another company's, no job", {}, true, 2, false, false},
        {"invoiced, no job", {}, false, 1, false, false},
        {"locked order, no job", {}, true, 1, true, false, true},
        {"locked order, its jobs completed", {4, 4}, true, 1, false, true, true},
        {"another line with no job", {}, true, 1, true, false},
    };
    std::vector<std::string> pending, dispatch;
    for (const Case &c : cases) {
        const int id = shop.line(c.jobs, c.open, c.company);
        if (c.locked)
            shop.erp.lockOrder(std::stoi(
                scalar("select order_id from sale_order_line where id=" + std::to_string(id))));
        if (c.pending)
            pending.push_back(of(id));
        if (c.dispatch)
            dispatch.push_back(of(id));
    }
    EXPECT_EQ(shown(engine::views::pending), pending);
    EXPECT_EQ(shown(engine::views::dispatch), dispatch);
}

TEST_P(JobListReads, BothViewsShowTheFirst27LinesOnceEach)
{
    std::vector<std::string> unplanned, done;
    for (int i = 0; i < 30; ++i) {
        unplanned.push_back(of(shop.line({})));
        done.push_back(of(shop.line({4, 4, 4})));
        shop.line({1, 4});
    }
    unplanned.resize(27);
    done.resize(27);
    EXPECT_EQ(shown(engine::views::pending), unplanned);
    EXPECT_EQ(shown(engine::views::dispatch), done);
}

TEST_P(JobListReads, OpenByDeliveryTheListsShowWhatIsLeftToDeliver)
{
    // A shop that invoices on delivery has nothing to invoice before the goods leave;
    // one that invoices in advance has invoiced what it has still to make.
    auto line = [&](const char *ordered, const char *delivered, const char *toInvoice) {
        return shop.erp.lineWith(shop.erp.order(1, "2026-03-20 10:00:00"), shop.product,
                                 {.ordered = ordered, .delivered = delivered,
                                  .toInvoice = toInvoice});
    };
    const int undelivered = line("10", "0", "0");
    const int invoicedInAdvance = line("6", "0", "0");
    exec("update sale_order_line set qty_invoiced=6 where id=" + std::to_string(invoicedInAdvance));
    const int partly = line("10", "4", "4");
    const int deliveredNotInvoiced = line("3", "3", "3");
    line("2", "2", "0"); // delivered and invoiced: in neither list

    EXPECT_EQ(shown(engine::views::pending),
              (std::vector<std::string>{of(partly, "4"), of(deliveredNotInvoiced, "3")}));
    EXPECT_EQ(shop.shown(engine::views::pending,
                         testsupport::releaseErp(odooRelease(), 1, data::OpenLines::Delivery)),
              (std::vector<std::string>{of(undelivered, "10"), of(invoicedInAdvance, "6"),
                                        of(partly, "6")}));
}

INSTANTIATE_TEST_SUITE_P(, JobListReads, ::testing::ValuesIn(testsupport::odooReleases),
                         testsupport::releaseName);

// The strip in both modes, from a Monday: in the weekly mode slot 0 is empty, so a job
// on the working date belongs to slot 1. The strip reads the program's own table only.
class StripHours : public testsupport::DatabaseTest, public ::testing::WithParamInterface<int>
{
protected:
    ViewShop shop{fresh};
};

TEST_P(StripHours, DatabaseSumsEqualTheSumsOfTheJobsOneByOne)
{
    const Date today = shop.today;
    auto job = [&](int lineId, int slot, int status, Date start, const std::string &hours) {
        shop.job(lineId, slot, status, start, hours);
    };
    const auto days = engine::FillCalendarStrip(today, GetParam());
    const int id = shop.line({});
    job(id, 2, 4, today.addDays(-400), "7.125"); // completed long ago: overdue, slot 0
    job(id, 2, 1, today.addDays(-1), "2");
    job(id, 2, 3, today, "1.5");
    for (int i = 1; i < engine::calendarSlotCount; ++i) {
        job(id, 2, 1 + i % 4, days[i].start, "0.25");
        job(id, 2, 1, days[i].end.addDays(-1), "1.001");
    }
    job(id, 2, 1, days[engine::calendarSlotCount - 1].end, "50"); // after the strip
    job(id, 2, 0, today, "40");                                    // removed
    job(id, 3, 1, today, "30");                                    // another work centre
    exec("insert into brontalo_schedule(workcenterid,sequence,status,solineid,startdate) "
         "values (2,0,1," + std::to_string(id) + ",'" + today.isoText() + "')"); // no hours

    auto &rs = db().rsMain;
    const auto summed = engine::readBookedHours(rs, 2, days);
    const auto oneByOne = engine::bookedHoursPerSlot(
        days, data::readBookedJobs(rs, data::jobs::liveJobsOfWorkCentreBefore(
                                           2, days[engine::calendarSlotCount - 1].end)));
    EXPECT_EQ(summed, oneByOne);

    Decimal total;
    for (const Decimal &hours : summed)
        total += hours;
    const int lastSlot = engine::calendarSlotCount - 1;
    EXPECT_EQ(total, *Decimal::parse("10.625") + Decimal::fromInt(lastSlot) *
                                                     *Decimal::parse("1.251"))
        << "every live job of the work centre before the strip's end, and nothing else";
    const Decimal onTheDay = GetParam() == engine::Daily ? *Decimal::parse("1.5") : Decimal();
    EXPECT_EQ(summed[0], *Decimal::parse("9.125") + onTheDay) << "overdue jobs count in slot 0";
    EXPECT_FALSE(rs.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Modes, StripHours, ::testing::Values(engine::Daily, engine::Weekly),
                         [](const auto &info) {
                             return info.param == engine::Daily ? "Daily" : "WeeklyFromAMonday";
                         });

} // namespace
