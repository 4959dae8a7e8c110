// The job list's reads against the database of every Odoo release: which lines the
// pending and dispatch views show, now that the database leaves out the others; every
// list read 27 rows at a time with the counts of the whole list; moving a job in its
// queue; and the strip's hours per slot as the database sums them.
#include "data/erp.h"
#include "data/erp_queries.h"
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
    int job(int lineId, int slot, int status, Date start, const std::string &hours,
            int sequence = 0)
    {
        return std::stoi(m_fresh.scalar(
            "insert into brontalo_schedule(workcenterid,sequence,status,solineid,startdate,"
            "runhours) values (" +
            std::to_string(slot) + "," + std::to_string(sequence) + "," +
            std::to_string(status) + "," + std::to_string(lineId) + ",'" + start.isoText() +
            "'," + hours + ") returning id"));
    }
    engine::JobListResult page(const data::Erp &erp, int view, int firstRow,
                               std::int64_t showJob = 0)
    {
        engine::JobListRequest request;
        request.erp = erp;
        request.selectedWc = view;
        request.currentDate = today;
        request.firstRow = firstRow;
        request.showJob = showJob;
        auto result = engine::ReadJobListPage(m_fresh.db(), request);
        EXPECT_FALSE(m_fresh.db().rsMain.isOpen());
        return result;
    }
    // The live jobs of a work-centre slot in queue order.
    std::vector<std::int64_t> queue(int slot)
    {
        std::vector<std::int64_t> ids;
        auto &rs = m_fresh.db().rsMain;
        rs.open("select id from brontalo_schedule where status>0 and workcenterid=" +
                std::to_string(slot) + " order by sequence,id");
        if (rs.recordCount() > 0)
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                ids.push_back(rs.field(0).toInt());
        rs.close();
        return ids;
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
    engine::JobListResult page(int view, int firstRow, std::int64_t showJob = 0)
    {
        return shop.page(invoiced(), view, firstRow, showJob);
    }
    int line(const std::vector<int> &jobStatuses, bool open = true, int companyId = 1)
    {
        return shop.line(jobStatuses, open, companyId);
    }
    int job(int lineId, int slot, int status, Date start, const std::string &hours,
            int sequence = 0)
    {
        return shop.job(lineId, slot, status, start, hours, sequence);
    }
    const Date today = shop.today;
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

// Each list read from a row on gives the 27 rows of the whole list from there (those
// of the last 27 past its end), how many rows the whole list has and, for a queue, the
// hours of all of them as the rows show them: each rounded to a tenth, halves to even.
TEST_P(JobListReads, PagesAreSlicesOfTheWholeListWithItsCounts)
{
    std::vector<std::int64_t> pending, dispatch, queueJobs;
    Decimal queueHours;
    const char *hours[] = {"0.25", "0.35", "1.05", "2.15", "1.04", "3"};
    for (int i = 0; i < 40; ++i) {
        pending.push_back(line({}));
        if (i < 30)
            dispatch.push_back(line({4, 4}));
        const int id = line({});
        const char *h = hours[i % 6];
        queueJobs.push_back(job(id, 3, 1 + i % 3, today, h, 40 - i)); // queued backwards
        queueHours += Decimal::parse(h)->rounded(1);
        job(id, 3, 0, today, "9"); // removed: not in the queue
    }
    job(line({}, true, 2), 3, 1, today, "7"); // another company's
    std::reverse(queueJobs.begin(), queueJobs.end());
    EXPECT_EQ(queueHours, *Decimal::parse("50.6")) << "0.2, 0.4, 1, 2.2, 1 and 3 in turn";

    struct Case
    {
        int view;
        std::vector<std::int64_t> keys; // line ids, or job ids of a queue
        std::size_t listRows;
    };
    const Case cases[] = {{engine::views::pending, pending, 40},
                          {engine::views::dispatch, dispatch, 30},
                          {3, queueJobs, 40}};
    for (const Case &c : cases) {
        for (int asked : {0, 5, 13, 27, 200}) {
            SCOPED_TRACE("view " + std::to_string(c.view) + " from row " + std::to_string(asked));
            const auto shown = page(c.view, asked);
            const int first = std::min(asked, int(c.listRows) - 27);
            EXPECT_EQ(shown.firstRow, first);
            EXPECT_EQ(shown.listRows, int(c.listRows));
            ASSERT_EQ(shown.rows.size(), 27u);
            for (std::size_t r = 0; r < 27; ++r) {
                const auto &row = shown.rows[r];
                if (c.view == 3) {
                    EXPECT_EQ(row.jobId, c.keys[std::size_t(first) + r]);
                    EXPECT_EQ(row.position, std::to_string(first + int(r) + 1));
                } else {
                    EXPECT_EQ(row.lineId, c.keys[std::size_t(first) + r]);
                }
            }
            EXPECT_EQ(shown.total, c.view == 3 ? "Total Hrs: 50.6" : "");
        }
    }
    const auto empty = page(5, 10);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.listRows, 0);
    EXPECT_EQ(empty.firstRow, 0);
    EXPECT_EQ(empty.total, "");
}

// A list read again after what an earlier read saw looks first whether the ERP's lines
// or the own tables were written since. Unwritten, it takes the earlier counts and page
// as they were (here made up, so that it shows that nothing was looked for) with their
// names read again; after any write, even one that changes no value, it looks again.
TEST_P(JobListReads, AListReadAgainLooksForItsLinesOnlyAfterAWrite)
{
    const int waiting = line({});
    const int done = line({4, 4});
    const int unplanned = line({});
    const auto read = [&](int view, const data::LinesSeen *seen) {
        const std::string sql = view == engine::views::pending
                                    ? data::erp::pendingLines(invoiced(), 0, seen)
                                    : data::erp::dispatchLines(invoiced(), 0, seen);
        return data::readListPage(db().rsMain, sql, false);
    };
    const auto lines = [](const data::ListPage &page) {
        std::vector<std::int64_t> ids;
        for (const auto &row : page.rows)
            ids.push_back(row.lineId);
        return ids;
    };
    const int invoicedLine = line({}, false);
    const std::string writes[] = {
        "update sale_order_line set name=name where id=" + std::to_string(unplanned),
        "update brontalo_route set name=name where id=0", // counted though it finds no row
        "delete from sale_order_line where id=" + std::to_string(invoicedLine),
    };
    for (int view : {engine::views::pending, engine::views::dispatch}) {
        const data::ListPage first = read(view, nullptr);
        ASSERT_TRUE(first.seen);
        data::LinesSeen madeUp = *first.seen;
        madeUp.listRows = 90;
        madeUp.toPlan = 7;
        madeUp.page = {done, waiting};
        exec("update res_partner set name='Renamed' where id=(select so.partner_id from "
             "sale_order as so JOIN sale_order_line as sl ON sl.order_id=so.id where sl.id=" +
             std::to_string(done) + ")");
        const data::ListPage unwritten = read(view, &madeUp);
        EXPECT_EQ(unwritten.listRows, 90);
        EXPECT_EQ(unwritten.toPlan, view == engine::views::pending ? 7 : 0);
        EXPECT_EQ(lines(unwritten), (std::vector<std::int64_t>{waiting, done}));
        EXPECT_EQ(unwritten.rows.back().customerName, "Renamed");

        for (const std::string &write : writes) {
            SCOPED_TRACE(write);
            const data::ListPage before = read(view, nullptr);
            exec(write);
            const data::ListPage again = read(view, &madeUp);
            EXPECT_EQ(lines(again), lines(before));
            EXPECT_EQ(again.listRows, before.listRows);
            EXPECT_EQ(again.toPlan, before.toPlan);
        }
    }
    // A line that was not there when the earlier read looked is never missed.
    const data::ListPage seenBefore = read(engine::views::pending, nullptr);
    const int added = line({});
    const std::vector<std::int64_t> pending{waiting, unplanned, added};
    EXPECT_EQ(lines(read(engine::views::pending, &*seenBefore.seen)), pending);
    // With the open-line index the lines are found for less than the look costs.
    exec(data::erp::openLineIndex(invoiced()));
    data::LinesSeen madeUp = *read(engine::views::pending, nullptr).seen;
    madeUp.page = {done};
    EXPECT_EQ(lines(read(engine::views::pending, &madeUp)), pending);
}

// A queue read to show a job starts where asked when the job is on that page, else as
// near as brings it onto the page: at its top when it lies before, at its bottom after.
TEST_P(JobListReads, AQueuePageMovesAsLittleAsShowsTheJob)
{
    std::vector<std::int64_t> jobs;
    for (int i = 0; i < 40; ++i)
        jobs.push_back(job(line({}), 2, 1, today, "1"));
    const std::int64_t removed = job(line({}), 2, 0, today, "1");
    struct Case
    {
        int asked;
        std::int64_t show;
        int first;
    };
    const Case cases[] = {
        {0, jobs[26], 0},  {0, jobs[27], 1},   {0, jobs[34], 8},   {0, jobs[39], 13},
        {10, jobs[10], 10}, {10, jobs[36], 10}, {10, jobs[37], 11}, {10, jobs[4], 4},
        {12, removed, 12},  {30, jobs[0], 0},   {30, 0, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.asked) + " showing job " + std::to_string(c.show));
        const auto shown = page(2, c.asked, c.show);
        EXPECT_EQ(shown.firstRow, c.first);
        EXPECT_EQ(shown.rows.front().jobId, jobs[std::size_t(c.first)]);
    }
}

// A move renumbers every live job of the work centre in queue order and swaps the job
// with its neighbour in the company's queue; nothing else changes its place.
TEST_P(JobListReads, AMoveInTheQueueSwapsTheJobWithItsNeighbourOnly)
{
    // Queue order at slot 1: a b x c d (x another company's), mixed sequences and ties.
    const std::int64_t a = job(line({}), 1, 1, today, "1", 0);
    const std::int64_t x = job(line({}, true, 2), 1, 1, today, "1", 3);
    const std::int64_t b = job(line({}), 1, 2, today, "1", 0);
    const std::int64_t c = job(line({}), 1, 4, today, "1", 5);
    const std::int64_t d = job(line({}), 1, 1, today, "1", 5);
    const std::int64_t gone = job(line({}), 1, 0, today, "1", 1);
    const std::int64_t elsewhere = job(line({}), 2, 1, today, "1", 7);
    ASSERT_EQ(shop.queue(1), (std::vector<std::int64_t>{a, b, x, c, d}));

    struct Case
    {
        std::int64_t job;
        bool down;
        std::vector<std::int64_t> after;
    };
    const Case cases[] = {
        {b, true, {a, c, x, b, d}},  // past the other company's job, which keeps its place
        {a, true, {c, a, x, b, d}},
        {b, false, {c, b, x, a, d}}, // up past it again
        {c, false, {c, b, x, a, d}}, // the first cannot go up
        {d, true, {c, b, x, a, d}},  // nor the last down
        {gone, true, {c, b, x, a, d}}, // a removed job has no place
    };
    for (const Case &m : cases) {
        SCOPED_TRACE("job " + std::to_string(m.job) + (m.down ? " down" : " up"));
        // Its place in the company's queue as the window shows it.
        std::vector<std::int64_t> shown = shop.queue(1);
        std::erase(shown, x);
        db().rsEdit.open(data::erp::moveInQueue(invoiced(), 1, m.job, m.down,
                                                {0, {shown.begin(), shown.end()}}));
        db().rsEdit.close();
        EXPECT_EQ(shop.queue(1), m.after);
    }
    EXPECT_EQ(scalar("select string_agg(sequence::text, ',' order by sequence) from "
                     "brontalo_schedule where status>0 and workcenterid=1"),
              "1,2,3,4,5");

    // Only over the queue as the window showed it (c b a d): when any job shown is no
    // longer at its place, the neighbour included, nothing moves.
    const auto before = shop.queue(1);
    struct Refused
    {
        const char *name;
        std::int64_t job;
        data::erp::ShownQueue shown;
    };
    const Refused refused[] = {
        {"the job itself elsewhere", b, {0, {b, c, a, d}}},
        {"another neighbour", b, {0, {c, b, d, a}}},
        {"rows away from the move", c, {0, {c, b, d, a}}},
        {"a page further down", a, {1, {b, d, a}}},
    };
    for (const Refused &r : refused) {
        db().rsEdit.open(data::erp::moveInQueue(invoiced(), 1, r.job, true, r.shown));
        EXPECT_EQ(db().rsEdit.recordCount(), 0u) << r.name;
        db().rsEdit.close();
        EXPECT_EQ(shop.queue(1), before) << r.name;
    }
    db().rsEdit.open(data::erp::moveInQueue(invoiced(), 1, b, true, {1, {b, a, d}}));
    EXPECT_EQ(db().rsEdit.recordCount(), 5u) << "every live job of the work centre renumbered";
    db().rsEdit.close();
    EXPECT_EQ(shop.queue(1), (std::vector<std::int64_t>{c, a, x, b, d}));
    EXPECT_EQ(scalar("select sequence||'|'||status from brontalo_schedule where id=" +
                     std::to_string(gone)),
              "1|0");
    EXPECT_EQ(scalar("select sequence from brontalo_schedule where id=" +
                     std::to_string(elsewhere)),
              "7");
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
