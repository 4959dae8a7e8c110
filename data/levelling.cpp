/*
 * Reads the live jobs that levelling weighs and writes its moves back. readJobsToLevel turns the
 * rows of jobsToLevel into JobRow values. The moveJobs overload taking the database packs the
 * moves into five parallel array texts, binds them to the text of moveJobs(), and returns the ids
 * the database actually changed.
 */
#include "data/levelling.h"

#include "data/each_row.h"
#include "data/erp.h"
#include "dbaccess/startup.h"

namespace data::levelling {

std::string jobsToLevel(const Erp &erp, dbaccess::Date today)
{
    // The case has no else, so due is NULL unless openLine holds; the left joins keep jobs whose
    // line or order is missing.
    return "select j.id,j.solineid,j.workcenterid,j.status,j.startdate,j.runhours,case when " +
           erp::openLine(erp, "sl") +
           " then coalesce(so.commitment_date,so.date_order) end as due,so.name from "
           "brontalo_schedule "
           "as j LEFT JOIN sale_order_line as sl on sl.id=j.solineid LEFT JOIN sale_order as "
           "so on so.id=sl.order_id where j.status>0 and (j.startdate>=date '" +
           today.isoText() + "' or j.status=1)";
}

std::vector<JobRow> readJobsToLevel(dbaccess::RecordSet &rs, const Erp &erp, dbaccess::Date today)
{
    std::vector<JobRow> jobs;
    eachRow(rs, jobsToLevel(erp, today), [&] {
        JobRow job;
        job.jobId = rs.field(0).toInt();
        // A NULL line or slot reads as 0.
        job.lineId = rs.field(1).isNull() ? 0 : rs.field(1).toInt();
        job.slot = rs.field(2).isNull() ? 0 : int(rs.field(2).toInt());
        job.status = int(rs.field(3).toInt());
        // Due and order name are read only with a due date, so orderName stays empty for any other
        // line.
        if (rs.field(4).isNull())
            return; // a job without a start weighs on no day and has none to move from
        job.start = rs.field(4).toDate();
        // NULL hours leave runHours at its default.
        if (!rs.field(5).isNull())
            job.runHours = rs.field(5).toDecimal();
        if (!rs.field(6).isNull()) {
            job.due = rs.field(6).toDate();
            job.orderName = rs.field(7).toText();
        }
        jobs.push_back(job);
    });
    return jobs;
}

// unnest zips the five arrays row by row into m, so the i-th id goes with the i-th slot, hours and
// dates. The five marks are bound in that order: ids, slots, hours, old dates, new dates. Through
// coalesce, a job with NULL hours matches a move of 0 hours.
std::string moveJobs()
{
    // Selected from the update, so that a result with its column comes back also when no
    // row was still as read.
    return "with moved as (update brontalo_schedule as j set startdate=m.newdate from "
           "unnest(CAST(? AS integer[]),CAST(? AS integer[]),CAST(? AS numeric[]),CAST(? AS "
           "date[]),CAST(? AS date[])) as m(id,slot,hours,olddate,newdate) where j.id=m.id and "
           "j.status=1 and j.workcenterid=m.slot and coalesce(j.runhours,0)=m.hours and "
           "j.startdate=m.olddate returning j.id) select id from moved";
}

namespace {

// Appends one element to the text of an array: "{a,b,…".
void append(std::string &array, const std::string &element)
{
    // The first element opens the brace and the caller adds the closing one. Example: 5 then 8
    // give "{5,8", closed to "{5,8}".
    array += array.empty() ? '{' : ',';
    array += element;
}

} // namespace

std::vector<std::int64_t> moveJobs(dbaccess::Database &database, const std::vector<Move> &moves)
{
    std::vector<std::int64_t> moved;
    // Without moves no array would get its "{", and each bound text would be a lone "}".
    if (moves.empty())
        return moved;
    std::string ids, slots, hours, from, to;
    for (const Move &move : moves) {
        append(ids, std::to_string(move.jobId));
        append(slots, std::to_string(move.slot));
        append(hours, move.runHours.toString());
        append(from, move.from.isoText());
        append(to, move.to.isoText());
    }
    // Each returned row is a job the update changed; a job no longer as proposed returns no row.
    eachRow(database.rsMain, moveJobs(), {ids + '}', slots + '}', hours + '}', from + '}', to + '}'},
            [&] { moved.push_back(database.rsMain.field(0).toInt()); });
    return moved;
}

} // namespace data::levelling
