// The job list's rows: making them, copying the engine's rows onto them, scrolling
// through the whole list and the ticks that stay with their rows.
#include "mainwindow/job_list_view.h"

#include "mainwindow/layout.h"
#include "mainwindow/month_names.h"
#include "mainwindow/qt_colour.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

namespace {

QString text(const std::string &s) { return QString::fromStdString(s); }

// A place of the list, given in window pixels, in the view's own pixels.
QRect inView(const QRect &place) { return place.translated(-layout::jobListView.topLeft()); }

// Row n sits n row steps below row 0's place, all in view pixels: row 2 lies 2 × layout::rowStep
// pixels lower.
QRect rowPlace(const QRect &row0, int row)
{
    return inView(row0).translated(0, layout::rowStep * row);
}

} // namespace

// Builds the engine's request from the shared selections. firstRow is where the list stands now,
// so a read keeps the scroll place unless the caller sets another. Capacity is zero for views that
// are not a loaded work-centre slot.
engine::JobListRequest jobListRequest(const Global &g)
{
    engine::JobListRequest request;
    request.erp = g.erp;
    request.selectedWc = g.selectedWc;
    request.selectedDay = g.selectedDay;
    request.calendarMode = g.calendarMode;
    request.productionList = g.view == View::ProductionList;
    request.currentDate = g.currentDate;
    request.capacity = g.capacityOf(g.selectedWc);
    request.monthNames = &localMonthNames();
    request.firstRow = g.listScroll.firstRow;
    return request;
}

// The rows are made first, so the edit boxes, arrows and scroll bar, made later as sibling
// widgets, lie above the cells. connectRowEvents comes last because it wires the cells, the boxes
// and the arrows together.
JobListView::JobListView(Global &global, QWidget *parent) : QWidget(parent), g(global)
{
    setObjectName(QStringLiteral("jobList"));
    setGeometry(layout::jobListView);
    createRows();
    createEditBoxes();
    createScrollBar();
    connectRowEvents();
}

Control *JobListView::makeCell(const char *name, int row, const QRect &place)
{
    // Names read like lblRowSO_3. The place is row 0's window rectangle, moved into the view and
    // down to the row.
    auto *cell = new Control(this, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(row));
    cell->setGeometry(rowPlace(place, row));
    return cell;
}

void JobListView::createRows()
{
    const auto &pictures = PictureStore::instance();
    for (int r = 0; r < layout::rowCount; ++r) {
        imgRowCheck[r] = makeCell("imgRowCheck", r, layout::rowCheck);
        imgRowCheck[r]->setPicture(pictures.rowTick());
        imgRowCheck[r]->setAccessibleName(QStringLiteral("tick row %1").arg(r + 1));
        imgRowCheck[r]->hide();
        lblRowSO[r] = makeCell("lblRowSO", r, layout::rowOrder);
        lblRowDue[r] = makeCell("lblRowDue", r, layout::rowDue);
        lblRowQty[r] = makeCell("lblRowQty", r, layout::rowQuantity);
        lblRowQty[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblRowHrs[r] = makeCell("lblRowHrs", r, layout::rowHours);
        lblRowHrs[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblRowSeq[r] = makeCell("lblRowSeq", r, layout::rowPosition);
        lblRowSeq[r]->setAlignment(Qt::AlignCenter);
        lblRowSeq[r]->setBackground(Qt::white);
        lblRowDesc[r] = makeCell("lblRowDesc", r, layout::rowDescription);
        lblRowCust[r] = makeCell("lblRowCust", r, layout::rowCustomer);
        lblRowNote[r] = makeCell("lblRowNote", r, layout::rowNote);
        lblRowNote[r]->setForeground(QColor(64, 64, 64));
        // Each status cell sits at the corner of the status column and takes the picture's size in
        // window pixels. It starts hidden, showing picture 3, until a production list shows it.
        const QPixmap scheduled = pictures.status(3);
        imgStatus[r] =
            makeCell("imgStatus", r, QRect(layout::rowStatus.topLeft(), PictureStore::instance().windowPixels(scheduled)));
        imgStatus[r]->setPicture(scheduled, 3);
        imgStatus[r]->setAccessibleName(QStringLiteral("job status, row %1").arg(r + 1));
        imgStatus[r]->hide();
        for (Control *cell : {lblRowSO[r], lblRowDesc[r], lblRowNote[r], lblRowHrs[r]})
            cell->setCursor(Qt::PointingHandCursor);
        for (Control *cell : {lblRowSO[r], lblRowDesc[r], lblRowCust[r], lblRowNote[r]})
            cell->showOnOneLine();
    }
    lblRowTotal = new Control(this, QStringLiteral("lblRowTotal"));
    lblRowTotal->setGeometry(inView(layout::rowTotal));
    lblRowTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRowTotal->setFont(uiFont(9, Face::Semibold));
}

void JobListView::createScrollBar()
{
    // Hidden until showScrollBar finds more rows than one page holds.
    scrJobList = new QScrollBar(Qt::Vertical, this);
    scrJobList->setObjectName(QStringLiteral("scrJobList"));
    scrJobList->setAccessibleName(QStringLiteral("job list position"));
    scrJobList->setGeometry(inView(layout::listScrollBar));
    scrJobList->setCursor(Qt::PointingHandCursor);
    scrJobList->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgb(242,242,246); width: 8px; margin: 0; border: none;"
        " border-radius: 4px; }"
        "QScrollBar::handle:vertical { background: rgb(176,176,190); min-height: 24px;"
        " border-radius: 4px; }"
        "QScrollBar::handle:vertical:hover { background: rgb(128,128,146); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    scrJobList->hide();
    // Fires only for moves made by the user, because showScrollBar blocks the signal while it sets
    // the range and value.
    connect(scrJobList, &QScrollBar::valueChanged, this, [this](int firstRow) {
        runGuarded(this, [&] { scrollTo(firstRow); }, QStringLiteral("scrolling the job list"));
    });
}

const engine::JobRowView *JobListView::rowAt(int row) const
{
    // Returns null outside the rows held, so the getters below give 0, or an empty text, for empty
    // or out-of-range rows.
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
}

std::int64_t JobListView::lineIdAt(int row) const
{
    const auto *shown = rowAt(row);
    return shown ? shown->lineId : 0;
}

std::int64_t JobListView::jobIdAt(int row) const
{
    const auto *shown = rowAt(row);
    return shown ? shown->jobId : 0;
}

std::int64_t JobListView::productIdAt(int row) const
{
    const auto *shown = rowAt(row);
    return shown ? shown->productId : 0;
}

QString JobListView::descriptionAt(int row) const
{
    const auto *shown = rowAt(row);
    return shown ? text(shown->description) : QString();
}

int JobListView::rowOfLine(std::int64_t lineId) const
{
    // Ids of 0 or below never match, so a row with no line is never found. The result −1 means no
    // shown row holds the id.
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (lineId > 0 && m_rows[r].lineId == lineId)
            return int(r);
    return -1;
}

int JobListView::rowOfJob(std::int64_t jobId) const
{
    // Same rule as rowOfLine, by job id: a row with no job never matches.
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (jobId > 0 && m_rows[r].jobId == jobId)
            return int(r);
    return -1;
}

std::optional<QString> JobListView::orderOfLine(std::int64_t lineId) const
{
    std::optional<QString> order;
    // There is no early exit, so when several rows show the line, the last one's order wins. With
    // no match the result is nullopt.
    for (const auto &row : m_rows)
        if (row.lineId == lineId)
            order = text(row.order);
    return order;
}

bool JobListView::rowHasPosition(int row) const
{
    const auto *shown = rowAt(row);
    return shown && !shown->position.empty();
}

void JobListView::clearRows()
{
    clearRowCells();
    clearTicks();
}

void JobListView::clearTotal() { lblRowTotal->clear(); }

void JobListView::clearRowCells()
{
    // Emptying m_rows makes rowAt null for every row until rows are shown again. Unlike clearRows,
    // this keeps the ticks, so scrolling does not lose them.
    m_rows.clear();
    for (int i = 0; i < layout::rowCount; ++i) {
        for (Control *cell : {lblRowSO[i], lblRowDue[i], lblRowQty[i], lblRowHrs[i], lblRowSeq[i],
                              lblRowDesc[i], lblRowCust[i], lblRowNote[i]})
            cell->clear();
        for (Control *cell : {lblRowSO[i], lblRowHrs[i], lblRowDesc[i], lblRowNote[i]})
            cell->tag.clear();
        // Resets the position colour that showListRows set for each row.
        lblRowSeq[i]->setBackground(Qt::white);
    }
}

void JobListView::showList(const engine::JobListResult &result)
{
    // Rows first, then the bar from the new count, then the edit boxes moved to the edited job's
    // new row.
    showListRows(result);
    showScrollBar();
    followEditedJob();
}

// Copies the rows of the list onto the row controls, which clearRowCells emptied, and
// the total of the whole list. The Tags mirror the ids for whoever reads the controls.
void JobListView::showListRows(const engine::JobListResult &result)
{
    const auto &pictures = PictureStore::instance();
    // The page's first row and the row count of the whole list come from the engine, so the scroll
    // place is the one the engine settled on.
    m_rows = result.rows;
    g.listScroll.firstRow = result.firstRow;
    g.listScroll.rowCount = result.listRows;
    m_listHours = result.listHours;
    // Row 0's status picture is left as showStatusColumn or hideStatusColumn set it. The other
    // rows show theirs only for jobs in the production list.
    for (int i = 1; i < layout::rowCount; ++i)
        imgStatus[i]->hide();
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const auto &row = m_rows[r];
        lblRowSO[r]->setCaption(text(row.order));
        lblRowSO[r]->tag = QString::number(row.lineId);
        lblRowSO[r]->setForeground(toQColor(row.orderColour));
        lblRowDue[r]->setCaption(text(row.due));
        lblRowQty[r]->setCaption(text(row.quantity));
        lblRowHrs[r]->setCaption(text(row.hours));
        // Tags hold ids as text; the hours tag stays empty for a row with no job.
        lblRowHrs[r]->tag = row.jobId > 0 ? QString::number(row.jobId) : QString();
        lblRowSeq[r]->setCaption(text(row.position));
        lblRowSeq[r]->setBackground(toQColor(row.positionBackground));
        lblRowDesc[r]->setCaption(text(row.description));
        lblRowDesc[r]->tag = QString::number(row.productId);
        lblRowCust[r]->setCaption(text(row.customer));
        lblRowNote[r]->setCaption(text(row.note));
        if (g.view == View::ProductionList && row.jobId > 0) {
            imgStatus[r]->setPicture(pictures.status(row.statusPicture), row.statusPicture);
            imgStatus[r]->show();
        }
    }
    lblRowTotal->setCaption(text(result.total));
}

void JobListView::showPurchases(std::vector<engine::MaterialRow> rows)
{
    m_purchaseRows = std::move(rows);
    // A purchases list starts at its first row and counts its stored rows. Its pages come from
    // memory, not the database.
    g.listScroll = {ListScroll::purchasesList, 0, int(m_purchaseRows.size())};
    showPurchaseRows();
    showScrollBar();
    followEditedJob();
}

void JobListView::showPurchaseRows()
{
    // firstRow indexes the stored purchase rows, and the page stops at their end. Later cells keep
    // what clearRowCells left.
    const std::size_t first = std::size_t(g.listScroll.firstRow);
    for (std::size_t n = 0; n < std::size_t(layout::rowCount); ++n) {
        if (first + n >= m_purchaseRows.size())
            break;
        const auto &row = m_purchaseRows[first + n];
        lblRowSO[n]->setCaption(text(row.referenceCode));
        lblRowSO[n]->setForeground(Qt::black);
        lblRowHrs[n]->setCaption(text(row.quantity));
        lblRowDesc[n]->setCaption(text(row.neededByText));
        lblRowCust[n]->setCaption(text(row.pendingPurchase));
        lblRowSeq[n]->setCaption(text(row.unit));
        lblRowNote[n]->setCaption(row.archived ? QStringLiteral("archived") : QString());
    }
}

void JobListView::scrollTo(int firstRow)
{
    // Copied before any change, so the shift and the arrow move below can be measured against it.
    const ListScroll before = g.listScroll;
    // Only the list on show scrolls: a view chosen but not shown yet has no rows to move.
    if (before.list != ListScroll::purchasesList && before.list != g.selectedWc)
        return;
    // Clamped to the last full page: with 40 rows and 27 shown, any request above 13 becomes 13.
    firstRow = std::clamp(firstRow, 0, std::max(0, before.rowCount - layout::rowCount));
    if (firstRow == before.firstRow) {
        showScrollBar();
        return;
    }
    if (before.list == ListScroll::purchasesList) {
        clearRowCells();
        g.listScroll.firstRow = firstRow;
        showPurchaseRows();
    } else {
        // The engine reads the new page before the cells are emptied, so the old rows stay if the
        // read does not return.
        engine::JobListRequest request = jobListRequest(g);
        request.firstRow = firstRow;
        const auto page = engine::ReadJobListPage(*g.database, request);
        clearRowCells();
        showListRows(page);
    }
    // A move from 13 back to 0 gives a shift of −13, so a selected row 2 becomes 15.
    const int shift = g.listScroll.firstRow - before.firstRow;
    g.selectedRow -= shift;
    // The arrows keep to their job's row and hide once that row leaves the page or shows no
    // position.
    if (!imgAlert2->isHidden()) {
        const int row = m_arrowRow - shift;
        if (row >= 0 && row < layout::rowCount && rowHasPosition(row)) {
            imgAlert2->move(imgAlert2->x(), lblRowSeq[row]->y());
            m_arrowRow = row;
        } else {
            imgAlert2->hide();
        }
    }
    // Ticks, edit boxes and bar follow only once the cells hold the new page.
    showTicks();
    followEditedJob();
    showScrollBar();
}

void JobListView::showScrollBar()
{
    const QSignalBlocker quiet(scrJobList); // only the user's moves read rows
    // With 40 rows the bar runs from 0 to 13 with a page step of 27. A list of 27 rows or fewer
    // hides it.
    const int last = std::max(0, g.listScroll.rowCount - layout::rowCount);
    scrJobList->setRange(0, last);
    scrJobList->setPageStep(layout::rowCount);
    scrJobList->setValue(g.listScroll.firstRow);
    scrJobList->setVisible(last > 0);
}

void JobListView::wheelEvent(QWheelEvent *event)
{
    // The point is in view pixels. It is mapped to the window and tested against the list's window
    // rectangle; outside it, the event goes on to the parent.
    if (!layout::jobList.contains(mapToParent(event->position().toPoint()))) {
        event->ignore();
        return;
    }
    event->accept();
    // A notch is 120; a fine wheel sends parts of one, which add up to whole steps.
    m_wheelAngle += event->angleDelta().y();
    // Division truncates toward zero: a fine wheel sending 30 four times makes one step, and −250
    // makes −2 steps, leaving −10.
    const int steps = m_wheelAngle / 120;
    if (steps == 0)
        return;
    m_wheelAngle -= steps * 120;
    // A positive angle lowers the first row by the system's lines per notch, moving toward the top
    // of the list.
    const int rows = steps * QApplication::wheelScrollLines();
    runGuarded(this, [&] { scrollTo(g.listScroll.firstRow - rows); },
               QStringLiteral("scrolling the job list"));
}

// The key pairs the row's line and job ids, both 0 for an empty row.
JobListView::RowKey JobListView::rowKey(int row) const { return {lineIdAt(row), jobIdAt(row)}; }

void JobListView::tickRow(int row, bool ticked)
{
    // Stored by place in the whole list: row 3 with first row 27 is kept at 30, so the tick
    // survives scrolling.
    const int at = g.listScroll.firstRow + row;
    if (ticked)
        m_ticks[at] = rowKey(row);
    else
        m_ticks.erase(at);
    imgRowCheck[row]->setVisible(ticked);
}

void JobListView::clearTicks()
{
    m_ticks.clear();
    for (Control *tick : imgRowCheck)
        tick->hide();
}

void JobListView::showTicks()
{
    for (int r = 0; r < layout::rowCount; ++r) {
        const auto tick = m_ticks.find(g.listScroll.firstRow + r);
        // A tick shows only while rowShowsLine holds and the row at that place still carries the
        // ids it had when ticked.
        imgRowCheck[r]->setVisible(tick != m_ticks.end() && rowShowsLine(r) &&
                                   tick->second == rowKey(r));
    }
}

std::vector<std::int64_t> JobListView::tickedJobs() const
{
    std::vector<std::int64_t> jobs;
    // Every tick gives its job, including ticks scrolled off the page; a ticked row with no job
    // gives 0.
    for (const auto &[place, ticked] : m_ticks)
        jobs.push_back(ticked.jobId);
    return jobs;
}

void JobListView::pressTickColumn(QPointF atInWindow)
{
    int clicked = -1;
    // The press falls in row i − 1, where i is the first row from 1 whose tick lies below the
    // press point in window pixels. A press between the ticks of rows 4 and 5 picks row 4. With no
    // such tick, clicked stays −1 and rowAt returns null.
    for (int i = 1; i < layout::rowCount; ++i) {
        if (mapToParent(imgRowCheck[i]->pos()).y() > atInWindow.y()) {
            clicked = i - 1;
            break;
        }
    }
    const auto *row = rowAt(clicked);
    // Rows with no order text, empty ones included, cannot be ticked.
    if (!row || row->order.empty())
        return;
    tickRow(clicked, true);
    // Boxes that are showing keep what is typed in them and the job they were opened
    // for; only hidden ones move to the ticked row.
    if (editBoxesClosed())
        loadEditBoxes(clicked);
}
