/*
 * Reads and writes a job's rows in brontalo_schedule through one record set: the stops of a line's
 * live jobs, and edits written only while the job still matches what the window showed. Each write
 * reports success by whether its statement gave back any row.
 */
#include "data/job_edits.h"

#include "data/each_row.h"
#include "data/jobs.h"
#include "dbaccess/record_set.h"

namespace data {

std::vector<RouteStop> readLineRoute(dbaccess::RecordSet &rs, std::int64_t lineId,
                                     int loadedWorkCentres)
{
    std::vector<RouteStop> stops;
    // One stop per row, in the query's order: its work centre and scheduled start.
    eachRow(rs, jobs::liveJobsOfLine(lineId, loadedWorkCentres), [&] {
        stops.push_back(
            {int(rs.field("workcenterid").toInt()), rs.field("scheduledStart").toDate()});
    });
    return stops;
}

bool writeJobChange(dbaccess::RecordSet &rsEdit, const std::string &statement)
{
    OpenResult open(rsEdit, statement);
    // True when the statement gave back at least one row, so a statement with returning tells
    // whether it touched anything.
    return rsEdit.recordCount() > 0;
}

bool saveJobEdits(dbaccess::RecordSet &rsEdit, const ShownEdits &shown,
                  const std::optional<dbaccess::Decimal> &runHours,
                  const std::optional<std::string> &comment)
{
    std::string set;
    // Values go in the order of the ? marks: run hours, comment, the shown hours twice, then the
    // shown comment.
    std::vector<dbaccess::Value> values;
    if (runHours) {
        set = "runhours=CAST(? AS numeric)";
        values.push_back(*runHours);
    }
    if (comment) {
        set += std::string(set.empty() ? "" : ",") + "comment=CAST(? AS character varying)";
        values.push_back(*comment);
    }
    // The row shows the hours rounded to one decimal as read, and as stored once saved.
    std::string hoursShown = "true";
    if (shown.hours) {
        // Accepts the stored value itself or its shown rounding, e.g. stored 2.25 shows as 2.2 and
        // matches either 2.25 or 2.2.
        hoursShown = "(coalesce(j.runhours,0)=CAST(? AS numeric) or " +
                     jobs::hoursAsShown("coalesce(j.runhours,0)") + "=CAST(? AS numeric))";
        values.push_back(*shown.hours);
        values.push_back(*shown.hours);
    }
    // Compared against coalesce(j.comment,''), so a NULL stored comment matches an empty shown
    // one.
    values.push_back(shown.comment);
    const std::string asShown = jobs::stillAsShown(shown.job) + " and " + hoursShown +
                                " and coalesce(j.comment,'')=CAST(? AS text)";
    // With nothing to change, it only tells whether the job is as shown.
    OpenResult open(rsEdit,
                    set.empty() ? "select j.id from brontalo_schedule as j where " + asShown
                                : "update brontalo_schedule as j set " + set + " where " +
                                      asShown + " returning j.id",
                    values);
    return rsEdit.recordCount() > 0;
}

} // namespace data
