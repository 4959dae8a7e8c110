/*
 * Proposes new start days for live jobs so that each work centre's booked hours per working day
 * stay within its daily hours, scanning day by day through a map of bookings. Each line's jobs are
 * sorted into route order. Jobs that must stay where they are get booked first. The rest are
 * levelled line by line, earliest due first: each step goes onto its latest fitting day if the
 * whole route can finish before the due day, and otherwise onto its earliest fitting day with the
 * line counted as late. The result lists every job whose day changed, sorted by job id, plus the
 * late lines.
 */
#include "bench/levelling_by_scans.h"

#include <algorithm>
#include <map>
#include <utility>

namespace bench {

using dbaccess::Date;
using dbaccess::Decimal;
using engine::LevelJob;
using engine::WorkCentreCapacity;

namespace {

// Hours and job count booked on one work centre on one day.
struct DayLoad
{
    Decimal hours;
    int jobs = 0;
};

// Negative run hours count as zero, so they never free capacity.
Decimal counted(Decimal hours) { return hours < Decimal() ? Decimal() : hours; }

} // namespace

engine::LevellingProposal levelByDayScans(std::span<const LevelJob> jobs,
                                          std::span<const engine::LevelLine> lines,
                                          std::span<const WorkCentreCapacity> workCentres,
                                          Date today)
{
    // A line id given more than once keeps its earliest due day.
    std::map<std::int64_t, Date> dueOf;
    for (const auto &line : lines)
        if (!dueOf.count(line.lineId) || line.due < dueOf[line.lineId])
            dueOf[line.lineId] = line.due;
    const int slots = int(workCentres.size());
    auto centreOf = [&](const LevelJob &job) -> const WorkCentreCapacity & {
        return workCentres[std::size_t(job.slot - 1)];
    };

    std::map<std::pair<int, Date>, DayLoad> booked; // by slot and day
    // An empty day takes any job even above the daily hours; otherwise the hours must still fit.
    auto fits = [&](const LevelJob &job, Date day) {
        if (!engine::worksOn(centreOf(job), day))
            return false;
        const auto at = booked.find({job.slot, day});
        if (at == booked.end() || at->second.jobs == 0)
            return true;
        return at->second.hours + counted(job.runHours) <= centreOf(job).dailyHours;
    };
    auto book = [&](const LevelJob &job, Date day) {
        DayLoad &load = booked[{job.slot, day}];
        load.hours += counted(job.runHours);
        ++load.jobs;
    };

    // Each line's live jobs in route order; the levelled ones follow the last that stays.
    std::map<std::int64_t, std::vector<const LevelJob *>> routes;
    for (const LevelJob &job : jobs)
        if (job.status > 0)
            routes[job.lineId].push_back(&job);
    struct Levelled
    {
        Date due;
        std::int64_t lineId;
        Date earliest;
        std::vector<const LevelJob *> steps;
        std::vector<Date> latest;
    };
    std::vector<Levelled> levelled;
    for (auto &[lineId, route] : routes) {
        std::sort(route.begin(), route.end(), [](const LevelJob *a, const LevelJob *b) {
            return a->start != b->start ? a->start < b->start : a->jobId < b->jobId;
        });
        // Ends up one past the last job that is not status 1, has a slot outside 1..slots, or
        // belongs to a line without a due day. A line without a due day therefore keeps its whole
        // route.
        std::size_t firstMoving = 0;
        for (std::size_t k = 0; k < route.size(); ++k)
            if (route[k]->status != 1 || route[k]->slot < 1 || route[k]->slot > slots ||
                !dueOf.count(lineId))
                firstMoving = k + 1;
        // Staying jobs hold their current day, so the moving lines are levelled around them.
        for (std::size_t k = 0; k < firstMoving; ++k)
            if (route[k]->slot >= 1 && route[k]->slot <= slots)
                book(*route[k], route[k]->start);
        if (firstMoving == route.size())
            continue;
        Levelled line{dueOf[lineId], lineId, today, {}, {}};
        // Moving steps start the day after the last staying step, never before today.
        if (firstMoving > 0)
            line.earliest = std::max(today, route[firstMoving - 1]->start.addDays(1));
        Date floor = line.earliest;
        // A step's latest day is never before its own start, and each step is one working day
        // after the last. The pass back then ends the route the day before due. Example with every
        // day worked: due 4, starts 3 and 4, earliest 1. The forward pass gives 3 and 4, the pass
        // back gives 2 and 3.
        for (std::size_t k = firstMoving; k < route.size(); ++k) {
            while (!engine::worksOn(centreOf(*route[k]), floor))
                floor = floor.addDays(1);
            line.steps.push_back(route[k]);
            line.latest.push_back(std::max(route[k]->start, floor));
            floor = floor.addDays(1);
        }
        Date bound = line.due;
        for (std::size_t k = line.steps.size(); k-- > 0;) {
            bound = std::min(line.latest[k], bound.addDays(-1));
            while (!engine::worksOn(centreOf(*line.steps[k]), bound))
                bound = bound.addDays(-1);
            line.latest[k] = bound;
        }
        levelled.push_back(std::move(line));
    }
    // Earlier due days claim capacity first; ties go by line id.
    std::sort(levelled.begin(), levelled.end(), [](const Levelled &a, const Levelled &b) {
        return a.due != b.due ? a.due < b.due : a.lineId < b.lineId;
    });

    engine::LevellingProposal proposal;
    for (const Levelled &line : levelled) {
        const std::size_t n = line.steps.size();
        std::vector<Date> earliest(n), placed(n);
        bool inTime = true;
        Date from = line.earliest;
        for (std::size_t k = 0; k < n; ++k) {
            Date day = from;
            // Forward scan for the earliest fitting day, only to decide whether the line can
            // finish in time.
            while (!fits(*line.steps[k], day))
                day = day.addDays(1);
            earliest[k] = day;
            inTime = inTime && day <= line.latest[k];
            from = day.addDays(1);
        }
        if (inTime) {
            // In time: place from the last step backwards, each as late as fits, before the next
            // step's day.
            for (std::size_t k = n; k-- > 0;) {
                Date day = k + 1 < n ? std::min(line.latest[k], placed[k + 1].addDays(-1))
                                     : line.latest[k];
                while (!fits(*line.steps[k], day))
                    day = day.addDays(-1);
                placed[k] = day;
                book(*line.steps[k], day);
            }
        } else {
            // Late: keep the earliest days. Lateness is the most working days any step falls past
            // its latest, e.g. latest 3 and placed 5 gives 2.
            int daysLate = 0;
            for (std::size_t k = 0; k < n; ++k) {
                placed[k] = earliest[k];
                book(*line.steps[k], placed[k]);
                int late = 0;
                for (Date day = line.latest[k].addDays(1); day <= placed[k]; day = day.addDays(1))
                    late += engine::worksOn(centreOf(*line.steps[k]), day) ? 1 : 0;
                daysLate = std::max(daysLate, late);
            }
            proposal.late.push_back({line.lineId, line.due, daysLate});
        }
        for (std::size_t k = 0; k < n; ++k)
            if (placed[k] != line.steps[k]->start)
                proposal.moved.push_back({line.steps[k]->jobId, line.steps[k]->start, placed[k]});
    }
    std::sort(proposal.moved.begin(), proposal.moved.end(),
              [](const engine::MovedJob &a, const engine::MovedJob &b) {
                  return a.jobId < b.jobId;
              });
    return proposal;
}

} // namespace bench
