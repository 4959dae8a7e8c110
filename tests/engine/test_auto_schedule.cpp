// Planning open sales-order lines backwards along their product's route: the pure
// planning of one line, then whole runs against the database.
#include "data/own_tables.h"
#include "dbaccess/error.h"
#include "engine/auto_schedule.h"
#include "engine/date_text.h"
#include "tests/support/erp_fixture.h"
#include "tests/support/release_erp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include <optional>
#include <string>
#include <vector>

using data::planning::NewJob;
using data::planning::RouteStep;
using data::planning::RouteSteps;
using dbaccess::Date;
using dbaccess::Decimal;
using dbaccess::Timestamp;
using dbaccess::Value;

namespace dbaccess {
// Dates in failure messages as 2026-03-09 rather than their bytes.
void PrintTo(const Date &date, std::ostream *os) { *os << date.isoText(); }
} // namespace dbaccess

namespace {

// Every caller passes literal decimal text, so the parse result is dereferenced without a check.
Decimal dec(const char *text)
{
    return *Decimal::parse(text);
}

// A null pointer becomes an absent value, which the run-hours cases use for a NULL rate or
// minimum.
std::optional<Decimal> optionalDec(const char *text)
{
    return text ? std::optional<Decimal>(dec(text)) : std::nullopt;
}

// Fills the steps in list order, each with rate 1 and no minimum. Positions past the list keep
// what RouteSteps default-constructs to.
RouteSteps routeOf(std::initializer_list<int> slots)
{
    RouteSteps route;
    int k = 0;
    for (int slot : slots)
        route[k++] = {slot, dec("1"), std::nullopt};
    return route;
}

// Names each instantiated test after the case's name field. Googletest accepts only letters,
// digits and underscores in these names, so the case names are written in CamelCase.
std::string caseName(const auto &info)
{
    return info.param.name;
}

// 2026-03-09 is a Monday.
const Date monday = Date::fromYmd(2026, 3, 9);
// Wednesday of the same week as monday. It is the due date for most single-line plans below.
const Date wednesday = Date::fromYmd(2026, 3, 11);
const Date friday = Date::fromYmd(2026, 3, 13);
// The working day before monday, reached by skipping the weekend of 7 and 8 March.
const Date previousFriday = Date::fromYmd(2026, 3, 6);
// The fallback due date when a line has neither a commitment date nor an order date.
const Date currentDate = Date::fromYmd(2026, 3, 5); // a Thursday

// --- Due date and the start of the last step -----------------------------------------

struct DueDateCase
{
    const char *name;
    // A default Value() stands for a NULL commitment date.
    Value commitmentDate;
    Value orderDate;
    Date expectedDue;
    // The start of the only job of a one-step route planned back from expectedDue.
    Date expectedLastStart;
};

// Makes failure messages show the case name instead of the struct's bytes.
void PrintTo(const DueDateCase &c, std::ostream *os)
{
    *os << c.name;
}

class DueDate : public testing::TestWithParam<DueDateCase>
{
};

// dueDateOf takes the commitment date, then the order date, then the current date, keeping only
// the day. planLine then starts the last step on the working day before that due date.
TEST_P(DueDate, LastStepStartsOnTheWorkingDayBeforeIt)
{
    const DueDateCase &c = GetParam();
    const Date due = engine::dueDateOf(c.commitmentDate, c.orderDate, currentDate);
    EXPECT_EQ(due, c.expectedDue);
    // A one-step route in slot 3, so the single job's start is the last step's start.
    const auto jobs = engine::planLine(due, dec("1"), routeOf({3}));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].startDate, c.expectedLastStart);
}

// Example: a due date of Monday 9 March gives a last start of Friday 6 March, because the weekend
// is skipped. Saturday 14 and Sunday 15 March both give Friday 13.
INSTANTIATE_TEST_SUITE_P(
    AutoSchedule, DueDate,
    testing::Values(DueDateCase{"WeekdayGivesTheDayBefore", Timestamp{wednesday, 9 * 3600}, Value(),
                                wednesday, wednesday.addDays(-1)},
                    DueDateCase{"SaturdayGivesFriday", Timestamp{friday.addDays(1), 0}, Value(),
                                friday.addDays(1), friday},
                    DueDateCase{"SundayGivesFriday", Timestamp{friday.addDays(2), 0}, Value(),
                                friday.addDays(2), friday},
                    DueDateCase{"MondayGivesTheFridayBefore", Timestamp{monday, 0}, Value(), monday,
                                previousFriday},
                    DueDateCase{"TimeOfDayIsDropped",
                                Timestamp{wednesday, 23 * 3600 + 59 * 60 + 59}, Value(), wednesday,
                                wednesday.addDays(-1)},
                    DueDateCase{"CommitmentDateWinsOverOrderDate", Timestamp{wednesday, 0},
                                Timestamp{monday, 0}, wednesday, wednesday.addDays(-1)},
                    DueDateCase{"WithoutCommitmentTheOrderDate", Value(), Timestamp{monday, 3600},
                                monday, previousFriday},
                    DueDateCase{"WithoutAnyDateTheCurrentDate", Value(), Value(), currentDate,
                                currentDate.addDays(-1)}),
    caseName<testing::TestParamInfo<DueDateCase>>);

// --- How many steps a route has ------------------------------------------------------

struct StepCountCase
{
    const char *name;
    RouteSteps route;
    std::vector<int> expectedSlots;
    // An empty expectedSlots together with an empty expectedStarts means no jobs are planned.
    std::vector<Date> expectedStarts; // of a line due on `wednesday`
};

void PrintTo(const StepCountCase &c, std::ostream *os)
{
    *os << c.name;
}

class StepCount : public testing::TestWithParam<StepCountCase>
{
};

// planLine stops at the first slot that is zero or negative, and later steps are never reached.
// The jobs keep route order and fall on consecutive working days, the last one on the working day
// before the due date.
TEST_P(StepCount, PlansOneJobPerStepUpToTheFirstEmptyOne)
{
    const StepCountCase &c = GetParam();
    std::vector<int> slots;
    std::vector<Date> starts;
    // Every case is due on Wednesday 11 March with quantity 1.
    for (const NewJob &job : engine::planLine(wednesday, dec("1"), c.route)) {
        slots.push_back(job.workCentreSlot);
        starts.push_back(job.startDate);
    }
    EXPECT_EQ(slots, c.expectedSlots);
    EXPECT_EQ(starts, c.expectedStarts);
}

// Shorthand for a day in March 2026, for the expected start dates.
Date march(int day) { return Date::fromYmd(2026, 3, day); }

INSTANTIATE_TEST_SUITE_P(
    AutoSchedule, StepCount,
    testing::Values(StepCountCase{"EmptyFirstStepPlansNothing", routeOf({0, 2, 6}), {}, {}},
                    StepCountCase{"NegativeFirstStepPlansNothing", routeOf({-1, 2}), {}, {}},
                    StepCountCase{"OneStep", routeOf({4}), {4}, {march(10)}},
                    StepCountCase{"GapAtStepThreeEndsTheRoute",
                                  routeOf({1, 2, 0, 4, 5, 6}),
                                  {1, 2},
                                  {march(9), march(10)}},
                    // Back from Wednesday 11 March over the weekend of 7 and 8 March and the
                    // one of 28 February and 1 March.
                    StepCountCase{"TenStepsStartTenWorkingDaysBeforeTheDueDate",
                                  routeOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                  {Date::fromYmd(2026, 2, 25), Date::fromYmd(2026, 2, 26),
                                   Date::fromYmd(2026, 2, 27), march(2), march(3), march(4),
                                   march(5), march(6), march(9), march(10)}}),
    caseName<testing::TestParamInfo<StepCountCase>>);

// --- Run hours of one job ------------------------------------------------------------

struct RunHoursCase
{
    const char *name;
    const char *quantity;
    // The quotient divisor. A NULL or zero rate makes the hours fall back to the minimum or the
    // floor.
    const char *runRate;  // nullptr: NULL
    const char *minHours; // nullptr: NULL
    const char *expected;
};

void PrintTo(const RunHoursCase &c, std::ostream *os)
{
    *os << c.name;
}

class RunHours : public testing::TestWithParam<RunHoursCase>
{
};

// All cases fit the largest of three values: quantity over rate rounded to three places
// half-to-even, the minimum, and 0.08. For example, 10 / 1000 = 0.01 is raised to 0.08, and 50 /
// 10 = 5 stays above a minimum of 1.
TEST_P(RunHours, QuantityOverRateRaisedToMinimumAndFloor)
{
    const RunHoursCase &c = GetParam();
    // The slot is irrelevant to the hours; only the rate and the minimum are read.
    const RouteStep step{1, optionalDec(c.runRate), optionalDec(c.minHours)};
    EXPECT_EQ(engine::runHoursOf(dec(c.quantity), step), dec(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    AutoSchedule, RunHours,
    testing::Values(
        RunHoursCase{"NullRateGivesTheFloor", "50", nullptr, nullptr, "0.08"},
        RunHoursCase{"ZeroRateGivesTheFloor", "50", "0", nullptr, "0.08"},
        RunHoursCase{"ZeroRateRaisedToTheMinimum", "50", "0", "1", "1"},
        RunHoursCase{"TinyQuotientRaisedToTheFloor", "10", "1000", nullptr, "0.08"},
        RunHoursCase{"MinimumBelowTheFloorStillGivesTheFloor", "10", "1000", "0.05", "0.08"},
        RunHoursCase{"MinimumAboveTheQuotientReplacesIt", "10", "10", "2.5", "2.5"},
        RunHoursCase{"MinimumBelowTheQuotientHasNoEffect", "50", "10", "1", "5"},
        RunHoursCase{"FractionalQuantityAndRate", "7.5", "2.5", nullptr, "3"},
        RunHoursCase{"RoundedToThreePlacesHalfToEvenDown", "10.125", "10", nullptr, "1.012"},
        RunHoursCase{"RoundedToThreePlacesHalfToEvenUp", "10.135", "10", nullptr, "1.014"},
        RunHoursCase{"RoundedOnceFromTheExactQuotient", "2.001000001", "2", nullptr, "1.001"}),
    caseName<testing::TestParamInfo<RunHoursCase>>);

// Quantity 50 due Wednesday 11. Step 1 gives 50 / 10 = 5 hours on Friday 6. Step 2 has a zero rate
// raised to its minimum of 1 on Monday 9. Step 3 has no rate, so it gets the 0.08 floor on Tuesday
// 10.
TEST(AutoSchedule, WorkedExampleComesOutExactly)
{
    RouteSteps route;
    route[0] = {1, dec("10"), std::nullopt};
    route[1] = {2, dec("0"), dec("1")};
    route[2] = {6, std::nullopt, std::nullopt};
    // NewJob is brace-initialised as slot, start date, run hours.
    const std::vector<NewJob> expected = {
        {1, previousFriday, dec("5")},
        {2, monday, dec("1")},
        {6, monday.addDays(1), dec("0.08")},
    };
    EXPECT_EQ(engine::planLine(wednesday, dec("50"), route), expected);
}

// --- Whole runs against the database -------------------------------------------------

class AutoScheduleRun : public testsupport::ReleaseDatabaseTest
{
protected:
    void SetUp() override
    {
        // Creates the planning tables that the run writes to before any fixture rows refer to
        // them.
        data::EnsureOwnTables(db());
        // Two companies are needed so the company filter can be checked.
        erp.company(1, "Shop");
        erp.company(2, "Other shop");
        // The worked example as stored: slots 1, 2, 6; rates 10, 0, NULL; minimums NULL, 1, NULL.
        exampleRoute = route("step1,step2,step3,runrate1,runrate2,minhours2", "1,2,6,10,0,1");
        frame = erp.product("Window frame");
        assignRoute(frame, exampleRoute);
    }

    // A route type from a list of its columns and a list of their values.
    int route(const std::string &columns, const std::string &values)
    {
        // The comma-joined columns and values are passed as one pair beside the fixed sequence,
        // name and active columns.
        return erp.insert(
            "brontalo_route",
            {{"sequence", "9"}, {"name", "'Test route'"}, {"active", "true"}, {columns, values}});
    }
    // Takes the route id as raw SQL text so a test can store a literal NULL.
    void assignRoute(int productId, const std::string &routeId)
    {
        exec("insert into brontalo_productroute(product_id,routeid) values (" +
             std::to_string(productId) + "," + routeId + ")");
    }
    void assignRoute(int productId, int routeId)
    {
        assignRoute(productId, std::to_string(routeId));
    }

    // Each call makes its own order committed to Wednesday 23:30 with a line of quantity 50. The
    // time of day is dropped, so the line is due on 11 March.
    int openLine(int productId, int companyId = 1)
    {
        return erp.line(erp.order(companyId, dueWednesday), productId, "50");
    }

    // The line's jobs as "slot@start:hours" in id order.
    std::string jobsOf(int lineId)
    {
        // A line with no jobs is compared against an empty string.
        return scalar("select string_agg(workcenterid||'@'||startdate||':'||runhours, ' ' "
                      "order by id) from brontalo_schedule where solineid=" +
                      std::to_string(lineId));
    }
    std::string plannedLines()
    {
        // Distinct line ids that own at least one job, joined with commas.
        return scalar("select string_agg(distinct solineid::text, ',') from brontalo_schedule");
    }
    std::string jobCount() { return scalar("select count(*) from brontalo_schedule"); }

    // The invoice rule plans what is still to invoice, and the run covers company 1 only.
    engine::AutoScheduleResult run(data::OpenLines rule = data::OpenLines::Invoice)
    {
        return engine::AutoSchedule(db(), testsupport::releaseErp(odooRelease(), 1, rule), today);
    }

    testsupport::ErpFixture erp{fresh};
    const std::optional<std::string> dueWednesday = "2026-03-11 23:30:00";
    // Comes before every start date planned below.
    const Date today = Date::fromYmd(2026, 3, 2);
    int exampleRoute = 0;
    int frame = 0;
};

// Both lines use the example route. The order-dated line is due Monday 16 March with quantity 20,
// so step 1 takes 20 / 10 = 2 hours on Wednesday 11, followed by Thursday 12 and Friday 13.
TEST_P(AutoScheduleRun, PlansOpenLinesInOrderAndASecondRunInsertsNothing)
{
    const int dueLine = openLine(frame);
    const int orderDatedLine = erp.line(erp.order(1, std::nullopt, "2026-03-16 08:15:00"), frame,
                                        "20"); // a Monday, no commitment

    const auto first = run();
    EXPECT_EQ(first.linesPlanned, 2);
    EXPECT_EQ(first.jobsInserted, 6);
    EXPECT_EQ(jobsOf(dueLine), "1@2026-03-06:5.000 2@2026-03-09:1.000 6@2026-03-10:0.080");
    EXPECT_EQ(jobsOf(orderDatedLine), "1@2026-03-11:2.000 2@2026-03-12:1.000 6@2026-03-13:0.080");
    // Each inserted job starts at sequence 0 and status 1 with no comment.
    EXPECT_EQ(scalar("select count(*) from brontalo_schedule where sequence=0 and status=1 "
                     "and comment is null"),
              "6");
    // Every job of the earlier line has a smaller id than every job of the later line.
    EXPECT_EQ(scalar("select (select max(id) from brontalo_schedule where solineid=" +
                     std::to_string(dueLine) +
                     ")<(select min(id) from brontalo_schedule where solineid=" +
                     std::to_string(orderDatedLine) + ")"),
              "1")
        << "lines are planned in ascending line id";

    // Both lines now own jobs, so a repeated run must find nothing left to plan.
    const auto second = run();
    EXPECT_EQ(second.linesPlanned, 0);
    EXPECT_EQ(second.jobsInserted, 0);
    EXPECT_EQ(jobCount(), "6");
}

// Lines in draft, sent or cancel state, lines with nothing left to invoice, and lines of company 2
// are all left out of a company 1 run.
TEST_P(AutoScheduleRun, OnlyOpenLinesOfTheCompanyArePlanned)
{
    const int open = openLine(frame);
    const int order = erp.order(1, dueWednesday);
    erp.line(order, frame, "50", "draft");
    erp.line(order, frame, "50", "sent");
    erp.line(order, frame, "50", "cancel");
    const int invoiced = erp.line(order, frame, "50");
    exec("update sale_order_line set qty_to_invoice=0 where id=" + std::to_string(invoiced));
    const int otherCompany = openLine(frame, 2);

    EXPECT_EQ(run().linesPlanned, 1);
    EXPECT_EQ(plannedLines(), std::to_string(open));

    // Running for company 2 then plans its own line with the same dates and hours as the company 1
    // line.
    EXPECT_EQ(engine::AutoSchedule(db(), testsupport::releaseErp(odooRelease(), 2), today).linesPlanned, 1);
    EXPECT_EQ(jobsOf(otherCompany), jobsOf(open)) << "planned only when its company runs";
}

// A locked order still yields the worked example's three jobs.
TEST_P(AutoScheduleRun, LockedOrdersArePlannedLikeConfirmedOnes)
{
    const int order = erp.order(1, dueWednesday);
    const int line = erp.line(order, frame, "50");
    erp.lockOrder(order);
    EXPECT_EQ(run().linesPlanned, 1);
    EXPECT_EQ(jobsOf(line), "1@2026-03-06:5.000 2@2026-03-09:1.000 6@2026-03-10:0.080");
}

// Under the delivery rule a line is planned while delivered is below ordered, for the undelivered
// quantity. partly gets 50 − 20 = 30, giving 3 hours. invoicedInAdvance gets 50 − 10 = 40, giving
// 4 hours, even though nothing is left to invoice.
TEST_P(AutoScheduleRun, ByDeliveryExactlyTheUndeliveredLinesArePlannedForWhatIsLeft)
{
    // Ordered 50 each. A shop invoicing on delivery has nothing to invoice before the
    // goods leave; the default rule plans what is left to invoice, as before.
    auto line = [&](const char *delivered, const char *invoiced, const char *toInvoice) {
        return erp.lineWith(erp.order(1, dueWednesday), frame,
                            {.ordered = "50", .delivered = delivered, .invoiced = invoiced,
                             .toInvoice = toInvoice});
    };
    const int undelivered = line("0", "0", "0");
    const int partly = line("20", "0", "20");
    const int deliveredNotInvoiced = line("50", "0", "50");
    const int invoicedInAdvance = line("10", "50", "0");
    // Fully delivered and fully invoiced, so it is planned under neither rule.
    line("50", "50", "0");

    const auto byDelivery = run(data::OpenLines::Delivery);
    EXPECT_EQ(byDelivery.linesPlanned, 3);
    EXPECT_EQ(plannedLines(), std::to_string(undelivered) + "," + std::to_string(partly) + "," +
                                  std::to_string(invoicedInAdvance));
    EXPECT_EQ(jobsOf(undelivered), "1@2026-03-06:5.000 2@2026-03-09:1.000 6@2026-03-10:0.080");
    EXPECT_EQ(jobsOf(partly), "1@2026-03-06:3.000 2@2026-03-09:1.000 6@2026-03-10:0.080");
    EXPECT_EQ(jobsOf(invoicedInAdvance), "1@2026-03-06:4.000 2@2026-03-09:1.000 6@2026-03-10:0.080");

    // Clearing the jobs lets the same lines be judged again under the invoice rule.
    exec("delete from brontalo_schedule");
    // Only lines with something to invoice qualify. partly plans 20 / 10 = 2 hours, and the
    // undelivered line, having nothing to invoice, is skipped.
    EXPECT_EQ(run().linesPlanned, 2);
    EXPECT_EQ(plannedLines(), std::to_string(partly) + "," + std::to_string(deliveredNotInvoiced));
    EXPECT_EQ(jobsOf(partly), "1@2026-03-06:2.000 2@2026-03-09:1.000 6@2026-03-10:0.080");
}

// Jobs set to status 0 or status 4 still count as planning. The line is not planned again, and no
// rows are added or removed.
TEST_P(AutoScheduleRun, LineWithAnyJobRowIsNeverPlannedAgain)
{
    const int removed = openLine(frame);
    const int completedOnce = openLine(frame);
    run();
    exec("update brontalo_schedule set status=0 where solineid=" + std::to_string(removed));
    exec("update brontalo_schedule set status=0 where solineid=" + std::to_string(completedOnce) +
         " and workcenterid<>6");
    exec("update brontalo_schedule set status=4 where solineid=" + std::to_string(completedOnce) +
         " and workcenterid=6");

    EXPECT_EQ(run().linesPlanned, 0);
    EXPECT_EQ(jobCount(), "6");
}

// Five ways a line can lack a route: no assignment, route id 0, a NULL route id, a route id with
// no route row, and a route whose first step is empty. Each is skipped without writing anything
// and is looked at again on the next run.
TEST_P(AutoScheduleRun, LinesWithoutAUsableRouteAreRetriedOnEveryRun)
{
    const int noRouteType = erp.product("Unassigned");
    const int zeroRoute = erp.product("Route zero");
    assignRoute(zeroRoute, 0);
    const int nullRoute = erp.product("Route NULL");
    assignRoute(nullRoute, "NULL");
    const int missingRoute = erp.product("Route gone");
    assignRoute(missingRoute, 999);
    const int emptyFirstStep = erp.product("Empty first step");
    assignRoute(emptyFirstStep, route("step2,step3", "2,6"));
    std::vector<int> waiting;
    for (int product : {noRouteType, zeroRoute, nullRoute, missingRoute, emptyFirstStep})
        waiting.push_back(openLine(product));

    EXPECT_EQ(run().linesPlanned, 0);
    EXPECT_EQ(run().linesPlanned, 0);
    EXPECT_EQ(jobCount(), "0");

    // Fixing two of the routes makes exactly those two lines plannable on the next run.
    assignRoute(noRouteType, exampleRoute);
    exec("update brontalo_route set step1=4 where step1 is null");
    const auto later = run();
    EXPECT_EQ(later.linesPlanned, 2);
    EXPECT_EQ(jobsOf(waiting[0]), "1@2026-03-06:5.000 2@2026-03-09:1.000 6@2026-03-10:0.080");
    // The repaired route has slots 4, 2, 6 and no rates, so every job gets the 0.08 floor.
    EXPECT_EQ(jobsOf(waiting[4]), "4@2026-03-06:0.080 2@2026-03-09:0.080 6@2026-03-10:0.080");
}

TEST_P(AutoScheduleRun, LinesBeyondOneStatementAreAllPlannedOnceInLineOrder)
{
    // Two more lines than one statement handles, so the last statement holds a partial batch.
    const int lines = int(data::planning::linesPerStatement) + 2;
    // Inserts the lines in bulk, each ordered 50 with 50 to invoice, so each plans exactly like
    // the worked example.
    exec(std::string("insert into sale_order_line(order_id,name,company_id,state,product_id,") +
         erp.lineUnitColumn() +
         ",product_uom_qty,qty_to_invoice,price_unit,customer_lead) select " +
         std::to_string(erp.order(1, dueWednesday)) + ",'Line '||g,1,'sale'," +
         std::to_string(frame) + "," + std::to_string(erp.defaultUnit()) +
         ",50,50,0,0 from generate_series(1," + std::to_string(lines) + ") g");

    const auto result = run();
    EXPECT_EQ(result.linesPlanned, lines);
    EXPECT_EQ(result.jobsInserted, 3 * lines);
    EXPECT_EQ(jobCount(), std::to_string(3 * lines));
    EXPECT_EQ(scalar("select count(*) from (select solineid from brontalo_schedule group by 1 "
                     "having count(*)<>3 or string_agg(workcenterid||'@'||startdate||':'||"
                     "runhours,' ' order by id)<>'1@2026-03-06:5.000 2@2026-03-09:1.000 "
                     "6@2026-03-10:0.080') as wrong"),
                     "0")
        << "every line has its three jobs once, the last statement's lines too";
    // Numbering the jobs by id and by line then id must give the same order. Jobs are inserted
    // line by line, in line order, across statement boundaries.
    EXPECT_EQ(scalar("select count(*) from (select row_number() over (order by id) as byId,"
                     "row_number() over (order by solineid,id) as byLine from brontalo_schedule) "
                     "as o where byId<>byLine"),
              "0")
        << "job ids follow the lines' order across statements";
}

// Two assignments exist for one product, and the run follows the first one inserted. Its two jobs
// fall on the two working days before Wednesday 11.
TEST_P(AutoScheduleRun, OldestRouteAssignmentOfAProductDecides)
{
    const int twice = erp.product("Assigned twice");
    assignRoute(twice, 2); // seeded General Welding: slots 4, 6
    assignRoute(twice, exampleRoute);
    const int line = openLine(twice);
    run();
    EXPECT_EQ(jobsOf(line), "4@2026-03-09:50.000 6@2026-03-10:50.000");
}

// The check constraint rejects slot 7, so the third insert for the broken line fails and the run
// throws.
TEST_P(AutoScheduleRun, LineIsPlannedWholeOrNotAtAll)
{
    // Slot 7 breaks a rule of this database only: the third step of this route fails.
    exec("alter table brontalo_schedule add constraint six_slots check (workcenterid<=6)");
    const int failing = erp.product("Third step fails");
    assignRoute(failing, route("step1,step2,step3", "1,2,7"));
    const int before = openLine(frame);
    const int broken = openLine(failing);
    const int after = openLine(frame);

    EXPECT_THROW(run(), dbaccess::Error);
    // The line before the broken one keeps its jobs, and the broken line keeps none of its first
    // two. The line after it is left for the next run.
    EXPECT_EQ(plannedLines(), std::to_string(before)) << "earlier lines stay planned";
    EXPECT_EQ(jobsOf(broken), "");

    exec("alter table brontalo_schedule drop constraint six_slots");
    // Once the constraint is gone, the broken line and the one after it are both planned. The
    // broken route has no rates, so all three of its jobs get 0.08.
    const auto next = run();
    EXPECT_EQ(next.linesPlanned, 2);
    EXPECT_EQ(next.jobsInserted, 6);
    EXPECT_EQ(jobsOf(broken), "1@2026-03-06:0.080 2@2026-03-09:0.080 7@2026-03-10:0.080");
    EXPECT_EQ(jobsOf(after), jobsOf(before));
}

TEST_P(AutoScheduleRun, TwoPlannersAtOnceNeverPlanALineTwice)
{
    // Two program instances, each with its own connection, reach the sales-order door at
    // the same moment, round after round, while new lines keep coming in.
    auto instance = [&] {
        // Each instance opens its own database connection with the same settings as the fixture.
        auto database = std::make_unique<dbaccess::Database>();
        database->settings = fresh.settings();
        database->connection.open(dbaccess::connectionString(database->settings));
        return database;
    };
    const auto first = instance();
    const auto second = instance();
    constexpr int rounds = 25;
    constexpr int newLinesPerRound = 40;
    int planned = 0;
    const std::string order = std::to_string(erp.order(1, dueWednesday));
    const std::string unit = std::to_string(erp.defaultUnit());
    for (int round = 0; round < rounds; ++round) {
        exec(std::string("insert into sale_order_line(order_id,name,company_id,state,product_id,") +
             erp.lineUnitColumn() +
             ",product_uom_qty,qty_to_invoice,qty_delivered,qty_invoiced,price_unit,customer_lead) "
             "select " + order + ",'line',1,'sale'," + std::to_string(frame) + "," + unit +
             ",5,5,0,0,0,0 from generate_series(1," + std::to_string(newLinesPerRound) + ")");
        // A spin barrier: each thread waits until both have arrived, so the two runs start
        // together.
        std::atomic<int> ready{0};
        engine::AutoScheduleResult results[2];
        // Errors are caught into strings so the main thread can assert on them after joining. Each
        // thread writes only its own index.
        std::string failures[2];
        auto plan = [&](dbaccess::Database *database, int k) {
            ++ready;
            while (ready < 2) {
            }
            try {
                results[k] = engine::AutoSchedule(*database, testsupport::releaseErp(odooRelease()), today);
            } catch (const std::exception &error) {
                failures[k] = error.what();
            }
        };
        std::thread a(plan, first.get(), 0);
        std::thread b(plan, second.get(), 1);
        a.join();
        b.join();
        ASSERT_EQ(failures[0] + failures[1], "");
        // Between them the two runs planned every new line, and each exactly once.
        EXPECT_EQ(results[0].linesPlanned + results[1].linesPlanned, newLinesPerRound)
            << "round " << round;
        planned += newLinesPerRound;
    }
    // No line ends up with other than the route's three jobs, which would happen if both instances
    // had planned it.
    EXPECT_EQ(scalar("select count(*) from (select solineid from brontalo_schedule group by "
                     "solineid having count(*)<>3) as twice"),
              "0");
    EXPECT_EQ(jobCount(), std::to_string(3 * planned));
}

// Each run test is repeated once for every entry in testsupport::odooReleases, named by
// releaseName.
INSTANTIATE_TEST_SUITE_P(, AutoScheduleRun, ::testing::ValuesIn(testsupport::odooReleases),
                         testsupport::releaseName);

} // namespace
