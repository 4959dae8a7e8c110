// The commands of the btnMenu images, dispatched by index, and the hover over the
// sales-order logo.
#include "mainwindow/frm_main.h"

#include "data/job_edits.h"
#include "data/jobs.h"
#include "dbaccess/leading_number.h"
#include "dbaccess/startup.h"
#include "engine/auto_schedule.h"
#include "engine/job_list.h"
#include "engine/typed_number.h"
#include "mainwindow/guard.h"
#include "mainwindow/layout.h"
#include "mainwindow/messages.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/work_centre_editor.h"
#include "pictures/picture_store.h"
#include "platform/decimal_separator.h"

#include <optional>

namespace {

// A job's run hours: numeric(9,3).
const dbaccess::Decimal runHoursAtMost = *dbaccess::Decimal::parse("999999.999");

} // namespace

void FrmMain::pressMenu(int index, QPointF at)
{
    hideStatusPictures();
    switch (index) {
    case 4:
        removeOrMoveTickedJobs(at);
        break;
    case 5:
        showDispatch();
        break;
    case 6:
        showProductionList();
        break;
    case 8:
        ListMaterialRequirements();
        routeTypes->followRebuiltRows(); // the purchases fill the rows without lines
        break;
    case 14:
        toggleLoadForecast();
        break;
    case 18:
        saveRunHoursAndComment();
        break;
    case 3:
        // As a right press on the plan: the editor of the selected work centre.
        canvasPress(Qt::RightButton, QPointF(1, 1));
        break;
    case 7:
        workCentreEditor().Save();
        break;
    case 10:
        workCentreEditor().NewWorkCentre();
        break;
    case 12:
        routeTypes->assign();
        break;
    case 13:
        routeTypes->newRouteType();
        break;
    case 16:
        routeTypes->openFromFloorPlan();
        break;
    case 17:
        routeTypes->editRouteType();
        break;
    default:
        break; // 0, 9 and 11 only leave the production list
    }
}

void FrmMain::logoHover()
{
    if (g.selectedWc <= 0)
        return;
    hideStatusPictures();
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
        for (Control *order : lblRowSO)
            if (order->tag.toLongLong() == line.lineId)
                name = QStringLiteral("the line of order %1").arg(order->caption());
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
    if (m_ticks.empty())
        return;
    if (at.x() < btnMenu[4]->width() * Control::fineUnitsPerPixel / 2.0) {
        pnlMenu[5]->show();
        return;
    }
    if (!Messages::current().confirm(this, QStringLiteral("Confirm remove this task?")))
        return;
    // The job of the first ticked row of the list, shown or scrolled away.
    if (const std::int64_t job = m_ticks.begin()->second.jobId;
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
    if (g.selectedWc == engine::views::pending || g.selectedWc > 90) {
        g.selectedWc = 1;
        RedrawFloorPlan();
    }
    const QPixmap scheduled = PictureStore::instance().status(3);
    for (Control *status : imgStatus)
        status->setPicture(scheduled, 3);
    imgStatus[0]->show();
    RefreshJobList(true);
}

void FrmMain::toggleLoadForecast()
{
    if (pnlGantt->isHidden())
        ForecastLoad();
    pnlGantt->setVisible(pnlGantt->isHidden());
    g.selectedDay = 0;
}

void FrmMain::saveRunHoursAndComment()
{
    if (editedJobId <= 0)
        return; // the boxes hold no job: there is nothing to save it to
    const bool hoursChanged = txtRunHrs->text() != txtRunHrsTag;
    const bool commentChanged = txtComment->text() != txtCommentTag;
    std::optional<dbaccess::Decimal> hours;
    if (hoursChanged) {
        // An empty box stores 0 and "12abc" stores 12, but a text that does not start
        // with a number is a typing slip: it must not wipe the job's hours. Stored with
        // the three places of the column, rounded half to even here.
        const std::string separator = localeDecimalSeparator();
        const auto typed = engine::readTypedNumber(txtRunHrs->text().toStdString(), separator,
                                                   -runHoursAtMost, runHoursAtMost, 3);
        switch (typed.problem) {
        case engine::TypedNumber::Problem::None:
            break;
        case engine::TypedNumber::Problem::CommaInNumber:
            showProblem(this, QStringLiteral("\"%1\" is not a number of hours %2. Nothing was saved.")
                                  .arg(txtRunHrs->text(),
                                       QString::fromStdString(engine::separatorNote(separator))));
            return;
        case engine::TypedNumber::Problem::NotANumber:
            showProblem(this, QStringLiteral("\"%1\" is not a number of hours. Nothing was saved.")
                                  .arg(txtRunHrs->text()));
            return;
        case engine::TypedNumber::Problem::BelowRange:
        case engine::TypedNumber::Problem::AboveRange:
            showProblem(this, QStringLiteral("\"%1\" is not a number of hours from %2 to %3. "
                                             "Nothing was saved.")
                                  .arg(txtRunHrs->text(),
                                       QString::fromStdString((-runHoursAtMost).toString()),
                                       QString::fromStdString(runHoursAtMost.toString())));
            return;
        }
        hours = typed.stored;
    }
    std::optional<std::string> comment;
    if (commentChanged)
        comment = txtComment->text().toStdString();
    // What the boxes were loaded with, or last saved: the hours read as typed hours are.
    const auto loadedHours = engine::readTypedNumber(txtRunHrsTag.toStdString(),
                                                     localeDecimalSeparator(), -runHoursAtMost,
                                                     runHoursAtMost, 3);
    const data::ShownEdits shown{
        {editedJobId, g.selectedWc, std::nullopt},
        loadedHours.accepted() ? std::optional(loadedHours.stored) : std::nullopt,
        txtCommentTag.toStdString()};
    if (!data::saveJobEdits(g.database->rsEdit, shown, hours, comment)) {
        writeRefused(QStringLiteral("job"));
        return;
    }
    txtRunHrsTag = txtRunHrs->text();
    txtCommentTag = txtComment->text();
    btnMenu[18]->hide();
    m_boxAway = {};
    int row = -1;
    for (int r = 0; r < layout::rowCount && row < 0; ++r)
        if (lblRowHrs[r]->tag.toLongLong() == editedJobId)
            row = r;
    if (row < 0) {
        // The job has left the list since the boxes were opened: show the list afresh.
        txtRunHrs->hide();
        txtComment->hide();
        RefreshJobList(true);
        return;
    }
    // The total is the whole list's: the row's hours as shown before leave it, as
    // shown now join it.
    const auto shownHours = [&] {
        return dbaccess::Decimal::fromDouble(
            dbaccess::leadingNumber(lblRowHrs[row]->caption().toStdString()).value);
    };
    m_listHours -= shownHours();
    if (hours)
        lblRowHrs[row]->setCaption(txtRunHrs->text().trimmed().isEmpty()
                                       ? QString()
                                       : QString::fromStdString(hours->toString()));
    m_listHours += shownHours();
    lblRowNote[row]->setCaption(txtComment->text());
    lblRowTotal->setCaption(QStringLiteral("Total Hrs: ") +
                            QString::fromStdString(m_listHours.toString()));
    txtRunHrs->hide();
    txtComment->hide();
}
