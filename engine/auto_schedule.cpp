/*
 * Plans open ERP order lines into jobs, working backwards from each line's due date along its
 * product's route. AutoSchedule reads the lines and the route steps as two results of one text,
 * turns each line into jobs through dueDateOf, planLine and runHoursOf, and skips lines with an
 * unknown or empty route. Lines whose jobs would not fit the stored columns are set aside with a
 * reason. The rest are written in one more round trip, together with any reads the caller sends
 * along.
 */
#include "engine/auto_schedule.h"

#include "data/each_row.h"
#include "data/erp_queries.h"
#include "dbaccess/error.h"
#include "dbaccess/startup.h"
#include "engine/date_text.h"

namespace engine {

using data::planning::NewJob;
using data::planning::RouteStep;
using data::planning::RouteSteps;
using dbaccess::Decimal;

namespace {

// A Decimal unit is 0.000000001 (0.001 is 1'000'000 units below), so this is 0.08 hours, the floor
// of every job.
const Decimal leastRunHours = Decimal::fromUnits(80'000'000); // 0.08

// a / b rounded once, halves to even, to the three places of the runhours column.
Decimal quotientToThreePlaces(Decimal a, Decimal b)
{
    constexpr dbaccess::Int128 thousandths = 1'000'000; // units of 0.001
    // Scaling by 1000 makes the integer quotient count thousandths. For example, 10 / 3 gives 3333
    // with a remainder under half the divisor, so 3.333. An exact half rounds to the even
    // neighbour, so 0.0005 / 1 gives 0.000 and 0.0015 / 1 gives 0.002. b must not be 0; runHoursOf
    // passes only positive rates.
    dbaccess::Int128 numerator = a.units() * 1000;
    dbaccess::Int128 denominator = b.units();
    // The sign moves to the numerator so the half test compares against a positive divisor.
    // Division truncates toward zero, so the remainder's sign is dropped, and rounding up moves
    // away from zero.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    dbaccess::Int128 quotient = numerator / denominator;
    dbaccess::Int128 remainder = numerator % denominator;
    if (remainder < 0)
        remainder = -remainder;
    const dbaccess::Int128 twice = remainder * 2;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += numerator < 0 ? -1 : 1;
    return Decimal::fromUnits(quotient * thousandths);
}

} // namespace

dbaccess::Date dueDateOf(const dbaccess::Value &commitmentDate, const dbaccess::Value &orderDate,
                         dbaccess::Date currentDate)
{
    if (!commitmentDate.isNull())
        return commitmentDate.toDate();
    if (!orderDate.isNull())
        return orderDate.toDate();
    return currentDate;
}

int routeStepCount(const RouteSteps &route)
{
    // Step 0 counts whatever it holds. Counting stops at the first step with slot 0 or below, so
    // slots 4, 7, 0, 9 give 2 steps and the 9 is never planned.
    int count = 1;
    while (count < int(route.size()) && route[count].slot > 0)
        ++count;
    return count;
}

Decimal runHoursOf(Decimal quantity, const RouteStep &step)
{
    // Quantity 25 at rate 10 gives 2.5 hours. Quantity 3 at rate 10 gives 0.3, raised to a minimum
    // of 0.5. No rate and no minimum gives 0.08.
    const Decimal rate = step.runRate.value_or(Decimal());
    Decimal hours = rate > Decimal() ? quotientToThreePlaces(quantity, rate) : Decimal();
    // Minimums and the floor have at most three places, so raising the rounded
    // quotient gives the same as raising the exact one.
    if (step.minHours && hours < *step.minHours)
        hours = *step.minHours;
    if (hours < leastRunHours)
        hours = leastRunHours;
    return hours;
}

std::vector<NewJob> planLine(dbaccess::Date dueDate, Decimal quantity, const RouteSteps &route)
{
    if (route[0].slot <= 0)
        return {};
    const int steps = routeStepCount(route);
    std::vector<NewJob> jobs(steps);
    // The date moves back one working day before each step takes it. So the last step starts on
    // the working day before the due date, and step 1 starts as many working days before it as
    // there are steps.
    dbaccess::Date start = dueDate;
    for (int k = steps - 1; k >= 0; --k) {
        start = previousWorkingDay(start);
        jobs[k] = {route[k].slot, start, runHoursOf(quantity, route[k])};
    }
    return jobs;
}

std::optional<std::string> whyJobsCannotBeStored(const std::vector<NewJob> &jobs)
{
    static const Decimal mostRunHours = *Decimal::parse("999999.999");
    for (const NewJob &job : jobs) {
        if (job.runHours > mostRunHours)
            return "its quantity needs " + job.runHours.toString() +
                   " hours at one work centre, more than a job can hold (999999.999)";
        if (job.startDate.year() < 1)
            return "its due date leaves no working day before it to start";
    }
    return std::nullopt;
}

AutoScheduleResult AutoSchedule(dbaccess::Database &db, const data::Erp &erp,
                                dbaccess::Date currentDate, const std::vector<std::string> &andThen)
{
    namespace planning = data::planning;
    // The database finds the lines to plan; with nothing new, that read is the whole run.
    std::vector<planning::OpenLine> lines;
    std::unordered_map<std::int64_t, planning::RouteSteps> routes;
    {
        // Both queries go in one text: the first result holds the lines, and nextResult moves on
        // to the routes.
        data::OpenResult rs(db.rsMain,
                            data::erp::linesToPlan(erp) + ";\n" + planning::routeSteps());
        lines = planning::readLinesToPlan(db.rsMain);
        db.rsMain.nextResult();
        routes = planning::readRoutes(db.rsMain);
    }

    AutoScheduleResult result;
    std::vector<planning::LineJobs> planned;
    for (const planning::OpenLine &line : lines) {
        // A line whose route id is not among the routes read is skipped without a reason, so it is
        // neither planned nor listed in notPlanned.
        const auto route = routes.find(line.routeId);
        if (route == routes.end())
            continue;
        auto jobs = planLine(dueDateOf(line.commitmentDate, line.orderDate, currentDate),
                             line.quantity, route->second);
        if (jobs.empty())
            continue;
        if (auto reason = whyJobsCannotBeStored(jobs)) {
            result.notPlanned.push_back({line.id, std::move(*reason)});
            continue;
        }
        planned.push_back({line.id, std::move(jobs)});
    }
    // With nothing to write, andThen is never sent, so the caller's reads then need their own
    // round trip.
    if (planned.empty())
        return result;
    for (const std::string &read : andThen)
        db.connection.sendAlong(read);
    const auto written = planning::writeJobs(db, erp.companyId, planned);
    result.linesPlanned = written.lines;
    result.jobsInserted = written.jobs;
    return result;
}

} // namespace engine
