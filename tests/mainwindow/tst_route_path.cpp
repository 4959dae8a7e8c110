// The route path editor in the real windows, worked as a user works it while it stands
// modal over the main window: ticking work centres (with their preview on the floor
// plan), numbering and naming them, creating and changing route types.
#include "mainwindow/layout.h"
#include "mainwindow/route_types_panel.h"
#include "routepath/frm_route_path.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"

#include <QtTest>

using testsupport::clickAtWindow;
using testsupport::inWindow;
using testsupport::moveInWindow;
using Icon = Messages::Icon;

namespace {

using Steps = std::array<int, 10>;

// Maps the centre of the control's own rectangle, in its local coordinates, through inWindow, so
// that each press these tests make lands in the middle of the control, given in the coordinates
// that clickAtWindow and moveInWindow take.
QPoint middleOf(const QWidget *control)
{
    return inWindow(control, control->rect().center());
}

} // namespace

// Each slot calls f->start() itself. Slots that seed extra rows call f->ownTablesNow() first and
// f->start() after, so the window loads those rows when it starts. The three seeded route types
// and six work centres are what the counts and captions below rely on.
class TestRoutePath : public testsupport::WindowTest
{
    Q_OBJECT

private:
    // Can return null before the editor has first been opened, which is why editorShown tests the
    // pointer before asking isHidden.
    FrmRoutePath *editor() { return w().routeTypesPanel().routePathEditor(); }
    bool editorShown() { return editor() && !editor()->isHidden(); }
    void openFromPlan()
    {
        // Presses the route-types menu button only while its panel is hidden, so calling this
        // again with the panel already open presses nothing.
        if (control("pnlMenu", 2)->isHidden())
            clickAtWindow(&w(), middleOf(control("btnMenu", 16)));
    }
    void openNew()
    {
        openFromPlan();
        // Menu button 13 opens the editor empty, titled "New Route path:", as the first slot
        // checks.
        clickAtWindow(&w(), middleOf(control("btnMenu", 13)));
    }
    // The entry is the zero-based place in the route list: 0 to 2 are the seeded route types, and
    // 3 is the first one a test adds. The list entry is selected first because menu button 17
    // opens the editor on the selected route.
    void openEdit(int entry)
    {
        openFromPlan();
        clickAtWindow(&w(), middleOf(control("lblRoutePath", entry)));
        clickAtWindow(&w(), middleOf(control("btnMenu", 17)));
    }
    // Editor row r is work-centre slot r + 1, so ticking rows 3, 0 and 5 gives slots 4, 1 and 6.
    void tick(int row) { clickAtWindow(editor(), middleOf(editor()->chkWcSelect[row])); }
    void type(QLineEdit *box, const QString &text)
    {
        clickAtWindow(editor(), middleOf(box));
        // Ctrl+A and Delete clear the box before typing, so an empty text leaves it empty, as the
        // mended box near the end needs. The click first gives the box focus, and moving focus
        // from one box to another is what some checks depend on.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void pressCreate() { clickAtWindow(editor(), middleOf(editor()->btnCreate)); }
    void pressApply() { clickAtWindow(editor(), middleOf(editor()->btnApply)); }
    // The slots the main window's floor plan lights up as the editor's preview.
    std::vector<int> highlighted() { return testsupport::highlightedSlots(w()); }
    // The count comes back as text, so it is compared with strings such as "3".
    std::string routeCount() { return sql("select count(*) from brontalo_route"); }
    // Steps 1 … 4 of a route as "slot/rate/minimum", NULL as "-".
    std::string firstSteps(const std::string &id)
    {
        std::string columns;
        for (int k = 1; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            columns += std::string(columns.empty() ? "" : ",") + "concat_ws('/',coalesce(step" + n +
                       "::text,'-'),coalesce(runrate" + n + "::text,'-'),coalesce(minhours" + n +
                       "::text,'-'))";
        }
        return sql("select concat_ws(' '," + columns + ") from brontalo_route where id=" + id);
    }
    void addWorkCentres(int count)
    {
        // Sequences run from 7 upwards and x positions from 100 in steps of 60, all at y 400. For
        // k = 0 that is sequence 7, "extra 1" and posx 100. Five of them, after the six seeded
        // work centres, make the eleven that the tick limit test needs.
        for (int k = 0; k < count; ++k)
            f->fresh.exec("insert into brontalo_workcenter(sequence,iconstyle,name,active,"
                          "dailyworkhours,saturdayworked,sundayworked,runrate,posx,posy) values (" +
                          std::to_string(7 + k) + ",2,'extra " + std::to_string(k + 1) +
                          "',true,8,false,false,1," + std::to_string(100 + 60 * k) + ",400)");
    }
    void addRouteTypes(int count)
    {
        // Sequences start at 4 after the three seeded route types, each with step 1 at rate 1.
        // Twelve of them give fifteen route types, the last "Route 15" at list index 14.
        for (int k = 0; k < count; ++k)
            f->fresh.exec(
                "insert into brontalo_route(sequence,name,active,step1,runrate1) values (" +
                std::to_string(4 + k) + ",'Route " + std::to_string(k + 4) + "',true,1,1)");
    }

private slots:
    // Work-centre row 6 is empty because only six work centres are seeded, so its checkbox is
    // hidden.
    void ticksShowTheRouteOnTheMainWindowWhileItWaits()
    {
        f->start();
        openNew();
        QVERIFY(editorShown());
        QVERIFY(editor()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(editor()->size(), QSize(433, 457));
        QCOMPARE(editor()->lblTitle[2]->caption(), QStringLiteral("New Route path:"));
        QCOMPARE(editor()->lblWorkcenter[1]->caption(), QStringLiteral("milling"));
        QCOMPARE(editor()->lblWorkcenter[6]->caption(), QString());
        QVERIFY(editor()->chkWcSelect[6]->isHidden());

        for (int row : {3, 0, 5})
            tick(row);
        // Although the rows were ticked in the order 3, 0 and 5, the steps read 1, 4 and 6.
        QCOMPARE(g().routePathSteps, (Steps{1, 4, 6}));
        QCOMPARE(highlighted(), (std::vector<int>{1, 4, 6}));
        QCOMPARE(g().selectedLineId, std::int64_t(1));
        QVERIFY(!editor()->txtRunspeed[3]->isHidden());
        type(editor()->txtRunspeed[3], QStringLiteral("7"));
        tick(3); // unticked again: its boxes hide and keep what was typed
        QVERIFY(editor()->txtRunspeed[3]->isHidden());
        QCOMPARE(editor()->txtRunspeed[3]->text(), QStringLiteral("7"));
        QCOMPARE(g().routePathSteps, (Steps{1, 6}));
        QCOMPARE(highlighted(), (std::vector<int>{1, 6}));

        // A row without a work centre takes no tick.
        clickAtWindow(editor(), middleOf(editor()->lblWorkcenter[9]));
        QCOMPARE(g().routePathSteps, (Steps{1, 6}));

        // The main window takes no press while the editor is shown.
        clickAtWindow(&w(), middleOf(control("btnMenu", 14)));
        // Button 14 opens the load forecast; the Gantt panel staying hidden shows the press was
        // swallowed.
        QVERIFY(control("pnlGantt")->isHidden());
        // This press inside the route-types panel also has no effect: the panel stays shown.
        clickAtWindow(&w(), inWindow(control("pnlMenu", 2), QPoint(40, 435)));
        QVERIFY(!control("pnlMenu", 2)->isHidden());
    }

    void pressesOnTheTitleBarsCrossClose_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("closes");
        // The points are in the editor's own coordinates. The cross and the right half of the
        // title bar close the editor; its left end and the strip just below it do not.
        QTest::newRow("the close cross") << QPoint(413, 15) << true;
        QTest::newRow("the title bar right of the middle") << QPoint(230, 2) << true;
        QTest::newRow("the title bar's left end") << QPoint(60, 15) << false;
        QTest::newRow("just below the title bar") << QPoint(427, 35) << false;
    }
    void pressesOnTheTitleBarsCrossClose()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, closes);
        f->start();
        openNew();
        clickAtWindow(editor(), at);
        QCOMPARE(editor()->isHidden(), closes);
        // Closing stores nothing, so only the three seeded route types remain.
        QCOMPARE(routeCount(), std::string("3"));
    }

    void aNewRouteTypeStartsWithNoSteps()
    {
        f->start();
        openFromPlan();
        // Hovering over the first route type previews its steps 1, 2 and 6, which opening a new
        // editor must clear.
        moveInWindow(&w(), middleOf(control("lblRoutePath", 0)));
        QCOMPARE(g().routePathSteps, (Steps{1, 2, 6}));
        clickAtWindow(&w(), middleOf(control("btnMenu", 13)));
        QCOMPARE(g().routePathSteps, Steps{});
        QVERIFY(highlighted().empty());
        QCOMPARE(g().selectedLineId, std::int64_t(0));
        type(editor()->txtPathName, QStringLiteral("Fresh"));
        pressCreate(); // nothing ticked: nothing is stored and the window stays
        QVERIFY(editorShown());
        QCOMPARE(routeCount(), std::string("3"));
        QVERIFY(f->messages.notices.isEmpty());
    }

    void createStoresTheStepsInSequenceOrder()
    {
        f->start();
        openNew();
        tick(1); // milling
        tick(4); // QA
        // Milling (slot 2) gets sequence 7 and QA (slot 5) gets 3, so QA is stored first: step1 =
        // 5 at rate 40 with the empty minimum read as 0, then step2 = 2 at rate 12.5 with a
        // minimum of 2.
        type(editor()->txtSequence[1], QStringLiteral("7"));
        type(editor()->txtRunspeed[1], QStringLiteral("12.5"));
        type(editor()->txtMinHrs[1], QStringLiteral("2"));
        type(editor()->txtSequence[4], QStringLiteral("3"));
        type(editor()->txtRunspeed[4], QStringLiteral("40"));
        type(editor()->txtPathName, QStringLiteral("  Door Frames "));
        pressCreate();

        QVERIFY(editor()->isHidden());
        // The name was typed with blanks around it; it is stored trimmed.
        const std::string id = sql("select id from brontalo_route where name='Door Frames'");
        QVERIFY(!id.empty());
        // The new route type takes the next sequence, 4, after the three seeded ones.
        QCOMPARE(sql("select sequence||':'||active from brontalo_route where id=" + id),
                 std::string("4:true"));
        QCOMPARE(firstSteps(id), std::string("5/40.000/0.000 2/12.500/2.000 -/-/- -/-/-"));
        QCOMPARE(control("lblRoutePath", 3)->caption(), QStringLiteral("Door Frames"));
        QCOMPARE(control("lblRoutePath", 3)->tag.toStdString(), id);
        QCOMPARE(g().selectedRoute, 3);
        QCOMPARE(control("lblRoutePath", 3)->background(), QColor(Qt::white));
        QCOMPARE(g().routeStepTable.at(3), (std::vector<int>{5, 2}));
        // After saving, the sequence boxes are renumbered in stored order: 3 becomes 1 and 7
        // becomes 2.
        QCOMPARE(editor()->txtSequence[4]->text(), QStringLiteral("1"));
        QCOMPARE(editor()->txtSequence[1]->text(), QStringLiteral("2"));

        // An edit right away opens the new route type.
        clickAtWindow(&w(), middleOf(control("btnMenu", 17)));
        QVERIFY(editorShown());
        QCOMPARE(editor()->lblTitle[2]->caption(), QStringLiteral("Route path:"));
        QVERIFY(editor()->btnCreate->isHidden());
        QCOMPARE(editor()->txtPathName->text(), QStringLiteral("Door Frames"));
        // tickedSlots lists the slots in ascending order, while routePathSteps keeps the stored
        // order 5, 2.
        QCOMPARE(editor()->tickedSlots(), (std::vector<int>{2, 5}));
        QCOMPARE(editor()->txtSequence[4]->text(), QStringLiteral("1"));
        QCOMPARE(editor()->txtRunspeed[4]->text(), QStringLiteral("40"));
        QCOMPARE(editor()->txtMinHrs[4]->text(), QStringLiteral("0"));
        QCOMPARE(editor()->txtSequence[1]->text(), QStringLiteral("2"));
        QCOMPARE(editor()->txtRunspeed[1]->text(), QStringLiteral("12.5"));
        QCOMPARE(editor()->txtMinHrs[1]->text(), QStringLiteral("2"));
        QCOMPARE(g().routePathSteps, (Steps{5, 2}));
    }

    void applyThatShortensARouteEmptiesItsLaterSteps()
    {
        // The seeded row must be inserted before start, so that the window lists it at place 3.
        f->ownTablesNow();
        f->fresh.exec("insert into brontalo_route(sequence,name,active,step1,step2,step3,step4,"
                      "runrate1,runrate2,runrate3,runrate4,minhours1,minhours2,minhours3,minhours4)"
                      " values (4,'Long Route',true,1,2,3,4,1.5,2,3,4,0.25,1,1,1)");
        f->start();
        openEdit(3);
        QCOMPARE(editor()->tickedSlots(), (std::vector<int>{1, 2, 3, 4}));
        QCOMPARE(editor()->txtRunspeed[0]->text(), QStringLiteral("1.5"));
        QCOMPARE(editor()->txtMinHrs[0]->text(), QStringLiteral("0.25"));
        // Unticking rows 2 and 3 drops slots 3 and 4, leaving steps 1 and 2 with their rates and
        // minimums unchanged.
        tick(2);
        tick(3);
        pressApply();

        QVERIFY(editor()->isHidden());
        const std::string id = control("lblRoutePath", 3)->tag.toStdString();
        // The dropped steps are emptied to NULL, shown as -/-/-, and are not left holding their
        // old values.
        QCOMPARE(firstSteps(id), std::string("1/1.500/0.250 2/2.000/1.000 -/-/- -/-/-"));
        QCOMPARE(sql("select name from brontalo_route where id=" + id), std::string("Long Route"));
        QCOMPARE(g().routeStepTable.at(3), (std::vector<int>{1, 2}));
        QCOMPARE(control("lblRoutePath", 3)->caption(), QStringLiteral("Long Route"));
    }

    void namesAreCheckedBeforeAnythingIsStored_data()
    {
        QTest::addColumn<int>("entry"); // -1: a new route type
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::addColumn<int>("icon");
        // The icons are kept as ints, since the data column is declared as int.
        const int exclamation = int(Icon::Exclamation);
        const int critical = int(Icon::Critical);
        QTest::newRow("no name") << -1 << ""
                                 << "Requires route path name" << exclamation;
        QTest::newRow("only blanks") << -1 << "   "
                                     << "Requires route path name" << exclamation;
        // Names are compared trimmed and without regard to case, so this matches the seeded
        // "Window Frame Manufacture".
        QTest::newRow("another's name in other letters") << -1 << " window frame MANUFACTURE"
                                                         << "Duplicate path name" << critical;
        QTest::newRow("an edit to another's name") << 1 << "Special welding"
                                                   << "Duplicate path name" << critical;
        QTest::newRow("an edit emptying the name") << 1 << ""
                                                   << "Requires route path name" << exclamation;
        // Only an edit of route type 0 reaches the stored case, which is why the checks after it
        // read the row with id 1.
        QTest::newRow("an edit keeping its own name in capitals") << 0 << "WINDOW FRAME MANUFACTURE"
                                                                  << "" << 0;
    }
    void namesAreCheckedBeforeAnythingIsStored()
    {
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, icon);
        f->start();
        if (entry < 0) {
            openNew();
            // A new route type gets a tick so that the name check decides. With no ticks at all,
            // Create stores nothing and shows no notice.
            tick(0);
        } else {
            openEdit(entry);
        }
        // Snapshot of every name in id order, so that a refused save can be shown to have left
        // every row as it was.
        const std::string before =
            sql("select string_agg(name, ',' order by id) from brontalo_route");
        type(editor()->txtPathName, name);
        type(editor()->txtSequence[0], QStringLiteral("1")); // the focus leaves the name
        entry < 0 ? pressCreate() : pressApply();

        if (message.isEmpty()) {
            QVERIFY(f->messages.notices.isEmpty());
            QVERIFY(editor()->isHidden());
            QCOMPARE(sql("select name from brontalo_route where id=1"), name.toStdString());
            QCOMPARE(control("lblRoutePath", 0)->caption(), name);
            return;
        }
        QCOMPARE(f->messages.notices.size(), 1);
        QCOMPARE(f->messages.notices[0].text, message);
        QCOMPARE(int(f->messages.notices[0].icon), icon);
        QVERIFY(editorShown());
        // After a refusal, focus goes back to the name box.
        QCOMPARE(editor()->focusWidget(), editor()->txtPathName);
        QCOMPARE(sql("select string_agg(name, ',' order by id) from brontalo_route"), before);
    }

    void anEleventhTickIsRefused()
    {
        f->ownTablesNow();
        addWorkCentres(5);
        f->start();
        openNew();
        // Ten ticks fill every step, slots 1 to 10.
        for (int row = 0; row < 10; ++row)
            tick(row);
        // The eleventh work centre is refused with a notice; it stays unticked and its boxes stay
        // hidden.
        tick(10);
        QCOMPARE(f->messages.notices.size(), 1);
        QVERIFY(f->messages.notices[0].text.contains(QStringLiteral("at most 10 steps")));
        QVERIFY(!editor()->isTicked(10));
        QVERIFY(editor()->txtSequence[10]->isHidden());
        QCOMPARE(g().routePathSteps, (Steps{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        tick(9); // one fewer: the eleventh work centre can be ticked
        tick(10);
        QCOMPARE(g().routePathSteps, (Steps{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    }

    void createWithAFullListStoresNothing()
    {
        f->ownTablesNow();
        // With the three seeded route types this makes fifteen, which the list treats as full.
        addRouteTypes(12);
        f->start();
        QCOMPARE(control("lblRoutePath", 14)->caption(), QStringLiteral("Route 15"));
        openNew();
        tick(0);
        type(editor()->txtPathName, QStringLiteral("One too many"));
        pressCreate();
        QCOMPARE(f->messages.notices.size(), 1);
        QVERIFY(f->messages.notices[0].text.contains(QStringLiteral("full")));
        QVERIFY(editorShown());
        QCOMPARE(routeCount(), std::string("15"));
    }

    void applyToARouteWhoseRowIsGoneSaysSo()
    {
        f->start();
        openEdit(0);
        // The row is deleted while the editor is open on it, so Apply finds nothing to update.
        f->fresh.exec("delete from brontalo_route where id=1");
        type(editor()->txtPathName, QStringLiteral("Renamed"));
        pressApply();
        QCOMPARE(f->messages.notices.size(), 1);
        QVERIFY(f->messages.notices[0].text.contains(QStringLiteral("changed or removed")));
        QVERIFY(editorShown());
        // The refusal leaves both the caption and the cached steps 1, 2 and 6 of that entry as
        // they were.
        QCOMPARE(control("lblRoutePath", 0)->caption(), QStringLiteral("Window Frame Manufacture"));
        QCOMPARE(g().routeStepTable.at(0), (std::vector<int>{1, 2, 6}));
    }

    void ratesAndMinimumsOutsideTheColumnAreRefused_data()
    {
        QTest::addColumn<bool>("rate"); // the runspeed box, else the minimum hours
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        // Each message names the work centre of editor row 1, milling. The accepted range for both
        // boxes runs from 0 to 999999.999.
        QTest::newRow("no number") << true << "abc"
                                   << "The runspeed of milling, \"abc\", is not a number";
        QTest::newRow("negative") << false << "-1"
                                  << "The minimum hours of milling, \"-1\", is below 0";
        QTest::newRow("too large") << true << "1000000"
                                   << "The runspeed of milling, \"1000000\", is above 999999.999";
    }
    void ratesAndMinimumsOutsideTheColumnAreRefused()
    {
        QFETCH(bool, rate);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        f->start();
        openNew();
        tick(0);
        tick(1);
        type(editor()->txtRunspeed[0], QStringLiteral("12abc")); // read as 12
        // Row 1's runspeed or minimum-hours box, whichever the data row tests.
        QLineEdit *box = rate ? editor()->txtRunspeed[1] : editor()->txtMinHrs[1];
        type(box, typed);
        type(editor()->txtPathName, QStringLiteral("Checked"));
        pressCreate();
        QCOMPARE(f->messages.notices.size(), 1);
        QVERIFY2(f->messages.notices[0].text.startsWith(says),
                 qPrintable(f->messages.notices[0].text));
        QVERIFY(editorShown());
        QCOMPARE(editor()->focusWidget(), box);
        QCOMPARE(routeCount(), std::string("3"));
        // Nothing was stored, so list place 3 stays empty.
        QCOMPARE(control("lblRoutePath", 3)->caption(), QString());

        // Mended, the route is stored with the leading number of the first row.
        type(box, QStringLiteral(""));
        pressCreate();
        QVERIFY(editor()->isHidden());
        // Row 0 keeps the 12 read from "12abc", and the emptied box of row 1 is stored as 0.
        QCOMPARE(firstSteps(control("lblRoutePath", 3)->tag.toStdString()),
                 std::string("1/12.000/0.000 2/0.000/0.000 -/-/- -/-/-"));
    }
};

// Builds main() around the class. QtTest runs every private slot, and each row of a _data function
// runs its slot once.
QTEST_MAIN(TestRoutePath)
#include "tst_route_path.moc"
