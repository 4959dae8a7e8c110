// Scrolling the job list through the whole of its list, 27 rows at a time: the wheel
// over the list, its scroll bar, and what goes with the rows as they scroll (ticks, the
// edit boxes of a job, the reorder arrows).
#include "mainwindow/frm_main.h"

#include "dbaccess/startup.h"
#include "engine/job_list.h"
#include "mainwindow/layout.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

// The list position before the move; the row shift below is measured against it, so it must be
// copied before any rows change.
void FrmMain::scrollJobList(int firstRow)
{
    const ListScroll before = g.listScroll;
    // Only the list on show scrolls: a view chosen but not shown yet has no rows to move.
    if (before.list != ListScroll::purchasesList && before.list != g.selectedWc)
        return;
    // The first row runs from 0 to the last full page: with 60 rows and 27 shown, a request for 40
    // becomes 33, and a list of 27 rows or fewer allows only 0.
    firstRow = std::clamp(firstRow, 0, std::max(0, before.rowCount - layout::rowCount));
    // There are no rows to read, but the scroll bar is still set back, so a drag past the end
    // shows the clamped place.
    if (firstRow == before.firstRow) {
        showScrollBar();
        return;
    }
    if (before.list == ListScroll::purchasesList) {
        clearRowCells();
        g.listScroll.firstRow = firstRow;
        showPurchaseRows();
    } else {
        // Only the page starting at the new first row is read. The cells are emptied after the
        // read, so the old rows stay shown if the read does not return.
        engine::JobListRequest request = listRequest();
        request.firstRow = firstRow;
        const auto page = engine::ReadJobListPage(*g.database, request);
        clearRowCells();
        showListRows(page);
    }
    // Measured from the first row actually shown, which showListRows takes from the page. Moving
    // from 0 to 27 gives a shift of 27, so a selected row 5 becomes −22, off the shown rows.
    const int shift = g.listScroll.firstRow - before.firstRow;
    g.selectedRow -= shift;
    // The reorder arrows follow their row: at row 10 after a shift of 3 they move to row 7. They
    // hide once the row leaves the page or its position caption is not a positive number.
    if (!imgAlert[2]->isHidden()) {
        const int row = arrowRow - shift;
        if (row >= 0 && row < layout::rowCount && lblRowSeq[row]->caption().toInt() > 0) {
            imgAlert[2]->move(imgAlert[2]->x(), lblRowSeq[row]->y());
            arrowRow = row;
        } else {
            imgAlert[2]->hide();
        }
    }
    // Ticks, edit boxes and the bar are set last, once the cells hold the new page.
    showTicks();
    followEditedJob();
    showScrollBar();
}

void FrmMain::showPurchaseRows()
{
    // firstRow indexes the stored purchase rows. The loop stops at the list's end, leaving later
    // cells as the caller emptied them.
    const std::size_t first = std::size_t(g.listScroll.firstRow);
    for (std::size_t n = 0; n < std::size_t(layout::rowCount); ++n) {
        if (first + n >= m_purchaseRows.size())
            break;
        const auto &row = m_purchaseRows[first + n];
        lblRowSO[n]->setCaption(QString::fromStdString(row.referenceCode));
        lblRowSO[n]->setForeground(Qt::black);
        lblRowHrs[n]->setCaption(QString::fromStdString(row.quantity));
        lblRowDesc[n]->setCaption(QString::fromStdString(row.neededByText));
        lblRowCust[n]->setCaption(QString::fromStdString(row.pendingPurchase));
        lblRowSeq[n]->setCaption(QString::fromStdString(row.unit));
        lblRowNote[n]->setCaption(row.archived ? QStringLiteral("archived") : QString());
    }
}

void FrmMain::showScrollBar()
{
    const QSignalBlocker quiet(scrJobList); // only the user's moves read rows
    // With 60 rows the bar runs from 0 to 33 with a page step of 27. A list that fits on one page
    // hides the bar.
    const int last = std::max(0, g.listScroll.rowCount - layout::rowCount);
    scrJobList->setRange(0, last);
    scrJobList->setPageStep(layout::rowCount);
    scrJobList->setValue(g.listScroll.firstRow);
    scrJobList->setVisible(last > 0);
}

bool FrmMain::overJobList(QPoint at) const
{
    if (!layout::jobList.contains(at))
        return false;
    // Panels that stand over the list take the wheel from it.
    const std::initializer_list<const QWidget *> panels{
        pnlMenu[1], pnlMenu[2], pnlMenu[3], pnlMenu[5], imgJobPanel, pnlGantt};
    // Walks from the widget under the point up through its parents to the window. A point with no
    // child under it runs no step and counts as over the list.
    for (const QWidget *w = childAt(at); w && w != this; w = w->parentWidget())
        if (std::find(panels.begin(), panels.end(), w) != panels.end())
            return false;
    return true;
}

void FrmMain::wheelEvent(QWheelEvent *event)
{
    if (!overJobList(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    // A notch is 120; a fine wheel sends parts of one, which add up to whole steps.
    m_wheelAngle += event->angleDelta().y();
    // Integer division truncates toward zero: three events of 40 make one step, and −130 makes −1
    // step, leaving −10 for the next event.
    const int steps = m_wheelAngle / 120;
    if (steps == 0)
        return;
    m_wheelAngle -= steps * 120;
    // A positive angle (wheel turned away from the user) lowers the first row, moving toward the
    // top of the list.
    const int rows = steps * QApplication::wheelScrollLines();
    guarded([&] { scrollJobList(g.listScroll.firstRow - rows); },
            QStringLiteral("scrolling the job list"));
}

FrmMain::RowKey FrmMain::rowKey(int row) const
{
    // The key is the ids held in the tags of the order and hours cells; an empty tag reads as 0.
    return {lblRowSO[row]->tag.toLongLong(), lblRowHrs[row]->tag.toLongLong()};
}

void FrmMain::tickRow(int row, bool ticked)
{
    // Ticks are kept by place in the whole list, not by shown row: row 3 with first row 27 is
    // stored at 30, so a tick survives scrolling.
    const int at = g.listScroll.firstRow + row;
    if (ticked)
        m_ticks[at] = rowKey(row);
    else
        m_ticks.erase(at);
    imgRowCheck[row]->setVisible(ticked);
}

void FrmMain::clearTicks()
{
    m_ticks.clear();
    for (Control *tick : imgRowCheck)
        tick->hide();
}

void FrmMain::showTicks()
{
    for (int r = 0; r < layout::rowCount; ++r) {
        const auto tick = m_ticks.find(g.listScroll.firstRow + r);
        // A tick shows only while rowShowsLine holds and the row at that place still carries the
        // same ids as when it was ticked.
        imgRowCheck[r]->setVisible(tick != m_ticks.end() && rowShowsLine(r) &&
                                   tick->second == rowKey(r));
    }
}

void FrmMain::followEditedJob()
{
    QWidget *const parts[] = {txtRunHrs, txtComment, btnMenu[18]};
    int row = -1;
    // Finds the shown row whose hours tag holds the edited job; with no edited job the loop does
    // not run.
    for (int r = 0; r < layout::rowCount && editedJobId > 0 && row < 0; ++r)
        if (lblRowHrs[r]->tag.toLongLong() == editedJobId)
            row = r;
    // The job is off the page. Boxes that are showing are hidden and marked away, so they come
    // back when the job scrolls into view again.
    if (row < 0) {
        for (std::size_t i = 0; i < m_boxAway.size(); ++i) {
            if (!parts[i]->isHidden()) {
                parts[i]->hide();
                m_boxAway[i] = true;
            }
        }
        return;
    }
    // The boxes sit 4 pixels above the row's hours cell. Only parts hidden by scrolling are shown
    // again, not ones that were closed.
    const int boxTop = lblRowHrs[row]->y() - 4;
    for (std::size_t i = 0; i < m_boxAway.size(); ++i) {
        parts[i]->move(parts[i]->x(), boxTop);
        if (m_boxAway[i])
            parts[i]->show();
        m_boxAway[i] = false;
    }
    // The edited job's row becomes the selected row.
    g.selectedRow = row;
}
