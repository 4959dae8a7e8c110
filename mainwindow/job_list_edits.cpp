// What a press on the job list's rows does within the list: the edit boxes of a job and
// their save, the status cycle of the production list and the reorder arrows.
#include "mainwindow/job_list_view.h"

#include "data/erp_queries.h"
#include "data/job_edits.h"
#include "data/jobs.h"
#include "dbaccess/leading_number.h"
#include "dbaccess/startup.h"
#include "engine/typed_number.h"
#include "mainwindow/layout.h"
#include "pictures/picture_store.h"
#include "platform/decimal_separator.h"
#include "widgets/guard.h"
#include "widgets/messages.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// A job's run hours: numeric(9,3).
const dbaccess::Decimal runHoursAtMost = *dbaccess::Decimal::parse("999999.999");

// The status a row's picture stands for: the click goes by the picture shown, not by
// the database.
int statusShownBy(int picture)
{
    for (int status : {data::jobs::InProgress, data::jobs::Paused, data::jobs::Completed})
        if (engine::statusPicture(status) == picture)
            return status;
    return data::jobs::Scheduled;
}

// The hours a row's text shows, as the total counts them.
dbaccess::Decimal shownHours(const std::string &hours)
{
    return dbaccess::Decimal::fromDouble(dbaccess::leadingNumber(hours).value);
}

} // namespace

void JobListView::createEditBoxes()
{
    const QPoint origin = layout::jobListView.topLeft();
    txtRunHrs = new QLineEdit(this);
    txtRunHrs->setObjectName(QStringLiteral("txtRunHrs"));
    txtRunHrs->setGeometry(layout::runHoursBox.translated(-origin));
    txtRunHrs->setAlignment(Qt::AlignCenter);
    txtRunHrs->hide();
    txtComment = new QLineEdit(this);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    txtComment->setGeometry(layout::commentBox.translated(-origin));
    txtComment->setMaxLength(layout::commentTyped);
    txtComment->hide();

    imgAlert2 = new Control(this, QStringLiteral("imgAlert_2"));
    const QPixmap arrows = PictureStore::instance().reorderArrows();
    imgAlert2->setGeometry(QRect(layout::reorderArrows.topLeft() - origin, PictureStore::instance().windowPixels(arrows)));
    imgAlert2->setPicture(arrows);
    imgAlert2->setAccessibleName(QStringLiteral("move job up or down"));
    imgAlert2->hide();
}

void JobListView::connectRowEvents()
{
    const auto reportPress = [this](void (JobListView::*signal)(int), int row,
                                    const char *action) {
        return [this, signal, row, action](Qt::MouseButton, QPointF) {
            runGuarded(this, [&] { emit(this->*signal)(row); }, QString::fromLatin1(action));
        };
    };
    for (int r = 0; r < layout::rowCount; ++r) {
        for (Control *cell : {lblRowSO[r], lblRowDue[r], lblRowQty[r], lblRowCust[r]})
            cell->onPress = reportPress(&JobListView::rowPressed, r, "selecting the row");
        lblRowDesc[r]->onPress =
            reportPress(&JobListView::descriptionPressed, r, "opening the order's details");
        lblRowHrs[r]->onPress = reportPress(&JobListView::hoursPressed, r, "opening the run hours");
        lblRowNote[r]->onPress = reportPress(&JobListView::notePressed, r, "opening the comment");
        imgRowCheck[r]->onPress = [this, r](Qt::MouseButton, QPointF) {
            tickRow(r, false);
            txtRunHrs->hide();
            m_save->hide();
            m_boxAway[0] = m_boxAway[2] = false;
        };
        imgStatus[r]->onPress = [this, r](Qt::MouseButton, QPointF) {
            runGuarded(this, [&] { nextStatus(r); }, QStringLiteral("changing the job's status"));
        };
        lblRowSeq[r]->onMove = [this, r](Qt::MouseButtons, QPointF) { placeReorderArrows(r); };
        lblRowDesc[r]->onMove = [this](Qt::MouseButtons, QPointF) { imgAlert2->hide(); };
        lblRowHrs[r]->onMove = [this](Qt::MouseButtons, QPointF) { imgAlert2->hide(); };
    }
    imgAlert2->onPress = [this](Qt::MouseButton, QPointF fine) {
        runGuarded(this, [&] { reorder(fine.y() / Control::fineUnitsPerPixel > 8); },
                   QStringLiteral("moving the job in the queue"));
    };
    for (auto [box, loaded] : {std::pair{txtRunHrs, &m_hoursLoaded},
                               std::pair{txtComment, &m_commentLoaded}}) {
        connect(box, &QLineEdit::textChanged, this, [this, box = box, loaded = loaded] {
            if (!box->isHidden())
                m_save->setVisible(box->text() != *loaded);
        });
        // Enter saves, as a press on the save button does.
        connect(box, &QLineEdit::returnPressed, this, &JobListView::saveAsked);
    }
}

void JobListView::selectRow(int row)
{
    clearTicks();
    tickRow(row, true);
    txtRunHrs->hide();
    txtComment->hide();
    loadEditBoxes(row);
    m_save->hide();
}

void JobListView::loadEditBoxes(int row)
{
    const int boxTop = lblRowHrs[row]->y() - 4;
    const auto *shown = rowAt(row);
    txtRunHrs->move(txtRunHrs->x(), boxTop);
    txtRunHrs->setText(shown ? QString::fromStdString(shown->hours) : QString());
    m_hoursLoaded = txtRunHrs->text();
    txtComment->move(txtComment->x(), boxTop);
    // The box holds the whole stored comment; only what is typed stops at the limit.
    const QString comment = shown ? QString::fromStdString(shown->note) : QString();
    txtComment->setMaxLength(std::max(layout::commentTyped, int(comment.size())));
    txtComment->setText(comment);
    m_commentLoaded = txtComment->text();
    m_save->move(m_save->x(), mapToParent(QPoint(0, boxTop)).y());
    m_editedJob = jobIdAt(row);
    m_boxAway = {};
}

void JobListView::openRunHoursBox()
{
    txtRunHrs->show();
    txtRunHrs->setFocus();
}

void JobListView::openCommentBox()
{
    txtComment->show();
    txtComment->setFocus();
}

void JobListView::closeHoursBox()
{
    for (QWidget *w : std::initializer_list<QWidget *>{imgAlert2, txtRunHrs, m_save})
        w->hide();
    m_boxAway[0] = m_boxAway[2] = false;
}

bool JobListView::editBoxesClosed() const
{
    return txtRunHrs->isHidden() && txtComment->isHidden();
}

JobListView::OpenBoxes JobListView::openBoxes() const
{
    return {!txtRunHrs->isHidden() || m_boxAway[0], !txtComment->isHidden() || m_boxAway[1],
            !m_save->isHidden() || m_boxAway[2]};
}

void JobListView::reopenBoxes(const OpenBoxes &boxes)
{
    for (QWidget *box : std::initializer_list<QWidget *>{txtRunHrs, txtComment, m_save})
        box->hide();
    m_boxAway = boxes;
    followEditedJob();
}

void JobListView::takeShownAsLoaded()
{
    const auto *shown = rowAt(rowOfJob(m_editedJob));
    if (m_editedJob <= 0 || !shown)
        return;
    m_hoursLoaded = QString::fromStdString(shown->hours);
    m_commentLoaded = QString::fromStdString(shown->note);
    const bool changed = txtRunHrs->text() != m_hoursLoaded || txtComment->text() != m_commentLoaded;
    m_save->setVisible(changed && (!txtRunHrs->isHidden() || !txtComment->isHidden()));
}

void JobListView::followEditedJob()
{
    QWidget *const parts[] = {txtRunHrs, txtComment, m_save};
    const int row = rowOfJob(m_editedJob);
    if (row < 0) {
        for (std::size_t i = 0; i < m_boxAway.size(); ++i) {
            if (!parts[i]->isHidden()) {
                parts[i]->hide();
                m_boxAway[i] = true;
            }
        }
        return;
    }
    const int boxTop = lblRowHrs[row]->y() - 4;
    for (std::size_t i = 0; i < m_boxAway.size(); ++i) {
        parts[i]->move(parts[i]->x(), parts[i] == m_save ? mapToParent(QPoint(0, boxTop)).y()
                                                         : boxTop);
        if (m_boxAway[i])
            parts[i]->show();
        m_boxAway[i] = false;
    }
    g.selectedRow = row;
}

void JobListView::saveEdits()
{
    if (m_editedJob <= 0)
        return; // the boxes hold no job: there is nothing to save it to
    const QString typedHours = txtRunHrs->text();
    std::optional<dbaccess::Decimal> hours;
    if (typedHours != m_hoursLoaded) {
        // An empty box stores 0 and "12abc" stores 12, but a text that does not start
        // with a number is a typing slip: it must not wipe the job's hours. Stored with
        // the three places of the column, rounded half to even here.
        const std::string separator = localeDecimalSeparator();
        const auto typed = engine::readTypedNumber(typedHours.toStdString(), separator,
                                                   -runHoursAtMost, runHoursAtMost, 3);
        switch (typed.problem) {
        case engine::TypedNumber::Problem::None:
            break;
        case engine::TypedNumber::Problem::CommaInNumber:
            showProblem(this,
                        QStringLiteral("\"%1\" is not a number of hours %2. Nothing was saved.")
                            .arg(typedHours,
                                 QString::fromStdString(engine::separatorNote(separator))));
            return;
        case engine::TypedNumber::Problem::NotANumber:
            showProblem(this, QStringLiteral("\"%1\" is not a number of hours. Nothing was saved.")
                                  .arg(typedHours));
            return;
        case engine::TypedNumber::Problem::BelowRange:
        case engine::TypedNumber::Problem::AboveRange:
            showProblem(this, QStringLiteral("\"%1\" is not a number of hours from %2 to %3. "
                                             "Nothing was saved.")
                                  .arg(typedHours,
                                       QString::fromStdString((-runHoursAtMost).toString()),
                                       QString::fromStdString(runHoursAtMost.toString())));
            return;
        }
        hours = typed.stored;
    }
    std::optional<std::string> comment;
    if (txtComment->text() != m_commentLoaded)
        comment = txtComment->text().toStdString();
    // What the boxes were loaded with, or last saved: the hours read as typed hours are.
    const auto loadedHours = engine::readTypedNumber(m_hoursLoaded.toStdString(),
                                                     localeDecimalSeparator(), -runHoursAtMost,
                                                     runHoursAtMost, 3);
    const data::ShownEdits shown{
        {m_editedJob, g.selectedWc, std::nullopt},
        loadedHours.accepted() ? std::optional(loadedHours.stored) : std::nullopt,
        m_commentLoaded.toStdString()};
    if (!data::saveJobEdits(g.database->rsEdit, shown, hours, comment)) {
        emit writeRefused(QStringLiteral("job"));
        return;
    }
    m_hoursLoaded = txtRunHrs->text();
    m_commentLoaded = txtComment->text();
    m_save->hide();
    m_boxAway = {};
    const int row = rowOfJob(m_editedJob);
    txtRunHrs->hide();
    txtComment->hide();
    if (row < 0) {
        // The job has left the list since the boxes were opened: show the list afresh.
        emit listChanged(0);
        return;
    }
    showSavedEdits(row, hours);
}

// The row shows what was saved; the total is the whole list's: the row's hours as
// shown before leave it, as shown now join it.
void JobListView::showSavedEdits(int row, const std::optional<dbaccess::Decimal> &hours)
{
    auto &shown = m_rows[std::size_t(row)];
    m_listHours -= shownHours(shown.hours);
    if (hours)
        shown.hours = txtRunHrs->text().trimmed().isEmpty() ? std::string() : hours->toString();
    m_listHours += shownHours(shown.hours);
    shown.note = txtComment->text().toStdString();
    lblRowHrs[row]->setCaption(QString::fromStdString(shown.hours));
    lblRowNote[row]->setCaption(txtComment->text());
    lblRowTotal->setCaption(QStringLiteral("Total Hrs: ") +
                            QString::fromStdString(m_listHours.toString()));
}

void JobListView::showStatusColumn()
{
    const QPixmap scheduled = PictureStore::instance().status(3);
    for (Control *status : imgStatus)
        status->setPicture(scheduled, 3);
    imgStatus[0]->show();
}

void JobListView::hideStatusColumn()
{
    for (Control *status : imgStatus)
        status->hide();
}

void JobListView::nextStatus(int row)
{
    const auto *shown = rowAt(row);
    if (!shown || shown->order.empty() || shown->jobId <= 0)
        return;
    const int shownStatus = statusShownBy(imgStatus[row]->pictureId());
    const int status = data::jobs::nextStatusOnClick(shownStatus);
    // The picture changes only once the database holds the new state, which it takes
    // only from the state shown.
    if (!data::writeJobChange(g.database->rsEdit,
                              data::jobs::setStatus({shown->jobId, g.selectedWc, shownStatus},
                                                    status))) {
        emit writeRefused(QStringLiteral("job"));
        return;
    }
    const int picture = engine::statusPicture(status);
    imgStatus[row]->setPicture(PictureStore::instance().status(picture), picture);
    imgStatus[row]->setToolTip(QString::fromStdString(data::jobs::statusText(status)));
}

void JobListView::placeReorderArrows(int row)
{
    if (!rowHasPosition(1) || !rowHasPosition(row) || g.selectedWc == engine::views::dispatch)
        return;
    imgAlert2->move(imgAlert2->x(), lblRowSeq[row]->y());
    m_arrowRow = row;
    if (!imgAlert2->isHidden())
        return;
    imgAlert2->setVisible(g.calendarMode == engine::Daily && g.view != View::ProductionList);
}

void JobListView::reorder(bool down)
{
    const int a = m_arrowRow;
    const int place = g.listScroll.firstRow + a; // in the whole queue
    // The first job cannot go up nor the last one down: the list is only shown afresh.
    if (!rowCarriesJob(a) || (down ? place >= g.listScroll.rowCount - 1 : place < 1)) {
        emit listChanged(0);
        return;
    }
    // The whole queue is numbered as it stands and the two swap places, all in one
    // statement: a failure leaves the queue exactly as it was.
    // Only over the queue as shown: every job shown still at its place.
    const std::int64_t job = jobIdAt(a);
    data::erp::ShownQueue shown{g.listScroll.firstRow, {}};
    for (int r = 0; r < layout::rowCount; ++r)
        shown.jobs.push_back(jobIdAt(r));
    if (!data::writeJobChange(g.database->rsEdit,
                              data::erp::moveInQueue(g.erp, g.selectedWc, job, down, shown))) {
        emit writeRefused(QStringLiteral("queue"));
        return;
    }
    emit listChanged(job); // the moved job stays in view, also past the shown rows
}
