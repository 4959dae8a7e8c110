// Times levelling the load as the planner does it in the real main window (offscreen) on
// a shop of 10,000 planned open lines over 20 work centres: the press on "level the
// load" up to the preview drawn (the jobs read, the proposal made, the capacity panel
// and the strip shown as they would be), and the press on "apply" up to the fresh view
// drawn (the moves written in one statement, the panel and the queue read again). The
// apply is also timed below the window against one statement per moved job; both must
// leave the schedule as the proposal says.
//
// Needs the private PostgreSQL server and its test template, like bench_window.
#include "bench/offscreen_window.h"
#include "bench/report.h"
#include "bench/shop.h"
#include "dbaccess/startup.h"
#include "engine/level_the_load.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/startup_sequence.h"
#include "mainwindow/window_state.h"
#include "tests/support/test_database.h"
#include "widgets/control.h"

#include <QMouseEvent>

#include <cstdio>
#include <stdexcept>

using dbaccess::Date;

namespace {

const Date today = Date::fromYmd(2026, 3, 9);
const data::Erp erp{1}; // company 1 of an Odoo 17 database
constexpr bench::ShopShape plannedShop{0, 0, 10'000, true};

// A pointer event as the window system delivers it, at the control's own pixels.
void pointer(QWidget *target, QEvent::Type type, QPointF at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void pressAndDraw(QWidget *target)
{
    pointer(target, QEvent::MouseButtonPress, QPointF(5, 5));
    pointer(target, QEvent::MouseButtonRelease, QPointF(5, 5));
    QCoreApplication::processEvents();
}

// The schedule as the planning run left it, kept aside to go back to before each round.
void keepPlanned(testsupport::FreshDatabase &fresh)
{
    fresh.exec("create table bench_planned as select id,startdate from brontalo_schedule");
}
void backToPlanned(testsupport::FreshDatabase &fresh)
{
    fresh.exec("update brontalo_schedule as j set startdate=p.startdate from bench_planned p "
               "where p.id=j.id and j.startdate<>p.startdate");
}

// Whether the schedule differs from the planned one exactly by the moves.
bool holdsMoves(testsupport::FreshDatabase &fresh, const std::vector<data::levelling::Move> &moves)
{
    std::string expected = "(values (0,date '2000-01-01')";
    for (const auto &move : moves)
        expected += ",(" + std::to_string(move.jobId) + ",date '" + move.to.isoText() + "')";
    expected += ")";
    const std::string changed = "select j.id,j.startdate from brontalo_schedule j join "
                                "bench_planned p on p.id=j.id where j.startdate<>p.startdate";
    const std::string differing = fresh.scalar(
        "select count(*) from ((" + changed + ") except all (select * from " + expected +
        " e(id,d) where id>0)) a");
    return differing == "0" &&
           fresh.scalar("select count(*) from (" + changed + ") c") ==
               std::to_string(moves.size());
}

void printFigures(const char *what, const bench::Figures &f)
{
    std::printf("  %-52s median %9.2f ms   p95 %9.2f ms\n", what, f.median, f.p95);
}

void levelThroughTheWindow()
{
    testsupport::FreshDatabase fresh;
    const std::string shape = bench::describe(plannedShop);
    std::printf("Filling a shop: %s …\n", shape.c_str());
    bench::buildShop(fresh, plannedShop, today);
    keepPlanned(fresh);

    dbaccess::Database database;
    database.connection.open(dbaccess::connectionString(fresh.settings()));
    Global g;
    g.database = &database;
    g.currentDate = today;
    g.erp = erp;
    FrmMain window(g);
    if (!prepareMainWindow(g, window))
        throw std::runtime_error("the window found no database to plan for");
    window.show();
    QCoreApplication::processEvents();
    // The first work centre's queue and strip, and the capacity panel open.
    pointer(window.canvas(), QEvent::MouseMove,
            QPointF(g.wcPosX[0] + 37, g.wcPosY[0] + 37));
    pressAndDraw(window.findChild<Control *>(QStringLiteral("btnMenu_14")));
    const auto button = [&](const char *name) {
        return window.findChild<Control *>(QString::fromLatin1(name));
    };

    std::vector<engine::WorkCentreCapacity> capacities;
    for (int slot = 1; slot <= g.loadedWorkCentres(); ++slot)
        capacities.push_back(g.capacityOf(slot));
    const auto plan = engine::ProposeLevelling(database, erp, capacities, today);

    constexpr int rounds = 5;
    const bench::Figures preview = bench::timeRounds(
        rounds, [&](int round) { if (round > 0) pressAndDraw(button("btnCancelLevelling")); },
        [&](int) { pressAndDraw(button("btnLevelLoad")); });
    pressAndDraw(button("btnCancelLevelling"));
    const bench::Figures apply = bench::timeRounds(
        rounds,
        [&](int) {
            backToPlanned(fresh);
            pressAndDraw(button("btnLevelLoad"));
        },
        [&](int) { pressAndDraw(button("btnApplyLevelling")); });
    const bool windowWroteThePlan = holdsMoves(fresh, plan.moves);
    const bench::Figures both = bench::timeRounds(
        rounds, [&](int) { backToPlanned(fresh); },
        [&](int) {
            pressAndDraw(button("btnLevelLoad"));
            pressAndDraw(button("btnApplyLevelling"));
        });

    // Below the window: the moves in one statement against one statement per job.
    const bench::Figures oneStatement = bench::timeRounds(
        rounds, [&](int) { backToPlanned(fresh); },
        [&](int) { engine::ApplyLevelling(database, plan.moves); });
    const bench::Figures perJob = bench::timeRounds(
        3, [&](int) { backToPlanned(fresh); },
        [&](int) {
            for (const auto &move : plan.moves)
                data::levelling::moveJobs(database, {move});
        });
    const bool perJobWroteThePlan = holdsMoves(fresh, plan.moves);
    const bool same = windowWroteThePlan && perJobWroteThePlan;

    std::printf("level the load, %zu jobs moved, %zu lines late:\n", plan.moves.size(),
                plan.late.size());
    printFigures("window: press on level the load to the preview", preview);
    printFigures("window: press on apply to the fresh view", apply);
    printFigures("window: both presses", both);
    printFigures("moves written in one statement", oneStatement);
    printFigures("moves written one statement per job", perJob);
    std::printf("  the window and the per-job form wrote the proposal: %s, %s\n",
                windowWroteThePlan ? "yes" : "NO", perJobWroteThePlan ? "yes" : "NO");

    const std::string data =
        shape + ", " + bench::grouped(static_cast<long long>(plan.moves.size())) +
        " jobs moved, " + bench::grouped(static_cast<long long>(plan.late.size())) + " lines late";
    // The levelling itself has its target in bench_levelling; these figures are for the record.
    bench::report({"Level the load through the window: proposal and apply", data, both.median,
                   std::nullopt, "-", true, same});
    bench::report({"  press on level the load to the preview drawn", data, preview.median,
                   std::nullopt, "-", true, same});
    bench::report({"  press on apply to the fresh view drawn", data, apply.median, std::nullopt,
                   "-", true, same});
    bench::report({"  the moves written, below the window", data, oneStatement.median,
                   perJob.median, "-", true, same});
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::runOffscreen(argc, argv, "bench_levelling_window", levelThroughTheWindow);
}
