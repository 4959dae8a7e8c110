#pragma once

#include "data/erp.h"
#include "data/plant.h"
#include "data/search_rows.h"
#include "dbaccess/date.h"
#include "engine/calendar_strip.h"
#include "engine/job_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dbaccess {
struct Database;
}

// The main window's limits, each named once.
namespace limits {
inline constexpr int workCentres = 20; // slots 1 … 20: icons, move-to entries, capacity rows
inline constexpr int routeTypes = 15;  // entries of the route-types list
inline constexpr int routeSteps = 10;  // steps of a route type (step1 … step10)
inline constexpr int rows = engine::jobListRowCount; // rows of the job list
} // namespace limits

// What the job list shows. A rebuild shows the list of the selection (selectedWc): the
// pending lines, a work centre's queue, the dispatch list or "dispatched today"; the
// production list is a queue shown with each job's status, and stays on until a command
// or another work centre leaves it; the purchases are shown by their own command.
enum class View { Pending, Queue, Dispatch, DispatchedToday, Purchases, ProductionList };

// What the floor plan shows of a route: none, a sales-order line's, or a route type's
// preview (which has no highlight under the selected work centre).
enum class ShownRoute { None, Line, RouteType };

// Where the job list is scrolled to: the list shown (a view code of selectedWc, or
// purchasesList), the list index of its first shown row and how many rows the list
// has. A list shown afresh starts at its first row.
struct ListScroll
{
    static constexpr int purchasesList = -1; // the purchases view, which leaves selectedWc 0
    int list = purchasesList - 1;            // none yet
    int firstRow = 0;
    int rowCount = 0;
};

// The shared state of the main program: the selections every handler reads and writes,
// and the tables the window's load fills from the database.
struct Global
{
    dbaccess::Database *database = nullptr;
    dbaccess::Date currentDate;   // today at start, fixed for the run
    // The ERP company planned for, the shape of its tables (learnt at start) and the
    // rule for open lines.
    data::Erp erp;
    std::string companyName;      // its name, shown at the top right

    // The selected work centre and the list of the selection: 0 the pending lines,
    // 1…20 a work centre's queue (the selected work centre), 98 dispatch, 99
    // "dispatched today". What the job list shows is `view`.
    int selectedWc = 0;
    View view = View::Pending;
    int selectedDay = 0;              // chosen slot of the calendar strip, 0…22
    // The line whose route is shown, as documented: 1 while a route type is previewed.
    // What the plan shows is `shownRoute`, so that a line of id 1 is a line like any other.
    std::int64_t selectedLineId = 0;
    ShownRoute shownRoute = ShownRoute::None;
    int selectedRow = 0;              // job-list row last selected
    int selectedRoute = 99;           // route-types entry last chosen; 99 = none
    bool dayLocked = false;           // hovering the strip does not change selectedDay
    bool hoverFrozen = false;         // hovering the floor plan does not change the selection
    int calendarMode = engine::Daily;
    engine::CalendarDays calendarDays{};
    std::array<int, limits::routeSteps> routePathSteps{}; // slots of the route drawn; 0 = empty
    ListScroll listScroll;

    // Per work-centre slot s at index s − 1, as loaded.
    std::vector<data::WorkCentre> wcTable;
    std::vector<int> wcIconStyle;
    std::vector<int> wcPosX;
    std::vector<int> wcPosY;
    // Per active route type, its steps (work-centre slots).
    std::vector<std::vector<int>> routeStepTable;
    std::vector<data::SearchEntry> searchTable;
    std::vector<std::string> searchKeys; // per entry, the text the search matches

    int loadedWorkCentres() const { return int(wcTable.size()); }
    bool isSlot(int value) const { return value >= 1 && value <= loadedWorkCentres(); }
    // selectedWc names a work centre's queue (1 … 89 by its description), not one of
    // the lists without a work centre.
    bool queueSelected() const;
    // Capacity of a view's work centre; zero for views that are not a loaded slot.
    engine::WorkCentreCapacity capacityOf(int selected) const;

    // The list a rebuild shows for the selection; the production list stays on while a
    // queue is shown.
    View listOfSelection() const;
    // Commands and another work centre leave the production list for the plain queue.
    void leaveProductionList();

    // The plan shows the route of sales-order line `lineId` (none for 0).
    void showLineRoute(std::int64_t lineId);
    // The plan shows a route type's preview.
    void showRouteTypePreview();
};
