// The job list: rebuilding it for the current view, the strip's load for the shown
// work centre, and the clicks on the window's background beside it.
#include "mainwindow/frm_main.h"

#include "data/search_rows.h"
#include "dbaccess/startup.h"
#include "engine/calendar_strip.h"
#include "engine/job_list.h"
#include "mainwindow/calendar_strip_view.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/levelling_view.h"
#include "mainwindow/month_names.h"
#include "mainwindow/move_to_panel.h"
#include "mainwindow/order_detail_panel.h"
#include "mainwindow/qt_colour.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/work_centre_editor.h"
#include "mainwindow/search_list.h"
#include "pictures/picture_store.h"

void FrmMain::RefreshJobList(bool resetWcLabels, std::int64_t showJob)
{
    rebuildJobList(resetWcLabels, showJob, false);
}

engine::AutoScheduleResult FrmMain::PlanAndRefreshJobList()
{
    const auto result = rebuildJobList(true, 0, true);
    if (result.planningFailure)
        std::rethrow_exception(result.planningFailure);
    return result.planned.value_or(engine::AutoScheduleResult());
}

engine::JobListResult FrmMain::rebuildJobList(bool resetWcLabels, std::int64_t showJob,
                                              bool planFirst)
{
    pnlRawmat->hide();
    m_moveTo->close();
    m_orderDetail->close();
    m_strip->hideChooser();
    m_jobList->closeHoursBox();
    m_jobList->clearRows();
    if (resetWcLabels) {
        for (int i = 0; i < iconHolderCount(); ++i)
            m_floorPlan->markWorkCentreName(i, false);
        pnlGantt->unmarkWorkCentres();
        m_strip->clearFreeHours();
    }
    g.view = g.listOfSelection();
    for (auto &slot : g.calendarDays)
        slot.booked = {};
    btnMenu[4]->setVisible(g.view == View::Queue || g.view == View::Dispatch);
    btnMenu[9]->hide();

    setUpViewTitles();

    // Another list than the one shown starts at its first row.
    if (g.listScroll.list != g.selectedWc)
        g.listScroll = {g.selectedWc, 0, 0};
    engine::JobListRequest request = jobListRequest(g);
    request.showJob = showJob;
    request.planFirst = planFirst;
    auto result = engine::RefreshJobList(*g.database, request, g.calendarDays);

    pnlDispatchCover->setVisible(g.selectedWc == engine::views::dispatch);
    lblTitle[5]->setCaption(g.view == View::ProductionList ? QStringLiteral("production list")
                                                           : lblTitle[4]->caption());
    m_jobList->showList(result);
    if (result.strip)
        m_strip->show(pnlGantt->levelling().previewed(result, request));
    m_routeTypes->followRebuiltRows(*m_jobList);
    return result;
}

void FrmMain::setUpViewTitles()
{
    const auto &pictures = PictureStore::instance();
    if (g.selectedWc == engine::views::pending) {
        m_strip->showBlocks(false);
        m_strip->clearCapacity();
        g.selectedDay = 0;
        btnMenu[0]->setPicture(pictures.menuLogo(1), 1);
        btnMenu[9]->show();
        m_searchList->panel()->hide();
        m_strip->blackenFirstCaption();
        lblTitle[0]->setCaption(QStringLiteral("sales orders"));
        lblTitle[4]->setCaption(QStringLiteral("pending"));
        return;
    }
    btnMenu[0]->setPicture(pictures.menuLogo(0), 0);
    if (g.selectedWc == engine::views::dispatch) {
        // The lines whose jobs are all completed: what is left is to dispatch them.
        lblTitle[0]->setCaption(QStringLiteral("dispatch"));
        lblTitle[4]->setCaption(QStringLiteral("ready to dispatch"));
        return;
    }
    m_strip->showBlocks(true);
    const QString name = g.isSlot(g.selectedWc) ? m_floorPlan->workCentreName(g.selectedWc - 1)
                         : g.selectedWc == engine::views::dispatchedToday
                             ? m_floorPlan->dispatchedTodayName()
                             : QString();
    lblTitle[0]->setCaption(name);
    m_workCentreEditor->showViewedName(name);
    m_floorPlan->showViewedName(name);
    if (g.isSlot(g.selectedWc)) {
        m_floorPlan->markWorkCentreName(g.selectedWc - 1, true);
        pnlGantt->markWorkCentre(g.selectedWc - 1);
    }
    lblTitle[4]->setCaption(m_strip->caption(g.selectedDay));
}

void FrmMain::windowPress(QPointF at)
{
    if (g.view == View::Purchases)
        return;
    const double x = at.x();
    const double y = at.y();
    if (x > layout::tickColumnLeft && x < layout::tickColumnRight && y > layout::tickColumnTop) {
        m_jobList->pressTickColumn(at);
        return;
    }
    const QRect &arrow = layout::searchArrow;
    if (x > arrow.left() && x < arrow.left() + arrow.width() && y > arrow.top() &&
        y < arrow.top() + arrow.height()) // an open rectangle: every comparison strict
        m_searchList->panel()->setVisible(m_searchList->panel()->isHidden());
}

void FrmMain::LoadSearchList()
{
    m_searchList->setEntries(data::readSearchEntries(g.database->rsMain, g.erp.companyId));
}

void FrmMain::showAfterReconnect()
{
    const JobListView::OpenBoxes shown = m_jobList->openBoxes();
    RefreshJobList(true);
    RedrawFloorPlan();
    LoadSearchList();
    // The boxes keep what was typed in them: they stand again beside their job, or come
    // back when it is scrolled into view.
    m_jobList->reopenBoxes(shown);
}

void FrmMain::jumpToLine(std::int64_t lineId)
{
    // The route of the line selected before leaves the plan, also when no row of the
    // chosen line is selected below.
    clearShownRoute();
    g.showLineRoute(lineId);
    leaveProductionList();
    // A line whose jobs were all removed since the entries were read jumps to slot 0
    // of the view as it is.
    std::optional<int> slot = 0;
    std::int64_t job = 0; // the line's row in the queue, which the list scrolls to
    if (const auto target = data::readJumpTarget(g.database->rsMain, lineId)) {
        g.selectedWc = target->slot;
        slot = engine::slotContaining(g.calendarDays, target->start);
        job = target->queueJob;
    }
    RefreshJobList(true, job);
    RedrawFloorPlan();
    g.dayLocked = false;
    if (slot) {
        chooseDaySlot(*slot);
        g.dayLocked = true;
        g.hoverFrozen = true;
        if (const int r = m_jobList->rowOfLine(g.selectedLineId); r >= 0) {
            g.showLineRoute(0); // selects the row afresh, with its route
            SelectJobRow(r);
        }
    }
}
