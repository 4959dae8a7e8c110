// What the job list reports upward: selecting a row and showing its line's route, the
// edit boxes opened from a row, moving the ticked jobs to another work centre.
#include "mainwindow/frm_main.h"

#include "data/erp_queries.h"
#include "data/job_edits.h"
#include "data/jobs.h"
#include "dbaccess/startup.h"
#include "engine/date_text.h"
#include "engine/job_list.h"
#include "engine/order_detail.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/month_names.h"
#include "mainwindow/move_to_panel.h"
#include "mainwindow/order_detail_panel.h"
#include "mainwindow/route_types_panel.h"
#include "pictures/picture_store.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>

void FrmMain::connectJobList()
{
    connect(m_jobList, &JobListView::rowPressed, this, &FrmMain::SelectJobRow);
    connect(m_jobList, &JobListView::descriptionPressed, this, &FrmMain::openOrderDetail);
    connect(m_jobList, &JobListView::hoursPressed, this, &FrmMain::openRunHoursBox);
    connect(m_jobList, &JobListView::notePressed, this, &FrmMain::openCommentBox);
    connect(m_jobList, &JobListView::saveAsked, this, &FrmMain::saveTypedEdits);
    connect(m_jobList, &JobListView::listChanged, this, &FrmMain::showListAfresh);
    connect(m_jobList, &JobListView::writeRefused, this, &FrmMain::writeRefused);
}

void FrmMain::saveTypedEdits() { runCommand(18, QPointF(15, 15)); }

void FrmMain::showListAfresh(std::int64_t showJob) { RefreshJobList(true, showJob); }

void FrmMain::openOrderDetail(int row)
{
    const std::int64_t lineId = m_jobList->lineIdAt(row);
    if (g.selectedWc == engine::views::pending || lineId <= 0)
        return;
    // The panel's reads go with the selection's read of the line's route: one round trip.
    engine::SendOrderDetailAlong(*g.database, g.erp, lineId, QLocale().name().toStdString());
    SelectJobRow(row);
    pnlGantt->hide();
    m_orderDetail->showLine(lineId, m_jobList->descriptionAt(row));
}

void FrmMain::SelectJobRow(int row)
{
    m_orderDetail->close();
    if (g.selectedWc == engine::views::pending || !m_jobList->rowShowsLine(row))
        return;
    const std::int64_t lineId = m_jobList->lineIdAt(row);
    const bool sameLine = g.shownRoute == ShownRoute::Line && lineId == g.selectedLineId;
    // The selected row itself: nothing changes, so that what is typed in its boxes
    // stays there (hours typed, then a click on the row's note to add a comment).
    if (sameLine && row == g.selectedRow && m_jobList->jobIdAt(row) == m_jobList->editedJob())
        return;
    // Another row of the selected line (a line with two jobs in one work centre) is
    // selected all the same, so that the edit boxes address this row's job; only the
    // route, which is the same, is not read again.
    g.showLineRoute(lineId);
    g.selectedRow = row;
    if (!sameLine) {
        g.routePathSteps.fill(0);
        m_floorPlan->clearRoute();
    }
    m_jobList->selectRow(row);
    g.dayLocked = true;
    g.hoverFrozen = true;
    if (sameLine)
        return;

    const auto stops = data::readLineRoute(g.database->rsMain, lineId, iconHolderCount());
    for (std::size_t k = 0; k < stops.size() && k < g.routePathSteps.size(); ++k) {
        const int w = stops[k].slot;
        g.routePathSteps[k] = w;
        if (w < 1 || w > iconHolderCount())
            continue;
        m_floorPlan->setIconHighlighted(w - 1, true);
        if (w != g.selectedWc)
            m_floorPlan->showRouteStop(
                w - 1,
                QString::fromStdString(engine::dayMonthText(stops[k].start, localMonthNames())),
                stops[k].start);
    }
    RedrawFloorPlan();
}

void FrmMain::openRunHoursBox(int row)
{
    if (g.selectedWc == engine::views::pending)
        return;
    SelectJobRow(row);
    if (!m_jobList->rowCarriesJob(row))
        return; // rows of the dispatch view carry no job to edit
    m_jobList->openRunHoursBox();
}

void FrmMain::openCommentBox(int row)
{
    if (g.view == View::Purchases || !m_jobList->rowShowsLine(row))
        return;
    const bool pending = g.selectedWc == engine::views::pending;
    if (pending) {
        m_routeTypes->openForPendingLine(row, m_jobList->productIdAt(row));
    } else {
        m_routeTypes->closePanel();
        SelectJobRow(row);
    }
    g.selectedRow = row;
    if (g.selectedWc > 0 && g.shownRoute == ShownRoute::Line && m_jobList->rowCarriesJob(row))
        m_jobList->openCommentBox();
}

void FrmMain::moveTickedJobs(int entry)
{
    if (entry >= iconHolderCount())
        return;
    const int target = entry + 1;
    m_moveTo->takeHighlightAs(target);
    // Every ticked job, also those scrolled out of view, in list order, in one statement.
    std::vector<long long> ticked;
    for (const std::int64_t job : m_jobList->tickedJobs())
        if (job > 0)
            ticked.push_back(job);
    const std::int64_t lastMoved = ticked.empty() ? 0 : ticked.back();
    if (!ticked.empty() &&
        !data::writeJobChange(g.database->rsEdit,
                              data::jobs::setWorkCentre(ticked, g.selectedWc, target))) {
        writeRefused(QStringLiteral("job"));
        return;
    }
    auto &steps = g.routePathSteps;
    if (const auto moved = std::find(steps.begin(), steps.end(), g.selectedWc);
        moved != steps.end()) {
        *moved = target;
        // The highlighted icons follow the route as it now goes.
        for (int i = 0; i < iconHolderCount(); ++i) {
            const bool onRoute = std::find(steps.begin(), steps.end(), i + 1) != steps.end();
            m_floorPlan->setIconHighlighted(i, onRoute);
        }
    }
    g.selectedWc = target;
    RefreshJobList(true, lastMoved);
    RedrawFloorPlan();
    if (const int row = m_jobList->rowOfJob(lastMoved); row >= 0)
        m_jobList->tickRow(row, true);
}
