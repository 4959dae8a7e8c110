// The main window on a real database: the seed plant's load, hovering, pinning and
// dragging on the floor plan, the calendar strip, and the job-list views.
#include "data/own_tables.h"
#include "engine/job_list.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/layout.h"
#include "tests/mainwindow/window_fixture.h"
#include "widgets/guard.h"

#include <QToolTip>
#include <QtTest>

using dbaccess::Date;
using testsupport::iconCentre;
using testsupport::WindowFixture;

namespace {

// The working date every window fixture here starts from, and the day addJob starts jobs on by
// default. The strip's first block reads "Dec 11", and the due date 2026-12-18 shows as a week on.
const Date friday = testsupport::WindowTest::workingDate();

} // namespace

// Each slot writes its rows into the fixture's database first, starts the window with f->start(),
// then reads it back through control(), g() for the shared state and w() for the window. Rows
// written to brontalo_ tables always come after ownTablesNow().
class TestFrmMain : public testsupport::WindowTest
{
    Q_OBJECT

private:

    std::vector<int> openLines(int count) { return f->openLines(count); }
    void ownTablesNow() { f->ownTablesNow(); }
    // Defaults are status 1, sequence 0 and a start on friday. Status 0 marks a removed job, as
    // the tests' own comments say.
    void addJob(int line, int slot, const QString &hours, int status = 1, int sequence = 0,
                Date start = friday)
    {
        f->addJob(line, slot, hours, status, sequence, start);
    }

    // `routedCount` lines of a product with the seed route type 1 (cnc, milling, packing,
    // one unit an hour), then one line of a product without a route type; one order of
    // five units each, due Friday 18 December.
    struct LinesToPlan
    {
        // Line ids of the casement product, in the order they were made.
        std::vector<int> routed;
        // The sash line, whose product gets no route type.
        int unrouted = 0;
    };
    LinesToPlan linesToPlan(int routedCount)
    {
        f->erp.company(1, "Frames Ltd");
        const int frame = f->erp.product("Casement window");
        const int sash = f->erp.product("Sash window");
        const int order = f->erp.order(1, "2026-12-18 14:30:00");
        LinesToPlan lines;
        for (int i = 0; i < routedCount; ++i)
            lines.routed.push_back(f->erp.line(order, frame, "5"));
        lines.unrouted = f->erp.line(order, sash, "5");
        ownTablesNow();
        // Only the casement product is tied to route type 1, so only its lines can be planned.
        f->fresh.exec("insert into brontalo_productroute(product_id,routeid) values (" +
                      std::to_string(frame) + ",1)");
        return lines;
    }

private slots:

    void loadsTheSeedPlant()
    {
        // A fresh fixture replaces the one already held, before the two companies are written into
        // it.
        f = std::make_unique<WindowFixture>(friday, 2);
        f->erp.company(1, "Frames Ltd");
        f->erp.company(2, "Second Site");
        f->start();
        // icon is the top-left corner kept in wcPosX and wcPosY; nameCentre and nameTop place the
        // name label. For the first slot, 127 + 37 = 164 and 140 + 65 = 205, and its date label
        // sits at x = 149.
        struct Place { QPoint icon; int nameCentre; int nameTop; };
        // Each name is centred under its icon, 65 pixels below the icon's top; the date
        // label stands 22 pixels in from the icon's left, right under the name.
        const Place places[] = {{{127, 140}, 164, 205}, {{240, 78}, 277, 143},
                                {{409, 55}, 446, 120},  {{741, 186}, 778, 251},
                                {{515, 468}, 552, 533}, {{766, 716}, 803, 781}};
        // The six seed work centres give six icon holders.
        QCOMPARE(w().iconHolderCount(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(QPoint(g().wcPosX[i], g().wcPosY[i]), places[i].icon);
            const Control *name = control("lblWcName", i);
            const double centre = name->x() + name->width() / 2.0;
            // Half a pixel of slack is allowed, as a name of odd width has its centre on a half
            // pixel.
            QVERIFY2(qAbs(centre - places[i].nameCentre) <= 0.5,
                     qPrintable(QStringLiteral("name %1 centred at %2").arg(i).arg(centre)));
            QCOMPARE(name->y(), places[i].nameTop);
            QCOMPARE(control("lblWcDate", i)->pos(),
                     QPoint(places[i].icon.x() + 22, name->geometry().bottom() + 1));
        }
        // Label arrays are zero-based, so index 4 is slot 5, QA.
        QCOMPARE(control("lblWcName", 4)->caption(), QStringLiteral("QA"));
        QCOMPARE(control("lblMovePath", 5)->caption(), QStringLiteral("packing"));
        // The move-to list holds only the six seed centres, so its seventh entry stays empty. The
        // route list likewise ends after its third entry.
        QCOMPARE(control("lblMovePath", 6)->caption(), QString());
        QCOMPARE(controls("lblGanttWc").size(), std::size_t(6));
        QCOMPARE(control("lblRoutePath", 2)->caption(), QStringLiteral("Special Welding"));
        QCOMPARE(control("lblRoutePath", 2)->tag, QStringLiteral("3"));
        QCOMPARE(control("lblRoutePath", 3)->caption(), QString());
        QCOMPARE(g().routeStepTable[1], (std::vector<int>{4, 6}));
        QCOMPARE(control("lblTitle", 16)->caption(), QStringLiteral("Second Site"));
        // 98 is the dispatch view's number, and the window opens on that view.
        QCOMPARE(g().selectedWc, 98);
        // With no sales lines, none of the 27 rows shows an order or a note.
        for (int r = 0; r < 27; ++r)
            QVERIFY(control("lblRowSO", r)->caption().isEmpty() &&
                    control("lblRowNote", r)->caption().isEmpty());
        QCOMPARE(control("lblCalBlock", 0)->caption(), QStringLiteral("Dec 11"));
        // The first day block stays hidden on the view the window opens on.
        QVERIFY(control("imgDayBlock", 0)->isHidden());
        QVERIFY(f->messages.problems.isEmpty());
    }

    void messagesGoToTheFixtureInUseAndNowhereElse()
    {
        f = std::make_unique<WindowFixture>(friday, 2); // made before the first one goes
        f->start();
        testsupport::press(control("btnMenu", 3), QPointF(5, 5)); // the work-centre editor
        lineEdit("txtWorkhours")->setText(QStringLiteral("abc"));
        testsupport::press(control("btnMenu", 7), QPointF(5, 5)); // refused, with a message
        QCOMPARE(f->messages.problems.size(), 1);

        // With the fixture gone, a message has nowhere to go. QEXPECT_FAIL marks the next check's
        // failure as expected, and Continue lets the slot run on.
        f.reset();
        QEXPECT_FAIL("", "with no fixture left, a message fails the test", Continue);
        showProblem(nullptr, QStringLiteral("said to nobody"));
    }

    void aDatabaseThatIsNoOdooReleaseReadIsSaidOnceAndLeftAlone_data()
    {
        // changed holds semicolon-separated statements that break the database before the start;
        // said is the part the single message must contain.
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("said");
        QTest::newRow("not an Odoo database at all")
            << "drop schema public cascade; create schema public"
            << "It has no table sale_order_line, sale_order, res_partner, res_company, "
               "product_product, product_template, mrp_bom, mrp_bom_line, uom_uom, stock_quant, "
               "stock_location, purchase_order_line, purchase_order.";
        QTest::newRow("an Odoo database without manufacturing")
            << "drop table mrp_bom_line, mrp_bom cascade" << "It has no table mrp_bom, mrp_bom_line.";
        QTest::newRow("columns missing")
            << "alter table sale_order_line drop column qty_delivered;"
               "alter table uom_uom drop column category_id"
            << "It has no column sale_order_line.qty_delivered, uom_uom.category_id. Brontalo "
               "reads the databases of Odoo 16, 17, 18 and 19.";
        QTest::newRow("Odoo 15, whose names are plain text")
            << "alter table uom_uom alter column name type character varying using "
               "name->>'en_US'"
            << "Its translated names (uom_uom.name) are character varying, not jsonb, as in "
               "Odoo 15 and older. Brontalo reads the databases of Odoo 16, 17, 18 and 19.";
    }
    void aDatabaseThatIsNoOdooReleaseReadIsSaidOnceAndLeftAlone()
    {
        QFETCH(QString, changed);
        QFETCH(QString, said);
        // The text is split on ';', so no statement in a row may itself contain a semicolon.
        for (const QString &statement : changed.split(';'))
            f->fresh.exec(statement.toStdString());
        f->start();
        // The start stops before preparing anything. It gives one message naming the setup program
        // and the quoted database name, and it creates no brontalo table.
        QVERIFY(!f->prepared);
        QCOMPARE(f->messages.problems.size(), 1);
        const QString &message = f->messages.problems[0];
        QVERIFY2(message.contains(said), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("BrontaloSetup")));
        QVERIFY(message.contains(QString::fromStdString("\"" + f->fresh.name() + "\"")));
        QCOMPARE(sql("select count(*) from pg_class where relname like 'brontalo%'"),
                 std::string("0"));
    }

    // The start runs in one guard: a step that fails is said once, and the steps after
    // it that would fail for the same reason are not tried.
    void aStartThatFailsSaysSoOnce()
    {
        f->ownTablesNow();
        f->fresh.exec("drop table brontalo_schedule");
        // A view with only an id stands where the table was, so the first read of its status
        // column fails while the own tables still count as prepared.
        f->fresh.exec("create view brontalo_schedule as select 1 as id");
        f->start();
        QVERIFY(f->prepared);
        QCOMPARE(f->messages.problems.size(), 1);
        QVERIFY2(f->messages.problems[0].contains(QStringLiteral("\"status\" does not exist")),
                 qPrintable(f->messages.problems[0]));
    }

    void loadsTheFirstTwentyWorkCentresAndSaysWhatIsLeftOut()
    {
        f->ownTablesNow();
        // Sixteen centres are added to the six seeded ones, 22 active in all, and thirteen route
        // types to the three seeded, 16 in all. Only 20 centres and 15 route types load, so one
        // message counts 2 and 1 left out.
        f->fresh.exec("insert into brontalo_workcenter(sequence,iconstyle,name,active,"
                      "dailyworkhours,saturdayworked,sundayworked,runrate) select g,g%20,'centre "
                      "'||g,true,8,false,false,1 from generate_series(7,22) g");
        f->fresh.exec("insert into brontalo_route(sequence,name,active,step1) select g,'route "
                      "'||g,true,1 from generate_series(4,16) g");
        f->start();
        QCOMPARE(w().iconHolderCount(), 20);
        QCOMPARE(g().loadedWorkCentres(), 20);
        // Index 19 is the twentieth centre and index 14 the fifteenth route type, the last ones
        // loaded.
        QCOMPARE(control("lblMovePath", 19)->caption(), QStringLiteral("centre 20"));
        QCOMPARE(control("lblRoutePath", 14)->caption(), QStringLiteral("route 15"));
        QCOMPARE(f->messages.problems.size(), 1);
        QVERIFY(f->messages.problems[0].contains(QStringLiteral("2 of 22 active work centres")));
        QVERIFY(f->messages.problems[0].contains(QStringLiteral("1 of 16 active route types")));
    }

    // A selected work centre's name is drawn bold, whole and centred under its icon; once
    // another is selected it is drawn plain, whole and centred again.
    void theSelectedNameIsShownWhole()
    {
        f->start();
        const Control *name = control("lblWcName", 1);
        const auto check = [&](bool bold) {
            QCOMPARE(name->isBold(), bold);
            // The label is at least as wide as its caption's text, and it is centred at wcPosX +
            // 37 by integer halving.
            QVERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->caption()));
            QCOMPARE(name->x() + name->width() / 2, g().wcPosX[1] + 37);
        };
        // Hovering slot 2 selects it, so its name at lblWcName index 1 turns bold. Hovering slot 1
        // then makes that name plain again.
        testsupport::move(canvas(), iconCentre(g(), 2));
        check(true);
        testsupport::move(canvas(), iconCentre(g(), 1));
        check(false);
    }

    void hoverSelectsAndReselects()
    {
        f->start();
        testsupport::move(canvas(), iconCentre(g(), 2));
        QCOMPARE(g().selectedWc, 2);
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("milling"));
        QCOMPARE(control("lblTitle", 8)->caption(), QStringLiteral("milling"));
        QVERIFY(control("lblWcName", 1)->isBold());
        // A bold selected name stands 82 pixels below the icon's top at y 78; a plain one stands
        // 65 below.
        QCOMPARE(control("lblWcName", 1)->y(), 78 + 82);
        // On a work-centre view the strip's day blocks are shown.
        QVERIFY(!control("imgDayBlock", 5)->isHidden());

        testsupport::move(canvas(), QPointF(600, 40));
        QCOMPARE(g().selectedWc, 2); // empty floor keeps the selection

        testsupport::move(canvas(), iconCentre(g(), 1));
        QCOMPARE(g().selectedWc, 1);
        QVERIFY(!control("lblWcName", 1)->isBold());
        QCOMPARE(control("lblWcName", 1)->y(), 78 + 65);
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("cnc"));

        // The highlight lies under the selected icon: a corner of it is no longer floor.
        const QImage before = canvas()->layer().toImage();
        testsupport::move(canvas(), iconCentre(g(), 5));
        const QImage after = canvas()->layer().toImage();
        // A point under slot 5's icon, whose pixel must change once slot 5 is selected.
        const QPoint underQa(515 - 45 + 89, 468 - 7 + 88);
        QVERIFY(before.pixel(underQa) != after.pixel(underQa));
    }

    void hitRuleTakesTheLowerSlotWhereBoxesOverlap_data()
    {
        // at is the pointer on the floor; selected is the slot expected there, or 0 for none.
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("selected");
        // Slot 2 is moved to overlap slot 1, whose box runs from (127,140) to (202,215).
        QTest::newRow("overlap goes to the lower slot") << QPointF(180, 190) << 1;
        QTest::newRow("only slot 2 covers this") << QPointF(220, 220) << 2;
        // Both ends of slot 1's box lie outside it: x 127 and x 202 hit nothing, while y 140.5,
        // just below the top edge, hits.
        QTest::newRow("left edge itself is outside") << QPointF(127, 150) << 0;
        QTest::newRow("right edge itself is outside") << QPointF(202, 150) << 0;
        QTest::newRow("just inside the top edge") << QPointF(130, 140.5) << 1;
    }
    void hitRuleTakesTheLowerSlotWhereBoxesOverlap()
    {
        QFETCH(QPointF, at);
        QFETCH(int, selected);
        f->start();
        // Index 1 is slot 2. It is moved to (170,180) so that its box overlaps slot 1's lower
        // right corner.
        g().wcPosX[1] = 170;
        g().wcPosY[1] = 180;
        // iconAt gives a zero-based index, or -1 where nothing is hit, so adding 1 yields the
        // slot, or 0.
        QCOMPARE(w().floorPlan().iconAt(at) + 1, selected);
    }

    void pressPinsAndUnpinsTheSelection()
    {
        f->start();
        testsupport::move(canvas(), iconCentre(g(), 1));
        // Pressing the hovered icon pins the selection, so moving onto slot 2 leaves slot 1
        // selected.
        testsupport::press(canvas(), iconCentre(g(), 1));
        QVERIFY(g().hoverFrozen);
        testsupport::move(canvas(), iconCentre(g(), 2));
        QCOMPARE(g().selectedWc, 1);

        testsupport::press(canvas(), iconCentre(g(), 2)); // another icon: only unpins
        QVERIFY(!g().hoverFrozen);
        QCOMPARE(g().selectedWc, 1);
        testsupport::move(canvas(), iconCentre(g(), 2));
        QCOMPARE(g().selectedWc, 2);

        // Two presses on the same icon pin it and unpin it again, which leaves hover free.
        testsupport::press(canvas(), iconCentre(g(), 2));
        testsupport::press(canvas(), iconCentre(g(), 2));
        QVERIFY(!g().hoverFrozen);
    }

    void dragMovesTheIconAndReleaseStoresItOnce()
    {
        f->start();
        // The trigger logs each update of a brontalo_workcenter row, so place_writes counts how
        // often a position is stored.
        f->fresh.exec("create table place_writes(n serial, posx int, posy int)");
        f->fresh.exec("create function log_place() returns trigger language plpgsql as $$ begin "
                      "insert into place_writes(posx,posy) values (new.posx,new.posy); "
                      "return new; end $$");
        f->fresh.exec("create trigger log_place after update on brontalo_workcenter for each row "
                      "execute function log_place()");
        testsupport::move(canvas(), iconCentre(g(), 3));
        control("pnlMenu", 1)->show(); // the editor is open while its panel is shown

        // Dragging with the left button moves the icon with the pointer. At (500,400) its corner
        // is 37 pixels up and left of the pointer, the bold selected name sits 82 below it, and
        // the date label sits 22 in from its left.
        testsupport::move(canvas(), QPointF(500, 400), Qt::LeftButton);
        QCOMPARE(g().wcPosX[2], 463);
        QCOMPARE(g().wcPosY[2], 363);
        QCOMPARE(control("lblWcName", 2)->y(), 445);
        QCOMPARE(control("lblWcDate", 2)->x(), 485);
        testsupport::move(canvas(), QPointF(500.5, 400), Qt::LeftButton);
        QCOMPARE(g().wcPosX[2], 464); // 463.5 rounds to the even neighbour
        // No row is written while the drag goes on; only the release stores the place.
        QCOMPARE(f->fresh.scalar("select count(*) from place_writes"), std::string("0"));

        testsupport::release(canvas(), QPointF(500.5, 400));
        QCOMPARE(f->fresh.scalar("select posx||','||posy from brontalo_workcenter where id=3"),
                 std::string("464,363"));
        QCOMPARE(f->fresh.scalar("select count(*) from place_writes"), std::string("1"));
        // A second release without a drag stores nothing more.
        testsupport::release(canvas(), QPointF(500.5, 400));
        QCOMPARE(f->fresh.scalar("select count(*) from place_writes"), std::string("1"));
        QVERIFY(f->messages.problems.isEmpty());
    }

    void panelsCloseOnTheirTitleBars_data()
    {
        // panel is the pnlMenu index, at is a press point inside it, and closes says whether the
        // press hides the panel.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("closes");
        QTest::newRow("editor title bar") << 1 << QPoint(200, 10) << true;
        QTest::newRow("editor cancel button") << 1 << QPoint(100, 495) << true;
        QTest::newRow("editor body") << 1 << QPoint(200, 300) << false;
        // Panel 2 closes wherever it is pressed, while panel 3 stays open wherever it is pressed.
        QTest::newRow("route types anywhere") << 2 << QPoint(100, 300) << true;
        QTest::newRow("move-to close cross") << 5 << QPoint(250, 10) << true;
        QTest::newRow("move-to title left") << 5 << QPoint(100, 10) << false;
        QTest::newRow("search list never") << 3 << QPoint(10, 10) << false;
    }
    void panelsCloseOnTheirTitleBars()
    {
        QFETCH(int, panel);
        QFETCH(QPoint, at);
        QFETCH(bool, closes);
        f->start();
        control("pnlMenu", panel)->show();
        // The panel is shown by hand first, so only the press decides whether it hides.
        testsupport::press(control("pnlMenu", panel), at);
        QCOMPARE(control("pnlMenu", panel)->isHidden(), closes);
    }

    void stripSwitchesBetweenDaysAndWeeks()
    {
        f->start();
        QCOMPARE(control("lblCalBlock", 0)->foreground(), QColor(0, 0, 0));
        // The first block, Friday, is drawn in black, and the Saturday after it in light grey.
        QCOMPARE(control("lblCalBlock", 1)->foreground(), QColor(192, 192, 192)); // Saturday
        QCOMPARE(g().calendarDays[0].captionColour, engine::colours::darkGrey);

        view(1);
        // Hovering day block 4 on a work-centre view selects Friday plus four days, as the "Dec
        // 15" title shows.
        testsupport::move(control("imgDayBlock", 4), QPointF(3, 3));
        QCOMPARE(g().selectedDay, 4);
        QVERIFY(control("lblCalBlock", 4)->isBold());
        QCOMPARE(control("lblTitle", 5)->caption(), QStringLiteral("Dec 15"));

        testsupport::move(canvas(), QPointF(400, 750)); // the clock opens the chooser
        QVERIFY(!control("pnlMenu", 0)->isHidden());
        // Pressing the seventh title label in the open chooser switches the strip to weeks. The
        // selected block stays 4, and the chooser closes.
        testsupport::press(control("lblTitle", 7), QPointF(5, 5));
        QCOMPARE(g().calendarMode, int(engine::Weekly));
        QCOMPARE(g().selectedDay, 4);
        QCOMPARE(g().calendarDays[0].end, Date::fromYmd(2026, 12, 14));
        QCOMPARE(control("lblCalBlock", 1)->caption(), QStringLiteral("Dec 14"));
        QVERIFY(control("pnlMenu", 0)->isHidden());

        // A press on a day block locks the day, so hovering block 6 leaves block 4 selected.
        testsupport::press(control("imgDayBlock", 4), QPointF(3, 3)); // lock
        testsupport::move(control("imgDayBlock", 6), QPointF(3, 3));
        QCOMPARE(g().selectedDay, 4);
    }

    void pendingViewListsUnplannedLines()
    {
        const auto lines = openLines(30);
        ownTablesNow();
        addJob(lines[1], 1, "2", 0); // removed jobs still count as planned
        addJob(lines[4], 2, "2");
        f->start();
        view(2);
        testsupport::move(control("imgDayBlock", 3), QPointF(3, 3));
        hoverLogo();
        // Hovering the logo shows the pending lines, view 0, and sets the selected day back to 0
        // after block 3 was hovered.
        QCOMPARE(g().selectedWc, 0);
        QCOMPARE(g().selectedDay, 0);
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("sales orders"));
        QCOMPARE(control("lblRowSO", 0)->tag.toInt(), lines[0]);
        QCOMPARE(control("lblRowSO", 1)->tag.toInt(), lines[2]);
        QCOMPARE(control("lblRowSO", 26)->tag.toInt(), lines[28]);
        QCOMPARE(control("lblRowNote", 26)->caption(), QStringLiteral("[Select Route type]"));
        QCOMPARE(control("lblRowDue", 0)->caption(), QStringLiteral("18-Dec-26")); // a week on
        QCOMPARE(control("lblRowHrs", 0)->caption(), QString());
        // Pending lines carry no hours and no total.
        QCOMPARE(control("lblRowTotal")->caption(), QString());
        QVERIFY(control("imgDayBlock", 0)->isHidden());
        QCOMPARE(control("btnMenu", 0)->pictureId(), 1);
    }

    void logoHoverPlansEveryRoutedLineBeforeListingThePending()
    {
        const auto lines = linesToPlan(201); // more than the planner writes in one statement
        f->start();
        view(2);
        hoverLogo();
        QCOMPARE(g().selectedWc, 0);
        // After planning, only the unrouted sash line is still pending.
        QCOMPARE(control("lblRowSO", 0)->tag.toInt(), lines.unrouted);
        QCOMPARE(control("lblRowSO", 1)->caption(), QString());
        // The schedule covers exactly the 201 routed lines, from the first id to the last.
        QCOMPARE(sql("select count(distinct solineid)||':'||min(solineid)||'-'||max(solineid) "
                     "from brontalo_schedule"),
                 "201:" + std::to_string(lines.routed.front()) + "-" +
                     std::to_string(lines.routed.back()));
        // Every planned line has its route's three jobs, once.
        QCOMPARE(sql("select string_agg(distinct jobs, ' | ') from (select string_agg("
                     "workcenterid||'@'||startdate||':'||runhours, ' ' order by id) as jobs from "
                     "brontalo_schedule group by solineid) as per_line"),
                 std::string("1@2026-12-15:5.000 2@2026-12-16:5.000 6@2026-12-17:5.000"));
        QVERIFY(f->messages.problems.isEmpty());
    }

    void aFailedPlanningRunShowsThePendingListThenSaysWhy()
    {
        const auto lines = linesToPlan(1);
        // Packing, the route's last step, takes no new jobs in this database.
        f->fresh.exec("alter table brontalo_schedule add constraint no_packing "
                      "check (workcenterid<>6)");
        f->start();
        view(2);
        QStringList underTheMessage;
        // onProblem runs as the message is shown, so it records the title and the first two rows
        // on screen at that moment. By then the pending list already shows both lines.
        f->messages.onProblem = [&](const QString &) {
            underTheMessage << control("lblTitle", 0)->caption() << control("lblRowSO", 0)->tag
                            << control("lblRowSO", 1)->tag;
        };
        hoverLogo();
        QCOMPARE(f->messages.problems.size(), 1);
        QVERIFY(f->messages.problems[0].contains(QStringLiteral("no_packing")));
        QCOMPARE(underTheMessage, (QStringList{QStringLiteral("sales orders"),
                                               QString::number(lines.routed[0]),
                                               QString::number(lines.unrouted)}));
        // The failed run leaves no job at all, not even the route's first two steps.
        QCOMPARE(sql("select count(*) from brontalo_schedule"), std::string("0"));
    }

    void viewsListTheLinesOfTheCompany_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("jobStatus"); // of each line's one job on milling; -1: no job
        // Of the lines: 0 open, 1 of the second company, 2 of a draft order, 3 invoiced.
        QTest::addColumn<QList<int>>("listed");
        QTest::newRow("pending: open lines only")
            << int(engine::views::pending) << -1 << QList<int>{0};
        // Each line's one milling job gets status 4, the status the dispatch list's jobs have in
        // dispatchViewListsFinishedLinesOnce.
        QTest::newRow("dispatch: open lines only")
            << int(engine::views::dispatch) << 4 << QList<int>{0};
        QTest::newRow("queue: every job of the company's lines") << 2 << 1 << QList<int>{0, 2, 3};
    }
    void viewsListTheLinesOfTheCompany()
    {
        QFETCH(int, shown);
        QFETCH(int, jobStatus);
        QFETCH(QList<int>, listed);
        f->erp.company(1, "Frames Ltd");
        f->erp.company(2, "Second Site");
        const int product = f->erp.product("Casement window");
        const std::string due = "2026-12-18 14:30:00";
        const int draftOrder = f->erp.order(1, due);
        f->fresh.exec("update sale_order set state='draft' where id=" + std::to_string(draftOrder));
        const std::vector<int> lines = {f->erp.line(f->erp.order(1, due), product, "5"),
                                        f->erp.line(f->erp.order(2, due), product, "5"),
                                        f->erp.line(draftOrder, product, "5", "draft"),
                                        f->erp.line(f->erp.order(1, due), product, "5")};
        f->fresh.exec("update sale_order_line set qty_to_invoice=0 where id=" +
                      std::to_string(lines[3])); // invoiced in full
        ownTablesNow();
        // With -1 no job is added, so the pending view can list the lines.
        if (jobStatus >= 0)
            for (int line : lines)
                addJob(line, 2, "1", jobStatus);
        f->start();
        // The dispatch list opens from menu button 5, a queue from view(2), and the pending list
        // from the logo once a queue is shown.
        if (shown == engine::views::dispatch) {
            testsupport::press(control("btnMenu", 5), QPointF(5, 5));
        } else {
            view(2);
            if (shown == engine::views::pending)
                hoverLogo();
        }
        QCOMPARE(g().selectedWc, shown);
        QList<int> rows;
        // Rows are read up to the first empty one. Each tag is mapped to its index in lines, and a
        // tag not found there gives 4.
        for (int r = 0; r < 27 && !control("lblRowSO", r)->caption().isEmpty(); ++r)
            rows << int(std::find(lines.begin(), lines.end(), control("lblRowSO", r)->tag.toInt()) -
                        lines.begin());
        QCOMPARE(rows, listed);
    }

    void dispatchViewListsFinishedLinesOnce()
    {
        const auto lines = openLines(3);
        ownTablesNow();
        for (int slot : {1, 2, 6})
            addJob(lines[0], slot, "1", 4);
        addJob(lines[1], 1, "1", 4);
        addJob(lines[1], 2, "1", 4);
        addJob(lines[1], 6, "1", 3);
        addJob(lines[2], 1, "1", 0); // only removed jobs: not listed
        f->start();
        // Called on the window directly, this refresh shows the dispatch list with its cover
        // panel.
        w().RefreshJobList(true);
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("dispatch"));
        QCOMPARE(control("lblRowSO", 0)->tag.toInt(), lines[0]);
        QCOMPARE(control("lblRowSO", 1)->caption(), QString());
        QVERIFY(!control("pnlDispatchCover")->isHidden());
        // The list is titled as the dispatch list, not as the pending lines.
        QCOMPARE(control("lblTitle", 5)->caption(), QStringLiteral("ready to dispatch"));
    }

    void workCentreQueueShowsTheFirst27InQueueOrder()
    {
        const auto lines = openLines(30);
        ownTablesNow();
        std::vector<int> jobs;
        // The first two jobs get sequence 5 and the rest 0. The 0 ones come first, so rows run
        // from lines[2] to lines[28], and the two sequenced jobs fall beyond the 27 rows.
        for (int i = 0; i < 30; ++i)
            jobs.push_back(f->addJob(lines[std::size_t(i)], 2, "1", 1, i < 2 ? 5 : 0));
        f->start();
        view(2);
        QCOMPARE(control("lblRowSO", 0)->tag.toInt(), lines[2]);
        QCOMPARE(control("lblRowSO", 26)->tag.toInt(), lines[28]);
        QCOMPARE(control("lblRowSeq", 26)->caption(), QStringLiteral("27"));
        // The whole queue's hours.
        QCOMPARE(control("lblRowTotal")->caption(), QStringLiteral("Total Hrs: 30"));
        // Hours labels carry the job id in their tag, while order labels carry the line id.
        QCOMPARE(control("lblRowHrs", 0)->tag.toInt(), jobs[2]);
        QCOMPARE(control("lblRowHrs", 26)->tag.toInt(), jobs[28]);
    }

    void totalAddsTheRoundedHours()
    {
        const auto lines = openLines(2);
        ownTablesNow();
        addJob(lines[0], 4, "1.04");
        addJob(lines[1], 4, "1.06", 2);
        f->start();
        view(4);
        // Hours show to one place: 1.04 as 1 and 1.06 as 1.1, and the total reads 2.1.
        QCOMPARE(control("lblRowHrs", 0)->caption(), QStringLiteral("1"));
        QCOMPARE(control("lblRowHrs", 1)->caption(), QStringLiteral("1.1"));
        QCOMPARE(control("lblRowTotal")->caption(), QStringLiteral("Total Hrs: 2.1"));
        // The status-2 job's sequence cell turns green, and the status-1 job's order is drawn in
        // green.
        QCOMPARE(control("lblRowSeq", 1)->background(), QColor(40, 167, 69));
        QCOMPARE(control("lblRowSO", 0)->foreground(), QColor(0, 128, 0));
    }

    void stripShowsTheBookedHoursOfLiveJobs()
    {
        // QA works 8 hours on weekdays; 10 hours are booked today, and a removed job of
        // 40 hours counts for nothing.
        const auto lines = openLines(4);
        ownTablesNow();
        addJob(lines[0], 5, "10");
        addJob(lines[1], 5, "8", 1, 0, friday.addDays(19)); // a late slot counts as well
        addJob(lines[2], 5, "40", 0);
        addJob(lines[3], 5, "2", 1, 0, friday.addDays(3)); // Monday: 6 hours left
        f->start();
        view(5);
        // Booking 10 hours against 8 leaves today 2 hours over, shown in red, while Monday's 2
        // booked hours leave 6 free.
        QCOMPARE(control("imgDayBlock", 0)->pictureId(), 4);
        QCOMPARE(control("lblBlockAvailHrs", 0)->caption(), QStringLiteral("(2)"));
        QCOMPARE(control("lblBlockAvailHrs", 0)->foreground(), QColor(192, 0, 0));
        QCOMPARE(control("lblBlockCapacity", 0)->caption(), QStringLiteral("8"));
        QCOMPARE(control("lblBlockCapacity", 1)->caption(), QString()); // Saturday
        // Block 19 holds the late job's 8 hours, exactly the day's capacity.
        QCOMPARE(control("imgDayBlock", 19)->pictureId(), 0);
        QCOMPARE(control("imgDayBlock", 16)->pictureId(), 5);   // a free Sunday
        QCOMPARE(control("imgDayBlock", 20)->pictureId(), 2);   // a free weekday
        QCOMPARE(control("lblRowSO", 3)->caption(), QString()); // nor is it in the queue

        // Each figure says in its tool tip what it counts; an empty place says nothing.
        QCOMPARE(control("lblBlockCapacity", 0)->toolTip(), QStringLiteral("capacity 8 h"));
        QCOMPARE(control("lblBlockAvailHrs", 0)->toolTip(), QStringLiteral("2 h over capacity"));
        QCOMPARE(control("lblBlockAvailHrs", 3)->caption(), QStringLiteral("(6)"));
        QCOMPARE(control("lblBlockAvailHrs", 3)->toolTip(), QStringLiteral("6 h free"));
        QCOMPARE(control("lblBlockCapacity", 1)->toolTip(), QString());
        QCOMPARE(control("lblBlockAvailHrs", 1)->toolTip(), QString());
        // cnc has capacity but nothing booked, so only its capacity figure has a tip.
        view(1); // cnc: nothing booked
        QCOMPARE(control("lblBlockAvailHrs", 0)->toolTip(), QString());
        QCOMPARE(control("lblBlockCapacity", 0)->toolTip(), QStringLiteral("capacity 8 h"));
        hoverLogo(); // the pending lines have no strip
        // Every one of the 23 blocks then has neither tip.
        for (int i = 0; i < 23; ++i)
            QVERIFY(control("lblBlockCapacity", i)->toolTip().isEmpty() &&
                    control("lblBlockAvailHrs", i)->toolTip().isEmpty());
    }

    void theStripsClockExplainsTheColours()
    {
        f->start();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        testsupport::move(canvas(), QPointF(600, 300)); // open floor: no tip
        // A full second passes, so any tip that was going to show would have shown.
        QTest::qWait(1000);
        QVERIFY(!QToolTip::isVisible());
        // The pointer is moved through the window handle onto the clock at (396,755) in the
        // canvas, and the test waits for the tip.
        QTest::mouseMove(w().windowHandle(), canvas()->mapTo(&w(), QPoint(396, 755)));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::fromUtf8(engine::stripLegend));
        QVERIFY(!QToolTip::text().contains(QLatin1Char('\n')));
    }
};

// Runs every private slot in turn and feeds each _data slot's rows into the test of the same name.
QTEST_MAIN(TestFrmMain)
#include "tst_frm_main.moc"
