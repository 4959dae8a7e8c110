#pragma once

#include "engine/job_list.h"
#include "engine/materials.h"
#include "mainwindow/window_state.h"
#include "widgets/control.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QLineEdit;
class QScrollBar;

// The request a rebuild or a scroll of the job list reads its rows with.
engine::JobListRequest jobListRequest(const Global &g);

// The job list: 27 rows of controls over the whole list the engine reads, their ticks,
// the run-hours and comment boxes of one job, the reorder arrows, the status pictures
// of the production list and the total. It holds the rows it shows as the engine gave
// them; what a row is (its line, job, product) comes from there, never from a caption.
// Presses that concern more than the list are reported through signals.
class JobListView final : public QWidget
{
    Q_OBJECT

public:
    JobListView(Global &g, QWidget *parent);

    // The save button of the edit boxes: it stands beside them on the window.
    void useSaveButton(Control *button) { m_save = button; }

    // Shows the rows of a rebuilt list; the scroll bar, ticks and edit boxes follow.
    void showList(const engine::JobListResult &result);
    // Shows the purchases view, from its first row.
    void showPurchases(std::vector<engine::MaterialRow> rows);
    // Empties every row and its tick.
    void clearRows();
    void clearTotal();
    // Shows the list from its row `firstRow` on (kept within the list).
    void scrollTo(int firstRow);

    // What the shown rows hold: 0 where a row carries no line, job or product.
    std::int64_t lineIdAt(int row) const;
    std::int64_t jobIdAt(int row) const;
    std::int64_t productIdAt(int row) const;
    bool rowShowsLine(int row) const { return lineIdAt(row) > 0; }
    bool rowCarriesJob(int row) const { return jobIdAt(row) > 0; }
    QString descriptionAt(int row) const;
    // The shown row of a line or a job; −1 while none shows it.
    int rowOfLine(std::int64_t lineId) const;
    int rowOfJob(std::int64_t jobId) const;
    // The order a shown row names for this line.
    std::optional<QString> orderOfLine(std::int64_t lineId) const;

    // Ticks stay with their rows while the list scrolls.
    void tickRow(int row, bool ticked);
    void clearTicks();
    bool hasTicks() const { return !m_ticks.empty(); }
    // The jobs of the ticked rows, also those scrolled out of view, in list order.
    std::vector<std::int64_t> tickedJobs() const;

    // A row is selected: it alone is ticked, and the closed edit boxes hold its job.
    void selectRow(int row);
    // Loads the edit boxes with a row's job, closed.
    void loadEditBoxes(int row);
    void openRunHoursBox();
    void openCommentBox();
    // The run-hours box, its save button and the reorder arrows go.
    void closeHoursBox();
    std::int64_t editedJob() const { return m_editedJob; }
    bool editBoxesClosed() const;
    // Stores what the boxes hold for their job; a list shown afresh is asked for when
    // the job has gone or left the rows.
    void saveEdits();

    // Which of the edit boxes and the save button stand open, shown or scrolled away.
    using OpenBoxes = std::array<bool, 3>;
    OpenBoxes openBoxes() const;
    // After the list is shown afresh: these boxes come back beside their job.
    void reopenBoxes(const OpenBoxes &boxes);
    // After the list was shown afresh: the open boxes stand for their job as it is shown
    // now, so that what is typed in them is saved over that.
    void takeShownAsLoaded();

    // A press in the tick column, in window pixels: ticks the row beside it.
    void pressTickColumn(QPointF atInWindow);

    // The production list shows each job's status picture.
    void showStatusColumn();
    void hideStatusColumn();

signals:
    // A press on a row's order, due date, quantity or customer.
    void rowPressed(int row);
    void descriptionPressed(int row);
    void hoursPressed(int row);
    void notePressed(int row);
    // Enter in an edit box.
    void saveAsked();
    // The list changed in the database: show it afresh, with `showJob` in view.
    void listChanged(std::int64_t showJob);
    // A change was refused because its row (`what`: "job", "queue") no longer held what
    // the list showed; nothing was written.
    void writeRefused(const QString &what);

protected:
    // The wheel over the rows scrolls the list.
    void wheelEvent(QWheelEvent *event) override;

private:
    // What a ticked row holds: a tick stays with it while the list scrolls.
    struct RowKey
    {
        std::int64_t lineId = 0;
        std::int64_t jobId = 0;
        bool operator==(const RowKey &) const = default;
    };

    void createRows();
    void createEditBoxes();
    void createScrollBar();
    void connectRowEvents();
    Control *makeCell(const char *name, int row, const QRect &place);

    const engine::JobRowView *rowAt(int row) const;
    RowKey rowKey(int row) const;
    bool rowHasPosition(int row) const;
    void clearRowCells();
    void showListRows(const engine::JobListResult &result);
    void showPurchaseRows();
    void showScrollBar();
    void showTicks();
    // Puts the edit boxes beside their job's row, or hides them while the job is not
    // shown; they come back with what was typed in them when it is shown again.
    void followEditedJob();
    void nextStatus(int row);
    void placeReorderArrows(int row);
    void reorder(bool down);
    void showSavedEdits(int row, const std::optional<dbaccess::Decimal> &hours);

    Global &g;
    std::array<Control *, limits::rows> imgRowCheck{}, lblRowSO{}, lblRowDue{}, lblRowQty{},
        lblRowHrs{}, lblRowSeq{}, lblRowDesc{}, imgStatus{}, lblRowCust{}, lblRowNote{};
    Control *lblRowTotal = nullptr;
    Control *imgAlert2 = nullptr; // the reorder arrows
    QScrollBar *scrJobList = nullptr;
    QLineEdit *txtRunHrs = nullptr;
    QLineEdit *txtComment = nullptr;
    Control *m_save = nullptr; // btnMenu(18), made by the window's command table

    std::vector<engine::JobRowView> m_rows;           // the shown rows, as the engine gave them
    std::vector<engine::MaterialRow> m_purchaseRows; // the purchases view, all of its rows
    dbaccess::Decimal m_listHours;                    // the whole list's hours, as the total
    std::map<int, RowKey> m_ticks;                    // ticked rows by list index
    // The job the edit boxes were loaded for, with what they held when loaded; a save
    // writes to it even when a rebuild has since put another job in that row.
    std::int64_t m_editedJob = 0;
    QString m_hoursLoaded, m_commentLoaded;
    // txtRunHrs, txtComment, the save button: open, but hidden while their job is away.
    OpenBoxes m_boxAway{};
    int m_arrowRow = 0;   // row at which the reorder arrows were last placed
    int m_wheelAngle = 0; // wheel turn not yet a whole step
};
