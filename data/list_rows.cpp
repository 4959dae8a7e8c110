/*
 * Turns the rows of the job list's queries into plain structs. Each reader hands its query to
 * eachRow and builds one value per row. orderLine reads the shared columns by name, and the job
 * columns only for a work-centre queue. readListPage also takes the whole list's counts, repeated
 * on its rows, and fills the LinesSeen a later read compares with when the query brings a
 * snapshot.
 */
#include "data/list_rows.h"

#include "data/each_row.h"
#include "data/erp_queries.h"
#include "dbaccess/record_set.h"

namespace data {

namespace {

std::optional<dbaccess::Date> optionalDate(const dbaccess::Value &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDate();
}

dbaccess::Decimal decimalOrZero(const dbaccess::Value &value)
{
    // NULL becomes a default Decimal.
    return value.isNull() ? dbaccess::Decimal() : value.toDecimal();
}

OrderLineRow orderLine(dbaccess::RecordSet &rs, bool withJobs)
{
    OrderLineRow row;
    row.lineId = rs.field("id").toInt();
    const auto &product = rs.field("product_id");
    // A NULL product reads as 0.
    row.productId = product.isNull() ? 0 : product.toInt();
    row.quantity = decimalOrZero(rs.field("open_qty"));
    row.lineName = rs.field("line_name").toText();
    row.orderName = rs.field("order_name").toText();
    row.customerName = rs.field("customerName").toText();
    row.commitmentDate = optionalDate(rs.field("commitment_date"));
    row.orderDate = optionalDate(rs.field("date_order"));
    if (withJobs) {
        // The job columns are read only when withJobs is set; a NULL status falls back to 0.
        row.jobId = rs.field("schedid").toInt();
        const auto &status = rs.field("status");
        row.status = status.isNull() ? 0 : int(status.toInt());
        const auto &hours = rs.field("runHours");
        // NULL hours and a NULL comment stay unset rather than taking a value.
        if (!hours.isNull())
            row.runHours = hours.toDecimal();
        const auto &comment = rs.field("comment");
        if (!comment.isNull())
            row.comment = comment.toText();
        row.startDate = optionalDate(rs.field("startdate"));
    }
    return row;
}

} // namespace

std::vector<OrderLineRow> readOrderLines(dbaccess::RecordSet &rs, const std::string &sql,
                                         bool withJobs)
{
    std::vector<OrderLineRow> rows;
    eachRow(rs, sql, [&] { rows.push_back(orderLine(rs, withJobs)); });
    return rows;
}

ListPage readListPage(dbaccess::RecordSet &rs, const std::string &sql, bool withJobs)
{
    ListPage page;
    eachRow(rs, sql, [&] {
        // Every row carries the counts of the whole list, so each row sets them again and the last
        // row read wins.
        page.listRows = int(rs.field("list_rows").toInt());
        page.listHours = decimalOrZero(rs.field("list_hours"));
        page.firstRow = int(rs.field("first_row").toInt());
        if (rs.hasField("to_plan"))
            page.toPlan = int(rs.field("to_plan").toInt());
        // The snapshot and table counts come from the first row that has them and are not
        // overwritten after that.
        if (rs.hasField("snapshot") && !page.seen) {
            page.seen.emplace();
            page.seen->erpLines = rs.field("erp_lines").toInt();
            page.seen->ownChanges = rs.field("own_changes").toInt();
            page.seen->snapshot = rs.field("snapshot").toText();
        }
        if (!rs.field("id").isNull()) // the one row of an empty list has no line
            page.rows.push_back(orderLine(rs, withJobs));
    });
    // After all rows, copies the counts and the page's line ids into seen, so two reads that saw
    // the same tables and the same page compare equal with operator==.
    if (page.seen) {
        page.seen->listRows = page.listRows;
        page.seen->firstRow = page.firstRow;
        page.seen->toPlan = page.toPlan;
        for (const OrderLineRow &row : page.rows)
            page.seen->page.push_back(row.lineId);
    }
    return page;
}

std::vector<BookedJob> readBookedJobs(dbaccess::RecordSet &rs, const std::string &sql)
{
    std::vector<BookedJob> jobs;
    eachRow(rs, sql, [&] {
        // Reads by position, column 0 as start and column 1 as hours, with NULL hours counted as
        // zero; liveJobsOfWorkCentreBefore returns that shape.
        jobs.push_back({rs.field(0).toDate(), decimalOrZero(rs.field(1))});
    });
    return jobs;
}

std::vector<SlotHours> readSlotHours(dbaccess::RecordSet &rs, const std::string &sql)
{
    std::vector<SlotHours> slots;
    eachRow(rs, sql, [&] {
        // Column 0 is the slot index and column 1 its summed hours, as liveHoursPerSlot returns
        // them.
        slots.push_back({int(rs.field(0).toInt()), decimalOrZero(rs.field(1))});
    });
    return slots;
}

} // namespace data
