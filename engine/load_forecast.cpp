/*
 * Builds a 23-day load grid for each work-centre slot. `ForecastLoad` reads live hours per slot
 * and start date through rsMain with `readForecastJobs`. `computeLoadForecast` then adds them into
 * a flat slot-by-day vector and rates each loaded cell against that work centre's capacity on that
 * date. `workCentres` must hold slot s at index s − 1, and its size sets both the query's slot
 * limit and the grid's row count.
 */
#include "engine/load_forecast.h"

#include "data/each_row.h"
#include "data/jobs.h"
#include "dbaccess/record_set.h"
#include "dbaccess/startup.h"

#include <algorithm>

namespace engine {

using dbaccess::Date;
using dbaccess::Decimal;

Decimal capacityOn(const WorkCentreCapacity &workCentre, Date date)
{
    // A weekend day the centre does not work has zero capacity, so any load on it rates above
    // capacity.
    if (date.isSaturday() && !workCentre.saturdayWorked)
        return {};
    if (date.isSunday() && !workCentre.sundayWorked)
        return {};
    return workCentre.dailyHours;
}

LoadPicture loadPicture(Decimal load, Decimal capacity)
{
    // Example with capacity 8: load 6.4 rounds to 6 and 8 > 6 gives below; load 8.6 gives above,
    // since 8 > 9 fails and 8.6 > 8 holds; load 7.6 gives at capacity. With zero capacity, load
    // 0.3 rates above.
    if (capacity > load.rounded(0))
        return BelowCapacity;
    if (load > capacity.rounded(0))
        return AboveCapacity;
    return AtCapacity;
}

LoadForecast computeLoadForecast(const std::vector<ForecastJob> &jobs,
                                 std::span<const WorkCentreCapacity> workCentres, Date currentDate)
{
    LoadForecast forecast;
    forecast.slotCount = int(workCentres.size());
    forecast.load.assign(workCentres.size() * forecastDayCount, Decimal());

    for (const ForecastJob &job : jobs) {
        // Slots outside 1 … slotCount have no row, so skipping them keeps the index inside `load`.
        if (job.slot < 1 || job.slot > forecast.slotCount)
            continue;
        // Overdue jobs (negative day) are counted on day 0.
        int day = currentDate.daysTo(job.start);
        if (day < 0)
            day = 0;
        if (day >= forecastDayCount)
            continue;
        // Row-major index: slot 3, day 5 is 2 × 23 + 5 = 51; repeated slot and day entries add up.
        forecast.load[std::size_t(job.slot - 1) * forecastDayCount + std::size_t(day)] +=
            job.runHours;
    }

    for (int slot = 1; slot <= forecast.slotCount; ++slot) {
        const WorkCentreCapacity &workCentre = workCentres[std::size_t(slot - 1)];
        for (int day = 0; day < forecastDayCount; ++day) {
            const Decimal load = forecast.loadAt(slot, day);
            // Only cells with load get a picture; the loops push them slot by slot, then day by
            // day.
            if (load > Decimal())
                forecast.cells.push_back(
                    {slot, day,
                     loadPicture(load, capacityOn(workCentre, currentDate.addDays(day)))});
        }
    }
    return forecast;
}

std::vector<ForecastJob> readForecastJobs(dbaccess::RecordSet &rs, Date currentDate, int slots)
{
    std::vector<ForecastJob> jobs;
    // With no slots, no query is run.
    if (slots < 1)
        return jobs;
    const auto sql =
        data::jobs::liveHoursPerDay(currentDate, currentDate.addDays(forecastDayCount), slots);
    // Field 0 is the slot, 1 the start date, 2 the hours; null hours count as zero.
    data::eachRow(rs, sql, [&] {
        const dbaccess::Value &hours = rs.field(2);
        jobs.push_back({int(rs.field(0).toInt()), rs.field(1).toDate(),
                        hours.isNull() ? Decimal() : hours.toDecimal()});
    });
    return jobs;
}

LoadForecast ForecastLoad(dbaccess::Database &database,
                          std::span<const WorkCentreCapacity> workCentres, Date currentDate)
{
    return computeLoadForecast(
        readForecastJobs(database.rsMain, currentDate, int(workCentres.size())), workCentres,
        currentDate);
}

} // namespace engine
