#pragma once

#include "engine/auto_schedule.h"
#include "mainwindow/layout.h"
#include "mainwindow/window_state.h"
#include "routepath/route_path_host.h"
#include "widgets/control.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class FrmRoutePath;
class JobListView;
namespace data {
struct RouteType;
}

// The route-types panel pnlMenu(2): the active route types, a preview of each on the
// floor plan while the pointer is over its entry, assigning the chosen one to the
// product of a pending line (which plans the line), and the way into the route path
// editor for a new route type or the chosen one. A press on the panel beside its
// entries and buttons closes it.
class RouteTypesPanel final : public Control, private RoutePathHost
{
    Q_OBJECT

public:
    // Makes the panel, hidden, with its entries on `window`, which also owns the route
    // path editor once it is opened.
    RouteTypesPanel(Global &g, QWidget *window);

    // Fills the entries and the route table from the route types read at start; entries
    // beyond them are empty.
    void load(const std::vector<data::RouteType> &routes);

    void PreviewRouteType(int index); // pointer over an entry
    void chooseEntry(int index);      // press on an entry
    void assign();                    // btnMenu(12)
    void newRouteType();              // btnMenu(13)
    void editRouteType();             // btnMenu(17)
    void openFromFloorPlan();         // btnMenu(16): the panel without assign
    // Opened from the note of job-list row `row` in the pending view: the line's product
    // is taken now and kept, so that assign gives the route type to that product however
    // the rows are rebuilt under the panel.
    void openForPendingLine(int row, std::int64_t productId);
    // The panel and its assign button go.
    void closePanel();
    // After the job list's rows were rebuilt: a panel opened from a pending line closes
    // when that line's row has been emptied.
    void followRebuiltRows(const JobListView &rows);
    // A work centre was renamed: an open route path editor shows the new name.
    void showWorkCentreName(int slotIndex, const QString &name);

    // The assign button btnMenu(12), made with the window's other commands.
    void useAssignButton(Control *assign) { btnAssign = assign; }

    // The route path editor, once it has been opened.
    FrmRoutePath *routePathEditor() const { return m_editor; }
    // Set by the first press on an entry; from then on only presses choose an entry.
    bool routeListPinned() const { return m_pinned; }

signals:
    // The plan is to show these slots as a route type: icons highlighted and joined.
    void routeTypePreviewed(const std::array<int, 10> &steps);
    // The plan is to show no route any more, and be drawn afresh.
    void routeShownCleared();
    // A route type was given to the pending line's product and the lines were planned.
    void routeAssigned(const engine::AutoScheduleResult &planned);

private:
    // What an entry shows: empty name for an entry without a route type.
    struct Entry
    {
        QString name;
        std::int64_t id = 0; // its row in brontalo_route
    };

    FrmRoutePath &editor();
    void showEntry(int index, const Entry &entry);
    void markSelected(int index);
    bool entryChosen() const;

    QStringList workCentreNames() const override;
    void showRouteOnPlan(const std::array<int, 10> &steps) override;
    std::vector<RouteEntry> routeEntries() const override;
    void setRouteEntry(int entry, const RouteEntry &route) override;
    void selectRouteEntry(int entry) override;

    // The pending line the panel was opened from, taken when it was opened.
    struct PendingLine
    {
        int row = 0;
        std::int64_t productId = 0;
    };

    Global &g;
    Control *lblTitle10 = nullptr;
    std::array<Control *, layout::routeEntryCount> lblRoutePath{};
    std::array<Entry, layout::routeEntryCount> m_entries;
    Control *btnAssign = nullptr; // btnMenu(12)
    bool m_pinned = false;
    std::optional<PendingLine> m_line;
    FrmRoutePath *m_editor = nullptr; // owned by the window, made on first use
};
