/*
 * Builds the SQL text of the job statements and the two status helpers; nothing here talks to the
 * database. Each change statement puts stillAsShown's condition, or a like one, in its where
 * clause and ends in "returning j.id", so the caller learns from the returned rows whether
 * anything was written. Dates enter the text through sqlDate and numbers through std::to_string.
 * "Live" in these reads means status>0, anything above removed.
 */
#include "data/jobs.h"

#include <cstdio>

namespace data::jobs {

// Any code other than in progress and paused goes to in progress, including scheduled, completed
// and removed.
int nextStatusOnClick(int status)
{
    switch (status) {
    case InProgress:
        return Paused;
    case Paused:
        return Completed;
    default:
        return InProgress;
    }
}

// Scheduled, removed and unknown codes give the empty string, so they show no tool tip.
std::string statusText(int status)
{
    switch (status) {
    case InProgress:
        return "in progress";
    case Paused:
        return "paused";
    case Completed:
        return "completed";
    default:
        return {};
    }
}

std::string linesWithAnyJob() { return "select distinct solineid from brontalo_schedule"; }

std::string linesWithUnfinishedJobs()
{
    // Codes 1, 2 and 3 are scheduled, in progress and paused of Status.
    return "select distinct solineid from brontalo_schedule where status in(1,2,3)";
}

std::string stillAsShown(const ShownJob &job)
{
    // With a known status the row must still hold exactly that status; without one any live status
    // passes. Example: id 7, slot 3, status 2 gives "j.id=7 and j.workcenterid=3 and j.status=2".
    return "j.id=" + std::to_string(job.id) + " and j.workcenterid=" +
           std::to_string(job.workCentreSlot) +
           (job.status ? " and j.status=" + std::to_string(*job.status) : " and j.status>0");
}

std::string setStatus(const ShownJob &job, int status)
{
    return "update brontalo_schedule as j set status=" + std::to_string(status) + " where " +
           stillAsShown(job) + " returning j.id";
}

std::string setWorkCentre(const std::vector<long long> &jobIds, int shownSlot, int workCentreSlot)
{
    std::string ids;
    // Joins the ids with commas, so {4,9} gives "4,9".
    for (long long id : jobIds)
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
    // An empty list becomes "0" so that "in (...)" stays well-formed SQL.
    if (ids.empty())
        ids = "0";
    // All of them or, when any has changed meanwhile, none.
    const std::string shown = "workcenterid=" + std::to_string(shownSlot) + " and status>0";
    // The subquery counts how many listed jobs are still live on the shown slot, and a row can
    // match only when that count equals the list's size. Example: ids {4,9} shown on slot 2 and
    // moved to 5. If job 9 has moved meanwhile, the count is 1, not 2, and nothing is written. A
    // repeated id counts once in the subquery, so the count then falls short too.
    return "update brontalo_schedule as j set workcenterid=" + std::to_string(workCentreSlot) +
           " where j.id in (" + ids + ") and j." + shown +
           " and (select count(*) from brontalo_schedule where id in (" + ids + ") and " + shown +
           ")=" + std::to_string(jobIds.size()) + " returning j.id";
}

std::string hoursAsShown(const std::string &hours)
{
    // A tie leaves exactly ±0.5 between hours*10 and its truncation, and round(hours*5)*0.2 then
    // lands on the even tenth. Example: 1.25 gives round(6.25)=6, so 1.2; 1.35 gives
    // round(6.75)=7, so 1.4. Every other value uses round(hours,1). `hours` is pasted in four
    // times, so it must be an SQL expression.
    return "case when " + hours + "*10-trunc(" + hours + "*10) in (0.5,-0.5) then round(" +
           hours + "*5)*0.2 else round(" + hours + ",1) end";
}

std::string sqlDate(dbaccess::Date date)
{
    // "'yyyy/mm/dd'" with four-digit years takes 12 characters plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "'%04d/%02d/%02d'", date.year(), date.month(), date.day());
    return text;
}

std::string liveJobsOfWorkCentreBefore(int workCentreSlot, dbaccess::Date before)
{
    return "select startdate as scheduledStart,runhours from brontalo_schedule where status>0 "
           "and workcenterid=" +
           std::to_string(workCentreSlot) + " and startdate<" + sqlDate(before) +
           " order by startdate,sequence";
}

std::string liveHoursPerSlot(int workCentreSlot, const std::vector<dbaccess::Date> &slotEnds)
{
    // The when branches are tried in order, so a job falls into the first slot whose end lies
    // after its start. Example: ends {d1,d2} give "case when startdate<'d1' then 0 when
    // startdate<'d2' then 1 end".
    std::string slot = "case";
    for (std::size_t i = 0; i < slotEnds.size(); ++i)
        slot += " when startdate<" + sqlDate(slotEnds[i]) + " then " + std::to_string(i);
    slot += " end";
    // slotEnds must not be empty, since its last end bounds the read; "group by 1" groups by the
    // slot column.
    return "select " + slot + " as slot,sum(runhours) as runhours from brontalo_schedule where "
           "status>0 and workcenterid=" + std::to_string(workCentreSlot) + " and startdate<" +
           sqlDate(slotEnds.back()) + " group by 1";
}

std::string liveJobsBefore(dbaccess::Date before)
{
    return "select workcenterid,startdate,runhours from brontalo_schedule where startdate<" +
           sqlDate(before) + " and status>0";
}

std::string liveHoursPerDay(dbaccess::Date from, dbaccess::Date before, int slots)
{
    // greatest(startdate, from) moves every day before `from` onto `from`, so the outer grouping
    // adds the overdue sums into that first day.
    std::string slotList;
    // slots=3 gives "1,2,3".
    for (int slot = 1; slot <= slots; ++slot)
        slotList += (slot > 1 ? "," : "") + std::to_string(slot);
    // Summed per slot and start day first, in the order the strip's index holds the
    // jobs, which needs no hashing; the few sums of days before `from` then add up.
    return "select workcenterid,greatest(startdate," + sqlDate(from) +
           ") as startdate,sum(runhours) as runhours from (select workcenterid,startdate,"
           "sum(runhours) as runhours from brontalo_schedule where workcenterid in(" +
           slotList + ") and startdate<" + sqlDate(before) +
           " and status>0 group by 1,2) as day group by 1,2";
}

std::string liveJobsOfLine(long long lineId, int loadedWorkCentres)
{
    // Only slots up to loadedWorkCentres are read, ordered by workcenterid as the route is shown.
    return "select workcenterid,startdate as scheduledStart from brontalo_schedule where "
           "status>0 and workcenterid<=" +
           std::to_string(loadedWorkCentres) + " and solineid=" + std::to_string(lineId) +
           " order by workcenterid";
}

std::string firstLiveJobOfLine(long long lineId)
{
    // The outer query takes the line's live job at the lowest slot, earliest start and lowest id.
    // queue_job is the line's live job in that slot that comes first by sequence, then id, and may
    // differ from the outer job.
    return "select f.workcenterid,f.startdate,(select k.id from brontalo_schedule as k where "
           "k.status>0 and k.solineid=f.solineid and k.workcenterid=f.workcenterid order by "
           "k.sequence,k.id LIMIT 1) as queue_job from brontalo_schedule as f where f.status>0 "
           "and f.solineid=" +
           std::to_string(lineId) + " order by f.workcenterid,f.startdate,f.id LIMIT 1";
}

} // namespace data::jobs
