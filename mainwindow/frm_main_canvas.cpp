// What the pointer on the floor plan does: hover selects a work centre, a click pins or
// re-targets the selection, and with the editor open the selected icon is dragged and
// its place stored on release.
#include "mainwindow/frm_main.h"

#include "data/plant.h"
#include "dbaccess/startup.h"
#include "engine/calendar_strip.h"
#include "engine/job_list.h"
#include "mainwindow/calendar_strip_view.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/search_list.h"
#include "mainwindow/work_centre_editor.h"

void FrmMain::RedrawFloorPlan() { m_floorPlan->redraw(); }

int FrmMain::iconHolderCount() const { return m_floorPlan->iconCount(); }

FloorCanvas *FrmMain::canvas() const { return m_floorPlan->canvas(); }

void FrmMain::showRouteTypeOnPlan(const std::array<int, 10> &steps)
{
    g.routePathSteps = steps;
    m_floorPlan->clearRoute();
    for (int s : steps)
        if (s >= 1 && s <= iconHolderCount())
            m_floorPlan->setIconHighlighted(s - 1, true);
    g.showRouteTypePreview();
    RedrawFloorPlan();
}

void FrmMain::clearShownRoute()
{
    g.showLineRoute(0);
    g.routePathSteps.fill(0);
    m_floorPlan->clearRoute();
}

void FrmMain::canvasPress(Qt::MouseButton button, QPointF at)
{
    if (button == Qt::RightButton && g.selectedWc > 0 && m_routeTypes->isHidden()) {
        if (g.selectedWc == engine::views::dispatch)
            g.selectedWc = 1;
        if (g.isSlot(g.selectedWc))
            OpenWorkCentreEditor();
        return;
    }
    const int i = m_floorPlan->iconAt(at);
    if (i < 0)
        return;
    if (i + 1 == g.selectedWc) {
        g.hoverFrozen = !g.hoverFrozen;
        return;
    }
    g.hoverFrozen = false;
    if (m_workCentreEditor->isOpen()) {
        // The editor is open: the pressed work centre is loaded into it, whether or not
        // its icon shows a route date, so that Apply stores the values of the one shown.
        g.selectedWc = i + 1;
        RefreshJobList(true);
        RedrawFloorPlan();
        FillWorkCentreEditor();
        return;
    }
    if (const auto start = m_floorPlan->routeStopAt(i)) {
        // A step of the shown route: jump to that work centre on the day its job starts.
        leaveProductionList();
        g.selectedWc = i + 1;
        RefreshJobList(true);
        RedrawFloorPlan();
        const int d = engine::slotOfDate(g.currentDate, *start, g.calendarMode);
        g.dayLocked = false;
        chooseDaySlot(d);
        g.dayLocked = true;
        g.hoverFrozen = true;
        if (const int r = m_jobList->rowOfLine(g.selectedLineId); r >= 0 && r <= 22) {
            g.showLineRoute(0); // selects the row afresh, with its route
            SelectJobRow(r);
        }
        return;
    }
    // Otherwise hovering has already selected the icon.
}

void FrmMain::canvasMove(Qt::MouseButtons buttons, QPointF at)
{
    m_searchList->panel()->hide();
    if (!m_routeTypes->isHidden())
        return;
    if (FloorPlanView::inLogoZone(at)) {
        logoHover();
        return;
    }
    const bool editorOpen = m_workCentreEditor->isOpen();
    if ((buttons & Qt::LeftButton) && editorOpen) {
        if (g.isSlot(g.selectedWc)) // something selected to drag
            m_floorPlan->dragSelectedTo(at);
        return;
    }
    if (FloorPlanView::inChooserZone(at)) {
        m_strip->showChooser();
        return;
    }
    if (editorOpen || g.hoverFrozen)
        return;
    // Clearing a shown route and selecting a new icon need one repaint between them.
    bool redraw = false;
    if (g.shownRoute != ShownRoute::None) {
        clearShownRoute();
        redraw = true;
    }
    m_strip->hideChooser();
    const int i = m_floorPlan->iconAt(at);
    m_floorPlan->setPointingCursor(i >= 0);
    if (i >= 0 && i + 1 != g.selectedWc) {
        g.selectedWc = i + 1;
        leaveProductionList();
        RefreshJobList(true);
        redraw = true;
    }
    if (redraw)
        RedrawFloorPlan();
}

void FrmMain::canvasRelease(Qt::MouseButton button, QPointF)
{
    if (button != Qt::LeftButton || !m_workCentreEditor->isOpen() || !g.isSlot(g.selectedWc))
        return;
    const std::size_t s = std::size_t(g.selectedWc - 1);
    if (g.wcTable[s].id <= 0)
        return; // not stored yet: the editor's save stores its place
    data::WorkCentre &wc = g.wcTable[s];
    if (data::storeIconPlace(g.database->rsEdit, wc, g.wcPosX[s], g.wcPosY[s])) {
        wc.posX = g.wcPosX[s];
        wc.posY = g.wcPosY[s];
    }
}
