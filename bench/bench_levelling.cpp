// Times the load levelling on a shop of 10,000 lines (about 26,000 jobs) over 20 work
// centres against the same levelling with a walk day by day for every day with room, and
// checks that both propose the same moves and late lines. Needs no database.
#include "bench/levelling_by_scans.h"
#include "bench/report.h"
#include "engine/date_text.h"
#include "engine/levelling.h"
#include "engine/load_forecast.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using dbaccess::Date;
using dbaccess::Decimal;
using engine::LevelJob;
using engine::LevelLine;
using engine::WorkCentreCapacity;

namespace {

const Date today = Date::fromYmd(2026, 3, 9);
constexpr int lineCount = 10'000;
constexpr int workCentreCount = 20;

struct Shop
{
    std::vector<WorkCentreCapacity> plant;
    std::vector<LevelJob> jobs;
    std::vector<LevelLine> lines;
};

// 20 work centres of 7.5 to 16 hours a day, some working Saturdays; lines due from five
// days ago to a year and a half ahead, planned as the planning run plans them: one to
// four steps of up to `mostHundredths` / 100 hours, now and then more than a day. Lines
// due within three weeks have their first step started more often than not; a few
// steps are removed.
Shop buildShop(int mostHundredths)
{
    std::mt19937 random(9032026);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char *dailyHours[] = {"8", "7.5", "8", "16", "8.5"};

    Shop shop;
    for (int s = 0; s < workCentreCount; ++s)
        shop.plant.push_back({*Decimal::parse(dailyHours[s % 5]), s % 4 == 1, s == 7});

    std::int64_t jobId = 0;
    for (int i = 0; i < lineCount; ++i) {
        const std::int64_t lineId = 100'000 + i;
        const Date due = today.addDays(pick(-5, 540));
        shop.lines.push_back({lineId, due});
        const int roll = pick(1, 20);
        const int steps = roll <= 3 ? 1 : roll <= 9 ? 2 : roll <= 16 ? 3 : 4;
        auto starts = std::vector<Date>(std::size_t(steps));
        Date start = due;
        for (int k = steps - 1; k >= 0; --k)
            starts[std::size_t(k)] = start = engine::previousWorkingDay(start);
        const bool started = today.daysTo(due) < 21 && pick(0, 2) > 0;
        for (int k = 0; k < steps; ++k) {
            int status = k == 0 && started ? 2 : 1;
            if (pick(0, 49) == 0)
                status = 0;
            const int hundredths = pick(0, 29) == 0 ? pick(900, 1400) : pick(8, mostHundredths);
            shop.jobs.push_back({++jobId, lineId, pick(1, workCentreCount), status,
                                 starts[std::size_t(k)], Decimal::fromInt(hundredths) /
                                                             Decimal::fromInt(100)});
        }
    }
    return shop;
}

// Booked hours of the live jobs against the hours the centres offer from today to the
// last due date, in percent.
int loadPercent(const Shop &shop)
{
    Date last = today;
    for (const LevelLine &line : shop.lines)
        last = std::max(last, line.due);
    Decimal offered;
    for (Date day = today; day < last; day = day.addDays(1))
        for (const WorkCentreCapacity &centre : shop.plant)
            offered += engine::capacityOn(centre, day);
    Decimal booked;
    for (const LevelJob &job : shop.jobs)
        if (job.status > 0)
            booked += job.runHours;
    return int(*(booked * Decimal::fromInt(100) / offered).toInt64());
}

// 26101 as "26,101".
std::string thousands(std::size_t n)
{
    std::string text = std::to_string(n);
    for (int at = int(text.size()) - 3; at > 0; at -= 3)
        text.insert(std::size_t(at), ",");
    return text;
}

// Levels the shop both ways, prints the figures and returns the row for the table.
bench::Row compare(const char *title, const Shop &shop)
{
    engine::LevellingProposal ours;
    const bench::Figures oursTime = bench::timeRounds(
        9, [&](int) { ours = engine::levelLoad(shop.jobs, shop.lines, shop.plant, today); });
    engine::LevellingProposal byScans;
    const bench::Figures scansTime = bench::timeRounds(3, [&](int) {
        byScans = bench::levelByDayScans(shop.jobs, shop.lines, shop.plant, today);
    });
    const bool same = ours == byScans;
    const int load = loadPercent(shop);

    std::printf("%s: %d lines, %zu jobs, %d work centres, booked %d %% of their hours\n", title,
                lineCount, shop.jobs.size(), workCentreCount, load);
    std::printf("  proposal:            %zu jobs moved, %zu lines late\n", ours.moved.size(),
                ours.late.size());
    std::printf("  sorted structures:   %9.2f ms  (median of 9, p95 %.2f ms)\n", oursTime.median,
                oursTime.p95);
    std::printf("  day-by-day scans:    %9.2f ms  (median of 3, p95 %.2f ms)\n",
                scansTime.median, scansTime.p95);
    std::printf("  ratio:               %9.1f x\n", scansTime.median / oursTime.median);
    std::printf("  same proposal:       %s\n", same ? "yes" : "NO");

    const std::string data = "10,000 lines, " + thousands(shop.jobs.size()) +
                             " jobs, 20 work centres, " + std::to_string(load) + " % booked";
    // "Well under a second" taken as a quarter of one.
    return {"Level the load", data, oursTime.median, scansTime.median, "well under 1 s",
            oursTime.median < 250, same};
}

} // namespace

int main()
{
    const bench::Row roomy = compare("a shop with room", buildShop(360));
    const bench::Row backlog = compare("a shop behind", buildShop(520));
    bench::report(roomy);
    bench::report(backlog);
    return roomy.sameResult && backlog.sameResult ? 0 : 1;
}
