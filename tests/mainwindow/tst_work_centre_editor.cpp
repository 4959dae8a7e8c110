// The work-centre editor in the real window: loading a work centre, the icon grid and
// weekend boxes, checks before the save, the row the save writes, new work centres in
// the next slot, and the floor plan's editing mode.
#include "mainwindow/floor_canvas.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/work_centre_editor.h"
#include "routepath/frm_route_path.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"

#include <QLineEdit>
#include <QtTest>

using testsupport::clickAtWindow;
using testsupport::iconCentre;
using testsupport::inWindow;
using testsupport::moveInWindow;

namespace {

// The centre of a widget's own rectangle, mapped into its window's pixels, so a click there lands
// on whatever stands in front at that spot, as a real press would.
QPoint middleOf(const QWidget *control) { return inWindow(control, control->rect().center()); }

} // namespace

// Each test function and data row runs on a new WindowFixture made by WindowTest, so database rows
// and window state never carry over from one to the next.
class TestWorkCentreEditor : public testsupport::WindowTest
{
    Q_OBJECT

private:
    WorkCentreEditor &editor() { return w().workCentreEditor(); }
    // Goes through the window at the control's middle rather than to the control itself, so a
    // widget covering it would take the press first.
    void click(const QWidget *control) { clickAtWindow(&w(), middleOf(control)); }
    // Focus and a full selection come first, so the typed text replaces what the box held instead
    // of being inserted into it; keyClicks then sends one key at a time.
    void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // One work centre's stored columns joined by '|' in a fixed order, so a single comparison
    // checks every column a save may write; for example "3|13|assembly|t|8.00|f|f|1.000|409|55" is
    // sequence 3, icon style 13, 8 hours, no weekends, rate 1 and position 409,55.
    std::string row(int id)
    {
        return sql("select concat_ws('|',sequence,iconstyle,name,active,dailyworkhours,"
                   "saturdayworked,sundayworked,runrate,posx,posy) from brontalo_workcenter "
                   "where id=" + std::to_string(id));
    }

private slots:

    void opensOnTheSelectedWorkCentreOrTheFirst()
    {
        f->start(); // the dispatch view: no work centre selected
        click(control("btnMenu", 3));
        QVERIFY(!control("pnlMenu", 1)->isHidden());
        // With nothing selected the editor falls back to slot 1.
        QCOMPARE(g().selectedWc, 1);
        QCOMPARE(lineEdit("txtWcname")->text(), QStringLiteral("cnc"));
        QCOMPARE(lineEdit("txtWorkhours")->text(), QStringLiteral("8")); // stored as 8.00
        QCOMPARE(lineEdit("txtRunspeed")->text(), QStringLiteral("1"));
        // Icon style 1 is shown by a box frame on imgRobot_1, while imgRobot_0 stays unframed.
        QCOMPARE(editor().pickedIconStyle(), 1);
        QCOMPARE(control("imgRobot", 1)->frameShape(), QFrame::Box);
        QCOMPARE(control("imgRobot", 0)->frameShape(), QFrame::NoFrame);
        QVERIFY(!editor().weekendTicked(0) && !editor().weekendTicked(1));
        // Apply stands here for a stored work centre; aNewWorkCentreKeepsItsSlotAfterARestart
        // finds it at 62,419 until the new one's first save.
        QCOMPARE(control("btnMenu", 7)->pos(), QPoint(139, 486));
        // Add+ is shown with six work centres; theTwentiethWorkCentreIsTheLast finds it hidden at
        // twenty.
        QVERIFY(!control("btnMenu", 10)->isHidden());

        // A press on another icon while the editor is open loads that one.
        clickAtWindow(&w(), inWindow(canvas(), iconCentre(g(), 4)));
        QCOMPARE(g().selectedWc, 4);
        QCOMPARE(lineEdit("txtWcname")->text(), QStringLiteral("welding"));
        QCOMPARE(editor().pickedIconStyle(), 5);
    }

    void aPressedIconIsLoadedWhetherOrNotItShowsARouteDate_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("date"); // the route date its icon shows
        QTest::newRow("a work centre of the shown route") << 6 << "14 Dec";
        QTest::newRow("a work centre off the route") << 4 << "";
    }
    void aPressedIconIsLoadedWhetherOrNotItShowsARouteDate()
    {
        QFETCH(int, pressed);
        QFETCH(QString, date);
        // A line through milling and packing; milling works 6.5 hours and Saturdays.
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        // Milling's hours, Saturday and rate differ from the defaults, so if any of its fields
        // leaked into the pressed work centre, that one's stored row would change.
        f->fresh.exec("update brontalo_workcenter set dailyworkhours=6.5,saturdayworked=true,"
                      "runrate=3 where id=2");
        f->addJob(lines[0], 2, "1");
        // Three days after Friday 11 December gives 14 December, the date the route then shows
        // under packing's icon.
        f->addJob(lines[0], 6, "1", 1, 0, workingDate().addDays(3));
        f->start();
        view(2);
        click(control("lblRowSO", 0)); // the line's route: a date under packing
        click(control("btnMenu", 3));  // the editor, on milling
        QCOMPARE(lineEdit("txtWcname")->text(), QStringLiteral("milling"));
        // lblWcDate is indexed by slot minus one: slot 6 shows "14 Dec", slot 4 an empty caption.
        QCOMPARE(control("lblWcDate", pressed - 1)->caption(), date);
        // Both rows are read before the press, so the save can be checked to leave the pressed row
        // and milling's unchanged.
        const std::string before = row(pressed);
        const std::string milling = row(2);

        clickAtWindow(&w(), inWindow(canvas(), iconCentre(g(), pressed)));
        QCOMPARE(g().selectedWc, pressed);
        QCOMPARE(lineEdit("txtWcname")->text(), control("lblWcName", pressed - 1)->caption());
        // 8 rather than milling's 6.5, showing the fields were reloaded instead of kept.
        QCOMPARE(lineEdit("txtWorkhours")->text(), QStringLiteral("8"));
        click(control("btnMenu", 7));
        QCOMPARE(f->messages.problems, QStringList());
        QCOMPARE(row(pressed), before); // Apply stored the values it was loaded with
        QCOMPARE(row(2), milling);
    }

    void weekendCaptionsToggleLikeTheirBoxes()
    {
        f->start();
        click(control("btnMenu", 3));
        click(control("lblWeekend", 0)); // "Sat"
        QVERIFY(editor().weekendTicked(0));
        // The caption and the box share one state: the caption ticked Saturday and the box unticks
        // it.
        click(control("chkWeekend", 0));
        QVERIFY(!editor().weekendTicked(0));
        // Sunday is ticked by its box and unticked by its caption; a second caption press ticks it
        // again.
        click(control("chkWeekend", 1));
        click(control("lblWeekend", 1)); // "Sun"
        QVERIFY(!editor().weekendTicked(1));
        click(control("lblWeekend", 1));
        QVERIFY(editor().weekendTicked(1));
        QCOMPARE(control("chkWeekend", 1)->pictureId(), 1);
    }

    void savingChangesExactlyTheEditedColumns()
    {
        f->start();
        // Hovering slot 3 makes assembly the selected work centre, so the editor opens on it
        // instead of slot 1.
        moveInWindow(&w(), inWindow(canvas(), iconCentre(g(), 3)));
        click(control("btnMenu", 3));
        const std::string before = row(3);
        QCOMPARE(before, std::string("3|13|assembly|t|8.00|f|f|1.000|409|55"));
        click(control("imgRobot", 7));
        // The spaces are kept: the row below stores the name exactly as typed.
        type(lineEdit("txtWcname"), QStringLiteral("  Assembly bench 2 "));
        // Stored as 7.12 in the two-place hours column.
        type(lineEdit("txtWorkhours"), QStringLiteral("7.123"));
        // The letters after the number are dropped and 12.3456 is stored as 12.346; a rate that
        // starts with no number is refused instead, as refusedValuesChangeNothing shows.
        type(lineEdit("txtRunspeed"), QStringLiteral("12.3456abc"));
        click(control("lblWeekend", 0));
        click(control("btnMenu", 7));
        QVERIFY(f->messages.problems.isEmpty());
        // Only icon style, name, hours, Saturday and rate differ from before; sequence, active,
        // Sunday and position are as they were.
        QCOMPARE(row(3), std::string("3|7|  Assembly bench 2 |t|7.12|t|f|12.346|409|55"));
        // Still six rows: the save updated the row and inserted none.
        QCOMPARE(sql("select count(*) from brontalo_workcenter"), std::string("6"));

        // Held as typed, shown to two places when loaded again.
        QCOMPARE(g().wcTable[2].dailyHours.toString(), std::string("7.123"));
        // Index 2 of the window's tables is slot 3.
        QCOMPARE(g().wcIconStyle[2], 7);
        // Selecting slot 1 and then slot 3 again refills the fields by loading, so what they show
        // comes from the load, not from the typed text.
        clickAtWindow(&w(), inWindow(canvas(), iconCentre(g(), 1)));
        clickAtWindow(&w(), inWindow(canvas(), iconCentre(g(), 3)));
        // Loading shows hours to two places and rate to three, though the window holds 7.123.
        QCOMPARE(lineEdit("txtWorkhours")->text(), QStringLiteral("7.12"));
        QCOMPARE(lineEdit("txtRunspeed")->text(), QStringLiteral("12.346"));

        // Every list of work-centre names shows the new name.
        QCOMPARE(control("lblWcName", 2)->caption(), QStringLiteral("  Assembly bench 2 "));
        QCOMPARE(control("lblGanttWc", 2)->caption(), QStringLiteral("  Assembly bench 2 "));
        QCOMPARE(control("lblMovePath", 2)->caption(), QStringLiteral("  Assembly bench 2 "));
        Control *name = control("lblWcName", 2);
        // The label's centre sits at the icon's left edge 409 plus 37, the same half size
        // iconCentre adds.
        QCOMPARE(name->x() + name->width() / 2, 409 + 37); // centred under the icon
    }

    // Each row makes exactly one field bad and gives the label the refusal must start with: hours
    // with no number, over a day or negative; rate with no number, beyond its column or negative.
    void refusedValuesChangeNothing_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("field");
        QTest::newRow("hours with no number") << "abc" << "1" << "Hours per day";
        QTest::newRow("more than a day") << "24.5" << "1" << "Hours per day";
        QTest::newRow("negative hours") << "-1" << "1" << "Hours per day";
        QTest::newRow("rate with no number") << "8" << "fast" << "Runspeed";
        QTest::newRow("rate beyond the column") << "8" << "1000000" << "Runspeed";
        QTest::newRow("negative rate") << "8" << "-0.5" << "Runspeed";
    }
    void refusedValuesChangeNothing()
    {
        QFETCH(QString, hours);
        QFETCH(QString, rate);
        QFETCH(QString, field);
        f->start();
        click(control("btnMenu", 3));
        // A new name and icon style are given along with the bad value, so a refusal must keep
        // back the whole save, not only the bad field.
        type(lineEdit("txtWcname"), QStringLiteral("renamed"));
        click(control("imgRobot", 4));
        type(lineEdit("txtWorkhours"), hours);
        type(lineEdit("txtRunspeed"), rate);
        click(control("btnMenu", 7));
        QCOMPARE(f->messages.problems.size(), 1);
        QVERIFY(f->messages.problems[0].startsWith(field));
        // Slot 1's seeded row, unchanged: neither the name, the icon style nor the good field was
        // written.
        QCOMPARE(row(1), std::string("1|1|cnc|t|8.00|f|f|1.000|127|140"));
        QCOMPARE(control("lblWcName", 0)->caption(), QStringLiteral("cnc"));
        QCOMPARE(g().wcIconStyle[0], 1);
        QCOMPARE(g().wcTable[0].dailyHours.toString(), std::string("8"));
    }

    void aFailedWriteLeavesTheWindowAsItWas()
    {
        f->ownTablesNow();
        // This trigger raises on every update of the work-centre table, so the save fails in the
        // database only after the window's own checks have passed.
        f->fresh.exec("create function refuse_change() returns trigger language plpgsql as $$ "
                      "begin raise exception 'work centres are locked'; end $$");
        f->fresh.exec("create trigger refuse_change before update on brontalo_workcenter for "
                      "each row execute function refuse_change()");
        f->start();
        click(control("btnMenu", 3));
        type(lineEdit("txtWcname"), QStringLiteral("renamed"));
        type(lineEdit("txtWorkhours"), QStringLiteral("6"));
        click(control("imgRobot", 4));
        click(control("btnMenu", 7));
        QCOMPARE(f->messages.problems.size(), 1);
        // The database's error text reaches the single problem message.
        QVERIFY(f->messages.problems[0].contains(QStringLiteral("work centres are locked")));
        // Labels, icon style and held hours keep their old values: nothing from the edit reaches
        // the window when the write fails.
        QCOMPARE(control("lblWcName", 0)->caption(), QStringLiteral("cnc"));
        QCOMPARE(control("lblMovePath", 0)->caption(), QStringLiteral("cnc"));
        QCOMPARE(g().wcIconStyle[0], 1);
        QCOMPARE(g().wcTable[0].dailyHours.toString(), std::string("8"));
    }

    void aNewWorkCentreKeepsItsSlotAfterARestart()
    {
        // Stored sequences with gaps, and an inactive work centre after them.
        f->ownTablesNow();
        // Slots 4, 5 and 6 get sequences 5, 8 and 9.
        f->fresh.exec("update brontalo_workcenter set sequence=case id when 4 then 5 when 5 "
                      "then 8 when 6 then 9 else sequence end");
        // An inactive work centre at sequence 12: it gets no slot, yet the new work centre is
        // stored after it, with sequence 13.
        f->fresh.exec("insert into brontalo_workcenter(sequence,iconstyle,name,active,"
                      "dailyworkhours,saturdayworked,sundayworked,runrate) values "
                      "(12,0,'old saw',false,8,false,false,1)");
        f->start();
        click(control("btnMenu", 3));
        click(control("btnMenu", 10));
        // The new work centre takes slot 7, after the six active ones, and the inactive one adds
        // no icon.
        QCOMPARE(g().selectedWc, 7);
        QCOMPARE(w().iconHolderCount(), 7);
        // Before any drag the new icon stands at 930,24.
        QCOMPARE(QPoint(g().wcPosX[6], g().wcPosY[6]), QPoint(930, 24));
        QCOMPARE(control("btnMenu", 7)->pos(), QPoint(62, 419));
        QCOMPARE(lineEdit("txtWcname")->text(), QString());

        // Dragged before it is stored: the release writes nothing, the save stores the place.
        testsupport::move(canvas(), QPointF(600, 120), Qt::LeftButton);
        // A move with the left button held and then a release, at 600,120 on the canvas: the icon
        // moves, but the count stays at 7, so nothing is written.
        testsupport::release(canvas(), QPointF(600, 120));
        QCOMPARE(sql("select count(*) from brontalo_workcenter"), std::string("7"));
        type(lineEdit("txtWcname"), QStringLiteral("band saw"));
        click(control("btnMenu", 7));
        QVERIFY(f->messages.problems.isEmpty());
        const int id = std::stoi(sql("select max(id) from brontalo_workcenter"));
        QCOMPARE(g().wcTable[6].id, std::int64_t(id));
        // Sequence 13, one past the inactive 12, default icon style 1, and the dragged place
        // 563,83: the canvas point 600,120 less 37 on each axis, the icon's half size.
        QCOMPARE(row(id), std::string("13|1|band saw|t|8.00|f|f|1.000|563|83"));
        // Once stored, Apply moves back to where it stands for a stored work centre.
        QCOMPARE(control("btnMenu", 7)->pos(), QPoint(139, 486));

        // A second save updates the same row.
        type(lineEdit("txtWcname"), QStringLiteral("band saw 1"));
        click(control("btnMenu", 7));
        // Eight rows: the second save updated the row the first one inserted.
        QCOMPARE(sql("select count(*) from brontalo_workcenter"), std::string("8"));
        QCOMPARE(sql("select name from brontalo_workcenter where id=" + std::to_string(id)),
                 std::string("band saw 1"));

        // At the next start it is slot 7 again, after the six before it.
        f->start();
        // After the restart the inactive work centre still has no slot, so the new one is slot 7
        // again, with packing in slot 6, at its saved place.
        QCOMPARE(w().iconHolderCount(), 7);
        QCOMPARE(control("lblWcName", 6)->caption(), QStringLiteral("band saw 1"));
        QCOMPARE(control("lblWcName", 5)->caption(), QStringLiteral("packing"));
        QCOMPARE(QPoint(g().wcPosX[6], g().wcPosY[6]), QPoint(563, 83));
    }

    void savedNamesReachTheRoutePathEditorsRows()
    {
        f->start();
        // The route types, then the editor of a new one, closed again.
        click(control("btnMenu", 16));
        click(control("btnMenu", 13));
        FrmRoutePath *routeEditor = w().routeTypesPanel().routePathEditor();
        QVERIFY(routeEditor && !routeEditor->isHidden());
        // A press at 413,15 in the route path editor's own pixels closes it.
        clickAtWindow(routeEditor, QPoint(413, 15));
        QVERIFY(routeEditor->isHidden());
        clickAtWindow(&w(), inWindow(control("pnlMenu", 2), {5, 300})); // closes the route types

        click(control("btnMenu", 3));
        QVERIFY(editor().isOpen());
        type(lineEdit("txtWcname"), QStringLiteral("CNC mill 1"));
        click(control("btnMenu", 7));
        QCOMPARE(f->messages.problems, QStringList());
        QCOMPARE(control("lblWcName", 0)->caption(), QStringLiteral("CNC mill 1"));
        click(control("btnMenu", 10));
        type(lineEdit("txtWcname"), QStringLiteral("band saw"));
        click(control("btnMenu", 7));
        // The editor made before these saves shows both the renamed slot 1 and the new slot 7
        // (index 6), whose select box is shown as well.
        QCOMPARE(routeEditor->lblWorkcenter[0]->caption(), QStringLiteral("CNC mill 1"));
        QCOMPARE(routeEditor->lblWorkcenter[6]->caption(), QStringLiteral("band saw"));
        QVERIFY(!routeEditor->chkWcSelect[6]->isHidden());
    }

    void theTwentiethWorkCentreIsTheLast()
    {
        f->ownTablesNow();
        // Thirteen active work centres with sequences 7 to 19 bring the count to 19, one below
        // twenty.
        f->fresh.exec("insert into brontalo_workcenter(sequence,iconstyle,name,active,"
                      "dailyworkhours,saturdayworked,sundayworked,runrate) select g,g%20,"
                      "'centre '||g,true,8,false,false,1 from generate_series(7,19) g");
        f->start();
        click(control("btnMenu", 3));
        QVERIFY(!control("btnMenu", 10)->isHidden());
        click(control("btnMenu", 10));
        // Add+ makes the twentieth, and the button is hidden from then on.
        QCOMPARE(g().selectedWc, 20);
        QCOMPARE(w().iconHolderCount(), 20);
        QVERIFY(control("btnMenu", 10)->isHidden());
        // Add+ with 20 work centres does nothing.
        testsupport::press(control("btnMenu", 10), QPointF(1, 1));
        // Even a press sent straight to the hidden button, without going through the window, adds
        // nothing.
        QCOMPARE(w().iconHolderCount(), 20);
        QCOMPARE(g().selectedWc, 20);
    }
};

QTEST_MAIN(TestWorkCentreEditor)
#include "tst_work_centre_editor.moc"
