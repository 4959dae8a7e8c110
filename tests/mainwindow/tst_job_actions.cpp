// Working the queues in the real window: selecting rows and showing their route, the
// status cycle, reordering, moving, removing, saving hours and comments, and the
// commands for the load forecast and the purchases view.
#include "mainwindow/floor_canvas.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/route_types_panel.h"
#include "pictures/picture_store.h"
#include "routepath/frm_route_path.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/erp_stock_fixture.h"

#include <QtTest>

using dbaccess::Date;
using testsupport::iconCentre;
using testsupport::WindowFixture;

namespace {

// Dated jobs below are placed by day offsets from this working date. The load forecast test relies
// on it being a Friday, so an offset of 1 is a Saturday and 3 is the next Monday.
const Date friday = testsupport::WindowTest::workingDate();

} // namespace

// Each slot builds its own lines and jobs, starts the window, and then drives it with presses and
// key clicks. It checks both the controls and the rows read back from brontalo_schedule with sql.
class TestJobActions : public testsupport::WindowTest
{
    Q_OBJECT

private:

    // Presses the btnMenu control of that index. The default point (5, 5) lands in the left part
    // of a button; on button 4 that is the move half, while x 40 reaches its bin half.
    void pressButton(int index, QPointF at = QPointF(5, 5))
    {
        testsupport::press(control("btnMenu", index), at);
    }
    // The status comes back as database text, so callers compare strings such as "2" rather than
    // numbers.
    std::string statusOf(int job)
    {
        return sql("select status from brontalo_schedule where id=" + std::to_string(job));
    }

private slots:

    void selectingARowShowsItsRoute()
    {
        // Two lines are opened so that the second line's job at slot 2 shares the viewed queue but
        // stays off the first line's route.
        const auto lines = f->openLines(2);
        f->ownTablesNow();
        f->addJob(lines[0], 1, "1", 4, 0, friday.addDays(-1));
        f->addJob(lines[0], 2, "1", 2, 0, friday);
        f->addJob(lines[0], 6, "1", 1, 0, friday.addDays(3));
        f->addJob(lines[0], 4, "1", 0, 0, friday.addDays(1)); // removed: not on the route
        f->addJob(lines[1], 2, "1");
        // Every test adds its jobs after ownTablesNow and before start, so the window's first load
        // already sees them.
        f->start();
        view(2);
        testsupport::press(control("lblRowSO", 0), QPointF(15, 15));
        QCOMPARE(g().selectedLineId, std::int64_t(lines[0]));
        // The route holds ten steps, filled in date order (day -1, day 0, day +3 give 1, 2, 6) and
        // padded with zeros. The job at slot 4, added with 0 as its fourth argument, is left out.
        QCOMPARE(g().routePathSteps, (std::array<int, 10>{1, 2, 6, 0, 0, 0, 0, 0, 0, 0}));
        // Icon indices are zero-based, so slots 1, 2 and 6 are icons 0, 1 and 5.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w().floorPlan().iconHighlighted(i), i == 0 || i == 1 || i == 5);
        // The slot 1 job dated the day before gets a caption. Index 1 stays blank because slot 2
        // is the viewed work centre. Index 3 stays blank because slot 4's job is off the route.
        QCOMPARE(control("lblWcDate", 0)->caption(), QStringLiteral("10 Dec"));
        QCOMPARE(control("lblWcDate", 1)->caption(), QString()); // the viewed work centre
        // Slot 6's job lies three days after the working date, four days after the slot 1 job
        // captioned on the line above.
        QCOMPARE(control("lblWcDate", 5)->caption(), QStringLiteral("14 Dec"));
        QCOMPARE(control("lblWcDate", 3)->caption(), QString());
        QVERIFY(!control("imgRowCheck", 0)->isHidden());
        // Selecting a row sets both flags, so hovering no longer changes what is shown.
        QVERIFY(g().hoverFrozen && g().dayLocked);

        // Pressing the date under slot 6 jumps there, on the day its job starts.
        testsupport::press(canvas(), iconCentre(g(), 6));
        QCOMPARE(g().selectedWc, 6);
        // The selected day is 3, the same offset the slot 6 job was added with, so days are
        // counted from the working date.
        QCOMPARE(g().selectedDay, 3);
        // The jump keeps the same line selected and its row ticked in the new queue.
        QCOMPARE(g().selectedLineId, std::int64_t(lines[0]));
        QVERIFY(!control("imgRowCheck", 0)->isHidden());
    }

    // The route-type preview was once marked by a line id of 1: the line of id 1 is a
    // line like any other, shown with the highlight under the viewed work centre.
    void theLineOfIdOneIsShownWithTheViewedWorkCentresHighlight()
    {
        const auto lines = f->openLines(1);
        // Guards the premise of the test: the first opened line must really get id 1.
        QCOMPARE(lines[0], 1);
        f->ownTablesNow();
        f->addJob(lines[0], 1, "1");
        f->addJob(lines[0], 2, "1");
        f->start();
        view(2);
        testsupport::press(control("lblRowSO", 0), QPointF(5, 5));
        QCOMPARE(g().selectedLineId, std::int64_t(1));
        // Both of the line's work centres are highlighted, including slot 2, the one being viewed.
        QCOMPARE(testsupport::highlightedSlots(w()), (std::vector<int>{1, 2}));
        // A point of the highlight under milling, clear of its icon and the route line.
        const QPoint underMilling(240 - 45 + 89, 78 - 7 + 88);
        // The canvas layer and the bare floor-plan picture differ at this pixel only if a
        // highlight was drawn over it.
        QVERIFY(canvas()->layer().toImage().pixel(underMilling) !=
                PictureStore::instance().floorPlan().toImage().pixel(underMilling));
    }

    void secondJobOfTheSameLineIsSelectedToo()
    {
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        // Both jobs belong to the same line and sit in slot 3's queue, with 1 and 2 run hours.
        const int first = f->addJob(lines[0], 3, "1");
        const int second = f->addJob(lines[0], 3, "2");
        f->start();
        view(3);
        testsupport::press(control("lblRowSO", 0), QPointF(5, 5));
        // A press on row 1's hours moves the selection and the tick from row 0 to row 1, and opens
        // the hours box there.
        testsupport::press(control("lblRowHrs", 1), QPointF(5, 5));
        QCOMPARE(g().selectedRow, 1);
        QVERIFY(control("imgRowCheck", 0)->isHidden());
        QVERIFY(!control("imgRowCheck", 1)->isHidden());
        QVERIFY(!lineEdit("txtRunHrs")->isHidden());
        // 4 pixels above the second row at 174.
        QCOMPARE(placeInWindow(lineEdit("txtRunHrs")).y(), 170);
        lineEdit("txtRunHrs")->setText(QStringLiteral("4.5"));
        // Return saves the box, writing only to the job of the row it was opened on.
        QTest::keyClick(lineEdit("txtRunHrs"), Qt::Key_Return);
        QCOMPARE(sql("select runhours from brontalo_schedule where id=" + std::to_string(second)),
                 std::string("4.5"));
        // The first job of the same line keeps its 1 hour, so the save did not spread to the whole
        // line.
        QCOMPARE(sql("select runhours from brontalo_schedule where id=" + std::to_string(first)),
                 std::string("1"));
    }

    void statusClicksCycleAndTheDatabaseFollows()
    {
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        // The third argument is the run hours; the job starts with status "1", the value statusOf
        // returns for an untouched job elsewhere in this class.
        const int job = f->addJob(lines[0], 1, "2");
        f->start();
        view(1);
        pressButton(6); // the production list shows the status pictures
        QVERIFY(!control("imgStatus", 0)->isHidden());
        // Picture 3 is what an untouched job shows before any click.
        QCOMPARE(control("imgStatus", 0)->pictureId(), 3);
        const QStringList tips = {"in progress", "paused", "completed", "in progress"};
        const std::vector<std::string> stored = {"2", "3", "4", "2"};
        // Traced: status 1 becomes 2, then 3, then 4, and the fourth click gives 2 again, so
        // completed wraps back to in progress rather than to 1. Each click writes the database and
        // updates the tooltip before the next.
        for (int click = 0; click < 4; ++click) {
            testsupport::press(control("imgStatus", 0), QPointF(10, 10));
            QCOMPARE(statusOf(job), stored[std::size_t(click)]);
            QCOMPARE(control("imgStatus", 0)->toolTip(), tips[click]);
        }
        QCOMPARE(control("lblRowTotal")->caption(), QString()); // no total in the production list
    }

    void reorderArrowsRenumberTheQueue()
    {
        const auto lines = f->openLines(5);
        f->ownTablesNow();
        std::vector<int> jobs;
        // All five jobs share slot 2 and start with no set order; the failed-reorder test shows
        // such jobs start at sequence 0.
        for (int line : lines)
            jobs.push_back(f->addJob(line, 2, "1"));
        f->start();
        view(2);
        // Hovering a row's sequence label is what makes that row's arrow image visible.
        testsupport::move(control("lblRowSeq", 2), QPointF(30, 30));
        QVERIFY(!control("imgAlert", 2)->isHidden());
        QCOMPARE(placeInWindow(control("imgAlert", 2)).y(), 205);  // level with the third row
        testsupport::press(control("imgAlert", 2), QPointF(5, 3)); // upper half
        // The whole queue is renumbered 1 to 5, with the third job (by id) taking position 2 and
        // the second taking 3.
        QCOMPARE(sql("select string_agg(sequence::text, ',' order by id) from brontalo_schedule"),
                 std::string("1,3,2,4,5"));
        // After the rebuild, row 1 holds the third job, read from the hours label's tag, which
        // carries the job id.
        QCOMPARE(control("lblRowHrs", 1)->tag.toInt(), jobs[2]);
        QVERIFY(control("imgAlert", 2)->isHidden());

        // The last row is hovered so that the lower half asks for a move past the end.
        testsupport::move(control("lblRowSeq", 4), QPointF(30, 30));
        testsupport::press(control("imgAlert", 2), QPointF(5, 12)); // lower half, last row
        // Nothing moves past the end, so the order is unchanged from before.
        QCOMPARE(sql("select string_agg(sequence::text, ',' order by id) from brontalo_schedule"),
                 std::string("1,3,2,4,5"));
    }

    void tickedJobsMoveToAnotherWorkCentre()
    {
        const auto lines = f->openLines(3);
        f->ownTablesNow();
        const int a = f->addJob(lines[0], 2, "1");
        f->addJob(lines[1], 2, "1");
        const int c = f->addJob(lines[2], 2, "1");
        f->start();
        view(2);
        // The tick column.
        testsupport::press(&w(), QPointF(1090, placeInWindow(control("imgRowCheck", 0)).y() + 5));
        testsupport::press(&w(), QPointF(1090, placeInWindow(control("imgRowCheck", 2)).y() + 5));
        pressButton(4, QPointF(5, 5)); // the move half
        // The move half opens menu panel 5 with the list of work centres to move to.
        QVERIFY(!control("pnlMenu", 5)->isHidden());
        // Move path label 3 stands for work centre 4, since path labels are zero-based like the
        // icons.
        testsupport::press(control("lblMovePath", 3), QPointF(30, 30));
        QCOMPARE(sql("select string_agg(id||':'||workcenterid, ',' order by id) from brontalo_schedule"),
                 std::to_string(a) + ":4," + std::to_string(a + 1) + ":2," + std::to_string(c) + ":4");
        // The view follows the moved jobs to work centre 4 and the panel closes.
        QCOMPARE(g().selectedWc, 4);
        QVERIFY(control("pnlMenu", 5)->isHidden());
        QVERIFY(control("imgRowCheck", 0)->isHidden());
        // In slot 4's queue the first moved job lands in row 0 unticked and the later one, c,
        // lands in row 1 ticked.
        QVERIFY(!control("imgRowCheck", 1)->isHidden()); // the later of the two moved jobs
        QCOMPARE(control("lblRowHrs", 1)->tag.toInt(), c);
    }

    // The selected line's job moves on: its route goes through the new work centre, whose
    // icon is highlighted in place of the old one's.
    void movedJobsTakeTheHighlightWithThem()
    {
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        f->addJob(lines[0], 2, "1");
        f->addJob(lines[0], 5, "1", 1, 0, friday.addDays(3));
        f->start();
        view(2);
        testsupport::press(control("lblRowSO", 0), QPointF(5, 5));
        // Slots 2 and 5 are lit for the line's two jobs before the move.
        QCOMPARE(testsupport::highlightedSlots(w()), (std::vector<int>{2, 5}));
        pressButton(4, QPointF(5, 5)); // the move half
        testsupport::press(control("lblMovePath", 3), QPointF(30, 30));
        QCOMPARE(g().selectedWc, 4);
        // Slot 4 replaces slot 2 in the highlight while slot 5 stays lit.
        QCOMPARE(testsupport::highlightedSlots(w()), (std::vector<int>{4, 5}));
    }

    void aRouteLeavesThePlanWithItsLine_data()
    {
        // Each row is one way for the route to leave the plan: removing its job, or opening the
        // route type editor.
        QTest::addColumn<bool>("remove"); // else a new route type is started
        QTest::newRow("its job removed") << true;
        QTest::newRow("a new route type started") << false;
    }
    void aRouteLeavesThePlanWithItsLine()
    {
        QFETCH(bool, remove);
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        f->addJob(lines[0], 1, "1", 1, 0, friday.addDays(-1));
        f->addJob(lines[0], 2, "1");
        f->addJob(lines[0], 6, "1", 1, 0, friday.addDays(3));
        f->start();
        view(2);
        testsupport::press(control("lblRowSO", 0), QPointF(5, 5));
        // Guards the premise: the route's date under slot 6 is shown before it is cleared.
        QCOMPARE(control("lblWcDate", 5)->caption(), QStringLiteral("14 Dec"));
        if (remove) {
            pressButton(4, QPointF(40, 5)); // the bin half, for the selected row
            // Only the selected row's job becomes status 0; the other two keep their status.
            QCOMPARE(sql("select count(*) from brontalo_schedule where status=0"), std::string("1"));
        } else {
            pressButton(16);
            // Button 16 and then 13 bring up the route path editor, which the next lines require
            // to be visible.
            pressButton(13);
            FrmRoutePath *editor = w().routeTypesPanel().routePathEditor();
            QVERIFY(editor && !editor->isHidden());
            // A click at (413, 15) in the editor closes it again, leaving the plan to redraw.
            testsupport::clickAtWindow(editor, QPoint(413, 15)); // closed again
        }
        // In either case every date caption, every highlight and every route step is cleared, and
        // no problem message is raised.
        for (const Control *date : controls("lblWcDate"))
            QCOMPARE(date->caption(), QString());
        QCOMPARE(testsupport::highlightedSlots(w()), std::vector<int>());
        QCOMPARE(g().routePathSteps, (std::array<int, 10>{}));
        QCOMPARE(f->messages.problems, QStringList());
    }

    void aRouteDateStandsUnderItsNameWhereverTheNameGoes()
    {
        // The line's job at milling moves to packing, whose route date stays shown while
        // packing's name goes down to where the viewed work centre's name stands.
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        f->addJob(lines[0], 2, "1");
        f->addJob(lines[0], 6, "1", 1, 0, friday.addDays(3));
        f->start();
        view(2);
        testsupport::press(control("lblRowSO", 0), QPointF(5, 5));
        pressButton(4, QPointF(5, 5)); // the move half
        // Move path label 5 moves the job to work centre 6, the other stop on the line's route.
        testsupport::press(control("lblMovePath", 5), QPointF(30, 30));
        QCOMPARE(g().selectedWc, 6);
        const Control *name = control("lblWcName", 5);
        const Control *date = control("lblWcDate", 5);
        QCOMPARE(date->caption(), QStringLiteral("14 Dec"));
        // The name sits 82 pixels below its work centre's y position, where the viewed work
        // centre's name stands.
        QCOMPARE(name->y(), g().wcPosY[5] + 82);
        for (const Control *other : controls("lblWcName"))
            QVERIFY2(!date->geometry().intersects(other->geometry()), qPrintable(other->caption()));
        // The date stands 22 pixels right of the centre's x and one pixel below the bottom of its
        // name.
        QCOMPARE(date->pos(), QPoint(g().wcPosX[5] + 22, name->geometry().bottom() + 1));
    }

    void removeAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("answered yes") << true;
        QTest::newRow("answered no") << false;
    }
    void removeAsksFirst()
    {
        QFETCH(bool, yes);
        const auto lines = f->openLines(2);
        f->ownTablesNow();
        const int first = f->addJob(lines[0], 1, "1");
        const int second = f->addJob(lines[1], 1, "1");
        f->start();
        view(1);
        // Both rows are ticked before the bin half is pressed.
        testsupport::press(&w(), QPointF(1090, placeInWindow(control("imgRowCheck", 0)).y() + 5));
        testsupport::press(&w(), QPointF(1090, placeInWindow(control("imgRowCheck", 1)).y() + 5));
        // The prepared answer is given to the one confirmation question.
        f->messages.answerYes = yes;
        pressButton(4, QPointF(40, 5)); // the bin half
        // Exactly one question is asked, even with two rows ticked.
        QCOMPARE(f->messages.questions, QStringList{QStringLiteral("Confirm remove this task?")});
        QCOMPARE(statusOf(first), std::string(yes ? "0" : "1"));
        // The second ticked job keeps status 1 with either answer.
        QCOMPARE(statusOf(second), std::string("1"));
        // After yes, the remaining job moves up to row 0 and row 1 is empty; after no, row 1 still
        // shows the second line's order.
        QCOMPARE(control("lblRowSO", 1)->caption(), yes ? QString() : QStringLiteral("S00002"));
        QCOMPARE(control("imgRowCheck", 0)->isHidden(), yes); // the list is rebuilt only after yes
    }

    void savingWritesOnlyWhatChangedAndTotalsTheCaptions()
    {
        const auto lines = f->openLines(3);
        f->ownTablesNow();
        f->addJob(lines[0], 5, "1.5");
        f->addJob(lines[1], 5, "2");
        // Its 0.25 hours are shown with one decimal, which the first save must not write back.
        const int quarter = f->addJob(lines[2], 5, "0.25");
        // Reads hours and comment together, with '-' standing for a null comment.
        const auto stored = [&] {
            return sql("select runhours||'|'||coalesce(comment,'-') from brontalo_schedule "
                       "where id=" + std::to_string(quarter));
        };
        f->start();
        view(5);
        // The list shows 0.25 hours as 0.2: saving a comment must leave the hours alone.
        testsupport::press(control("lblRowNote", 2), QPointF(5, 5));
        QVERIFY(!lineEdit("txtComment")->isHidden());
        // The save button stays hidden until the comment box differs from what is stored.
        QVERIFY(control("btnMenu", 18)->isHidden());
        // A quote, a semicolon and a backslash must be stored verbatim.
        lineEdit("txtComment")->setText(QStringLiteral("Glass 'low-E' ; check \\ edges"));
        QVERIFY(!control("btnMenu", 18)->isHidden());
        pressButton(18);
        // The hours keep their stored 0.250, so only the comment was written.
        QCOMPARE(stored(), std::string("0.250|Glass 'low-E' ; check \\ edges"));
        QCOMPARE(control("lblRowNote", 2)->caption(),
                 QStringLiteral("Glass 'low-E' ; check \\ edges"));
        QCOMPARE(control("lblRowHrs", 2)->caption(), QStringLiteral("0.2"));
        // 1.5 + 2 + 0.2
        QCOMPARE(control("lblRowTotal")->caption(), QStringLiteral("Total Hrs: 3.7"));
        QVERIFY(lineEdit("txtComment")->isHidden());

        // Typed in, the same hours count as 0.25.
        testsupport::press(control("lblRowHrs", 2), QPointF(5, 5));
        lineEdit("txtRunHrs")->setText(QStringLiteral("0.25"));
        pressButton(18);
        QCOMPARE(control("lblRowHrs", 2)->caption(), QStringLiteral("0.25"));
        // Traced: 1.5 + 2 + 0.25 gives 3.75, now that the typed value is used.
        QCOMPARE(control("lblRowTotal")->caption(), QStringLiteral("Total Hrs: 3.75"));
        QVERIFY(f->messages.problems.isEmpty());
    }

    // A stored comment longer than the box lets one type is loaded whole, so that a save
    // of something else keeps it; what is typed stops at 100 characters.
    void aLongStoredCommentSurvivesALoadAndAnUnrelatedSave()
    {
        const auto lines = f->openLines(2);
        f->ownTablesNow();
        // The repeated piece is 28 characters, five times over, beyond the 100 the box lets one
        // type.
        const QString stored = QStringLiteral("Frame 1200 × 900, RAL 7016; ").repeated(5);
        QCOMPARE(stored.size(), 140);
        const int job = f->addJob(lines[0], 5, "2");
        // The comment is written straight into the table, so the window only meets it when
        // loading.
        f->fresh.exec("update brontalo_schedule set comment=" +
                      testsupport::ErpFixture::text(stored.toStdString()) +
                      " where id=" + std::to_string(job));
        f->addJob(lines[1], 5, "1");
        f->start();
        view(5);
        testsupport::press(control("lblRowNote", 0), QPointF(5, 5));
        // All 140 characters are loaded into the box, not cut to 100.
        QCOMPARE(lineEdit("txtComment")->text(), stored);
        QVERIFY(control("btnMenu", 18)->isHidden()); // nothing differs from what is stored
        testsupport::press(control("lblRowHrs", 0), QPointF(5, 5));
        lineEdit("txtRunHrs")->setText(QStringLiteral("3"));
        QTest::keyClick(lineEdit("txtRunHrs"), Qt::Key_Return);
        // A save of the hours keeps the whole 140-character comment.
        QCOMPARE(sql("select runhours||'|'||comment from brontalo_schedule where id=" +
                     std::to_string(job)),
                 "3.000|" + stored.toStdString());
        QCOMPARE(control("lblRowNote", 0)->caption(), stored);

        testsupport::press(control("lblRowNote", 1), QPointF(5, 5)); // a job without a comment
        QTest::keyClicks(lineEdit("txtComment"), QString(120, QLatin1Char('x')));
        // Typing 120 characters leaves 100 in the box.
        QCOMPARE(lineEdit("txtComment")->text().size(), 100);
    }

    void runHoursFollowTheLeadingNumberRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a number") << "3.25" << "3.25" << false;
        QTest::newRow("trailing text") << "12abc" << "12" << false;
        QTest::newRow("empty stores 0") << "" << "0" << false;
        // No leading number is refused: the hours stay at 2 and one problem is raised.
        QTest::newRow("no number at all") << "abc" << "2" << true;
        // Halfway between 2.000 and 2.001, the value rounds to the even thousandth, 2.000, stored
        // as 2.
        QTest::newRow("a tie rounds to the even thousandth") << "2.0005" << "2" << false;
        // Halfway between 2.002 and 2.003, the even thousandth is 2.002.
        QTest::newRow("another tie") << "2.0025" << "2.002" << false;
        QTest::newRow("too large for the column") << "1000000" << "2" << true;
        // The value underflows to zero rather than being refused.
        QTest::newRow("too small for a double stores 0") << "1e-400" << "0" << false;
        QTest::newRow("too large for a double") << "1e400" << "2" << true;
    }
    void runHoursFollowTheLeadingNumberRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        const int job = f->addJob(lines[0], 5, "2");
        f->start();
        view(5);
        testsupport::press(control("lblRowHrs", 0), QPointF(5, 5));
        lineEdit("txtRunHrs")->setText(typed);
        QTest::keyClick(lineEdit("txtRunHrs"), Qt::Key_Return);
        QCOMPARE(sql("select runhours from brontalo_schedule where id=" + std::to_string(job)),
                 stored.toStdString());
        // A refused value raises exactly one problem; an accepted one raises none.
        QCOMPARE(f->messages.problems.size(), refused ? 1 : 0);
    }

    void anOpenCommentBoxKeepsItsJobThroughARebuild()
    {
        const auto lines = f->openLines(3);
        f->ownTablesNow();
        std::vector<int> jobs;
        for (int line : lines)
            jobs.push_back(f->addJob(line, 2, "1"));
        f->start();
        view(2);
        // The comment of the second job.
        testsupport::press(control("lblRowNote", 1), QPointF(5, 5));
        testsupport::move(control("lblRowSeq", 2), QPointF(30, 30));
        // The rebuild puts the third job in row 1 and pushes the second job to row 2, while the
        // box stays open.
        testsupport::press(control("imgAlert", 2), QPointF(5, 3)); // the third job moves up
        QCOMPARE(control("lblRowHrs", 1)->tag.toInt(), jobs[2]);
        QVERIFY(!lineEdit("txtComment")->isHidden());
        lineEdit("txtComment")->setText(QStringLiteral("check the hinges"));
        QTest::keyClick(lineEdit("txtComment"), Qt::Key_Return);
        // The comment lands on the second job by id, not on whatever now fills row 1.
        QCOMPARE(sql("select string_agg(coalesce(comment,'-'), ',' order by id) from "
                     "brontalo_schedule"),
                 std::string("-,check the hinges,-"));
        // The caption follows the job to row 2, and row 1 shows no comment.
        QCOMPARE(control("lblRowNote", 2)->caption(), QStringLiteral("check the hinges"));
        QCOMPARE(control("lblRowNote", 1)->caption(), QString());
    }

    void savingAJobThatWasRemovedMeanwhileSaysSo()
    {
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        const int job = f->addJob(lines[0], 5, "2");
        f->start();
        view(5);
        testsupport::press(control("lblRowHrs", 0), QPointF(5, 5));
        // The job is deleted behind the window while its hours box is open.
        f->fresh.exec("delete from brontalo_schedule where id=" + std::to_string(job));
        lineEdit("txtRunHrs")->setText(QStringLiteral("7"));
        QTest::keyClick(lineEdit("txtRunHrs"), Qt::Key_Return);
        // The save finds no job, raises one problem and rebuilds the list.
        QCOMPARE(f->messages.problems.size(), 1);
        QCOMPARE(control("lblRowHrs", 0)->caption(), QString()); // rebuilt: the row is gone
    }

    // A dispatch row carries its line but no job, so a press selects the line and
    // opens no box; a row a rebuild emptied carries nothing, so a press does nothing.
    void pressesOnRowsWithoutAJobOpenNoBox_data()
    {
        QTest::addColumn<bool>("dispatch");
        QTest::newRow("dispatch row") << true;
        QTest::newRow("row emptied by a rebuild") << false;
    }
    void pressesOnRowsWithoutAJobOpenNoBox()
    {
        QFETCH(bool, dispatch);
        const auto lines = f->openLines(2);
        f->ownTablesNow();
        int row = 0;
        if (dispatch) {
            // With 4 as the fourth argument, the job shows in the dispatch list, whose row carries
            // the line id as its tag.
            f->addJob(lines[0], 1, "2", 4);
        } else {
            f->addJob(lines[0], 2, "1");
            f->addJob(lines[1], 2, "1");
            f->addJob(lines[0], 3, "1");
            row = 1;
        }
        f->start();
        if (dispatch) {
            // Button 5 shows the dispatch list in place of a work centre queue.
            pressButton(5);
            QCOMPARE(control("lblRowSO", 0)->tag.toInt(), lines[0]);
        } else {
            view(2);
            // Slot 3's queue has only one job, so row 1, filled while viewing slot 2, is emptied.
            view(3); // row 1, filled on milling, is emptied
        }
        // All three kinds of press go to the same row, and none may open a box or menu panel 2.
        testsupport::press(control("lblRowSO", row), QPointF(5, 5));
        testsupport::press(control("lblRowHrs", row), QPointF(5, 5));
        testsupport::press(control("lblRowNote", row), QPointF(5, 5));
        QVERIFY(lineEdit("txtRunHrs")->isHidden());
        QVERIFY(lineEdit("txtComment")->isHidden());
        QVERIFY(control("pnlMenu", 2)->isHidden());
        // The dispatch row is ticked and selects its line; the emptied row gets neither.
        QCOMPARE(control("imgRowCheck", row)->isHidden(), !dispatch);
        QCOMPARE(g().selectedLineId, std::int64_t(dispatch ? lines[0] : 0));
    }

    void hoursAndACommentTypedInTurnAreSavedTogether()
    {
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        const int job = f->addJob(lines[0], 5, "2");
        f->start();
        view(5);
        testsupport::press(control("lblRowHrs", 0), QPointF(5, 5));
        lineEdit("txtRunHrs")->selectAll();
        // The typed hours are left unsaved before the note is pressed.
        QTest::keyClicks(lineEdit("txtRunHrs"), QStringLiteral("3.5"));
        // A click on the same row's note to add a comment keeps the typed hours.
        testsupport::press(control("lblRowNote", 0), QPointF(5, 5));
        QCOMPARE(lineEdit("txtRunHrs")->text(), QStringLiteral("3.5"));
        QVERIFY(!lineEdit("txtRunHrs")->isHidden());
        QTest::keyClicks(lineEdit("txtComment"), QStringLiteral("oil twice"));
        // One Return saves the hours and the comment in a single write, seen below as 3.500 and
        // the note.
        QTest::keyClick(lineEdit("txtComment"), Qt::Key_Return);
        QCOMPARE(sql("select runhours||'|'||comment from brontalo_schedule where id=" +
                     std::to_string(job)),
                 std::string("3.500|oil twice"));
        QCOMPARE(control("lblRowHrs", 0)->caption(), QStringLiteral("3.5"));
    }

    void aTickColumnClickKeepsWhatIsTypedInTheBoxes()
    {
        const auto lines = f->openLines(2);
        f->ownTablesNow();
        const int first = f->addJob(lines[0], 5, "2");
        const int second = f->addJob(lines[1], 5, "1");
        f->start();
        view(5);
        testsupport::press(control("lblRowHrs", 0), QPointF(5, 5));
        lineEdit("txtRunHrs")->setText(QStringLiteral("6"));
        // Tick row 1.
        testsupport::press(&w(), QPointF(1090, placeInWindow(control("imgRowCheck", 1)).y() + 5));
        QVERIFY(!control("imgRowCheck", 1)->isHidden());
        QCOMPARE(lineEdit("txtRunHrs")->text(), QStringLiteral("6"));
        // The hours box stays on row 0, four pixels above its hours label, rather than following
        // the tick.
        QCOMPARE(lineEdit("txtRunHrs")->y(), control("lblRowHrs", 0)->y() - 4);
        QTest::keyClick(lineEdit("txtRunHrs"), Qt::Key_Return);
        QCOMPARE(sql("select string_agg(id||':'||runhours, ',' order by id) from brontalo_schedule"),
                 std::to_string(first) + ":6.000," + std::to_string(second) + ":1.000");
        QCOMPARE(control("lblRowHrs", 0)->caption(), QStringLiteral("6"));
        // Traced: 6 + 1 gives a total of 7.
        QCOMPARE(control("lblRowTotal")->caption(), QStringLiteral("Total Hrs: 7"));
    }

    void aFailedReorderLeavesTheQueueAsItWas()
    {
        const auto lines = f->openLines(4);
        f->ownTablesNow();
        std::vector<int> jobs;
        for (int line : lines)
            jobs.push_back(f->addJob(line, 2, "1"));
        // The database refuses a new position for the last job.
        f->fresh.exec("create function refuse_last() returns trigger language plpgsql as $$ "
                      "begin raise exception 'queue locked'; end $$");
        f->fresh.exec("create trigger refuse_last before update on brontalo_schedule for each "
                      "row when (new.id=" + std::to_string(jobs[3]) +
                      ") execute function refuse_last()");
        f->start();
        view(2);
        testsupport::move(control("lblRowSeq", 1), QPointF(30, 30));
        // The second job moves up, and renumbering the queue also updates the last job, which the
        // trigger refuses.
        testsupport::press(control("imgAlert", 2), QPointF(5, 3)); // the second job moves up
        QCOMPARE(f->messages.problems.size(), 1);
        QVERIFY(f->messages.problems[0].contains(QStringLiteral("queue locked")));
        QCOMPARE(sql("select string_agg(sequence::text, ',' order by id) from brontalo_schedule"),
                 std::string("0,0,0,0"));
    }

    void loadForecastPicksBlocksByCapacity()
    {
        // Slot 1 works 8 hours, no weekends; the working date is a Friday.
        const auto lines = f->openLines(5);
        f->ownTablesNow();
        const char *loads[] = {"7.4", "7.5", "8", "8.4"};
        const int days[] = {0, 3, 4, 5}; // Friday, Monday, Tuesday, Wednesday
        for (int k = 0; k < 4; ++k)
            f->addJob(lines[std::size_t(k)], 1, loads[k], 1, 0, friday.addDays(days[k]));
        // The Saturday job's block falls at day 1, x 110.
        f->addJob(lines[4], 1, "0.5", 3, 0, friday.addDays(1)); // an unworked Saturday
        f->start();
        // Button 14 opens the load forecast panel; the second press near the end closes it.
        pressButton(14);
        QVERIFY(!control("pnlGantt")->isHidden());
        // Blocks stand in the first work centre's row, 33 pixels apart from day 0 at x 77.
        std::map<int, int> pictureAt;
        for (Control *block : controls("imgGanttBlock")) {
            if (block->isHidden())
                continue;
            QCOMPARE(block->y(), 40);
            pictureAt[block->x()] = block->pictureId();
        }
        // 7.4 hours give picture 1, 7.5 and 8 give picture 0, and 8.4 give picture 2. The 0.5
        // hours on the unworked Saturday also give picture 2.
        QCOMPARE(pictureAt, (std::map<int, int>{{77, 1}, {110, 2}, {176, 0}, {209, 0}, {242, 2}}));
        pressButton(14);
        QVERIFY(control("pnlGantt")->isHidden());
    }

    void theCapacityPanelShowsEveryOneOfTwentyWorkCentres()
    {
        const auto lines = f->openLines(3);
        f->ownTablesNow();
        // Fourteen centres, numbered 7 to 20, are added so that the panel must fit twenty name
        // rows.
        f->fresh.exec("insert into brontalo_workcenter(sequence,iconstyle,name,active,"
                      "dailyworkhours,saturdayworked,sundayworked,runrate) select g,g%20,"
                      "'centre '||g,true,8,false,false,1 from generate_series(7,20) g");
        f->addJob(lines[0], 15, "4");
        f->addJob(lines[1], 16, "9");
        // The job lies 21 days on, beyond the date label of index 20.
        f->addJob(lines[2], 20, "8", 1, 0, friday.addDays(21)); // late in the last row
        f->start();
        pressButton(14);
        const QRect panel = control("pnlGantt")->rect();
        // One name label exists for each of the twenty work centres.
        QCOMPARE(controls("lblGanttWc").size(), std::size_t(20));
        for (const Control *name : controls("lblGanttWc")) {
            QVERIFY2(name->isVisible() && panel.contains(name->geometry()),
                     qPrintable(name->caption()));
        }
        std::vector<std::pair<int, int>> blocks; // row top, picture
        for (const Control *block : controls("imgGanttBlock")) {
            if (block->isHidden())
                continue;
            QVERIFY(panel.contains(block->geometry()));
            blocks.emplace_back(block->y(), block->pictureId());
        }
        // The jobs at centres 15, 16 and 20 sit in name rows 14, 15 and 19. Four hours give
        // picture 1, nine give 2, and eight give 0.
        QCOMPARE(blocks, (std::vector<std::pair<int, int>>{{control("lblGanttWc", 14)->y(), 1},
                                                           {control("lblGanttWc", 15)->y(), 2},
                                                           {control("lblGanttWc", 19)->y(), 0}}));
        // The day-21 block stands right of date label 20, so late days are still drawn.
        QVERIFY(control("imgGanttBlock", 2)->x() > control("lblGanttDate", 20)->x());
        // The panel stands whole in the window.
        QVERIFY(w().rect().contains(control("pnlGantt")->geometry()));
    }

    void purchasesViewListsShortfalls()
    {
        // Stock 30 against needs of 20 and 25 on two dates leaves 15 on the later date.
        f->erp.company(1, "Frames Ltd");
        testsupport::ErpStockFixture stock(f->fresh, f->erp);
        const int units = f->erp.defaultUnit();
        const int frame = stock.product("Casement window", "CW-1", units);
        const int glass = stock.product("Glass pane", "A-100", units);
        // The bill needs one glass pane per casement window.
        stock.billLine(stock.bill(frame, "1"), glass, "1");
        const int shelf = stock.location("WH/Stock", "internal", 1);
        stock.quant(glass, shelf, "30");
        // An open purchase of 40 panes is shown beside the shortfall, not subtracted from it.
        stock.purchaseLine(glass, "40", {});
        const int early = f->erp.line(f->erp.order(1, "2026-12-20 10:00:00"), frame, "20");
        const int late = f->erp.line(f->erp.order(1, "2026-12-22 10:00:00"), frame, "25");
        f->ownTablesNow();
        f->addJob(early, 1, "1", 1, 0, friday.addDays(3));
        // Only the lines with jobs are counted, which gives needs of 20 and 25 panes.
        f->addJob(late, 1, "1", 1, 0, friday.addDays(10));
        f->start();
        view(1);
        // Button 8 switches to the purchases view, which clears the work centre and freezes hover.
        pressButton(8);
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("purchases"));
        QCOMPARE(g().selectedWc, 0);
        QVERIFY(g().hoverFrozen);
        QCOMPARE(control("lblRowSO", 0)->caption(), QStringLiteral("A-100"));
        // Traced: 30 - 20 leaves 10, and 10 - 25 leaves a shortfall of 15 on the later order.
        QCOMPARE(control("lblRowHrs", 0)->caption(), QStringLiteral("15"));
        QCOMPARE(control("lblRowDesc", 0)->caption(), QStringLiteral("21-Dec-26"));
        QCOMPARE(control("lblRowCust", 0)->caption(), QStringLiteral("[po pending qty: 40]"));
        // Only the one short product gets a row.
        QCOMPARE(control("lblRowSO", 1)->caption(), QString());
        QVERIFY(!control("pnlRawmat")->isHidden());
        QCOMPARE(control("lblRowTotal")->caption(), QString());
    }
};

QTEST_MAIN(TestJobActions)
#include "tst_job_actions.moc"
