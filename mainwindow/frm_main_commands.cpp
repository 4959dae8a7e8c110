// What the commands of the window do: the views they switch to, moving or removing the
// ticked jobs, saving a job's hours and comment; and the hover over the sales-order logo.
#include "mainwindow/frm_main.h"

#include "data/job_edits.h"
#include "data/jobs.h"
#include "dbaccess/leading_number.h"
#include "dbaccess/startup.h"
#include "engine/auto_schedule.h"
#include "engine/job_list.h"
#include "engine/typed_number.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/move_to_panel.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/work_centre_editor.h"
#include "pictures/picture_store.h"
#include "platform/decimal_separator.h"
#include "widgets/guard.h"
#include "widgets/messages.h"

#include <optional>

void FrmMain::logoHover()
{
    if (g.selectedWc == engine::views::pending)
        return;
    leaveProductionList();
    g.selectedWc = engine::views::pending;
    RedrawFloorPlan();
    // A failing run still shows the pending list, so that no queue stays on screen under it.
    afterPlanning(PlanAndRefreshJobList());
}

void FrmMain::afterPlanning(const engine::AutoScheduleResult &planned)
{
    // Lines planned now are searchable at once.
    if (planned.linesPlanned > 0)
        LoadSearchList();
    if (planned.notPlanned.empty())
        return;
    // Lines whose jobs cannot be stored stay in the pending list; say which and why.
    QStringList which;
    for (const auto &line : planned.notPlanned) {
        QString name = QStringLiteral("the line with id %1").arg(line.lineId);
        if (const auto order = m_jobList->orderOfLine(line.lineId))
            name = QStringLiteral("the line of order %1").arg(*order);
        which << name + QStringLiteral(": ") + QString::fromStdString(line.reason);
        if (which.size() == 10 && planned.notPlanned.size() > 10) {
            which << QStringLiteral("and %1 more").arg(planned.notPlanned.size() - 10);
            break;
        }
    }
    showProblem(this, QStringLiteral("These sales-order lines were not planned, and stay in the "
                                     "list of pending lines:\n") +
                          which.join(QStringLiteral("\n")));
}

void FrmMain::removeOrMoveTickedJobs(QPointF at)
{
    if (!m_jobList->hasTicks())
        return;
    if (at.x() < btnMenu[4]->width() * Control::fineUnitsPerPixel / 2.0) {
        m_moveTo->open();
        return;
    }
    if (!Messages::current().confirm(this, QStringLiteral("Confirm remove this task?")))
        return;
    // The job of the first ticked row of the list, shown or scrolled away.
    if (const std::int64_t job = m_jobList->tickedJobs().front();
        job > 0 && !data::writeJobChange(g.database->rsEdit,
                                         data::jobs::setStatus({job, g.selectedWc, std::nullopt},
                                                               data::jobs::Removed))) {
        writeRefused(QStringLiteral("job"));
        return;
    }
    clearShownRoute(); // the route read before the removal is gone with it
    RefreshJobList(true);
    RedrawFloorPlan();
    LoadSearchList(); // a line without live jobs is no longer found
}

void FrmMain::showDispatch()
{
    g.selectedWc = engine::views::pending;
    RedrawFloorPlan();
    g.selectedWc = engine::views::dispatch;
    RefreshJobList(true);
}

void FrmMain::showProductionList()
{
    g.hoverFrozen = true;
    g.dayLocked = true;
    g.selectedDay = 0;
    if (!g.queueSelected()) {
        g.selectedWc = 1;
        RedrawFloorPlan();
    }
    g.view = View::ProductionList;
    m_jobList->showStatusColumn();
    RefreshJobList(true);
}

void FrmMain::toggleLoadForecast()
{
    pnlGantt->toggle();
    g.selectedDay = 0;
}
