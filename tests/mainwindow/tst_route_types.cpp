// The route-types panel in the real window: previewing route types on the floor plan,
// choosing and pinning an entry, and assigning the chosen one to a pending line's
// product, which plans the line.
#include "mainwindow/floor_canvas.h"
#include "mainwindow/layout.h"
#include "mainwindow/route_types_panel.h"
#include "pictures/picture_store.h"
#include "routepath/frm_route_path.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"

#include <QtTest>

using testsupport::clickAtWindow;
using testsupport::iconCentre;
using testsupport::inWindow;
using testsupport::moveInWindow;

namespace {

using Steps = std::array<int, 10>;

QPoint middleOf(const QWidget *control)
{
    return inWindow(control, control->rect().center());
}

// Middle of the route line between two seed work centres (icon corner + 35).
QPoint lineMiddle(QPoint from, QPoint to)
{
    return (from + to) / 2 + QPoint(35, 35);
}

const QPoint cnc(127, 140), milling(240, 78), packing(766, 716);
// A point of the highlight drawn under milling while it is selected, clear of its icon
// and of the route lines through it.
const QPoint underMilling(240 - 45 + 89, 78 - 7 + 88);

} // namespace

class TestRouteTypes : public testsupport::WindowTest
{
    Q_OBJECT

private:
    QPoint onCanvas(QPoint at) { return inWindow(canvas(), at); }
    void view(int slot) { moveInWindow(&w(), onCanvas(iconCentre(g(), slot))); }
    void openFromPlan() { clickAtWindow(&w(), middleOf(control("btnMenu", 16))); }
    void openFromPendingLine(int row)
    {
        moveInWindow(&w(), onCanvas({50, 30})); // the logo: the pending lines
        clickAtWindow(&w(), middleOf(control("lblRowNote", row)));
    }
    void hoverEntry(int i) { moveInWindow(&w(), middleOf(control("lblRoutePath", i))); }
    void clickEntry(int i) { clickAtWindow(&w(), middleOf(control("lblRoutePath", i))); }
    QRgb planPixel(QPoint at) { return canvas()->layer().toImage().pixel(at); }
    static QRgb floorPixel(QPoint at)
    {
        return PictureStore::instance().floorPlan().toImage().pixel(at);
    }
    std::vector<int> highlighted() { return testsupport::highlightedSlots(w()); }
    std::string productOf(int line)
    {
        return sql("select product_id from sale_order_line where id=" + std::to_string(line));
    }
    // The line's jobs as "slot:start:hours:status:sequence".
    std::string jobsOf(int line)
    {
        return sql("select string_agg(workcenterid||':'||startdate||':'||runhours||':'||status||"
                   "':'||sequence, ' ' order by workcenterid) from brontalo_schedule where "
                   "solineid=" +
                   std::to_string(line));
    }
    bool searchFinds(int line)
    {
        for (const auto &entry : g().searchTable)
            if (entry.lineId == line)
                return true;
        return false;
    }

private slots:
    void hoverPreviewsTheRouteWithoutTheSelectionHighlight()
    {
        f->start();
        view(2);
        QVERIFY(planPixel(underMilling) != floorPixel(underMilling)); // milling is selected
        openFromPlan();
        QVERIFY(!control("pnlMenu", 2)->isHidden());
        QVERIFY(control("btnMenu", 12)->isHidden());
        QVERIFY(!control("btnMenu", 17)->isHidden());

        hoverEntry(0);
        QCOMPARE(control("lblRoutePath", 0)->caption(), QStringLiteral("Window Frame Manufacture"));
        QCOMPARE(g().selectedRoute, 0);
        QCOMPARE(control("lblRoutePath", 0)->background(), QColor(Qt::white));
        QCOMPARE(control("lblRoutePath", 1)->background(), layout::panelEntryBackground);
        QCOMPARE(g().routePathSteps, (Steps{1, 2, 6}));
        QCOMPARE(g().selectedLineId, std::int64_t(1));
        QCOMPARE(highlighted(), (std::vector<int>{1, 2, 6}));
        const QRgb line = layout::routeLineColour.rgb();
        QCOMPARE(planPixel(lineMiddle(cnc, milling)), line);
        QCOMPARE(planPixel(lineMiddle(milling, packing)), line);
        QCOMPARE(planPixel(lineMiddle(cnc, packing)), floorPixel(lineMiddle(cnc, packing)));
        QCOMPARE(g().selectedWc, 2);
        QCOMPARE(planPixel(underMilling), floorPixel(underMilling));

        // The floor plan takes no hover while the panel is open.
        view(4);
        QCOMPARE(g().selectedWc, 2);
        QCOMPARE(g().routePathSteps, (Steps{1, 2, 6}));

        // A press on the panel's background closes it; the preview stays on the plan.
        clickAtWindow(&w(), inWindow(control("pnlMenu", 2), QPoint(40, 435)));
        QVERIFY(control("pnlMenu", 2)->isHidden());
        QCOMPARE(g().routePathSteps, (Steps{1, 2, 6}));
        QCOMPARE(planPixel(lineMiddle(milling, packing)), line);
    }

    void hoverOverAnEmptyEntrySelectsItAndLeavesThePlan()
    {
        f->start();
        openFromPlan();
        hoverEntry(1);
        const QImage shown = canvas()->layer().toImage();
        hoverEntry(5);
        QCOMPARE(g().selectedRoute, 5);
        QCOMPARE(control("lblRoutePath", 5)->background(), QColor(Qt::white));
        QCOMPARE(control("lblRoutePath", 1)->background(), layout::panelEntryBackground);
        QCOMPARE(g().routePathSteps, Steps{});
        QCOMPARE(highlighted(), (std::vector<int>{4, 6}));
        QCOMPARE(canvas()->layer().toImage(), shown);
    }

    void aClickPinsTheChoiceForTheRestOfTheRun()
    {
        f->start();
        openFromPlan();
        hoverEntry(0);
        clickEntry(1);
        QVERIFY(w().routeTypesPanel().routeListPinned());
        QCOMPARE(g().selectedRoute, 1);
        QCOMPARE(g().routePathSteps, (Steps{4, 6}));
        hoverEntry(2);
        QCOMPARE(g().selectedRoute, 1);
        QCOMPARE(g().routePathSteps, (Steps{4, 6}));
        clickEntry(2);
        QCOMPARE(g().selectedRoute, 2);
        QCOMPARE(g().routePathSteps, (Steps{4, 5, 6}));
        QCOMPARE(highlighted(), (std::vector<int>{4, 5, 6}));

        // Closed and opened again, the list is still pinned.
        clickAtWindow(&w(), inWindow(control("pnlMenu", 2), QPoint(40, 435)));
        openFromPlan();
        hoverEntry(0);
        QCOMPARE(g().selectedRoute, 2);
        QVERIFY(w().routeTypesPanel().routeListPinned());
    }

    void assignFromThePendingListPlansTheLine_data()
    {
        QTest::addColumn<int>("storedBefore"); // route id the product holds already; 0 none
        QTest::addColumn<std::string>("pairs");
        QTest::newRow("a new pair is written") << 0 << std::string("1");
        QTest::newRow("a pair that exists is not written again") << 1 << std::string("1");
        QTest::newRow("the product keeps its other route type") << 2 << std::string("1,2");
    }
    void assignFromThePendingListPlansTheLine()
    {
        QFETCH(int, storedBefore);
        QFETCH(std::string, pairs);
        const auto lines = f->openLines(1); // 5 units, due Friday 18 December
        f->start();
        openFromPendingLine(0);
        QCOMPARE(control("lblRowSO", 0)->tag, QString::number(lines[0]));
        QVERIFY(!control("pnlMenu", 2)->isHidden());
        QVERIFY(!control("btnMenu", 12)->isHidden());
        QCOMPARE(g().selectedRow, 0);
        // Another planner may have tied the product to a route type meanwhile.
        if (storedBefore)
            f->fresh.exec("insert into brontalo_productroute(product_id,routeid) values (" +
                          productOf(lines[0]) + "," + std::to_string(storedBefore) + ")");

        clickEntry(0);
        clickAtWindow(&w(), middleOf(control("btnMenu", 12)));

        QCOMPARE(sql("select string_agg(routeid::text, ',' order by routeid) from "
                     "brontalo_productroute where product_id=" +
                     productOf(lines[0])),
                 pairs);
        if (storedBefore != 2) {
            // Window Frame Manufacture: cnc, milling, packing at rate 1, backwards from Friday.
            QCOMPARE(jobsOf(lines[0]), std::string("1:2026-12-15:5.000:1:0 2:2026-12-16:5.000:1:0 "
                                                   "6:2026-12-17:5.000:1:0"));
        } else {
            QCOMPARE(sql("select count(*) from brontalo_schedule where solineid=" +
                         std::to_string(lines[0])),
                     std::string("2")); // General Welding came first for the product
        }
        QVERIFY(control("pnlMenu", 2)->isHidden());
        QVERIFY(!g().hoverFrozen);
        QCOMPARE(g().selectedWc, 0);
        QCOMPARE(control("lblRowSO", 0)->caption(), QString()); // the line is no longer pending
        QVERIFY(searchFinds(lines[0]));
        QVERIFY(f->messages.problems.isEmpty());
    }

    void assignNeedsAChosenEntry()
    {
        const auto lines = f->openLines(1);
        f->start();
        openFromPendingLine(0);
        clickAtWindow(&w(), middleOf(control("btnMenu", 12))); // no entry chosen yet
        QVERIFY(!control("pnlMenu", 2)->isHidden());
        QCOMPARE(sql("select count(*) from brontalo_productroute"), std::string("0"));
        QCOMPARE(sql("select count(*) from brontalo_schedule"), std::string("0"));
        QVERIFY(f->messages.problems.isEmpty());
        QCOMPARE(control("lblRowSO", 0)->tag, QString::number(lines[0]));
    }

    void assignGoesToTheProductOfTheLineThePanelWasOpenedFor_data()
    {
        // The buttons rebuild the rows under the open panel. A finished line of another
        // product has a job in cnc's queue: the dispatch list and the production list
        // put it in row 0; the purchases, and a cnc queue without it, leave row 0 empty.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("otherJobStatus");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("dispatch list") << 5 << 4 << true;
        QTest::newRow("production list") << 6 << 1 << true;
        QTest::newRow("production list without the line") << 6 << 0 << false;
        QTest::newRow("purchases") << 8 << 1 << false;
    }
    void assignGoesToTheProductOfTheLineThePanelWasOpenedFor()
    {
        QFETCH(int, button);
        QFETCH(int, otherJobStatus);
        QFETCH(bool, staysOpen);
        const auto lines = f->openLines(1);
        const int other = f->erp.line(
            f->erp.order(1, workingDate().addDays(9).isoText() + " 10:00:00"),
            f->erp.product("Fixed pane"), "3");
        f->ownTablesNow();
        f->addJob(other, 1, "2", otherJobStatus);
        f->start();
        openFromPendingLine(0);
        QCOMPARE(control("lblRowSO", 0)->tag, QString::number(lines[0]));
        clickEntry(0);

        clickAtWindow(&w(), middleOf(control("btnMenu", button)));
        QCOMPARE(!control("pnlMenu", 2)->isHidden(), staysOpen);
        QCOMPARE(f->messages.problems, QStringList());
        if (!staysOpen)
            return; // nothing left to assign from
        QCOMPARE(control("lblRowSO", 0)->tag, QString::number(other));
        clickAtWindow(&w(), middleOf(control("btnMenu", 12)));
        QCOMPARE(sql("select string_agg(product_id::text, ',') from brontalo_productroute"),
                 productOf(lines[0]));
        QCOMPARE(sql("select count(*) from brontalo_schedule where solineid=" +
                     std::to_string(lines[0])),
                 std::string("3")); // planned along Window Frame Manufacture
        QVERIFY(control("pnlMenu", 2)->isHidden());
        QCOMPARE(f->messages.problems, QStringList());
    }

    void editNeedsAChosenEntry()
    {
        f->start();
        openFromPlan();
        clickAtWindow(&w(), middleOf(control("btnMenu", 17)));
        QVERIFY(!w().routeTypesPanel().routePathEditor());
        hoverEntry(7); // an empty entry
        clickAtWindow(&w(), middleOf(control("btnMenu", 17)));
        QVERIFY(!w().routeTypesPanel().routePathEditor());
    }

    void withoutActiveRouteTypesTheEntriesAreEmpty()
    {
        f->ownTablesNow();
        f->fresh.exec("update brontalo_route set active=false");
        f->start();
        for (Control *entry : controls("lblRoutePath")) {
            QCOMPARE(entry->caption(), QString());
            QCOMPARE(entry->tag, QString());
        }
        openFromPlan();
        hoverEntry(0);
        QCOMPARE(g().routePathSteps, Steps{});
        QVERIFY(highlighted().empty());
    }
};

QTEST_MAIN(TestRouteTypes)
#include "tst_route_types.moc"
