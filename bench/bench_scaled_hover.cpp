// Times the hover from work centre to work centre on the demo shop's floor plan (its queue,
// its strip and the repaint), the pointer moved through the window system: the main window
// shown as it is, and inside the host that scales it, at its own size and at the size of a
// 1366 × 768 screen. The host draws the whole window through one scaled painter, so the
// repaint is where it could cost more.
//
// Needs the private PostgreSQL server and its test template, like bench_window.
#include "bench/report.h"
#include "bench/window_watch.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/window_state.h"
#include "widgets/messages.h"
#include "mainwindow/scaled_main_window.h"
#include "mainwindow/startup_sequence.h"
#include "tests/support/test_database.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

struct Started
{
    explicit Started(testsupport::FreshDatabase &fresh)
    {
        database.connection.open(dbaccess::connectionString(fresh.settings()));
        g.database = &database;
        g.currentDate = dbaccess::Date::today();
        g.erp = data::Erp{1};
    }
    dbaccess::Database database;
    Global g;
};

// 200 hovers, each onto the next work centre's icon, at the window-system place `placeOf`
// gives for a point of the floor plan.
bench::Figures hovers(const char *what, FrmMain &window, Global &g, QWindow *surface,
                      const std::function<QPoint(QPointF)> &placeOf)
{
    bench::PaintCounter paints;
    window.canvas()->installEventFilter(&paints);
    const int centres = window.iconHolderCount();
    constexpr int rounds = 200;
    const bench::Figures figures = bench::timeRounds(rounds, [&](int round) {
        const std::size_t slot = std::size_t(round % centres);
        QTest::mouseMove(surface, placeOf(QPointF(g.wcPosX[slot] + 37, g.wcPosY[slot] + 37)));
        QCoreApplication::processEvents();
    });
    std::printf("  %-44s median %7.2f ms   p95 %7.2f ms   repainted every hover: %s\n", what,
                figures.median, figures.p95, paints.paints >= rounds ? "yes" : "NO");
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bench::FailOnMessage failOnMessage;
    testsupport::FreshDatabase fresh(17, testsupport::demoShop);

    std::printf("hover from work centre to work centre on the demo shop, 200 hovers:\n");
    bench::Figures plain;
    {
        Started s(fresh);
        FrmMain window(s.g);
        prepareMainWindow(s.g, window);
        window.show();
        QTest::qWait(100);
        plain = hovers("window as it is", window, s.g, window.windowHandle(), [&](QPointF at) {
            return window.canvas()->mapTo(&window, at.toPoint());
        });
    }
    bench::Figures worst = plain;
    for (const QSize size : {QSize(1914, 1009), QSize(1366, 720)}) {
        Started s(fresh);
        auto *window = new FrmMain(s.g);
        const auto host = hostMainWindow(window);
        prepareMainWindow(s.g, *window);
        host->resize(size);
        host->show();
        QTest::qWait(300); // the pictures are rendered again for the scale
        const QString what =
            QStringLiteral("in the host at scale %1").arg(host->scale(), 0, 'f', 2);
        const bench::Figures hosted = hovers(qPrintable(what), *window, s.g, host->windowHandle(),
                                             [&](QPointF at) {
                                                 return host->viewportPlace(window->canvas(), at);
                                             });
        if (hosted.median > worst.median)
            worst = hosted;
    }
    const std::string data =
        "demo shop; window as it is " + bench::milliseconds(plain.median);
    bench::report({"Hover from work centre to work centre, scaled window", data, worst.median,
                   std::nullopt, "< 16 ms", worst.median < 16});
    return 0;
}
