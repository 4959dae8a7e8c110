// The window on a database far from the desk and shared with other desks. Its
// connection goes through a relay that counts round trips: each action of the user costs
// one (a planning run and the start a few). A second window on the same database plays
// another desk: a change made there is never undone here, a change refused here says so
// and shows the window afresh, and what the other desk saved shows here once this
// window is activated again.
#include "mainwindow/desk_watch.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/layout.h"
#include "mainwindow/startup_sequence.h"
#include "tests/mainwindow/window_fixture.h"
#include "tests/support/tcp_proxy.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Another desk: the program started a second time on the same database.
struct OtherDesk
{
    OtherDesk(testsupport::FreshDatabase &fresh, dbaccess::Date today)
    {
        database = fresh.connectThrough(std::stoi(fresh.settings().port));
        g.database = database.get();
        g.currentDate = today;
        g.erp.companyId = 1;
        window = std::make_unique<FrmMain>(g);
        prepared = prepareMainWindow(g, *window);
        window->show();
    }
    void view(int slot)
    {
        g.hoverFrozen = false;
        testsupport::move(window->canvas(), testsupport::iconCentre(g, slot));
    }

    std::unique_ptr<dbaccess::Database> database;
    Global g;
    std::unique_ptr<FrmMain> window;
    bool prepared = false;
};

// The window system telling a window it is the active one again.
void activate(QWidget &window)
{
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &event);
}

QString hoursShown(const FrmMain &window)
{
    QStringList hours;
    for (int r = 0; r < layout::rowCount; ++r)
        if (const Control *row = testsupport::named<Control>(window, QStringLiteral("lblRowHrs_%1").arg(r));
            !row->caption().isEmpty())
            hours << row->caption();
    return hours.join(QLatin1Char(' '));
}

} // namespace

class TestOtherDesks : public testsupport::WindowTest
{
    Q_OBJECT

private:
    // This desk's window, started on a connection through `relay`.
    void startThrough(testsupport::TcpProxy &relay)
    {
        m_program = f->fresh.connectThrough(relay.port());
        g().database = m_program.get();
        f->start();
        QVERIFY(f->prepared);
    }
    // Three jobs of 1, 2 and 3 hours in the queue of slot 2.
    std::vector<int> queueOfThree()
    {
        const auto lines = f->openLines(3);
        f->ownTablesNow();
        std::vector<int> jobs;
        for (int i = 0; i < 3; ++i)
            jobs.push_back(f->addJob(lines[std::size_t(i)], 2, QString::number(i + 1)));
        return jobs;
    }
    void pressButton(FrmMain &window, int index, QPointF at = QPointF(5, 5))
    {
        testsupport::press(testsupport::named<Control>(window, QStringLiteral("btnMenu_%1").arg(index)), at);
    }
    QString saidOnce()
    {
        if (f->messages.problems.size() != 1)
            return QStringLiteral("%1 messages: %2")
                .arg(f->messages.problems.size())
                .arg(f->messages.problems.join(QStringLiteral(" | ")));
        return f->messages.problems.takeFirst();
    }

    std::unique_ptr<dbaccess::Database> m_program;

private slots:
    void cleanup()
    {
        f.reset(); // the window goes before its connection
        m_program.reset();
    }

    void eachActionIsOneRoundTrip()
    {
        const int frame = f->frameShop(4);
        f->ownTablesNow();
        f->fresh.exec("insert into brontalo_productroute(product_id,routeid) values (" +
                      std::to_string(frame) + ",1)");
        testsupport::TcpProxy relay(std::stoi(f->fresh.settings().port));

        // The start to a drawn window, the driver's login included.
        startThrough(relay);
        QCoreApplication::processEvents();
        QVERIFY2(relay.roundTrips() <= 8, qPrintable(QString::number(relay.roundTrips())));

        auto trips = [&](const char *action, const std::function<void()> &act) {
            relay.resetRoundTrips();
            act();
            QCoreApplication::processEvents();
            return std::pair<QString, long long>(QString::fromLatin1(action), relay.roundTrips());
        };
        auto hover = [&](int slot) {
            g().hoverFrozen = false;
            view(slot);
        };
        // The first pass of the door plans the four lines.
        const auto planned = trips("planning run", [&] { hoverLogo(); });
        QVERIFY2(planned.second <= 4, qPrintable(QString::number(planned.second)));
        QCOMPARE(sql("select count(*) from brontalo_schedule"), std::string("12"));

        hover(2);
        const std::pair<QString, long long> measured[] = {
            trips("door, nothing new", [&] { hoverLogo(); }),
            trips("hover", [&] { hover(1); }),
            trips("row select", [&] { testsupport::press(control("lblRowSO", 0), QPointF(5, 5)); }),
            trips("order detail", [&] { testsupport::press(control("lblRowDesc", 1), QPointF(5, 5)); }),
            trips("save run hours",
                  [&] {
                      testsupport::press(control("lblRowHrs", 2), QPointF(5, 5));
                      named<QLineEdit>(QStringLiteral("txtRunHrs"))->setText(QStringLiteral("4.5"));
                      relay.resetRoundTrips();
                      QTest::keyClick(named<QLineEdit>(QStringLiteral("txtRunHrs")), Qt::Key_Return);
                  }),
            trips("save a comment",
                  [&] {
                      testsupport::press(control("lblRowNote", 3), QPointF(5, 5));
                      named<QLineEdit>(QStringLiteral("txtComment"))->setText(QStringLiteral("checked"));
                      relay.resetRoundTrips();
                      QTest::keyClick(named<QLineEdit>(QStringLiteral("txtComment")), Qt::Key_Return);
                  }),
            trips("dispatch", [&] { pressButton(w(), 5); }),
            trips("status click",
                  [&] {
                      hover(1);
                      pressButton(w(), 6);
                      relay.resetRoundTrips();
                      testsupport::press(control("imgStatus", 0), QPointF(10, 10));
                  }),
            trips("load forecast", [&] { pressButton(w(), 14); }),
            trips("purchases", [&] { pressButton(w(), 8); }),
            trips("activation, nothing changed", [&] { activate(w()); }),
        };
        for (const auto &[action, count] : measured)
            QVERIFY2(count == 1, qPrintable(action + QStringLiteral(": %1").arg(count)));
        QCOMPARE(sql("select count(*) filter (where runhours=4.5)||','||count(*) filter (where "
                     "comment='checked')||','||count(*) filter (where status=2) from "
                     "brontalo_schedule"),
                 std::string("1,1,1"));
        QCOMPARE(f->messages.problems, QStringList());
    }

    void aStatusClickOnAJobRemovedAtAnotherDeskLeavesItRemoved()
    {
        const auto jobs = queueOfThree();
        testsupport::TcpProxy relay(std::stoi(f->fresh.settings().port));
        startThrough(relay);
        view(2);
        pressButton(w(), 6); // the production list, with the status pictures

        OtherDesk other(f->fresh, workingDate());
        QVERIFY(other.prepared);
        other.view(2);
        testsupport::press(other.window.get(),
                           QPointF(1090, testsupport::named<Control>(*other.window, QStringLiteral("imgRowCheck_0"))
                                             ->mapTo(other.window.get(), QPoint(0, 5))
                                             .y()));
        pressButton(*other.window, 4, QPointF(40, 5)); // the bin half: removes the first job
        const std::string status = "select status from brontalo_schedule where id=" +
                                   std::to_string(jobs[0]);
        QCOMPARE(sql(status), std::string("0"));

        QCOMPARE(control("lblRowHrs", 0)->tag.toInt(), jobs[0]); // this desk still shows it
        testsupport::press(control("imgStatus", 0), QPointF(10, 10));
        QCOMPARE(sql(status), std::string("0"));
        QCOMPARE(saidOnce(), changedAtAnotherDeskShownAfresh(QStringLiteral("job")));
        QCOMPARE(control("lblRowHrs", 0)->tag.toInt(), jobs[1]); // shown afresh: it is gone
        QCOMPARE(hoursShown(w()), QStringLiteral("2 3"));
    }

    void aReorderAfterAnotherDesksReorderMovesNothing()
    {
        const auto jobs = queueOfThree();
        testsupport::TcpProxy relay(std::stoi(f->fresh.settings().port));
        startThrough(relay);
        view(2);
        OtherDesk other(f->fresh, workingDate());
        other.view(2);

        // The other desk moves the second job up: 2 1 3.
        testsupport::move(testsupport::named<Control>(*other.window, QStringLiteral("lblRowSeq_1")), QPointF(30, 30));
        testsupport::press(testsupport::named<Control>(*other.window, QStringLiteral("imgAlert_2")), QPointF(5, 3));
        const std::string queue = "select string_agg(id::text,',' order by sequence,id) from "
                                  "brontalo_schedule where status>0";
        const std::string afterOther = std::to_string(jobs[1]) + "," + std::to_string(jobs[0]) +
                                       "," + std::to_string(jobs[2]);
        QCOMPARE(sql(queue), afterOther);

        // This desk still shows 1 2 3 and moves the third job up: the queue stays as the
        // other desk left it.
        QCOMPARE(hoursShown(w()), QStringLiteral("1 2 3"));
        testsupport::move(control("lblRowSeq", 2), QPointF(30, 30));
        QVERIFY(!control("imgAlert", 2)->isHidden());
        testsupport::press(control("imgAlert", 2), QPointF(5, 3));
        QCOMPARE(sql(queue), afterOther);
        QCOMPARE(saidOnce(), changedAtAnotherDeskShownAfresh(QStringLiteral("queue")));
        QCOMPARE(hoursShown(w()), QStringLiteral("2 1 3"));

        // As now shown, the same press moves it.
        testsupport::move(control("lblRowSeq", 2), QPointF(30, 30));
        testsupport::press(control("imgAlert", 2), QPointF(5, 3));
        QCOMPARE(hoursShown(w()), QStringLiteral("2 3 1"));
        QCOMPARE(f->messages.problems, QStringList());
    }

    void hoursSavedAtAnotherDeskShowAfterActivation()
    {
        const auto jobs = queueOfThree();
        testsupport::TcpProxy relay(std::stoi(f->fresh.settings().port));
        startThrough(relay);
        view(2);
        // A comment half typed at this desk, in the box of the third job.
        testsupport::press(control("lblRowNote", 2), QPointF(5, 5));
        named<QLineEdit>(QStringLiteral("txtComment"))->setText(QStringLiteral("half typed"));

        OtherDesk other(f->fresh, workingDate());
        other.view(2);
        testsupport::press(testsupport::named<Control>(*other.window, QStringLiteral("lblRowHrs_0")), QPointF(5, 5));
        testsupport::named<QLineEdit>(*other.window, QStringLiteral("txtRunHrs"))->setText(QStringLiteral("9"));
        QTest::keyClick(testsupport::named<QLineEdit>(*other.window, QStringLiteral("txtRunHrs")), Qt::Key_Return);
        QCOMPARE(sql("select runhours from brontalo_schedule where id=" + std::to_string(jobs[0])),
                 std::string("9"));

        QCOMPARE(hoursShown(w()), QStringLiteral("1 2 3"));
        activate(w());
        QCOMPARE(hoursShown(w()), QStringLiteral("9 2 3"));
        QVERIFY(!named<QLineEdit>(QStringLiteral("txtComment"))->isHidden());
        QCOMPARE(named<QLineEdit>(QStringLiteral("txtComment"))->text(), QStringLiteral("half typed"));
        QCOMPARE(named<QLineEdit>(QStringLiteral("txtComment"))->y(), control("lblRowNote", 2)->y() - 4);

        // Nothing new: one look, nothing shown afresh.
        relay.resetRoundTrips();
        QVERIFY(!w().deskWatch().look());
        QCOMPARE(relay.roundTrips(), 1);
        // This desk's own saves are no other desk's changes.
        QTest::keyClick(named<QLineEdit>(QStringLiteral("txtComment")), Qt::Key_Return);
        QCOMPARE(sql("select comment from brontalo_schedule where id=" + std::to_string(jobs[2])),
                 std::string("half typed"));
        QVERIFY(!w().deskWatch().look());
        QCOMPARE(f->messages.problems, QStringList());
    }

    // Work centres and route types changed at another desk show here once this window
    // is activated: a rename and other hours in place, a work centre more with the
    // selection kept on the same work centre.
    void workCentresChangedAtAnotherDeskShowAfterActivation()
    {
        f->start();
        view(2);
        // Another desk's session.
        const auto other = f->fresh.connectThrough(std::stoi(f->fresh.settings().port));
        const auto otherDesk = [&](const std::string &sql) { other->connection.send(sql); };
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("milling"));
        QCOMPARE(control("lblBlockCapacity", 0)->caption(), QStringLiteral("8"));

        otherDesk("update brontalo_workcenter set name='milling bay',dailyworkhours=6 "
                      "where id=2");
        otherDesk("update brontalo_route set name='welded frame' where id=1");
        activate(w());
        QCOMPARE(control("lblWcName", 1)->caption(), QStringLiteral("milling bay"));
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("milling bay"));
        QCOMPARE(control("lblMovePath", 1)->caption(), QStringLiteral("milling bay"));
        QCOMPARE(control("lblBlockCapacity", 0)->caption(), QStringLiteral("6"));
        QCOMPARE(control("lblRoutePath", 0)->caption(), QStringLiteral("welded frame"));

        // A work centre put before the viewed one: the view stays on milling bay.
        otherDesk("insert into brontalo_workcenter(sequence,iconstyle,name,active,"
                      "dailyworkhours,saturdayworked,sundayworked,runrate) values "
                      "(0,3,'saw',true,8,false,false,1)");
        activate(w());
        QCOMPARE(w().iconHolderCount(), 7);
        QCOMPARE(control("lblWcName", 0)->caption(), QStringLiteral("saw"));
        QCOMPARE(g().selectedWc, 3);
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("milling bay"));
        QCOMPARE(f->messages.problems, QStringList());

        // Hours saved in the editor over the other desk's change are refused once; what
        // is typed stays, and Apply, now on the work centre as stored, writes it.
        testsupport::press(control("btnMenu", 3), QPointF(5, 5));
        otherDesk("update brontalo_workcenter set dailyworkhours=7 where id=2");
        QLineEdit *hours = lineEdit("txtWorkhours");
        hours->setText(QStringLiteral("5"));
        testsupport::press(control("btnMenu", 7), QPointF(5, 5));
        QCOMPARE(saidOnce(), changedAtAnotherDeskShownAfresh(QStringLiteral("work centre")));
        QCOMPARE(sql("select dailyworkhours from brontalo_workcenter where id=2"),
                 std::string("7"));
        QCOMPARE(hours->text(), QStringLiteral("5"));
        testsupport::press(control("btnMenu", 7), QPointF(5, 5));
        QCOMPARE(sql("select dailyworkhours from brontalo_workcenter where id=2"),
                 std::string("5"));
        QCOMPARE(control("lblWcName", 2)->caption(), QStringLiteral("milling bay"));
        QCOMPARE(f->messages.problems, QStringList());

        // A work centre added elsewhere while the editor is open shows once it is closed.
        otherDesk("insert into brontalo_workcenter(sequence,iconstyle,name,active,"
                  "dailyworkhours,saturdayworked,sundayworked,runrate) values "
                  "(9,4,'drill',true,8,false,false,1)");
        activate(w());
        QCOMPARE(w().iconHolderCount(), 7);
        testsupport::press(control("pnlMenu", 1), QPointF(60, 10)); // its title: closes it
        QVERIFY(control("pnlMenu", 1)->isHidden());
        QCOMPARE(w().iconHolderCount(), 8);
        QCOMPARE(control("lblWcName", 7)->caption(), QStringLiteral("drill"));
        QCOMPARE(control("lblTitle", 0)->caption(), QStringLiteral("milling bay"));
        QCOMPARE(f->messages.problems, QStringList());
    }
};

QTEST_MAIN(TestOtherDesks)
#include "tst_other_desks.moc"
