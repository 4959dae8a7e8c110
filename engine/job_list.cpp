/*
 * Builds what the job list shows for the selected view: a page of rows and a calendar strip of
 * booked against available hours per slot. The view is a work centre's queue (selectedWc 1 to 89)
 * or the pending or dispatch list. readPage reads a page on rsMain; for the two lists it keeps, in
 * the connection's memo, what the last read of each list saw, so the next read of the same list
 * can build its text from that. pageView and stripLook turn the page and the hours into views.
 * RefreshJobList chains the strip's hours, the page and an optional planning run into few round
 * trips.
 */
#include "engine/job_list.h"

#include "data/erp_queries.h"
#include "data/jobs.h"
#include "dbaccess/error.h"
#include "dbaccess/startup.h"
#include "engine/date_text.h"

#include <algorithm>
#include <any>

namespace engine {

using dbaccess::Decimal;

namespace {

// Values from 1 to 89 are work centres; other values are the special views.
bool isWorkCentreRowView(int selectedWc) { return selectedWc > 0 && selectedWc < 90; }

Rgb statusBackground(int status)
{
    switch (status) {
    case data::jobs::InProgress:
        return colours::inProgress;
    case data::jobs::Paused:
        return colours::paused;
    case data::jobs::Completed:
        return colours::completed;
    default:
        return colours::white;
    }
}

} // namespace

// Statuses other than in progress, paused and completed all get picture 3.
int statusPicture(int status)
{
    switch (status) {
    case data::jobs::InProgress:
        return 0;
    case data::jobs::Paused:
        return 1;
    case data::jobs::Completed:
        return 2;
    default:
        return 3;
    }
}

namespace {

// `position` is the row's place in the whole list, from 0.
JobRowView rowView(const JobListRequest &request, const data::OrderLineRow &row, int position)
{
    JobRowView view;
    view.order = row.orderName;
    view.lineId = row.lineId;
    // The due date is the commitment date, else the order date; a row with neither shows no due
    // text.
    if (const auto due = row.commitmentDate ? row.commitmentDate : row.orderDate)
        view.due = dueDateText(*due, *request.monthNames);
    view.quantity = row.quantity.rounded(0).toString();
    if (isWorkCentreRowView(request.selectedWc)) {
        if (!request.productionList) {
            // n is the number of days from today to the job's start. Starts in the past, and a
            // missing start, count as day 0. The row is green when n equals the selected day.
            int n = row.startDate ? request.currentDate.daysTo(*row.startDate) : 0;
            if (n < 0)
                n = 0;
            view.orderColour = n == request.selectedDay ? colours::dayGreen : colours::silver;
        }
        if (row.runHours)
            view.hours = row.runHours->rounded(1).toString();
        if (request.calendarMode == Daily)
            view.position = std::to_string(position + 1);
        if (row.comment)
            view.note = *row.comment;
        view.jobId = row.jobId;
        // A production list shows the status as a picture; otherwise it shows as the position's
        // background colour.
        if (request.productionList)
            view.statusPicture = statusPicture(row.status);
        else
            view.positionBackground = statusBackground(row.status);
    } else if (request.selectedWc == views::pending) {
        view.note = "[Select Route type]";
    }
    view.description = row.lineName;
    view.productId = row.productId;
    view.customer = row.customerName;
    return view;
}

// The rows of a page and the total of the whole list, without the strip.
JobListResult pageView(const JobListRequest &request, const data::ListPage &page)
{
    JobListResult result;
    result.firstRow = page.firstRow;
    result.listRows = page.listRows;
    if (isWorkCentreRowView(request.selectedWc))
        result.listHours = page.listHours;
    for (const auto &row : page.rows) {
        // A page never shows more than jobListRowCount rows, even when it holds more.
        if (int(result.rows.size()) >= jobListRowCount)
            break;
        result.rows.push_back(rowView(request, row, page.firstRow + int(result.rows.size())));
    }
    // The total is shown only for a work centre queue with hours, and not on a production list.
    if (isWorkCentreRowView(request.selectedWc) && page.listHours > Decimal() &&
        !request.productionList)
        result.total = "Total Hrs: " + page.listHours.toString();
    return result;
}

// Capacity of one slot in whole hours, each step rounded half to even.
Decimal slotCapacity(const JobListRequest &request, const CalendarSlot &slot, int index)
{
    const WorkCentreCapacity &wc = request.capacity;
    // A slot longer than one day is a week, and each addition is rounded. With 7.5 daily hours, 5
    // days give 37.5, rounded to 38. A worked Saturday gives 45.5, rounded to 46.
    if (slot.end > slot.start.addDays(1)) {
        Decimal c = (Decimal::fromInt(5) * wc.dailyHours).rounded(0);
        if (wc.saturdayWorked)
            c = (c + wc.dailyHours).rounded(0);
        if (wc.sundayWorked)
            c = (c + wc.dailyHours).rounded(0);
        return c;
    }
    // Slot i of a one-day calendar is today plus i days. A weekend day that is not worked has no
    // capacity.
    const dbaccess::Date day = request.currentDate.addDays(index);
    if ((day.isSunday() && !wc.sundayWorked) || (day.isSaturday() && !wc.saturdayWorked))
        return {};
    return wc.dailyHours.rounded(0);
}

} // namespace

std::array<StripSlotView, calendarSlotCount>
stripLook(const JobListRequest &request, const CalendarDays &days, const SlotHours &booked)
{
    std::array<StripSlotView, calendarSlotCount> strip;
    Decimal bookedSum;
    Decimal capacitySum;
    const Decimal one = Decimal::fromInt(1);
    const Decimal two = Decimal::fromInt(2);
    const Decimal eight = Decimal::fromInt(8);
    for (int i = 0; i < calendarSlotCount; ++i) {
        StripSlotView &view = strip[i];
        const Decimal c = slotCapacity(request, days[i], i);
        const Decimal b = booked[i];
        // Capacity is in whole hours, so below 1 means none, and the slot shows no capacity text.
        view.capacityText = c < one ? std::string() : c.toString();
        if (!view.capacityText.empty())
            view.capacityTip = "capacity " + view.capacityText + " h";
        bookedSum += b;
        capacitySum += c;

        // The first case that matches sets the picture. Booked hours beyond capacity give picture
        // 4: capacity 8 and booked 9.25 show "(1)" over. A full slot gives 0. Empty slots give 5,
        // 6 or 2 by capacity. A partly booked slot gives 1: capacity 8 and booked 5.25 show "(3)"
        // free.
        if (b.rounded(2) > c) {
            view.picture = 4;
            const std::string over = (b - c).rounded(0).toString();
            view.freeText = "(" + over + ")";
            view.freeTip = over + " h over capacity";
            view.freeColour = colours::overdueRed;
        } else if (b == c && c > Decimal()) {
            view.picture = 0;
        } else if (b.isZero() && c < two) {
            view.picture = 5;
        } else if (b.isZero() && c < eight) {
            view.picture = 6;
        } else if (b.isZero()) {
            view.picture = 2;
        } else if (c > Decimal()) {
            view.picture = 1;
            const std::string free = (c - b).rounded(0).toString();
            view.freeText = "(" + free + ")";
            view.freeTip = free + " h free";
            view.freeColour = colours::freeGreen;
        }

        // The caption compares running totals from the first slot onward. With capacities 8, 8 and
        // bookings 10, 4, slot 0 is red, while slot 1 (14 of 16) is grey. Daily weekend captions
        // are silver regardless.
        const dbaccess::Date day = request.currentDate.addDays(i);
        if (request.calendarMode == Daily && day.isWeekend())
            view.captionColour = colours::silver;
        else if (bookedSum > capacitySum)
            view.captionColour = colours::overdueRed;
        else
            view.captionColour = colours::darkGrey;
    }
    return strip;
}

SlotHours bookedHoursPerSlot(const CalendarDays &days, const std::vector<data::BookedJob> &jobs)
{
    // A job falls in the first slot whose end is after its start; a job starting at or after the
    // last end is counted nowhere. This needs slot ends in ascending order.
    SlotHours booked{};
    for (const auto &job : jobs) {
        // Slot ends ascend, so the first slot ending after the start is found by bisection.
        const auto slot = std::upper_bound(days.begin(), days.end(), job.start,
                                           [](dbaccess::Date start, const CalendarSlot &s) {
                                               return start < s.end;
                                           });
        if (slot != days.end())
            booked[std::size_t(slot - days.begin())] += job.runHours;
    }
    return booked;
}

namespace {

std::string stripHours(int workCentreSlot, const CalendarDays &days)
{
    // The query is given only the slot ends; readBookedHours relies on the same ordering as
    // bookedHoursPerSlot.
    std::vector<dbaccess::Date> ends;
    for (const CalendarSlot &slot : days)
        ends.push_back(slot.end);
    return data::jobs::liveHoursPerSlot(workCentreSlot, ends);
}

} // namespace

SlotHours readBookedHours(dbaccess::RecordSet &rs, int workCentreSlot, const CalendarDays &days)
{
    SlotHours booked{};
    // Slot numbers outside the strip are ignored, and repeated slots add up.
    for (const auto &slot : data::readSlotHours(rs, stripHours(workCentreSlot, days)))
        if (slot.slot >= 0 && slot.slot < calendarSlotCount)
            booked[std::size_t(slot.slot)] += slot.hours;
    return booked;
}

JobListResult buildJobList(const JobListRequest &request, const CalendarDays &days,
                           const data::ListPage &page, const SlotHours &booked)
{
    JobListResult result = pageView(request, page);
    // The strip is built for any view of 1 or above, not only for work centre queues.
    if (request.selectedWc >= 1) {
        result.booked = booked;
        result.strip = stripLook(request, days, result.booked);
    }
    return result;
}

JobListResult buildJobList(const JobListRequest &request, const CalendarDays &days,
                           const std::vector<data::OrderLineRow> &rows,
                           const data::LineIdSet &excluded, const SlotHours &booked)
{
    const bool excludes =
        request.selectedWc == views::pending || request.selectedWc == views::dispatch;
    std::vector<const data::OrderLineRow *> listed;
    data::ListPage page;
    std::int64_t previousId = 0;
    for (const auto &row : rows) {
        // Only dispatch rows that repeat the previous row's line id are dropped, so duplicates
        // collapse only when adjacent. The id is remembered even for an excluded row.
        if (request.selectedWc == views::dispatch && row.lineId == previousId)
            continue;
        previousId = row.lineId;
        if (excludes && excluded.contains(row.lineId))
            continue;
        listed.push_back(&row);
        // Total hours cover every listed row, not just the page, each rounded to one place before
        // adding.
        if (isWorkCentreRowView(request.selectedWc) && row.runHours)
            page.listHours += row.runHours->rounded(1);
    }
    page.listRows = int(listed.size());
    // The first row is clamped so the last page is full. For example, 25 rows, a page size of 20
    // and a requested 15 give 5. Fewer rows than a page give 0.
    page.firstRow =
        std::max(0, std::min(request.firstRow, page.listRows - jobListRowCount));
    for (int i = page.firstRow; i < page.listRows && i < page.firstRow + jobListRowCount; ++i)
        page.rows.push_back(*listed[std::size_t(i)]);
    return buildJobList(request, days, page, booked);
}

namespace {

// The text that reads the view's page. For the lists of open lines, also the same text
// without what an earlier read saw: it names the list, its ERP and its first row.
struct PageText
{
    std::string sql;
    std::string list;
};

// What the last read of the pending and of the dispatch list on a connection saw, each
// with the list it read.
struct ListSeen
{
    std::string list;
    data::LinesSeen seen;
};
struct ListsSeen
{
    std::optional<ListSeen> pending;
    std::optional<ListSeen> dispatch;
};

std::optional<ListSeen> &lastSeen(dbaccess::Database &database, int view)
{
    // The memo holds the ListsSeen on first use, replacing any value of another type already in
    // it.
    std::any &memo = database.connection.memo();
    if (!std::any_cast<ListsSeen>(&memo))
        memo = ListsSeen{};
    ListsSeen &lists = *std::any_cast<ListsSeen>(&memo);
    // Any view other than pending maps to the dispatch entry; callers pass only those two.
    return view == views::pending ? lists.pending : lists.dispatch;
}

PageText pageText(dbaccess::Database &database, const JobListRequest &request)
{
    // A negative first row is read as 0.
    const int firstRow = std::max(0, request.firstRow);
    if (request.selectedWc != views::pending && request.selectedWc != views::dispatch)
        return {data::erp::workCentreQueue(request.erp, request.selectedWc, firstRow,
                                           request.showJob),
                {}};
    const auto lines =
        request.selectedWc == views::pending ? data::erp::pendingLines : data::erp::dispatchLines;
    PageText text{{}, lines(request.erp, firstRow, nullptr)};
    const std::optional<ListSeen> &last = lastSeen(database, request.selectedWc);
    // The text is built from what was seen only when the last read was of the identical full text:
    // same list, ERP and first row. Otherwise the full text is sent.
    text.sql = last && last->list == text.list ? lines(request.erp, firstRow, &last->seen)
                                               : text.list;
    return text;
}

data::ListPage readPage(dbaccess::Database &database, const JobListRequest &request)
{
    const bool queue =
        request.selectedWc != views::pending && request.selectedWc != views::dispatch;
    const PageText text = pageText(database, request);
    data::ListPage page = data::readListPage(database.rsMain, text.sql, queue);
    // The full text, not the one actually sent, is stored as the key for the next read.
    if (page.seen)
        lastSeen(database, request.selectedWc) = ListSeen{text.list, *page.seen};
    return page;
}

} // namespace

JobListResult ReadJobListPage(dbaccess::Database &database, const JobListRequest &request)
{
    return pageView(request, readPage(database, request));
}

JobListResult RefreshJobList(dbaccess::Database &database, const JobListRequest &request,
                             const CalendarDays &days)
{
    // The strip's hours come in the page's round trip.
    if (request.selectedWc >= 1)
        database.connection.sendAlong(stripHours(request.selectedWc, days));
    // The strip's text was sent along before this read, and readBookedHours below reads the same
    // text.
    data::ListPage page = readPage(database, request);
    std::optional<AutoScheduleResult> planned;
    std::exception_ptr planningFailure;
    if (request.planFirst && request.selectedWc == views::pending) {
        // planned holds a zero result whenever a run was asked for in the pending view, even when
        // there was nothing to plan.
        planned.emplace();
        if (page.toPlan > 0) {
            // The list the run leaves comes with its write: read again, it costs no round
            // trip then. A run that fails still leaves a list to show.
            try {
                *planned = AutoSchedule(database, request.erp, request.currentDate,
                                        {pageText(database, request).sql});
            } catch (const dbaccess::Error &error) {
                // A lost connection is rethrown. Any other planning error is kept in the result,
                // so the list is still read and shown.
                if (error.connectionLost())
                    throw;
                planningFailure = std::current_exception();
            }
            // The page is read again after the run, whether or not it succeeded, so it shows the
            // lines that are left.
            page = readPage(database, request);
        }
    }
    JobListResult result = pageView(request, page);
    if (request.selectedWc >= 1) {
        // This uses the strip text that was sent along before the page read.
        result.booked = readBookedHours(database.rsMain, request.selectedWc, days);
        result.strip = stripLook(request, days, result.booked);
    }
    result.planned = std::move(planned);
    result.planningFailure = planningFailure;
    return result;
}

} // namespace engine
