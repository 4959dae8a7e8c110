// Levelling the load from the capacity panel in the real window: the proposal shown on
// the panel, the strip and the list of late lines, then applied, undone or cancelled,
// and what another desk changed meanwhile left alone and reported.
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"

#include <QtTest>

#include <map>

using dbaccess::Date;
using testsupport::clickAtWindow;
using testsupport::middleOf;

namespace {

const Date friday = testsupport::WindowTest::workingDate();

// Capacity-panel blocks of the first work centre by day column (x in the panel).
constexpr int today = 77, monday = 176, wednesday = 242, thursday = 275;

} // namespace

class TestLevelling : public testsupport::WindowTest
{
    Q_OBJECT

private:
    // Slot 1 works 8 hours Monday to Friday. Lines a, b, c, d are due next Friday, c
    // already on Monday. a and b have 6 hours each on Thursday; c's 8 hours and d's
    // started 8 hours stand on today, Friday. Levelled: c cannot keep its due date and
    // goes to Monday, a working day late; a keeps Thursday and b moves to Wednesday.
    void competingShop()
    {
        lines = f->openLines(4);
        f->ownTablesNow();
        f->fresh.exec("update sale_order set commitment_date='2026-12-14 09:00' where id=(select "
                      "order_id from sale_order_line where id=" +
                      std::to_string(lines[2]) + ")");
        jobA = f->addJob(lines[0], 1, "6", 1, 0, friday.addDays(6));
        jobB = f->addJob(lines[1], 1, "6", 1, 0, friday.addDays(6));
        jobC = f->addJob(lines[2], 1, "8", 1, 0, friday);
        jobD = f->addJob(lines[3], 1, "8", 2, 0, friday);
        f->start();
        view(1);
        clickAtWindow(&w(), middleOf(control("btnMenu", 14))); // the capacity panel
        QVERIFY(!named<Control>(QStringLiteral("pnlGantt"))->isHidden());
    }
    void press(Control *button)
    {
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        clickAtWindow(&w(), middleOf(button));
    }
    std::string startOf(int job)
    {
        return sql("select startdate from brontalo_schedule where id=" + std::to_string(job));
    }
    std::vector<std::string> starts()
    {
        return {startOf(jobA), startOf(jobB), startOf(jobC), startOf(jobD)};
    }
    // The first work centre's blocks: day column → picture (0 at, 1 below, 2 above).
    std::map<int, int> blocks()
    {
        std::map<int, int> shown;
        const int firstRow = named<Control>(QStringLiteral("lblGanttWc_0"))->y();
        for (const Control *block : w().findChildren<Control *>())
            if (block->objectName().startsWith(QStringLiteral("imgGanttBlock_")) &&
                !block->isHidden() && block->y() == firstRow)
                shown[block->x()] = block->pictureId();
        return shown;
    }
    std::string orderOf(int line)
    {
        return sql("select so.name from sale_order so join sale_order_line sl on "
                   "sl.order_id=so.id where sl.id=" +
                   std::to_string(line));
    }

    const std::vector<std::string> asPlanned{"2026-12-17", "2026-12-17", "2026-12-11",
                                             "2026-12-11"};
    const std::map<int, int> plannedBlocks{{today, 2}, {thursday, 2}};
    const std::map<int, int> levelledBlocks{
        {today, 0}, {monday, 0}, {wednesday, 1}, {thursday, 1}};
    std::vector<int> lines;
    int jobA = 0, jobB = 0, jobC = 0, jobD = 0;

private slots:
    void previewShowsTheProposalAndApplyWritesIt()
    {
        competingShop();
        QCOMPARE(blocks(), plannedBlocks);
        QCOMPARE(control("imgDayBlock", 0)->pictureId(), 4); // today over capacity
        QCOMPARE(control("lblBlockAvailHrs", 0)->caption(), QStringLiteral("(8)"));
        QVERIFY(named<Control>(QStringLiteral("btnUndoLevelling"))->isHidden());

        press(named<Control>(QStringLiteral("btnLevelLoad")));
        QVERIFY(named<Control>(QStringLiteral("pnlLevelling"))->isVisible());
        QCOMPARE(named<Control>(QStringLiteral("btnLevelLoad"))->accessibleName(), QStringLiteral("level the load"));
        QCOMPARE(named<Control>(QStringLiteral("lblLevellingTitle"))->caption(),
                 QStringLiteral("Levelled: 2 jobs move, 1 line late"));
        QCOMPARE(named<Control>(QStringLiteral("lblLateOrder_0"))->caption(),
                 QString::fromStdString(orderOf(lines[2])));
        QCOMPARE(named<Control>(QStringLiteral("lblLateDue_0"))->caption(), QStringLiteral("due 14-Dec-26"));
        QCOMPARE(named<Control>(QStringLiteral("lblLateDays_0"))->caption(), QStringLiteral("1 working day late"));
        QCOMPARE(named<Control>(QStringLiteral("lblLateOrder_1"))->caption(), QString());
        // The panel and the strip show the plan as it would be; nothing is written yet.
        QCOMPARE(blocks(), levelledBlocks);
        QCOMPARE(control("imgDayBlock", 0)->pictureId(), 0); // full
        QCOMPARE(control("imgDayBlock", 3)->pictureId(), 0); // Monday, full with c
        QCOMPARE(control("lblBlockAvailHrs", 5)->caption(), QStringLiteral("(2)")); // Wednesday
        QCOMPARE(starts(), asPlanned);
        // The strip keeps the proposal while the queue is shown afresh.
        view(2);
        QCOMPARE(g().selectedWc, 2);
        view(1);
        QCOMPARE(control("imgDayBlock", 3)->pictureId(), 0);

        press(named<Control>(QStringLiteral("btnApplyLevelling")));
        QCOMPARE(starts(), (std::vector<std::string>{"2026-12-17", "2026-12-16", "2026-12-14",
                                                      "2026-12-11"}));
        QVERIFY(named<Control>(QStringLiteral("pnlLevelling"))->isHidden());
        QVERIFY(f->messages.notices.isEmpty());
        QCOMPARE(blocks(), levelledBlocks); // now as the database holds them
        QCOMPARE(control("imgDayBlock", 3)->pictureId(), 0);

        press(named<Control>(QStringLiteral("btnUndoLevelling")));
        QCOMPARE(starts(), asPlanned);
        QVERIFY(named<Control>(QStringLiteral("btnUndoLevelling"))->isHidden());
        QCOMPARE(blocks(), plannedBlocks);
        QCOMPARE(control("imgDayBlock", 0)->pictureId(), 4);
        QVERIFY(f->messages.notices.isEmpty());
    }

    void theProposalGoesAndComesBackWithThePanel()
    {
        competingShop();
        press(named<Control>(QStringLiteral("btnLevelLoad")));
        clickAtWindow(&w(), testsupport::inWindow(named<Control>(QStringLiteral("pnlGantt")), QPoint(3, 3)));
        QVERIFY(named<Control>(QStringLiteral("pnlGantt"))->isHidden());
        QVERIFY(named<Control>(QStringLiteral("pnlLevelling"))->isHidden());
        clickAtWindow(&w(), middleOf(control("btnMenu", 14)));
        QVERIFY(named<Control>(QStringLiteral("pnlLevelling"))->isVisible());
        QCOMPARE(blocks(), levelledBlocks);
        press(named<Control>(QStringLiteral("btnApplyLevelling")));
        QCOMPARE(startOf(jobC), std::string("2026-12-14"));
    }

    void cancelWritesNothing()
    {
        competingShop();
        press(named<Control>(QStringLiteral("btnLevelLoad")));
        QCOMPARE(blocks(), levelledBlocks);
        press(named<Control>(QStringLiteral("btnCancelLevelling")));
        QCOMPARE(starts(), asPlanned);
        QVERIFY(named<Control>(QStringLiteral("pnlLevelling"))->isHidden());
        QVERIFY(named<Control>(QStringLiteral("btnLevelLoad"))->isVisible());
        QVERIFY(named<Control>(QStringLiteral("btnUndoLevelling"))->isHidden());
        QCOMPARE(blocks(), plannedBlocks);
        QCOMPARE(control("imgDayBlock", 0)->pictureId(), 4);
        QCOMPARE(control("imgDayBlock", 3)->pictureId(), 2); // Monday free again
    }

    void theWheelScrollsALongListOfLateLines()
    {
        // Ten lines due Monday with 8 hours each today, which a started job fills: each
        // goes to a day of its own from Monday on, one more working day late than the last.
        const int count = 10;
        lines = f->openLines(count + 1);
        f->ownTablesNow();
        f->fresh.exec("update sale_order set commitment_date='2026-12-14 09:00'");
        f->addJob(lines[count], 1, "8", 2, 0, friday);
        for (int i = 0; i < count; ++i)
            f->addJob(lines[std::size_t(i)], 1, "8", 1, 0, friday);
        f->start();
        clickAtWindow(&w(), middleOf(control("btnMenu", 14)));
        press(named<Control>(QStringLiteral("btnLevelLoad")));
        QCOMPARE(named<Control>(QStringLiteral("lblLateHeading"))->caption(),
                 QStringLiteral("order · due · late   (1–8 of 10; the wheel scrolls)"));
        QCOMPARE(named<Control>(QStringLiteral("lblLateDays_7"))->caption(), QStringLiteral("8 working days late"));
        testsupport::wheel(named<Control>(QStringLiteral("lblLateDue_3")), QPointF(5, 5), 1);
        QCOMPARE(named<Control>(QStringLiteral("lblLateHeading"))->caption(),
                 QStringLiteral("order · due · late   (3–10 of 10; the wheel scrolls)"));
        QCOMPARE(named<Control>(QStringLiteral("lblLateOrder_0"))->caption(),
                 QString::fromStdString(orderOf(lines[2])));
        QCOMPARE(named<Control>(QStringLiteral("lblLateDays_7"))->caption(), QStringLiteral("10 working days late"));
    }

    void jobsChangedAtAnotherDeskAreLeftAloneAndReported()
    {
        competingShop();
        const QString centre = QString::fromStdString(g().wcTable[0].name);
        press(named<Control>(QStringLiteral("btnLevelLoad")));
        // Another desk changes b's hours between the preview and the apply.
        f->fresh.exec("update brontalo_schedule set runhours=5 where id=" + std::to_string(jobB));
        press(named<Control>(QStringLiteral("btnApplyLevelling")));
        QCOMPARE(starts(), (std::vector<std::string>{"2026-12-17", "2026-12-17", "2026-12-14",
                                                      "2026-12-11"}));
        QCOMPARE(f->messages.notices.size(), 1);
        QCOMPARE(f->messages.notices[0].text,
                 QStringLiteral("1 job was changed at another desk after the proposal was made "
                                "and stays where it is: the %1 job of 17-Dec-26. 1 other "
                                "job was moved.")
                     .arg(centre));

        // Then another desk moves c: undo puts back nothing of it, and says so.
        f->fresh.exec("update brontalo_schedule set startdate='2026-12-15' where id=" +
                      std::to_string(jobC));
        press(named<Control>(QStringLiteral("btnUndoLevelling")));
        QCOMPARE(startOf(jobC), std::string("2026-12-15"));
        QCOMPARE(f->messages.notices.size(), 2);
        QCOMPARE(f->messages.notices[1].text,
                 QStringLiteral("1 job was changed since the levelling and stays where it is: "
                                "the %1 job of 14-Dec-26. No other job was put back.")
                     .arg(centre));
    }
};

QTEST_MAIN(TestLevelling)
#include "tst_levelling.moc"
