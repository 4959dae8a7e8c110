// The job list: rebuilding it for the current view, the strip's load for the shown
// work centre, and the clicks on the window's background beside it.
#include "mainwindow/frm_main.h"

#include "data/search_rows.h"
#include "dbaccess/startup.h"
#include "engine/calendar_strip.h"
#include "engine/job_list.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/levelling_view.h"
#include "mainwindow/month_names.h"
#include "mainwindow/qt_colour.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/work_centre_editor.h"
#include "mainwindow/search_list.h"
#include "pictures/picture_store.h"

namespace {

QString text(const std::string &s) { return QString::fromStdString(s); }

} // namespace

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
    for (QWidget *w : {pnlRawmat, imgJobPanel, pnlMenu[0], pnlMenu[5]})
        w->hide();
    m_jobList->closeHoursBox();
    lblTitle[1]->clear();
    m_jobList->clearRows();
    if (resetWcLabels) {
        for (int i = 0; i < iconHolderCount(); ++i)
            markWorkCentreName(i, false);
        pnlGantt->unmarkWorkCentres();
        for (Control *free : lblBlockAvailHrs)
            free->clear();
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
        showStrip(pnlGantt->levelling().previewed(result, request));
    m_routeTypes->followRebuiltRows(*m_jobList);
    return result;
}

void FrmMain::setUpViewTitles()
{
    const auto &pictures = PictureStore::instance();
    if (g.selectedWc == engine::views::pending) {
        for (int i = 0; i < engine::calendarSlotCount; ++i) {
            imgDayBlock[i]->hide();
            lblBlockCapacity[i]->clear();
        }
        g.selectedDay = 0;
        btnMenu[0]->setPicture(pictures.menuLogo(1), 1);
        btnMenu[9]->show();
        pnlMenu[3]->hide();
        lblCalBlock[0]->setForeground(Qt::black);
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
    for (Control *block : imgDayBlock)
        block->show();
    Control *name = g.isSlot(g.selectedWc) ? lblWcName[std::size_t(g.selectedWc - 1)]
                    : g.selectedWc == engine::views::dispatchedToday ? lblDispatchedToday
                                                                      : nullptr;
    lblTitle[0]->setCaption(name ? name->caption() : QString());
    m_workCentreEditor->showViewedName(lblTitle[0]->caption());
    lblTitle[8]->setCaption(lblTitle[0]->caption());
    if (g.isSlot(g.selectedWc)) {
        markWorkCentreName(g.selectedWc - 1, true);
        pnlGantt->markWorkCentre(g.selectedWc - 1);
    }
    lblTitle[4]->setCaption(lblCalBlock[std::size_t(g.selectedDay)]->caption());
}

void FrmMain::showStrip(const engine::JobListResult &result)
{
    const auto &pictures = PictureStore::instance();
    for (int i = 0; i < engine::calendarSlotCount; ++i) {
        const auto &slot = (*result.strip)[std::size_t(i)];
        g.calendarDays[std::size_t(i)].booked = result.booked[std::size_t(i)];
        lblBlockCapacity[i]->setCaption(text(slot.capacityText), text(slot.capacityTip));
        if (slot.picture)
            imgDayBlock[i]->setPicture(pictures.dayBlock(*slot.picture), *slot.picture);
        if (slot.freeText) {
            lblBlockAvailHrs[i]->setCaption(text(*slot.freeText), text(slot.freeTip.value_or("")));
            lblBlockAvailHrs[i]->setForeground(toQColor(slot.freeColour));
        }
        lblCalBlock[i]->setForeground(toQColor(slot.captionColour));
    }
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
        pnlMenu[3]->setVisible(pnlMenu[3]->isHidden());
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
