#include "data/erp_queries.h"

#include "data/jobs.h"

namespace data::erp {

namespace {

std::string text(long long value) { return std::to_string(value); }

// The columns of an order line as the lists read them; open_qty is what is still to
// make of the line.
std::string orderLineFields(const Erp &erp)
{
    return "sl.id,sl.product_id," + openQuantity(erp, "sl") +
           " as open_qty,sl.name as line_name,so.name,so.commitment_date,so.date_order,"
           "so.name as order_name,c.name as customerName";
}

std::string orderLineColumns(const Erp &erp) { return "select " + orderLineFields(erp) + " "; }

// The columns of a job of a queue with its line.
std::string queueJobFields(const Erp &erp)
{
    return "j.solineid as id,j.runHours,j.comment,j.id as schedid,j.status,j.startdate,"
           "sl.product_id," +
           openQuantity(erp, "sl") +
           " as open_qty,sl.name as line_name,so.name,so.commitment_date,so.date_order,so.name "
           "as order_name,c.name as customerName";
}

const std::string namesOfLine =
    "from sale_order_line as sl JOIN sale_order as so ON sl.order_id=so.id JOIN res_partner as "
    "c ON so.partner_id=c.id";

// The rows a list shows at a time: the job list has 27.
constexpr int listRows = 27;


// A list as the job list reads it, one page at a time (see the header).
struct ListShape
{
    // FROM and WHERE of the whole list, as counted and as the page is taken from it, and
    // its order. A line always has its order and the order its customer (keys Odoo
    // requires), so neither form needs them.
    std::string counted;
    std::string paged;
    std::string order;
    std::string key;         // the column a row is known by (and `showKey` looked for in)
    std::string pageColumns; // the key as page_key and any order column, read of the page
    std::string pageOrder;   // the order over those columns of the page p
    std::string hours;       // the column of hours, added up over the list (NULL: none)
    std::string fields;      // read of the page's rows, joined to pg by `joins`
    std::string joins;
};

std::string listPage(const ListShape &shape, int firstRow, long long showKey)
{
    const std::string first = text(firstRow);
    std::string start = first;
    std::string shown;
    if (showKey > 0) {
        // Only then is the whole list numbered, to find the key's place in it.
        shown = ",k as (select n.list_row-1 as place from (select " + shape.key +
                " as id,row_number() over (order by " + shape.order + ") as list_row " +
                shape.counted + ") as n where n.id=" + text(showKey) + ")";
        start = "coalesce((select greatest(least(" + first + ",k.place),k.place-" +
                text(listRows - 1) + ") from k)," + first + ")";
    }
    // The database counts the whole list (the hours rounded once per value they take),
    // takes the keys of the 27 rows from the first one on (looking no further when the
    // list is empty), and only then joins those to their names.
    return "with t as (select coalesce(sum(g.n),0)::bigint as list_rows,coalesce(sum(g.n*" +
           jobs::hoursAsShown("g.h") + "),0) as list_hours from (select " + shape.hours +
           " as h,count(*) as n " + shape.counted + " group by 1) as g)" + shown +
           " select t.list_rows,t.list_hours,f.first_row,p.* from t cross join lateral (select "
           "greatest(least(" + start + ",t.list_rows-" + text(listRows) +
           "),0) as first_row) as f left join lateral (select pg.*," + shape.fields +
           " from (select " + shape.pageColumns + " " + shape.paged +
           " and t.list_rows>0 order by " + shape.order +
           " offset f.first_row limit " + text(listRows) + ") as pg" + shape.joins +
           ") as p on true order by " + shape.pageOrder;
}

// The names of a line joined as sl: its order and customer.
const std::string namesOfSl =
    " JOIN sale_order as so ON sl.order_id=so.id JOIN res_partner as c ON so.partner_id=c.id";

// The company's live jobs of one work-centre slot, as j: joined with their lines (in
// queue order from the queue's index, the page is found by reading no further than it
// ends) or, to be counted, each looking up its line's company, which costs one lookup
// per job however many lines the ERP holds.
std::string queueJobs(const Erp &erp, int workCentreSlot)
{
    return "from brontalo_schedule as j JOIN sale_order_line as sl ON j.solineid=sl.id where "
           "sl.company_id=" +
           text(erp.companyId) + " and j.workcenterid=" + text(workCentreSlot) +
           " and j.status>0";
}

std::string queueJobsCounted(const Erp &erp, int workCentreSlot)
{
    return "from brontalo_schedule as j where j.workcenterid=" + text(workCentreSlot) +
           " and j.status>0 and (select sl.company_id from sale_order_line as sl where "
           "sl.id=j.solineid)=" +
           text(erp.companyId);
}

// The open lines of the company, as data/erp.h has them.
std::string openLines(const Erp &erp) { return " where " + openLine(erp, "sl"); }

// The columns the planning run reads of a line: id, product_id, open_qty,
// commitment_date, date_order.
std::string planningColumns(const Erp &erp)
{
    return "select sl.id,sl.product_id," + openQuantity(erp, "sl") +
           " as open_qty,so.commitment_date,so.date_order from sale_order_line as sl JOIN "
           "sale_order as so ON sl.order_id=so.id";
}

// The route type of each product that has one: the route id of its oldest assignment row.
const std::string productRoutes =
    "(select distinct on (product_id) product_id,routeid from brontalo_productroute order by "
    "product_id,id)";

// A job row of line sl, narrowed by `condition`.
std::string jobOfLine(const std::string &condition = {})
{
    return "select 1 from brontalo_schedule as s where s.solineid=sl.id" + condition;
}

// A line written after the read that took `snapshot` (the text of a pg_snapshot): one
// whose transaction that read could not see. Such a transaction's number comes from the
// snapshot's oldest running one on, which age() finds cheaply (a row from before the wrap
// of the 32-bit numbers a row keeps counts as newer: a needless look, never a missed
// one); only those rows are put to the snapshot, their number widened to 64 bits.
std::string writtenSince(const std::string &snapshot)
{
    const std::string s = "'" + snapshot + "'::pg_snapshot";
    const std::string oldest = "pg_snapshot_xmin(" + s + ")::text::bigint";
    return "case when age(xmin)<=(select age(((" + oldest + "%4294967296)::text)::xid)) then "
           "not pg_visible_in_snapshot((" + oldest + "+(xmin::text::bigint-" + oldest +
           "%4294967296+4294967296)%4294967296)::text::xid8," + s + ") else false end";
}

// The state of the tables a list of open lines is made of, as the one row g: the ERP's
// lines counted, the own tables' changes so far and the snapshot of this read; and
// whether any of that changed since `seen` (changed, true without it): a line written
// since, fewer lines (one removed), or more changes to the own tables. With
// `unlessIndexed`, where the ERP has the open-line index (which finds the lines for less
// than that look costs), g counts nothing and says changed.
std::string tablesLook(const LinesSeen *seen, bool unlessIndexed)
{
    std::string written = "0";
    std::string changed = "true";
    if (seen) {
        written = "count(*) filter (where " + writtenSince(seen->snapshot) + ")";
        changed = "i.indexed or l.written>0 or l.erp_lines<>" + text(seen->erpLines) +
                  " or d.own_changes<>" + text(seen->ownChanges);
    }
    const std::string indexed =
        unlessIndexed ? "to_regclass('public." + std::string(openLineIndexName) + "') is not null"
                      : std::string("false");
    return "i as (select " + indexed +
           " as indexed),l as (select count(*)::bigint as erp_lines," + written +
           " as written from sale_order_line where not (select indexed from i)),d as (select "
           "coalesce(sum(changes),0)::bigint as own_changes from brontalo_deskchange),g as "
           "materialized (select l.erp_lines,d.own_changes,pg_current_snapshot()::text as "
           "snapshot,(" + changed + ") as changed from i,l,d)";
}

// `counted` when the tables changed since `seen` (or nothing was seen), else `known`.
std::string unlessSeen(const LinesSeen *seen, const std::string &counted, int known)
{
    return seen ? "case when (select changed from g) then " + counted + " else " + text(known) +
                      " end"
                : counted;
}

// The ids of the page's lines: looked for in u, or seen's when nothing changed.
std::string pageLines(const LinesSeen *seen)
{
    const std::string found = "select u.id from u order by u.id offset f.first_row limit " +
                              text(listRows);
    if (!seen)
        return found;
    std::string ids;
    for (std::int64_t id : seen->page)
        ids += (ids.empty() ? "" : ",") + text(id);
    return "(" + found + ") union all select unnest('{" + ids +
           "}'::integer[]) where not (select changed from g)";
}

// A page of a list of open lines (see the header): `jobs` says which lines of the
// company's open lines are on the list, by their job rows. The lines are found once, as
// u, and give the count, the page and, with `countToPlan`, the number of lines a
// planning run would plan; u is not looked for when the tables are as `seen` saw them,
// except for the pending list where the ERP has the open-line index: the dispatch list
// costs more than the look even then, since it looks at every live job of its lines.
std::string linePage(const Erp &erp, const std::string &jobs, int firstRow, bool countToPlan,
                     const LinesSeen *seen)
{
    // A snapshot's text is numbers, colons and commas; anything else is not built upon.
    if (seen && (seen->snapshot.empty() ||
                 seen->snapshot.find_first_not_of("0123456789:,") != std::string::npos))
        seen = nullptr;
    const std::string toPlan =
        countToPlan ? "," +
                          unlessSeen(seen,
                                     "(select count(*) from u JOIN " + productRoutes +
                                         " as pr ON pr.product_id=u.product_id JOIN "
                                         "brontalo_route as r ON r.id=pr.routeid where r.id>0 "
                                         "and r.step1>0)",
                                     seen ? seen->toPlan : 0) +
                          " as to_plan"
                    : std::string();
    return "with " + tablesLook(seen, countToPlan) +
           ",u as materialized (select sl.id,sl.product_id from sale_order_line as sl" +
           openLines(erp) + " and " + jobs + " and (select changed from g)),t as (select " +
           unlessSeen(seen, "count(*)::bigint", seen ? seen->listRows : 0) +
           " as list_rows from u),f as (select greatest(least(" + text(firstRow) +
           ",t.list_rows-" + text(listRows) +
           "),0) as first_row from t) select g.erp_lines,g.own_changes,g.snapshot,"
           "t.list_rows,0::numeric as list_hours,f.first_row" +
           toPlan + ",p.* from g cross join t cross join f left join lateral (select pg.id as "
                    "page_key," +
           orderLineFields(erp) + " from (" + pageLines(seen) +
           ") as pg JOIN sale_order_line as sl ON sl.id=pg.id" + namesOfSl +
           ") as p on true order by p.page_key";
}

} // namespace

std::string companyName(int companyId)
{
    return "SELECT name FROM res_company WHERE id=" + text(companyId);
}

std::string openLinesWithNames(const Erp &erp)
{
    return orderLineColumns(erp) + namesOfLine + openLines(erp) + " order by sl.id";
}

std::string pendingLines(const Erp &erp, int firstRow, const LinesSeen *seen)
{
    return linePage(erp, "not exists(" + jobOfLine() + ")", firstRow, true, seen);
}

std::string openLinesPerLiveJob(const Erp &erp)
{
    return orderLineColumns(erp) +
           "from sale_order_line as sl JOIN brontalo_schedule as s on sl.id=s.solineid JOIN "
           "sale_order as so ON sl.order_id=so.id JOIN res_partner as c ON so.partner_id=c.id" +
           openLines(erp) + " and s.status>0 order by sl.id";
}

std::string dispatchLines(const Erp &erp, int firstRow, const LinesSeen *seen)
{
    return linePage(erp,
                    "exists(" + jobOfLine(" and s.status>0") + ") and not exists(" +
                        jobOfLine(" and s.status in(1,2,3)") + ")",
                    firstRow, false, seen);
}

std::string workCentreQueue(const Erp &erp, int workCentreSlot, int firstRow, long long showJob)
{
    return listPage({queueJobsCounted(erp, workCentreSlot), queueJobs(erp, workCentreSlot),
                     "j.sequence,j.id", "j.id",
                     "j.sequence as page_sequence,j.id as page_key", "p.page_sequence,p.page_key",
                     "j.runhours", queueJobFields(erp),
                     " JOIN brontalo_schedule as j ON j.id=pg.page_key JOIN sale_order_line as sl "
                     "ON j.solineid=sl.id" + namesOfSl},
                    firstRow, showJob);
}

std::string wholeWorkCentreQueue(const Erp &erp, int workCentreSlot)
{
    return "select " + queueJobFields(erp) +
           " from brontalo_schedule as j JOIN sale_order_line as sl ON j.solineid=sl.id" +
           namesOfSl + " where sl.company_id=" + text(erp.companyId) +
           " and j.workcenterid=" + text(workCentreSlot) +
           " and j.status>0 order by j.sequence,j.id";
}

std::string moveInQueue(const Erp &erp, int workCentreSlot, long long jobId, bool down,
                        const ShownQueue &shown)
{
    int place = -1;
    std::string rows;
    std::size_t jobsShown = 0;
    for (std::size_t r = 0; r < shown.jobs.size(); ++r) {
        if (shown.jobs[r] <= 0)
            continue;
        const int at = shown.firstPlace + int(r);
        if (shown.jobs[r] == jobId)
            place = at;
        rows += std::string(rows.empty() ? "" : ",") + "(" + text(at) + "," + text(shown.jobs[r]) +
                ")";
        ++jobsShown;
    }
    if (rows.empty())
        rows = "(-1,0)";
    // q: every live job of the work centre in queue order; s: the company's, as its
    // queue shows them, with their list index; a: the job, b: its neighbour; v: the
    // rows shown, each of which must still be where it was shown.
    return "with q as (select j.id,j.solineid,row_number() over (order by j.sequence,j.id) as "
           "list_row from brontalo_schedule as j where j.workcenterid=" +
           text(workCentreSlot) +
           " and j.status>0),s as (select q.id,q.list_row,row_number() over (order by "
           "q.list_row)-1 as place from q JOIN sale_order_line as sl ON q.solineid=sl.id where "
           "sl.company_id=" +
           text(erp.companyId) + "),a as (select s.id,s.list_row,s.place from s where s.id=" +
           text(jobId) + " and s.place=" + text(place) +
           "),b as (select s.id,s.list_row from s,a where s.place=a.place" + (down ? "+1" : "-1") +
           "),v(place,id) as (values " + rows +
           ") update brontalo_schedule as j set sequence=case j.id when (select id from a) then "
           "(select list_row from b) when (select id from b) then (select list_row from a) else "
           "q.list_row end from q where j.id=q.id and exists(select 1 from b) and (select count(*) "
           "from s JOIN v ON v.place=s.place and v.id=s.id)=" +
           text(static_cast<long long>(jobsShown)) + " returning j.id";
}

std::string searchList(int companyId)
{
    return "select so.name,sl.name as line_name,c.name as customerName,sl.id as solineid from "
           "sale_order_line as sl JOIN sale_order as so ON sl.order_id=so.id JOIN res_partner "
           "as c ON so.partner_id=c.id where sl.company_id=" +
           text(companyId) +
           " and exists(select 1 from brontalo_schedule as j where j.solineid=sl.id and "
           "j.status>0) order by so.name,sl.id";
}

std::string openLinesToPlan(const Erp &erp)
{
    return planningColumns(erp) + openLines(erp) + " order by sl.id";
}

std::string linesToPlan(const Erp &erp)
{
    // The open lines without jobs are found first, as the pending list finds them, and
    // only then joined to their product's route.
    return "with u as materialized (select sl.id,sl.product_id,sl.order_id," +
           openQuantity(erp, "sl") + " as open_qty from sale_order_line as sl" + openLines(erp) +
           " and not exists(" + jobOfLine() +
           ")) select u.id,r.id as routeid,u.open_qty,so.commitment_date,so.date_order from u "
           "JOIN " + productRoutes +
           " as pr ON pr.product_id=u.product_id JOIN brontalo_route as r ON r.id=pr.routeid "
           "JOIN sale_order as so ON so.id=u.order_id where r.id>0 and r.step1>0 order by u.id";
}

} // namespace data::erp
