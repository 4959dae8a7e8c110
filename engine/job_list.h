#pragma once

#include "data/list_rows.h"
#include "engine/auto_schedule.h"
#include "engine/calendar_strip.h"
#include "engine/colour.h"

#include <array>
#include <exception>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbaccess {
struct Database;
class RecordSet;
} // namespace dbaccess

namespace engine {

inline constexpr int jobListRowCount = 27;

// View codes of the job list.
namespace views {
inline constexpr int pending = 0;
inline constexpr int dispatch = 98;
inline constexpr int dispatchedToday = 99;
} // namespace views

// What a work centre offers per day.
struct WorkCentreCapacity
{
    dbaccess::Decimal dailyHours;
    bool saturdayWorked = false;
    bool sundayWorked = false;
};

// The selection and mode the job list is built for.
struct JobListRequest
{
    data::Erp erp;
    int selectedWc = 0;
    int selectedDay = 0;
    int calendarMode = Daily;
    bool productionList = false;
    dbaccess::Date currentDate;
    WorkCentreCapacity capacity; // of the selected work centre; zero when there is none
    const MonthNames *monthNames = &MonthNames::english(); // for the due dates
    // The list index of the first row to show: the list is read 27 rows at a time. A
    // queue's page moves as little as brings `showJob` onto it, when that is one of its jobs.
    int firstRow = 0;
    std::int64_t showJob = 0;
    // The pending view only: a planning run goes first, in the same round trips.
    bool planFirst = false;
};

// One filled row of the list, ready to be copied onto the row's controls.
struct JobRowView
{
    std::string order;
    std::int64_t lineId = 0;
    Rgb orderColour = colours::black;
    std::string due;
    std::string quantity;
    std::string hours;
    std::int64_t jobId = 0; // 0: the row carries no job (pending and dispatch views)
    std::string position;
    Rgb positionBackground = colours::white;
    int statusPicture = 3; // 0 in progress, 1 paused, 2 completed, 3 scheduled
    std::string description;
    std::int64_t productId = 0;
    std::string customer;
    std::string note;

    bool operator==(const JobRowView &) const = default;
};

// The look of one calendar slot for the selected work centre.
struct StripSlotView
{
    std::string capacityText;             // empty below one hour
    std::string capacityTip;              // "capacity 8 h"; empty with the text
    std::optional<int> picture;           // day-block picture; nothing: keep the current one
    std::optional<std::string> freeText;  // "(n)"; nothing: keep the current text
    std::optional<std::string> freeTip;   // "6 h free", "24 h over capacity"; with the text
    Rgb freeColour = colours::freeGreen;
    Rgb captionColour = colours::darkGrey;

    bool operator==(const StripSlotView &) const = default;
};

// One line that tells what the strip's colours mean, shown on the strip's clock.
inline constexpr const char *stripLegend = "white free · green partly booked · amber full · "
                                           "red over capacity · grey no shift · red date: behind";

struct JobListResult
{
    std::vector<JobRowView> rows; // at most 27: the list's rows from firstRow on
    int firstRow = 0;             // list index of the first row shown
    int listRows = 0;             // rows of the whole list
    dbaccess::Decimal listHours;  // run hours of the whole list, as its rows show them
    std::string total;            // "Total Hrs: …" of the whole list, or empty
    // Booked hours per slot, and the strip's look, for every view but the pending one.
    std::optional<std::array<StripSlotView, calendarSlotCount>> strip;
    std::array<dbaccess::Decimal, calendarSlotCount> booked{};
    // With planFirst: what the run planned, or why it failed (the list is read all the same).
    std::optional<AutoScheduleResult> planned;
    std::exception_ptr planningFailure;

    bool operator==(const JobListResult &) const = default;
};

// The status picture of a job status: 0 in progress, 1 paused, 2 completed, 3 scheduled.
int statusPicture(int status);

using SlotHours = std::array<dbaccess::Decimal, calendarSlotCount>;

// The strip's look for the selected work centre with `booked` hours in its slots.
std::array<StripSlotView, calendarSlotCount>
stripLook(const JobListRequest &request, const CalendarDays &days, const SlotHours &booked);

// Builds the list from a page the database read: its rows, numbered from the page's
// first row on, and the total of the whole list; with the strip from `booked` (the
// live hours of the selected work centre per slot) for every view but the pending one.
JobListResult buildJobList(const JobListRequest &request, const CalendarDays &days,
                           const data::ListPage &page, const SlotHours &booked);
// The same from the whole list read row by row: `excluded` holds lines the pending or
// dispatch view leaves out, which the database leaves out already when it reads the view.
JobListResult buildJobList(const JobListRequest &request, const CalendarDays &days,
                           const std::vector<data::OrderLineRow> &rows,
                           const data::LineIdSet &excluded, const SlotHours &booked);

// The booked hours of each slot: a job counts in the first slot that ends after its
// start, so a job before the strip counts in slot 0 and one after it nowhere.
SlotHours bookedHoursPerSlot(const CalendarDays &days, const std::vector<data::BookedJob> &jobs);

// The live hours of one work-centre slot per strip slot, summed by the database by
// the same rule, however many jobs the work centre has had.
SlotHours readBookedHours(dbaccess::RecordSet &rs, int workCentreSlot, const CalendarDays &days);

// Reads the rows of the view from request.firstRow on without the strip, in one round
// trip: a scroll of the list.
JobListResult ReadJobListPage(dbaccess::Database &database, const JobListRequest &request);

// Reads the view's page as above and the strip's hours, in one round trip, and builds
// the list. With planFirst the pending list tells whether a planning run has anything to
// plan; only then does the run read and write (two more round trips), and the list it
// leaves comes with the write.
JobListResult RefreshJobList(dbaccess::Database &database, const JobListRequest &request,
                             const CalendarDays &days);

} // namespace engine
