#include "engine/levelling.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>

namespace engine {

using dbaccess::Date;
using dbaccess::Int128;

namespace {

constexpr int statusScheduled = 1;

// Hours in the Decimal's units, never below 0.
Int128 unitsOf(dbaccess::Decimal hours) { return std::max<Int128>(hours.units(), 0); }

// The working days of one work centre from `today` on, indexed by days from `today`,
// with the hours booked on each. A max tree over the days finds the nearest day with room
// for a job in logarithmic time: its key per day is the free hours, "full" on a day the
// centre does not work and "empty" on a working day without a job.
class CentreDays final
{
public:
    // Far beyond any hours a day can hold.
    static constexpr Int128 full = -(Int128(1) << 120);
    static constexpr Int128 empty = Int128(1) << 120;

    CentreDays(const WorkCentreCapacity &workCentre, Date today)
        : m_capacity(unitsOf(workCentre.dailyHours))
    {
        for (int day = 0; day < 7; ++day)
            m_works[std::size_t(day)] = worksOn(workCentre, today.addDays(day));
    }

    // Hours of a job that stays; those before `today` do not matter.
    void addStanding(int day, Int128 hours)
    {
        if (day >= 0)
            m_standing.push_back({day, hours});
    }

    // Makes room for the days up to `lastDay` and books the jobs that stay.
    void build(int lastDay)
    {
        std::sort(m_standing.begin(), m_standing.end(),
                  [](const Booking &a, const Booking &b) { return a.day < b.day; });
        grow(lastDay);
    }

    bool works(int day) const { return m_works[std::size_t(((day % 7) + 7) % 7)]; }

    // What a day's key must reach for the job to fit there.
    Int128 needed(Int128 hours) const { return hours <= m_capacity ? hours : empty; }

    // The first day from `from` on where a job of `hours` fits.
    int firstFit(int from, Int128 hours)
    {
        const Int128 need = needed(hours);
        grow(from);
        int searchFrom = from;
        for (;;) {
            const int found = first(1, 0, m_size - 1, searchFrom, need);
            if (found >= 0)
                return found;
            // Beyond the booked days every working day is empty.
            searchFrom = m_size;
            grow(m_size);
        }
    }

    // The last day in [from, to] where a job of `hours` fits, or −1.
    int lastFit(int from, int to, Int128 hours)
    {
        if (to < from || to < 0)
            return -1;
        grow(to);
        return last(1, 0, m_size - 1, std::max(from, 0), to, needed(hours));
    }

    void book(int day, Int128 hours)
    {
        grow(day);
        m_hours[std::size_t(day)] += hours;
        ++m_jobs[std::size_t(day)];
        update(day);
    }

private:
    struct Booking
    {
        int day;
        Int128 hours;
    };

    Int128 keyOf(int day) const
    {
        if (!works(day))
            return full;
        if (m_jobs[std::size_t(day)] == 0)
            return empty;
        return m_capacity - m_hours[std::size_t(day)];
    }

    // Doubles the days held until `day` is among them, taking in the standing jobs that
    // now fall inside.
    void grow(int day)
    {
        if (day < m_size)
            return;
        int size = std::max(m_size, 64);
        while (size <= day)
            size *= 2;
        m_size = size;
        m_hours.resize(std::size_t(size), 0);
        m_jobs.resize(std::size_t(size), 0);
        for (; m_nextStanding < m_standing.size() && m_standing[m_nextStanding].day < size;
             ++m_nextStanding) {
            const Booking &b = m_standing[m_nextStanding];
            m_hours[std::size_t(b.day)] += b.hours;
            ++m_jobs[std::size_t(b.day)];
        }
        m_tree.assign(2 * std::size_t(size), full);
        for (int day = 0; day < size; ++day)
            m_tree[std::size_t(size + day)] = keyOf(day);
        for (std::size_t node = std::size_t(size) - 1; node >= 1; --node)
            m_tree[node] = std::max(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    void update(int day)
    {
        std::size_t node = std::size_t(m_size + day);
        m_tree[node] = keyOf(day);
        for (node /= 2; node >= 1; node /= 2)
            m_tree[node] = std::max(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    // First day at or after `from` in the node's days [low, high] whose key reaches `need`.
    int first(std::size_t node, int low, int high, int from, Int128 need) const
    {
        if (high < from || m_tree[node] < need)
            return -1;
        if (low == high)
            return low;
        const int middle = low + (high - low) / 2;
        const int left = first(2 * node, low, middle, from, need);
        return left >= 0 ? left : first(2 * node + 1, middle + 1, high, from, need);
    }

    // Last day in [from, to] of the node's days [low, high] whose key reaches `need`.
    int last(std::size_t node, int low, int high, int from, int to, Int128 need) const
    {
        if (high < from || low > to || m_tree[node] < need)
            return -1;
        if (low == high)
            return low;
        const int middle = low + (high - low) / 2;
        const int right = last(2 * node + 1, middle + 1, high, from, to, need);
        return right >= 0 ? right : last(2 * node, low, middle, from, to, need);
    }

    Int128 m_capacity = 0;
    bool m_works[7] = {}; // by days from `today` modulo 7
    std::vector<Booking> m_standing;
    std::size_t m_nextStanding = 0;
    int m_size = 0;
    std::vector<Int128> m_hours;
    std::vector<int> m_jobs;
    std::vector<Int128> m_tree; // node 1 the root, the days at m_size + day
};

// The first and the last working day of a centre on or after / on or before `day`.
// Monday to Friday are always worked, so neither is more than two days away.
int firstWorkingFrom(const CentreDays &centre, int day)
{
    while (!centre.works(day))
        ++day;
    return day;
}

int lastWorkingUpTo(const CentreDays &centre, int day)
{
    while (!centre.works(day))
        --day;
    return day;
}

// Working days of a centre in (after, upTo].
int workingDaysBetween(const CentreDays &centre, int after, int upTo)
{
    if (upTo <= after)
        return 0;
    const int span = upTo - after;
    int perWeek = 0;
    for (int day = 1; day <= 7; ++day)
        perWeek += centre.works(after + day) ? 1 : 0;
    int count = (span / 7) * perWeek;
    for (int day = after + (span / 7) * 7 + 1; day <= upTo; ++day)
        count += centre.works(day) ? 1 : 0;
    return count;
}

// One levelled job: days counted from `today`.
struct Step
{
    std::size_t job;   // index into the jobs handed in
    int centre;        // slot − 1
    Int128 hours;
    int latest;        // own bound, then latest allowed day
};

struct Line
{
    std::int64_t id;
    Date due;
    int earliest;      // of its first levelled job
    std::size_t first; // its steps in `steps`, in route order
    std::size_t count;
};

} // namespace

bool worksOn(const WorkCentreCapacity &workCentre, Date date)
{
    if (date.isSaturday())
        return workCentre.saturdayWorked;
    if (date.isSunday())
        return workCentre.sundayWorked;
    return true;
}

LevellingProposal levelLoad(std::span<const LevelJob> jobs, std::span<const LevelLine> lines,
                            std::span<const WorkCentreCapacity> workCentres, Date today)
{
    std::unordered_map<std::int64_t, Date> dueOf;
    dueOf.reserve(lines.size());
    for (const LevelLine &line : lines) {
        const auto [at, added] = dueOf.emplace(line.lineId, line.due);
        if (!added && line.due < at->second)
            at->second = line.due;
    }

    std::vector<CentreDays> centres;
    centres.reserve(workCentres.size());
    for (const WorkCentreCapacity &workCentre : workCentres)
        centres.emplace_back(workCentre, today);
    const int slots = int(workCentres.size());
    auto hasCentre = [&](const LevelJob &job) { return job.slot >= 1 && job.slot <= slots; };
    auto dayOf = [&](Date date) { return today.daysTo(date); };

    // The live jobs line by line, each line's in route order.
    std::vector<std::size_t> live;
    live.reserve(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].status > 0)
            live.push_back(i);
    std::sort(live.begin(), live.end(), [&](std::size_t a, std::size_t b) {
        const LevelJob &x = jobs[a];
        const LevelJob &y = jobs[b];
        if (x.lineId != y.lineId)
            return x.lineId < y.lineId;
        if (x.start != y.start)
            return x.start < y.start;
        return x.jobId < y.jobId;
    });

    std::vector<Step> steps;
    std::vector<Line> levelled;
    int lastDay = 0; // the latest day a search needs to see at the start
    for (std::size_t begin = 0; begin < live.size();) {
        const std::int64_t lineId = jobs[live[begin]].lineId;
        std::size_t end = begin;
        while (end < live.size() && jobs[live[end]].lineId == lineId)
            ++end;
        auto due = dueOf.find(lineId);
        if (due != dueOf.end() && dayOf(due->second) > levellingHorizonDays)
            due = dueOf.end(); // too far ahead: its jobs stay
        // The levelled jobs follow the last job that stays.
        std::size_t firstMoving = begin;
        for (std::size_t k = begin; k < end; ++k) {
            const LevelJob &job = jobs[live[k]];
            const bool moves =
                job.status == statusScheduled && hasCentre(job) && due != dueOf.end();
            if (!moves)
                firstMoving = k + 1;
        }
        for (std::size_t k = begin; k < firstMoving; ++k) {
            const LevelJob &job = jobs[live[k]];
            if (hasCentre(job))
                centres[std::size_t(job.slot - 1)].addStanding(dayOf(job.start),
                                                               unitsOf(job.runHours));
        }
        if (firstMoving < end) {
            Line line{lineId, due->second, 0, steps.size(), end - firstMoving};
            line.earliest = firstMoving > begin
                                ? std::max(0, dayOf(jobs[live[firstMoving - 1]].start) + 1)
                                : 0;
            // Floors forward from the earliest day; latest allowed days backward from
            // the due date, none after where its job stands unless below its floor.
            int floor = line.earliest;
            for (std::size_t k = firstMoving; k < end; ++k) {
                const LevelJob &job = jobs[live[k]];
                const int centre = job.slot - 1;
                floor = firstWorkingFrom(centres[std::size_t(centre)], floor);
                steps.push_back({live[k], centre, unitsOf(job.runHours),
                                 std::max(dayOf(job.start), floor)});
                ++floor;
            }
            int bound = dayOf(line.due);
            for (std::size_t k = line.first + line.count; k-- > line.first;) {
                Step &step = steps[k];
                bound = lastWorkingUpTo(centres[std::size_t(step.centre)],
                                        std::min(step.latest, bound - 1));
                step.latest = bound;
                lastDay = std::max(lastDay, bound);
            }
            lastDay = std::max(lastDay, floor);
            levelled.push_back(line);
        }
        begin = end;
    }
    for (CentreDays &centre : centres)
        centre.build(lastDay);

    std::sort(levelled.begin(), levelled.end(), [](const Line &a, const Line &b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });

    LevellingProposal proposal;
    std::vector<int> earliest;
    std::vector<int> placed;
    for (const Line &line : levelled) {
        const std::span<const Step> route(steps.data() + line.first, line.count);
        // The earliest day each step can have, and whether every one of them keeps to
        // its latest allowed day.
        earliest.resize(route.size());
        bool fits = true;
        int from = line.earliest;
        for (std::size_t k = 0; k < route.size(); ++k) {
            earliest[k] = centres[std::size_t(route[k].centre)].firstFit(from, route[k].hours);
            fits = fits && earliest[k] <= route[k].latest;
            from = earliest[k] + 1;
        }
        placed.resize(route.size());
        if (fits) {
            // As late as capacity allows: the steps' earliest days prove each search
            // finds a day.
            int next = std::numeric_limits<int>::max();
            for (std::size_t k = route.size(); k-- > 0;) {
                CentreDays &centre = centres[std::size_t(route[k].centre)];
                placed[k] = centre.lastFit(earliest[k], std::min(route[k].latest, next - 1),
                                           route[k].hours);
                centre.book(placed[k], route[k].hours);
                next = placed[k];
            }
        } else {
            int daysLate = 0;
            for (std::size_t k = 0; k < route.size(); ++k) {
                CentreDays &centre = centres[std::size_t(route[k].centre)];
                placed[k] = earliest[k];
                centre.book(placed[k], route[k].hours);
                daysLate =
                    std::max(daysLate, workingDaysBetween(centre, route[k].latest, placed[k]));
            }
            proposal.late.push_back({line.id, line.due, daysLate});
        }
        for (std::size_t k = 0; k < route.size(); ++k) {
            const LevelJob &job = jobs[route[k].job];
            const Date to = today.addDays(placed[k]);
            if (to != job.start)
                proposal.moved.push_back({job.jobId, job.start, to});
        }
    }
    std::sort(proposal.moved.begin(), proposal.moved.end(),
              [](const MovedJob &a, const MovedJob &b) { return a.jobId < b.jobId; });
    return proposal;
}

} // namespace engine
