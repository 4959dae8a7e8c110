// Lists longer than the 27 rows the job list shows, in the real window: the wheel over
// the list and its scroll bar move through the whole list, the total is the whole
// queue's, a reorder keeps every other job's place, and ticks, edit boxes and the
// reorder arrows go with their rows.
#include "mainwindow/floor_canvas.h"
#include "mainwindow/layout.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/erp_stock_fixture.h"

#include <QScrollBar>
#include <QtTest>

using testsupport::wheel;

namespace {

constexpr int queueSlot = 2; // milling
constexpr int queueLength = 40;

} // namespace

class TestLongLists : public testsupport::WindowTest
{
    Q_OBJECT

private:
    std::vector<int> jobs; // the queue's jobs, in queue order

    // Forty jobs on milling, all at sequence 0 as planning leaves them, so that the
    // queue's order is their ids'. Job k runs 1 + (k mod 4) × 0.25 hours: 0.25 and 0.75
    // show as 0.2 and 0.8, halves to even.
    void longQueue()
    {
        const auto lines = f->openLines(queueLength);
        f->ownTablesNow();
        jobs.clear();
        for (int k = 0; k < queueLength; ++k)
            jobs.push_back(f->addJob(lines[std::size_t(k)], queueSlot,
                                     QString::number(1 + (k % 4) * 0.25), 1, 0));
        f->start();
        view(queueSlot);
    }
    // The job ids of the whole queue in queue order, as the database holds it.
    std::vector<int> storedQueue()
    {
        std::vector<int> ids;
        const QString list = QString::fromStdString(
            sql("select string_agg(id::text, ',' order by sequence,id) from brontalo_schedule "
                "where status>0 and workcenterid=" + std::to_string(queueSlot)));
        for (const QString &id : list.split(QLatin1Char(',')))
            ids.push_back(id.toInt());
        return ids;
    }
    int jobOfRow(int row) { return control("lblRowHrs", row)->tag.toInt(); }
    QString placeOfRow(int row) { return control("lblRowSeq", row)->caption(); }
    // A turn of the wheel over a row's description.
    void turn(int notches) { wheel(control("lblRowDesc", 10), QPointF(20, 5), notches); }

private slots:

    // Rows, their controls and the places between them all pass the wheel to the list;
    // the floor plan and a panel standing over the list do not.
    void theWheelOverTheListScrollsIt_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a row's order number") << "order" << true;
        QTest::newRow("a row's note") << "note" << true;
        QTest::newRow("a tick") << "tick" << true;
        QTest::newRow("the open hours box") << "hours box" << true;
        QTest::newRow("the reorder arrows") << "arrows" << true;
        QTest::newRow("the gap between two rows") << "gap" << true;
        QTest::newRow("the scroll bar") << "scroll bar" << true;
        QTest::newRow("the floor plan") << "floor plan" << false;
        QTest::newRow("the order detail panel over the rows") << "detail panel" << false;
    }
    void theWheelOverTheListScrollsIt()
    {
        QFETCH(QString, over);
        QFETCH(bool, scrolls);
        longQueue();
        QWidget *target = control("lblRowSO", 4);
        QPointF at(10, 5);
        if (over == "note") {
            target = control("lblRowNote", 20);
        } else if (over == "tick") {
            testsupport::press(&w(),
                               QPointF(1090, placeInWindow(control("imgRowCheck", 6)).y() + 5));
            target = control("imgRowCheck", 6);
            at = QPointF(5, 5);
        } else if (over == "hours box") {
            testsupport::press(control("lblRowHrs", 1), QPointF(5, 5));
            target = lineEdit("txtRunHrs");
        } else if (over == "arrows") {
            testsupport::move(control("lblRowSeq", 8), QPointF(20, 5));
            target = control("imgAlert", 2);
            at = QPointF(5, 5);
        } else if (over == "gap") {
            target = &w();
            at = QPointF(1500, placeInWindow(control("lblRowDesc", 3)).bottom() + 5);
        } else if (over == "scroll bar") {
            target = named<QScrollBar>("scrJobList");
            at = QPointF(3, 300);
        } else if (over == "floor plan") {
            target = canvas();
            at = QPointF(500, 400);
        } else if (over == "detail panel") {
            testsupport::press(control("lblRowDesc", 2), QPointF(10, 5));
            QVERIFY(!control("imgJobPanel")->isHidden());
            target = control("imgJobPanel");
            at = QPointF(300, 300);
        }
        wheel(target, at, 1);
        const int first = scrolls ? QApplication::wheelScrollLines() : 0;
        QCOMPARE(g().listScroll.firstRow, first);
        QCOMPARE(jobOfRow(0), jobs[std::size_t(first)]);
        QCOMPARE(placeOfRow(0), QString::number(first + 1));
        QVERIFY(f->messages.problems.isEmpty());
    }

    void aLongQueueScrollsToItsLastJobAndTotalsAllOfIt()
    {
        longQueue();
        // 40 jobs of 1, 1.2, 1.5 and 1.8 hours as shown: ten of each.
        const QString total = QStringLiteral("Total Hrs: 55");
        QCOMPARE(control("lblRowTotal")->caption(), total);
        QVERIFY(!named<QScrollBar>("scrJobList")->isHidden());
        QCOMPARE(named<QScrollBar>("scrJobList")->maximum(), queueLength - layout::rowCount);
        QVERIFY(named<QScrollBar>("scrJobList")->geometry().left() >=
                control("lblRowNote", 0)->geometry().right());

        turn(20); // far past the end: the list stops at its last job
        QCOMPARE(g().listScroll.firstRow, queueLength - layout::rowCount);
        QCOMPARE(jobOfRow(26), jobs.back());
        QCOMPARE(placeOfRow(26), QStringLiteral("40"));
        QCOMPARE(control("lblRowHrs", 26)->caption(), QStringLiteral("1.8"));
        QCOMPARE(named<QScrollBar>("scrJobList")->value(), queueLength - layout::rowCount);
        QCOMPARE(control("lblRowTotal")->caption(), total);

        // Dragging the scroll bar's handle to the top shows the first job again.
        const QPoint handle =
            testsupport::inWindow(named<QScrollBar>("scrJobList"),
                                  QPoint(4, named<QScrollBar>("scrJobList")->height() - 20));
        testsupport::pressAtWindow(&w(), handle);
        QTest::mouseMove(w().windowHandle(),
                         handle - QPoint(0, named<QScrollBar>("scrJobList")->height()));
        QTest::mouseRelease(w().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            handle - QPoint(0, named<QScrollBar>("scrJobList")->height()));
        QCOMPARE(named<QScrollBar>("scrJobList")->value(), 0);
        QCOMPARE(jobOfRow(0), jobs.front());
        QCOMPARE(placeOfRow(0), QStringLiteral("1"));
        QVERIFY(f->messages.problems.isEmpty());
    }

    // The arrows at a row move its job one place; the whole queue keeps its order but
    // for the two jobs that swap, also where rows are scrolled out of view.
    void aReorderSwapsTwoJobsOfTheWholeQueue_data()
    {
        QTest::addColumn<int>("notches");  // turned before, 3 rows each
        QTest::addColumn<int>("row");      // where the arrows are pressed
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("moved");    // place in the queue (from 0) after the move; -1 none
        QTest::newRow("row 2 up") << 0 << 2 << false << 1;
        QTest::newRow("row 2 down") << 0 << 2 << true << 3;
        QTest::newRow("the last row shown down, past the shown rows") << 0 << 26 << true << 27;
        QTest::newRow("scrolled: the first row shown up, past the shown rows")
            << 2 << 0 << false << 5;
        QTest::newRow("scrolled to the end: the last job down stays") << 5 << 26 << true << -1;
    }
    void aReorderSwapsTwoJobsOfTheWholeQueue()
    {
        QFETCH(int, notches);
        QFETCH(int, row);
        QFETCH(bool, down);
        QFETCH(int, moved);
        longQueue();
        turn(notches);
        const std::vector<int> before = storedQueue();
        QCOMPARE(int(before.size()), queueLength);
        const int job = jobOfRow(row);
        testsupport::move(control("lblRowSeq", row), QPointF(20, 5));
        QVERIFY(!control("imgAlert", 2)->isHidden());
        testsupport::press(control("imgAlert", 2), QPointF(5, down ? 12 : 3));

        std::vector<int> expected = before;
        if (moved >= 0) {
            const auto from = std::find(expected.begin(), expected.end(), job);
            std::iter_swap(from, expected.begin() + moved);
        }
        QCOMPARE(storedQueue(), expected);
        QCOMPARE(sql("select count(distinct sequence) from brontalo_schedule"),
                 std::to_string(moved >= 0 ? queueLength : 1)); // numbered 1 … 40, or untouched
        // The moved job is still in view, at its new place.
        const int place = moved >= 0 ? moved : int(std::find(before.begin(), before.end(), job) -
                                                    before.begin());
        const int shownAt = place - g().listScroll.firstRow;
        QVERIFY(shownAt >= 0 && shownAt < layout::rowCount);
        QCOMPARE(jobOfRow(shownAt), job);
        QCOMPARE(placeOfRow(shownAt), QString::number(place + 1));
    }

    // A tick and an open edit box stay with their job as the list scrolls: scrolled
    // away the box is hidden, and it comes back with what was typed in it.
    void ticksAndEditBoxesGoWithTheirJobs()
    {
        longQueue();
        testsupport::press(control("lblRowHrs", 4), QPointF(5, 5)); // hours box of the job in row 4
        QTest::keyClicks(lineEdit("txtRunHrs"), QStringLiteral("7"));
        // Tick row 9.
        testsupport::press(&w(), QPointF(1090, placeInWindow(control("imgRowCheck", 9)).y() + 5));
        const QString typed = lineEdit("txtRunHrs")->text();

        turn(1); // three rows down
        QCOMPARE(lineEdit("txtRunHrs")->text(), typed);
        QVERIFY(!lineEdit("txtRunHrs")->isHidden());
        QCOMPARE(lineEdit("txtRunHrs")->y(), control("lblRowHrs", 1)->y() - 4);
        QVERIFY(!control("imgRowCheck", 1)->isHidden()); // the job of row 4
        QVERIFY(!control("imgRowCheck", 6)->isHidden()); // the ticked job of row 9
        const auto ticks = controls("imgRowCheck");
        QCOMPARE(int(std::count_if(ticks.begin(), ticks.end(),
                                   [](const Control *tick) { return !tick->isHidden(); })),
                 2);

        turn(3); // the job leaves the shown rows: its box and ticks go with it
        QVERIFY(lineEdit("txtRunHrs")->isHidden());
        QVERIFY(control("btnMenu", 18)->isHidden());
        QVERIFY(std::all_of(ticks.begin(), ticks.end(),
                            [](const Control *tick) { return tick->isHidden(); }));

        turn(-4); // back at the top
        QVERIFY(!lineEdit("txtRunHrs")->isHidden());
        QCOMPARE(lineEdit("txtRunHrs")->y(), control("lblRowHrs", 4)->y() - 4);
        QCOMPARE(lineEdit("txtRunHrs")->text(), typed);
        QVERIFY(!control("btnMenu", 18)->isHidden());
        QVERIFY(!control("imgRowCheck", 9)->isHidden());
        QTest::keyClick(lineEdit("txtRunHrs"), Qt::Key_Return);
        QCOMPARE(sql("select runhours from brontalo_schedule where id=" + std::to_string(jobs[4])),
                 typed.toStdString());
        // The total is still the whole queue's, with the job's new hours in it.
        const QString shownBefore = QString::number(1 + (4 % 4) * 0.25);
        QCOMPARE(
            control("lblRowTotal")->caption(),
            QStringLiteral("Total Hrs: %1").arg(55 - shownBefore.toDouble() + typed.toDouble()));
    }

    // The purchases view lists every shortfall, 27 at a time; it reads them once per
    // showing, so scrolling reads nothing.
    void thePurchasesViewScrollsThroughEveryShortfall()
    {
        f->erp.company(1, "Frames Ltd");
        testsupport::ErpStockFixture stock(f->fresh, f->erp);
        const int units = f->erp.defaultUnit();
        const int frame = stock.product("Casement window", "CW-1", units);
        const int bill = stock.bill(frame, "1");
        for (int c = 1; c <= 30; ++c) {
            const QString code = QStringLiteral("P-%1").arg(c, 2, 10, QLatin1Char('0'));
            const int part = stock.product("Part " + std::to_string(c), code.toStdString(), units);
            stock.billLine(bill, part, "1");
        }
        const int line = f->erp.line(f->erp.order(1, "2026-12-20 10:00:00"), frame, "4");
        f->ownTablesNow();
        f->addJob(line, 1, "1");
        f->start();
        testsupport::press(control("btnMenu", 8), QPointF(5, 5));
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("purchases"));
        QCOMPARE(control("lblRowSO", 26)->caption(), QStringLiteral("P-27"));
        QVERIFY(!named<QScrollBar>("scrJobList")->isHidden());

        f->fresh.exec("alter table stock_quant rename to stock_quant_away");
        turn(5);
        QVERIFY(f->messages.problems.isEmpty());
        QCOMPARE(control("lblRowSO", 0)->caption(), QStringLiteral("P-04"));
        QCOMPARE(control("lblRowSO", 26)->caption(), QStringLiteral("P-30"));
        QCOMPARE(control("lblRowHrs", 26)->caption(), QStringLiteral("4"));
        QCOMPARE(control("lblRowTotal")->caption(), QString());
    }
};

QTEST_MAIN(TestLongLists)
#include "tst_long_lists.moc"
