#include "data/planning.h"

#include "data/jobs.h"
#include "dbaccess/error.h"
#include "dbaccess/record_set.h"
#include "dbaccess/startup.h"

#include <span>

namespace data::planning {

namespace {

constexpr int planningLockKey = 0x42524f4e; // "BRON"

std::optional<dbaccess::Decimal> optionalDecimal(const dbaccess::Value &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDecimal();
}

std::string numbered(const char *prefix)
{
    std::string columns;
    for (int n = 1; n <= maxRouteSteps; ++n)
        columns += std::string(",") + prefix + std::to_string(n);
    return columns;
}

} // namespace

std::string routeSteps()
{
    return "select id" + numbered("step") + numbered("runrate") + numbered("minhours") +
           " from brontalo_route";
}

std::string planningLock(int companyId)
{
    // The first key says "a planning run of Brontalo", the second whose.
    return "select pg_advisory_xact_lock(" + std::to_string(planningLockKey) + "," +
           std::to_string(companyId) + ")";
}

std::string insertJobs()
{
    // Every value travels in an array as text and is cast to its column's type; the
    // ordinal keeps the ids in the order the jobs are given. The lines that have job rows
    // already are looked up once, before the first row is written, however fast the
    // table grows under the statement.
    return "with j as (select * from unnest(CAST(? AS integer[]),CAST(? AS integer[]),"
           "CAST(? AS date[]),CAST(? AS numeric[])) with ordinality as j(slot,line,start,hours,"
           "n)),planned as materialized (select distinct s.solineid from brontalo_schedule as s "
           "where s.solineid in (select line from j)),w as (insert into brontalo_schedule("
           "workcenterid,sequence,status,solineid,startdate,runhours) select j.slot,0," +
           std::to_string(jobs::Scheduled) +
           ",j.line,j.start,j.hours from j where j.line not in (select solineid from planned) "
           "order by j.n returning solineid) select count(distinct solineid) as lines,count(*) "
           "as jobs from w";
}

std::vector<OpenLine> readLinesToPlan(dbaccess::RecordSet &rs)
{
    // Columns: id, routeid, open_qty, commitment_date, date_order.
    std::vector<OpenLine> lines;
    lines.reserve(rs.recordCount());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        OpenLine line;
        line.id = rs.field(0).toInt();
        line.routeId = rs.field(1).toInt();
        line.quantity = rs.field(2).toDecimal();
        line.commitmentDate = rs.field(3);
        line.orderDate = rs.field(4);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::unordered_map<std::int64_t, RouteSteps> readRoutes(dbaccess::RecordSet &rs)
{
    std::unordered_map<std::int64_t, RouteSteps> routes;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        RouteSteps steps;
        for (int k = 0; k < maxRouteSteps; ++k) {
            const auto &slot = rs.field(1 + k);
            steps[k].slot = slot.isNull() ? 0 : int(slot.toInt());
            steps[k].runRate = optionalDecimal(rs.field(1 + maxRouteSteps + k));
            steps[k].minHours = optionalDecimal(rs.field(1 + 2 * maxRouteSteps + k));
        }
        routes.emplace(rs.field(0).toInt(), steps);
    }
    return routes;
}

namespace {

// Appends one element to the text of an array: "{a,b,…".
void append(std::string &array, const std::string &element)
{
    array += array.empty() ? '{' : ',';
    array += element;
}

// The parameters of insertJobs for these lines.
std::vector<dbaccess::Value> jobArrays(std::span<const LineJobs> lines)
{
    std::string slots, lineIds, starts, hours;
    for (const LineJobs &line : lines) {
        const std::string lineId = std::to_string(line.lineId);
        for (const NewJob &job : line.jobs) {
            append(slots, std::to_string(job.workCentreSlot));
            append(lineIds, lineId);
            append(starts, job.startDate.isoText());
            append(hours, job.runHours.toString());
        }
    }
    return {slots + '}', lineIds + '}', starts + '}', hours + '}'};
}

// Sends the lock and one insert for each group of lines, in one text, and adds up what
// the inserts wrote.
Written send(dbaccess::Database &database, int companyId,
             const std::vector<std::span<const LineJobs>> &groups)
{
    std::string text = planningLock(companyId);
    std::vector<dbaccess::Value> parameters;
    for (const auto &group : groups) {
        text += ";\n" + insertJobs();
        const auto arrays = jobArrays(group);
        parameters.insert(parameters.end(), arrays.begin(), arrays.end());
    }
    auto &rs = database.rsEdit;
    rs.open(text, parameters);
    Written written;
    try {
        while (rs.nextResult()) { // the first result is the lock's
            rs.moveFirst();
            written.lines += int(rs.field("lines").toInt());
            written.jobs += int(rs.field("jobs").toInt());
        }
    } catch (...) {
        rs.close();
        throw;
    }
    rs.close();
    return written;
}

void add(Written &sum, const Written &more)
{
    sum.lines += more.lines;
    sum.jobs += more.jobs;
}

} // namespace

Written writeJobs(dbaccess::Database &database, int companyId, const std::vector<LineJobs> &lines)
{
    std::vector<std::span<const LineJobs>> groups;
    const std::span<const LineJobs> all(lines);
    for (std::size_t first = 0; first < all.size(); first += linesPerStatement)
        groups.push_back(all.subspan(first, std::min(linesPerStatement, all.size() - first)));
    if (groups.empty())
        return {};
    try {
        return send(database, companyId, groups);
    } catch (const dbaccess::Error &error) {
        if (lines.size() <= 1 || error.connectionLost())
            throw;
    }
    // Nothing was written: the groups go one at a time, and a failing one line by line,
    // to keep the lines before the faulty one and to report the faulty line's own error.
    Written written;
    for (const auto &group : groups) {
        if (groups.size() > 1) {
            try {
                add(written, send(database, companyId, {group}));
                continue;
            } catch (const dbaccess::Error &error) {
                if (error.connectionLost())
                    throw;
            }
        }
        for (std::size_t i = 0; i < group.size(); ++i)
            add(written, send(database, companyId, {group.subspan(i, 1)}));
    }
    return written;
}

} // namespace data::planning
