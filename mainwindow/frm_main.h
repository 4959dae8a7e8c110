#pragma once

#include "engine/auto_schedule.h"
#include "engine/materials.h"
#include "mainwindow/commands.h"
#include "mainwindow/window_state.h"
#include "widgets/control.h"
#include "widgets/guard.h"

#include <QLineEdit>
#include <QWidget>

#include <array>
#include <map>
#include <vector>

class CalendarStripView;
class CapacityPanel;
class DeskWatch;
class FloorCanvas;
class FloorPlanView;
class JobListView;
class MoveToPanel;
class RouteTypesPanel;
class WorkCentreEditor;
class OrderDetailPanel;
class SearchList;

// The main window: the floor plan with the calendar strip, the job list, the capacity
// panel and the pop-up panels. Its controls carry the names the program documents them
// by ("lblRowSO_3"); the handlers live in one file per area of the window.
class FrmMain final : public QWidget
{
    Q_OBJECT

public:
    explicit FrmMain(Global &global, QWidget *parent = nullptr);
    ~FrmMain() override;

    // Reads the active work centres and route types and lays out what depends on them.
    void Load();

    // Shared routines. A rebuild keeps the list where it is scrolled to, unless the
    // list is another one than before; a job named by `showJob` is scrolled into view.
    void RefreshJobList(bool resetWcLabels, std::int64_t showJob = 0);
    // The pending lines rebuilt with a planning run before them, in the same round trips;
    // gives what it planned. A failing run still shows the list, then throws its error.
    engine::AutoScheduleResult PlanAndRefreshJobList();
    void RedrawFloorPlan();
    // Shows a route type on the plan: the icons of these slots highlighted and joined by
    // lines in this order, no date labels and no highlight under the selected work centre.
    void showRouteTypeOnPlan(const std::array<int, 10> &steps);
    // No line is selected any more: no route lines, highlighted icons or date labels
    // stay on the plan (the caller redraws it).
    void clearShownRoute();
    void FillCalendarStrip();
    void LoadSearchList();

    // Calendar strip events.
    void chooseDaySlot(int index);
    void toggleDayLock();
    void chooseCalendarMode(engine::CalendarMode mode);

    // Floor plan events, in canvas pixels.
    void canvasPress(Qt::MouseButton button, QPointF at);
    void canvasMove(Qt::MouseButtons buttons, QPointF at);
    void canvasRelease(Qt::MouseButton button, QPointF at);
    // Press on the window's own background, in window pixels.
    void windowPress(QPointF at);
    // Pointer over the sales-order logo: back to the pending lines, planning them first.
    void logoHover();
    // After a planning run: the search entries follow it, and lines it could not plan
    // are named with the reason.
    void afterPlanning(const engine::AutoScheduleResult &planned);

    // Row actions.
    void SelectJobRow(int row);
    void openRunHoursBox(int row);
    void openCommentBox(int row);
    // A press on a row's description: selects the row and opens the order detail panel
    // on its line. Not in the pending view, and not on an emptied row.
    void openOrderDetail(int row);
    void moveTickedJobs(int entry);

    void removeOrMoveTickedJobs(QPointF at);
    void showProductionList();
    void showDispatch();
    void toggleLoadForecast();
    void ListMaterialRequirements();

    // The work-centre editor (pnlMenu(1)).
    void OpenWorkCentreEditor();
    void FillWorkCentreEditor();
    // A new work-centre slot with its icon at `iconAt`, not stored yet: its labels are
    // made and every per-slot table grows by one. Returns its index (slot − 1).
    int addWorkCentreSlot(QPoint iconAt, int iconStyle);
    // Shows a work centre's name wherever work-centre names are shown.
    void showWorkCentreName(int slotIndex, const QString &name);

    // Commands and another work centre leave the production list: the status pictures go.
    void leaveProductionList();
    // Shows a line a search chose: the view of the work centre of its job at the lowest
    // slot, the calendar slot of that job's start, and its row selected with its route.
    void jumpToLine(std::int64_t lineId);
    int iconHolderCount() const;
    FloorCanvas *canvas() const;
    const FloorPlanView &floorPlan() const { return *m_floorPlan; }
    WorkCentreEditor &workCentreEditor() { return *m_workCentreEditor; }
    RouteTypesPanel &routeTypesPanel() { return *m_routeTypes; }
    SearchList *searchList() const { return m_searchList; }
    DeskWatch &deskWatch() { return *m_deskWatch; }
    // A change refused because its row no longer held what the window showed: says so
    // once, naming the row (`what`), and shows the window afresh.
    void writeRefused(const QString &what);
    // The company planned for, at the top right.
    void showCompanyName(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void createCanvas();
    void createCalendarStrip();
    void createJobList();
    void createPanels();
    void createCapacityPanel();
    void showPlanAfterLevelling();
    // The btnMenu commands: what each button is, where it stands and what it runs.
    std::vector<Command> commandTable();
    void createCommands();
    QWidget *commandParent(CommandOwner owner);
    // A press on btnMenu(index), in one guard: the production list is left first.
    void runCommand(int index, QPointF at);
    void connectJobList();
    // Enter in an edit box: as a press on the save button.
    void saveTypedEdits();
    void showListAfresh(std::int64_t showJob);
    void connectPanels();
    Control *makeControl(QWidget *parent, const QString &name, const QRect &place);
    Control *makePicture(QWidget *parent, const QString &name, QPoint at, const QPixmap &picture);

    int loadWorkCentres();
    // The first work centres of `centres` in the slots, with their labels everywhere.
    void showWorkCentres(const std::vector<data::WorkCentre> &centres);
    // Another desk's changes: the work centres and route types read again, then the
    // list, strip and plan shown afresh.
    void showOtherDesksChanges();
    // Work centres and route types as the database now holds them. The same work centres
    // take their new values in place; another set is shown afresh, the selection kept
    // on the same work centre where it is still active, unless the editor is open.
    void reloadPlant();
    int loadRouteTypes();

    engine::JobListResult rebuildJobList(bool resetWcLabels, std::int64_t showJob, bool planFirst);
    void setUpViewTitles();
    void copyIconPicture(int slotIndex);
    void guarded(const std::function<void()> &work, const QString &action = QString());
    // Shows everything afresh once the connection to the database is back; what is typed
    // in an open edit box stays there, beside its job.
    void showAfterReconnect();

    Global &g;
    // The window's own controls, by the names the program documents them by.
    std::array<Control *, 18> lblTitle{}; // those of the list's header and the company
    std::map<int, Control *> btnMenu;     // every command's button, by its index
    Control *pnlRawmat = nullptr;        // the purchases' column titles
    Control *pnlDispatchCover = nullptr; // covers the strip in the dispatch view
    QLineEdit *txtSearch = nullptr;
    FloorPlanView *m_floorPlan = nullptr;  // the canvas with the icons and their labels
    CalendarStripView *m_strip = nullptr; // the strip's controls stand on the canvas
    CapacityPanel *pnlGantt = nullptr; // the load of every work centre, a child of the window
    JobListView *m_jobList = nullptr; // the rows, their boxes and ticks; a child of the window
    MoveToPanel *m_moveTo = nullptr;         // pnlMenu(5); a child of the window
    WorkCentreEditor *m_workCentreEditor = nullptr; // pnlMenu(1); a child of the window
    RouteTypesPanel *m_routeTypes = nullptr;        // pnlMenu(2); a child of the window
    ConnectionWatch m_connectionWatch;
    OrderDetailPanel *m_orderDetail = nullptr; // imgJobPanel; owned as a child of the window
    SearchList *m_searchList = nullptr;        // pnlMenu(3) and txtSearch's handlers
    std::map<int, Command> m_commands;         // by btnMenu index
    bool m_plantOutOfDate = false; // another desk's work centres wait for the editor to close
    DeskWatch *m_deskWatch = nullptr;          // other desks' changes; a child of the window
};
