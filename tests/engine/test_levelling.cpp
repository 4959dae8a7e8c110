// Load levelling: small shops with worked answers, then random shops checked against the
// rules every proposal must keep.
#include "engine/date_text.h"
#include "engine/levelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using dbaccess::Date;
using dbaccess::Decimal;
using engine::LateLine;
using engine::LevelJob;
using engine::LevelLine;
using engine::MovedJob;
using engine::WorkCentreCapacity;

// Dates and proposals in failure messages as text rather than their bytes.
namespace dbaccess {
void PrintTo(const Date &date, std::ostream *os) { *os << date.isoText(); }
} // namespace dbaccess

namespace engine {
void PrintTo(const MovedJob &move, std::ostream *os)
{
    *os << "job " << move.jobId << " " << move.from.isoText() << " to " << move.to.isoText();
}
void PrintTo(const LateLine &late, std::ostream *os)
{
    *os << "line " << late.lineId << " due " << late.dueDate.isoText() << " "
        << late.workingDaysLate << " working days late";
}
} // namespace engine

namespace {

Decimal dec(const char *text) { return *Decimal::parse(text); }

// Day 0, "today", is a Monday: days 5 and 6 are the weekend, day 7 the next Monday.
const Date monday = Date::fromYmd(2026, 3, 9);
Date day(int n) { return monday.addDays(n); }

// Slot 1: 8 hours, Monday to Friday; slot 2: 8 hours and Saturdays; slot 3: 0 hours;
// slot 4: 8 hours, Monday to Friday.
const std::vector<WorkCentreCapacity> plant{
    {dec("8"), false, false}, {dec("8"), true, false}, {dec("0"), false, false},
    {dec("8"), false, false}};

enum Status { Removed = 0, Scheduled = 1, Started = 2, Paused = 3, Completed = 4 };

struct Job
{
    int id;
    int line;
    int slot;
    int status;
    int day;
    const char *hours;
};

struct Due
{
    int line;
    int day;
};

struct Move
{
    int job;
    int from;
    int to;
};

struct Late
{
    int line;
    int due;
    int workingDays;
};

struct ShopCase
{
    const char *name;
    std::vector<Job> jobs;
    std::vector<Due> dues;
    std::vector<Move> moved;
    std::vector<Late> late;
};

void PrintTo(const ShopCase &c, std::ostream *os) { *os << c.name; }

class SmallShop : public testing::TestWithParam<ShopCase>
{
};

TEST_P(SmallShop, ProposesTheWorkedMoves)
{
    const ShopCase &c = GetParam();
    std::vector<LevelJob> jobs;
    for (const Job &j : c.jobs)
        jobs.push_back({j.id, j.line, j.slot, j.status, day(j.day), dec(j.hours)});
    std::vector<LevelLine> lines;
    for (const Due &d : c.dues)
        lines.push_back({d.line, day(d.day)});
    std::vector<MovedJob> moved;
    for (const Move &m : c.moved)
        moved.push_back({m.job, day(m.from), day(m.to)});
    std::vector<LateLine> late;
    for (const Late &l : c.late)
        late.push_back({l.line, day(l.due), l.workingDays});

    const auto proposal = engine::levelLoad(jobs, lines, plant, monday);
    EXPECT_EQ(proposal.moved, moved);
    EXPECT_EQ(proposal.late, late);
}

INSTANTIATE_TEST_SUITE_P(
    Levelling, SmallShop,
    testing::Values(
        // Line 20 is due first and keeps Wednesday; line 10 could go to Thursday before
        // its Friday due date, but never later than it stands, so it goes to Tuesday.
        // Line 30 is due years ahead: it is no plan to level, so its job keeps Wednesday
        // and line 10 makes way. Line 40 stands in the year 9966, due the day after:
        // left as it is, and no day that far is ever held.
        ShopCase{"LinesDueYearsAheadStayWhereTheyStand",
                 {{1, 10, 1, Scheduled, 2, "6"},
                  {3, 30, 1, Scheduled, 2, "6"},
                  {4, 40, 1, Scheduled, 2900000, "6"}},
                 {{10, 4}, {30, 2000}, {40, 2900001}},
                 {{1, 2, 1}},
                 {}},
        ShopCase{"TwoLinesCompeteForOneDayTheEarlierDueKeepsIt",
                 {{1, 10, 1, Scheduled, 2, "6"}, {2, 20, 1, Scheduled, 2, "6"}},
                 {{10, 4}, {20, 3}},
                 {{1, 2, 1}},
                 {}},
        ShopCase{"EqualDueDatesGoByLineIdNotJobId",
                 {{1, 20, 1, Scheduled, 2, "6"}, {2, 10, 1, Scheduled, 2, "6"}},
                 {{10, 3}, {20, 3}},
                 {{1, 2, 1}},
                 {}},
        // Slot 4 is taken on Wednesday: the middle step goes back a day and pushes the
        // first step back with it; the last step keeps Thursday.
        ShopCase{"ThreeStepRouteSqueezedBeforeItsDueDate",
                 {{1, 10, 1, Scheduled, 1, "4"},
                  {2, 10, 4, Scheduled, 2, "4"},
                  {3, 10, 1, Scheduled, 3, "4"},
                  {9, 90, 4, Started, 2, "8"}},
                 {{10, 4}, {90, 4}},
                 {{1, 1, 0}, {2, 2, 1}},
                 {}},
        ShopCase{"AWeekendInTheWayIsSkipped",
                 {{1, 10, 1, Scheduled, 4, "4"},
                  {2, 10, 4, Scheduled, 7, "4"},
                  {9, 90, 4, Started, 7, "8"}},
                 {{10, 8}, {90, 8}},
                 {{1, 4, 3}, {2, 7, 4}},
                 {}},
        ShopCase{"ASaturdayTheCentreWorksIsUsed",
                 {{1, 10, 1, Scheduled, 4, "4"},
                  {2, 10, 2, Scheduled, 7, "4"},
                  {9, 90, 2, Started, 7, "8"}},
                 {{10, 8}, {90, 8}},
                 {{2, 7, 5}},
                 {}},
        // Wednesday holds an hour, so neither 10-hour job may join it; each takes an
        // empty day of its own, the second the day before the first.
        ShopCase{"AJobLongerThanADayGetsADayOfItsOwn",
                 {{1, 10, 1, Scheduled, 2, "1"},
                  {2, 20, 1, Scheduled, 2, "10"},
                  {3, 30, 1, Scheduled, 2, "10"}},
                 {{10, 3}, {20, 3}, {30, 3}},
                 {{2, 2, 1}, {3, 2, 0}},
                 {}},
        // Saturday is no working day of slot 1: the second step goes back to Friday and
        // takes the first step back with it.
        ShopCase{"AJobOnADayItsCentreDoesNotWorkGoesBack",
                 {{1, 10, 1, Scheduled, 4, "2"}, {2, 10, 1, Scheduled, 5, "2"}},
                 {{10, 8}},
                 {{1, 4, 3}, {2, 5, 4}},
                 {}},
        ShopCase{"ZeroHourCentreGivesEachJobADayOfItsOwn",
                 {{1, 10, 3, Scheduled, 2, "1"}, {2, 20, 3, Scheduled, 2, "1"}},
                 {{10, 3}, {20, 3}},
                 {{2, 2, 1}},
                 {}},
        ShopCase{"StartedPausedAndCompletedJobsUseUpADayRemovedOnesDoNot",
                 {{1, 10, 1, Scheduled, 2, "1"},
                  {5, 50, 1, Started, 2, "3"},
                  {6, 60, 1, Paused, 2, "3"},
                  {7, 70, 1, Completed, 2, "2"},
                  {8, 80, 1, Removed, 1, "8"}},
                 {{10, 3}, {50, 3}, {60, 3}, {70, 3}, {80, 3}},
                 {{1, 2, 1}},
                 {}},
        // Monday to Friday are full: the job lands on the next Monday, two working days
        // after Thursday, the last working day before its Friday due date.
        ShopCase{"ALineThatCannotFitIsReportedTwoWorkingDaysLate",
                 {{1, 10, 1, Scheduled, 3, "4"},
                  {5, 50, 1, Started, 0, "8"},
                  {6, 50, 1, Started, 1, "8"},
                  {7, 50, 1, Started, 2, "8"},
                  {8, 50, 1, Started, 3, "8"},
                  {9, 50, 1, Started, 4, "8"}},
                 {{10, 4}, {50, 9}},
                 {{1, 3, 7}},
                 {{10, 4, 2}}},
        // Monday and Tuesday are full: the job may not stay on Tuesday nor go before it,
        // so it goes to Wednesday, still before its Friday due date, and is reported late
        // by the day it slips.
        ShopCase{"AJobThatCannotKeepItsDayMakesItsLineLateEvenBeforeTheDueDate",
                 {{1, 10, 1, Scheduled, 1, "4"},
                  {5, 50, 1, Started, 0, "8"},
                  {6, 50, 1, Started, 1, "8"}},
                 {{10, 4}, {50, 9}},
                 {{1, 1, 2}},
                 {{10, 4, 1}}},
        ShopCase{"OverdueStepsMoveToTodayOnwardInRouteOrder",
                 {{1, 10, 1, Scheduled, -4, "2"}, {2, 10, 4, Scheduled, -3, "2"}},
                 {{10, 2}},
                 {{1, -4, 0}, {2, -3, 1}},
                 {}},
        // Due last Wednesday: late by the working days from last Tuesday to today.
        ShopCase{"AnOverdueLineCountsTheWorkingDaysSinceItsLastAllowedDay",
                 {{1, 10, 1, Scheduled, -6, "2"}},
                 {{10, -5}},
                 {{1, -6, 0}},
                 {{10, -5, 4}}},
        // The step before a started one is left where it stands, overdue as it is; the
        // step after it goes after the started one.
        ShopCase{"AScheduledStepBeforeAStartedOneStays",
                 {{1, 10, 1, Scheduled, -3, "4"},
                  {2, 10, 4, Started, 0, "4"},
                  {3, 10, 1, Scheduled, 2, "4"},
                  {9, 90, 1, Started, 2, "8"}},
                 {{10, 3}, {90, 3}},
                 {{3, 2, 1}},
                 {}},
        // A job on slot 99 and the job of a line without a due date stay and count;
        // the step after the first waits for it and so misses Thursday.
        ShopCase{"JobsThatCannotBeLevelledStayAndCount",
                 {{1, 10, 99, Scheduled, 2, "4"},
                  {2, 10, 1, Scheduled, 3, "4"},
                  {3, 30, 1, Scheduled, 3, "8"}},
                 {{10, 4}},
                 {{2, 3, 4}},
                 {{10, 4, 1}}}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Random shops ---------------------------------------------------------------------------

struct RandomShop
{
    std::vector<WorkCentreCapacity> plant;
    std::vector<LevelJob> jobs;
    std::vector<LevelLine> lines;
};

// Lines planned as the planning run plans them, some of them a few working days earlier, some
// started on their first steps, a few steps removed; due dates from a week ago to a month
// ahead, hours from a few minutes to more than a day.
RandomShop randomShop(std::mt19937 &random)
{
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char *dailyHours[] = {"0", "4", "7.5", "8", "8", "16"};
    const char *jobHours[] = {"0.08", "0.5", "1", "2.5", "4", "6", "8", "10", "12"};

    RandomShop shop;
    const int centres = pick(1, 5);
    for (int s = 0; s < centres; ++s)
        shop.plant.push_back({dec(dailyHours[pick(0, 5)]), pick(0, 3) == 0, pick(0, 9) == 0});

    const int lineCount = pick(1, 30);
    for (int line = 1; line <= lineCount; ++line) {
        const Date due = day(pick(-6, 25));
        shop.lines.push_back({line * 10, due});
        const int steps = pick(1, 4);
        const int earlier = pick(0, 2) == 0 ? pick(1, 5) : 0;
        const int started = pick(0, 4) == 0 ? pick(1, steps) : 0;
        auto starts = std::vector<Date>(std::size_t(steps));
        Date start = due;
        for (int k = 0; k < earlier; ++k)
            start = engine::previousWorkingDay(start);
        for (int k = steps - 1; k >= 0; --k) {
            start = engine::previousWorkingDay(start);
            starts[std::size_t(k)] = start;
        }
        for (int k = 0; k < steps; ++k) {
            int status = k < started ? pick(Started, Completed) : Scheduled;
            if (pick(0, 19) == 0)
                status = Removed;
            shop.jobs.push_back({0, line * 10, pick(1, centres), status, starts[std::size_t(k)],
                                 dec(jobHours[pick(0, 8)])});
        }
    }
    // Job ids in no particular order, so that route order has to come from the dates.
    std::vector<std::int64_t> jobIds;
    for (std::size_t i = 0; i < shop.jobs.size(); ++i)
        jobIds.push_back(std::int64_t(i) + 1);
    std::shuffle(jobIds.begin(), jobIds.end(), random);
    for (std::size_t i = 0; i < shop.jobs.size(); ++i)
        shop.jobs[i].jobId = jobIds[i];
    return shop;
}

TEST(Levelling, RandomShopsKeepEveryRule)
{
    std::mt19937 random(20260309);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("shop " + std::to_string(round));
        const RandomShop shop = randomShop(random);
        const auto proposal = engine::levelLoad(shop.jobs, shop.lines, shop.plant, monday);

        std::map<std::int64_t, Date> newStart;
        for (const LevelJob &job : shop.jobs)
            newStart[job.jobId] = job.start;
        std::map<std::int64_t, const LevelJob *> byId;
        for (const LevelJob &job : shop.jobs)
            byId[job.jobId] = &job;
        for (const MovedJob &move : proposal.moved) {
            ASSERT_EQ(byId.count(move.jobId), 1u);
            EXPECT_EQ(byId[move.jobId]->status, Scheduled) << "job " << move.jobId;
            EXPECT_EQ(move.from, byId[move.jobId]->start);
            EXPECT_NE(move.to, move.from);
            newStart[move.jobId] = move.to;
        }
        EXPECT_EQ(std::adjacent_find(proposal.moved.begin(), proposal.moved.end(),
                                     [](const MovedJob &a, const MovedJob &b) {
                                         return a.jobId >= b.jobId;
                                     }),
                  proposal.moved.end())
            << "moves by job id, each job once";
        std::map<std::int64_t, int> daysLate;
        for (const LateLine &late : proposal.late) {
            EXPECT_EQ(daysLate.count(late.lineId), 0u);
            EXPECT_GE(late.workingDaysLate, 1);
            daysLate[late.lineId] = late.workingDaysLate;
        }

        // Every work-centre day that holds a scheduled job is within capacity, unless
        // that job is alone there.
        std::map<std::pair<int, Date>, std::pair<Decimal, int>> booked;
        for (const LevelJob &job : shop.jobs)
            if (job.status > Removed) {
                auto &[hours, count] = booked[{job.slot, newStart[job.jobId]}];
                hours += job.runHours;
                ++count;
            }
        for (const LevelJob &job : shop.jobs) {
            if (job.status != Scheduled)
                continue;
            const Date at = newStart[job.jobId];
            const WorkCentreCapacity &centre = shop.plant[std::size_t(job.slot - 1)];
            EXPECT_GE(at, monday) << "job " << job.jobId;
            EXPECT_TRUE(engine::worksOn(centre, at)) << "job " << job.jobId;
            const auto &[hours, count] = booked[{job.slot, at}];
            EXPECT_TRUE(hours <= centre.dailyHours || count == 1)
                << "slot " << job.slot << " on " << at.isoText() << ": " << hours.toString()
                << " hours in " << count << " jobs";
        }

        for (const LevelLine &line : shop.lines) {
            std::vector<const LevelJob *> route;
            for (const LevelJob &job : shop.jobs)
                if (job.lineId == line.lineId && job.status > Removed)
                    route.push_back(&job);
            std::sort(route.begin(), route.end(), [](const LevelJob *a, const LevelJob *b) {
                return a->start != b->start ? a->start < b->start : a->jobId < b->jobId;
            });
            for (std::size_t k = 1; k < route.size(); ++k)
                EXPECT_LT(newStart[route[k - 1]->jobId], newStart[route[k]->jobId])
                    << "line " << line.lineId << " step " << k + 1;
            if (daysLate.count(line.lineId))
                continue;
            // A job standing before today, and so the jobs after it, may have to move
            // later; no other job of a line that is not late does.
            bool overdueBefore = false;
            for (const LevelJob *job : route) {
                overdueBefore = overdueBefore || job->start < monday;
                if (job->status == Scheduled && !overdueBefore) {
                    EXPECT_LE(newStart[job->jobId], job->start)
                        << "line " << line.lineId << " job " << job->jobId;
                }
            }
            if (!route.empty() && route.back()->status == Scheduled) {
                EXPECT_LT(newStart[route.back()->jobId], line.due) << "line " << line.lineId;
            }
        }

        // The same proposal from the rows in another order; none from the levelled shop.
        RandomShop shuffled = shop;
        std::shuffle(shuffled.jobs.begin(), shuffled.jobs.end(), random);
        std::shuffle(shuffled.lines.begin(), shuffled.lines.end(), random);
        EXPECT_EQ(engine::levelLoad(shuffled.jobs, shuffled.lines, shop.plant, monday), proposal);
        RandomShop levelled = shop;
        for (LevelJob &job : levelled.jobs)
            job.start = newStart[job.jobId];
        EXPECT_EQ(engine::levelLoad(levelled.jobs, levelled.lines, shop.plant, monday).moved,
                  std::vector<MovedJob>{});
    }
}

} // namespace
