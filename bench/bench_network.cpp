// Round trips and waiting time of every action of the real main window (offscreen) when
// the database is not on the desk: the window's connection goes through a relay that
// counts the round trips and holds everything it passes for a while in each direction.
// Each action is timed at 0 ms and at 30 ms round trip (15 ms each way) and its round
// trips are counted; the round trips do not depend on how busy the machine is.
//   - on a shop with two years of history (10,000 open lines planned, about 100,000 live
//     and 340,000 removed jobs): the start to a drawn window, a hover from work centre to
//     work centre, the sales-order door with nothing new, the dispatch view, a row select,
//     the order detail, a status click, saving run hours and a comment, the load forecast
//     and the purchases;
//   - on a new shop (10,000 open lines, none planned): the first planning run.
//
// Needs the private PostgreSQL server and its test template (scripts/pg.sh start,
// scripts/prepare-test-template.sh); reads BRONTALO_TEST_PG_* like the tests. Makes
// its own databases and drops them again.
#include "bench/report.h"
#include "bench/shop.h"
#include "bench/window_watch.h"
#include "dbaccess/startup.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/startup_sequence.h"
#include "mainwindow/window_state.h"
#include "tests/support/tcp_proxy.h"
#include "tests/support/test_database.h"
#include "widgets/control.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using dbaccess::Date;

namespace {

const Date today = Date::fromYmd(2026, 3, 9);
const data::Erp erp{1};
constexpr auto farAway = std::chrono::microseconds(15'000); // each way: 30 ms round trip

void send(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButton button)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void press(QWidget *target)
{
    send(target, QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton);
}

void pressEnter(QWidget *target)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The window started as the program starts it, on a connection through the relay.
struct Window
{
    Window(testsupport::FreshDatabase &fresh, int port)
    {
        database.settings = fresh.settings();
        database.settings.port = std::to_string(port);
        database.connection.open(dbaccess::connectionString(database.settings));
        g.database = &database;
        g.currentDate = today;
        g.erp = erp;
        window = std::make_unique<FrmMain>(g);
        if (!prepareMainWindow(g, *window))
            throw std::runtime_error("the start found no database to plan for");
        window->show();
        drawn();
    }

    // Lets the window handle what the event left queued, its repaint included.
    static void drawn() { QCoreApplication::processEvents(); }

    void hover(int slot)
    {
        // A selected row freezes the hover; the pointer moving on frees it here.
        g.hoverFrozen = false;
        g.dayLocked = false;
        const QPointF at(g.wcPosX[std::size_t(slot - 1)] + 37,
                         g.wcPosY[std::size_t(slot - 1)] + 37);
        send(window->canvas(), QEvent::MouseMove, at, Qt::NoButton);
    }
    void onDoor() { send(window->canvas(), QEvent::MouseMove, QPointF(50, 30), Qt::NoButton); }

    dbaccess::Database database;
    Global g;
    std::unique_ptr<FrmMain> window;
};

// One action of the user: `prepare` brings the window to where the action starts (not
// timed, not counted), `act` is the action itself.
struct Action
{
    std::string name;
    std::string target; // round trips, as the issue states them
    int mostTrips = 1;
    std::function<void(int)> prepare;
    std::function<void(int)> act;
};

struct Measured
{
    double ms = 0;        // median
    long long fewest = 0; // round trips
    long long most = 0;
};

Measured measure(testsupport::TcpProxy &relay, const Action &action, int rounds,
                 std::chrono::microseconds eachWay)
{
    relay.setDelay(eachWay);
    std::vector<double> ms;
    Measured m;
    m.fewest = 1LL << 40;
    for (int round = 0; round < rounds; ++round) {
        if (action.prepare)
            action.prepare(round);
        Window::drawn();
        relay.resetRoundTrips();
        const auto start = std::chrono::steady_clock::now();
        action.act(round);
        Window::drawn();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        const long long trips = relay.roundTrips();
        m.fewest = std::min(m.fewest, trips);
        m.most = std::max(m.most, trips);
    }
    relay.setDelay({});
    std::sort(ms.begin(), ms.end());
    m.ms = ms[ms.size() / 2];
    return m;
}

void report(testsupport::TcpProxy &relay, const Action &action, int rounds, const std::string &data)
{
    const Measured near = measure(relay, action, rounds, {});
    const Measured far = measure(relay, action, std::max(3, rounds / 4), farAway);
    const long long most = std::max(near.most, far.most);
    const long long fewest = std::min(near.fewest, far.fewest);
    const std::string trips = fewest == most ? std::to_string(most)
                                             : std::to_string(fewest) + "–" + std::to_string(most);
    std::printf("%-52s round trips %-6s at 0 ms %9.1f ms   at 30 ms %9.1f ms\n",
                action.name.c_str(), trips.c_str(), near.ms, far.ms);
    std::printf("TRIPS\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", action.name.c_str(), data.c_str(),
                trips.c_str(), action.target.c_str(), bench::milliseconds(near.ms).c_str(),
                bench::milliseconds(far.ms).c_str(), most <= action.mostTrips ? "met" : "not met");
    std::fflush(stdout);
}

void historyActions()
{
    testsupport::FreshDatabase fresh;
    const std::string shape = bench::describe(bench::twoYearShop);
    std::printf("Filling a shop with history: %s …\n", shape.c_str());
    bench::buildShop(fresh, bench::twoYearShop, today);
    testsupport::TcpProxy relay(std::stoi(fresh.settings().port));

    // The start: connect (the driver's login included), the start-up sequence, show and
    // the first paint. The window is closed outside the count.
    std::unique_ptr<Window> started;
    report(relay,
           {"Start to a drawn window", "<= 8", 8, [&](int) { started.reset(); },
            [&](int) { started = std::make_unique<Window>(fresh, relay.port()); }},
           6, shape);
    started.reset();

    Window w(fresh, relay.port());
    FrmMain &f = *w.window;
    auto queue = [&](int round) { w.hover(1 + round % bench::shopWorkCentres); };
    // Each round works on another row of a fresh queue, so that each selects a new line.
    auto freshQueue = [&](int round) {
        queue(round);
        Window::drawn();
    };
    // The window's controls by their documented names.
    const auto control = [&](const QString &name) { return f.findChild<Control *>(name); };
    const auto row = [&](const char *name, int index) {
        return control(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    };
    const auto box = [&](const char *name) {
        return f.findChild<QLineEdit *>(QString::fromLatin1(name));
    };
    const std::vector<Action> actions = {
        {"Hover from work centre to work centre", "1", 1, {}, [&](int round) { queue(round); }},
        {"Back to the sales-order door, nothing new", "1", 1, queue, [&](int) { w.onDoor(); }},
        {"Dispatch view", "1", 1, queue, [&](int) { press(row("btnMenu", 5)); }},
        {"Row select", "1", 1, freshQueue, [&](int round) { press(row("lblRowSO", 1 + round % 5)); }},
        {"Order detail", "1", 1, freshQueue,
         [&](int round) { press(row("lblRowDesc", 1 + round % 5)); }},
        {"Status click (production list)", "1", 1,
         [&](int round) {
             if (round == 0) {
                 queue(round);
                 press(row("btnMenu", 6));
             }
         },
         [&](int round) { press(row("imgStatus", round % 5)); }},
        {"Save run hours", "1", 1,
         [&](int round) {
             freshQueue(round);
             press(row("lblRowHrs", 2));
             box("txtRunHrs")->setText(QString::number(10 + round) + QStringLiteral(".125"));
         },
         [&](int) { pressEnter(box("txtRunHrs")); }},
        {"Save a comment", "1", 1,
         [&](int round) {
             freshQueue(round);
             press(row("lblRowNote", 3));
             box("txtComment")->setText(QStringLiteral("checked ") + QString::number(round));
         },
         [&](int) { pressEnter(box("txtComment")); }},
        {"Load forecast", "1", 1,
         [&](int) {
             if (!control(QStringLiteral("pnlGantt"))->isHidden())
                 press(row("btnMenu", 14));
         },
         [&](int) { press(row("btnMenu", 14)); }},
        {"Purchases", "1", 1, {}, [&](int) { press(row("btnMenu", 8)); }},
    };
    for (const Action &action : actions)
        report(relay, action, 20, shape);
}

void firstPlanningRun()
{
    testsupport::FreshDatabase fresh;
    std::printf("\nFilling a new shop: %s …\n", bench::describe(bench::newShop).c_str());
    bench::buildShop(fresh, bench::newShop, today);
    testsupport::TcpProxy relay(std::stoi(fresh.settings().port));
    Window w(fresh, relay.port());
    report(relay,
           {"First planning run (the door with 10,000 lines to plan)", "<= 4", 4,
            [&](int) {
                w.hover(1);
                Window::drawn();
                fresh.exec("delete from brontalo_schedule");
                fresh.exec("vacuum analyze brontalo_schedule");
            },
            [&](int) { w.onDoor(); }},
           4, bench::describe(bench::newShop));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::FailOnMessage messages;
    try {
        historyActions();
        firstPlanningRun();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_network: %s\n", error.what());
        return 1;
    }
    return 0;
}
