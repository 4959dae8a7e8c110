#include "data/erp_queries.h"

namespace data::erp {

namespace {

std::string text(long long value) { return std::to_string(value); }

// The columns of an order line as the lists read them; open_qty is what is still to
// make of the line.
std::string orderLineColumns(const Erp &erp)
{
    return "select sl.id,sl.product_id," + openQuantity(erp, "sl") +
           " as open_qty,sl.name as line_name,so.name,so.commitment_date,so.date_order,"
           "so.name as order_name,c.name as customerName ";
}

const std::string namesOfLine =
    "from sale_order_line as sl JOIN sale_order as so ON sl.order_id=so.id JOIN res_partner as "
    "c ON so.partner_id=c.id";

// The rows a list shows: the job list has 27.
constexpr int listRows = 27;

// The open lines of the company, as data/erp.h has them.
std::string openLines(const Erp &erp) { return " where " + openLine(erp, "sl"); }

// The open lines from `firstOpenLine` on.
std::string fromFirstOpenLine(const Erp &erp, long long firstOpenLine)
{
    return openLines(erp) + " and sl.id>=" + text(firstOpenLine);
}

// The jobs of line sl, looked for from `firstOpenLine` on; `condition` narrows them by
// status.
std::string jobsOfLine(long long firstOpenLine, const std::string &condition = {})
{
    return "select 1 from brontalo_schedule as s where s.solineid=sl.id and s.solineid>=" +
           text(firstOpenLine) + condition;
}

// The columns the planning run reads of a line: id, product_id, open_qty,
// commitment_date, date_order.
std::string linesToPlan(const Erp &erp)
{
    return "select sl.id,sl.product_id," + openQuantity(erp, "sl") +
           " as open_qty,so.commitment_date,so.date_order from sale_order_line as sl JOIN "
           "sale_order as so ON sl.order_id=so.id";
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

std::string firstOpenLine(const Erp &erp)
{
    return "select min(sl.id) from sale_order_line as sl" + openLines(erp);
}

std::string pendingLines(const Erp &erp, long long firstOpenLine)
{
    return orderLineColumns(erp) + namesOfLine + fromFirstOpenLine(erp, firstOpenLine) +
           " and not exists(" + jobsOfLine(firstOpenLine) + ") order by sl.id LIMIT " +
           text(listRows);
}

std::string openLinesPerLiveJob(const Erp &erp)
{
    return orderLineColumns(erp) +
           "from sale_order_line as sl JOIN brontalo_schedule as s on sl.id=s.solineid JOIN "
           "sale_order as so ON sl.order_id=so.id JOIN res_partner as c ON so.partner_id=c.id" +
           openLines(erp) + " and s.status>0 order by sl.id";
}

std::string dispatchLines(const Erp &erp, long long firstOpenLine)
{
    return orderLineColumns(erp) + namesOfLine + fromFirstOpenLine(erp, firstOpenLine) +
           " and exists(" + jobsOfLine(firstOpenLine, " and s.status>0") + ") and not exists(" +
           jobsOfLine(firstOpenLine, " and s.status in(1,2,3)") + ") order by sl.id LIMIT " +
           text(listRows);
}

std::string workCentreQueue(const Erp &erp, int workCentreSlot)
{
    return "select j.solineid as id,j.runHours,j.comment,j.id as schedid,j.status,j.startdate,"
           "sl.product_id," +
           openQuantity(erp, "sl") +
           " as open_qty,sl.name as line_name,so.name,so.commitment_date,so.date_order,so.name "
           "as order_name,c.name as customerName from brontalo_schedule as j JOIN "
           "sale_order_line as sl ON j.solineid=sl.id JOIN sale_order as so ON "
           "sl.order_id=so.id JOIN res_partner as c ON so.partner_id=c.id where sl.company_id=" +
           text(erp.companyId) + " and j.workcenterid=" + text(workCentreSlot) +
           " and j.status>0 order by j.sequence,j.id LIMIT 27";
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
    return linesToPlan(erp) + openLines(erp) + " order by sl.id";
}

std::string unplannedOpenLines(const Erp &erp, long long firstOpenLine)
{
    return linesToPlan(erp) + fromFirstOpenLine(erp, firstOpenLine) + " and not exists(" +
           jobsOfLine(firstOpenLine) + ") order by sl.id";
}

} // namespace data::erp
