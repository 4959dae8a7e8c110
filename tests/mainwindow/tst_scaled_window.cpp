// The main window in its scaling host on one screen, given by the test's environment (the
// offscreen platform's screen size and QT_SCALE_FACTOR for the desktop's scale).
#include "mainwindow/floor_canvas.h"
#include "engine/job_list.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/layout.h"
#include "mainwindow/scaled_main_window.h"
#include "mainwindow/startup_sequence.h"
#include "mainwindow/route_types_panel.h"
#include "pictures/picture_store.h"
#include "routepath/frm_route_path.h"
#include "routepath/route_path_layout.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"

#include <QGraphicsProxyWidget>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QTest>

#include <cmath>

using testsupport::WindowFixture;

class TestScaledWindow final : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    FrmMain *window = nullptr;
    std::unique_ptr<ScaledHost> host;

    void startHosted()
    {
        window = new FrmMain(f->g);
        host = hostMainWindow(window);
        QVERIFY(prepareMainWindow(f->g, *window));
        host->showFitted();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QTest::qWait(300); // the pictures are rendered again once the scale settles
    }
    std::string sql(const std::string &query) { return f->fresh.scalar(query); }
    QPoint placeOf(const QWidget *control, QPointF at) { return host->viewportPlace(control, at); }
    void clickAt(const QWidget *control, QPointF at)
    {
        testsupport::clickAtWindow(host.get(), placeOf(control, at));
    }
    void moveTo(const QWidget *control, QPointF at)
    {
        testsupport::moveInWindow(host.get(), placeOf(control, at));
    }
    void view(int slot) { moveTo(window->canvas(), testsupport::iconCentre(f->g, slot)); }
    Control *button(int index)
    {
        return testsupport::named<Control>(*window, QStringLiteral("btnMenu_%1").arg(index));
    }

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>(testsupport::WindowTest::workingDate());
    }
    void cleanup()
    {
        host.reset();
        f.reset();
    }

    void theWindowFitsTheScreenWithEveryControlOnIt()
    {
        f->frameShop(3);
        startHosted();
        const QRect area = host->screen()->availableGeometry();
        QVERIFY2(area.contains(host->frameGeometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4 on a work area of %5x%6")
                                .arg(host->frameGeometry().x()).arg(host->frameGeometry().y())
                                .arg(host->frameGeometry().width())
                                .arg(host->frameGeometry().height())
                                .arg(area.width()).arg(area.height())));
        // One picture, proportions kept: it fills the room one way, or stands at its own size.
        const QSize room = host->viewport()->size();
        const double s = host->scale();
        QVERIFY(s <= 1.0);
        QVERIFY(s == 1.0 || std::abs(1914 * s - room.width()) <= 1 ||
                std::abs(1009 * s - room.height()) <= 1);
        int named = 0;
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty() || !control->isVisible())
                continue;
            ++named;
            // The mapped corners bound the rectangle inclusively: a control that ends at the
            // window's edge reaches one pixel past the last one it covers.
            QVERIFY2(host->viewport()->rect().contains(
                         host->viewportRect(control).adjusted(0, 0, -1, -1)),
                     qPrintable(control->objectName()));
        }
        QVERIFY(named > 100);
    }

    // Pictures are rendered at the device's pixels: a picture control and the floor plan's
    // drawing hold as many pixels as they cover on the screen.
    void picturesAreRenderedAtTheDevicesPixels()
    {
        f->frameShop(1);
        startHosted();
        const qreal devicePixels = host->scale() * host->devicePixelRatioF();
        const QPixmap logo = button(0)->pixmap();
        QCOMPARE(logo.devicePixelRatio(), devicePixels);
        QCOMPARE(logo.width(), qRound(PictureStore::menuLogoSize.width() * devicePixels));
        QCOMPARE(button(0)->size(), PictureStore::menuLogoSize);
        QCOMPARE(window->canvas()->layer().devicePixelRatio(), devicePixels);

        // The plan drawn on the layer lies where the floor drawing is, at every scale: away
        // from the icons, the layer shows the floor drawing's own pixels.
        const QImage layer = window->canvas()->layer().toImage();
        const QImage floor = PictureStore::instance().floorPlan().toImage();
        QCOMPARE(layer.size(), floor.size());
        int compared = 0;
        for (int y = 10; y < PictureStore::floorPlanSize.height(); y += 40) {
            for (int x = 10; x < PictureStore::floorPlanSize.width(); x += 40) {
                const QRect nearIcons(QPoint(x, y) - QPoint(200, 120), QSize(220, 220));
                bool nearIcon = false;
                for (int i = 0; i < window->iconHolderCount(); ++i)
                    nearIcon = nearIcon || nearIcons.contains(f->g.wcPosX[std::size_t(i)],
                                                              f->g.wcPosY[std::size_t(i)]);
                if (nearIcon)
                    continue;
                const QPoint device = QPointF(QPointF(x, y) * devicePixels).toPoint();
                // Drawing at a fractional scale may round a colour by one.
                const QColor shown = layer.pixelColor(device);
                const QColor drawn = floor.pixelColor(device);
                QVERIFY2(std::abs(shown.red() - drawn.red()) <= 2 &&
                             std::abs(shown.green() - drawn.green()) <= 2 &&
                             std::abs(shown.blue() - drawn.blue()) <= 2,
                         qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
                ++compared;
            }
        }
        QVERIFY(compared > 200);
    }

    void pressesAtTheScaledPlacesReachTheControls()
    {
        const auto lines = f->openLines(5);
        f->ownTablesNow();
        for (int line : lines)
            f->addJob(line, 2, "1");
        startHosted();
        view(2);
        QCOMPARE(testsupport::named<Control>(*window, QStringLiteral("lblRowSO_0"))->isVisible(), true);

        clickAt(testsupport::named<Control>(*window, QStringLiteral("lblRowSO_1")), QPointF(15, 15)); // selects the row's line
        QCOMPARE(f->g.selectedLineId, std::int64_t(lines[1]));

        moveTo(testsupport::named<Control>(*window, QStringLiteral("lblRowSeq_2")), QPointF(30, 10));
        QVERIFY(!testsupport::named<Control>(*window, QStringLiteral("imgAlert_2"))->isHidden());
        clickAt(testsupport::named<Control>(*window, QStringLiteral("imgAlert_2")), QPointF(5, 3)); // upper half: one place up
        QCOMPARE(sql("select string_agg(sequence::text, ',' order by id) from brontalo_schedule"),
                 std::string("1,3,2,4,5"));

        clickAt(button(6), QPointF(5, 5)); // the production list
        QVERIFY(!testsupport::named<Control>(*window, QStringLiteral("imgStatus_0"))->isHidden());
    }

    // The route path editor comes up over its place on the window, scaled with it, and takes
    // presses at its controls' scaled places.
    void theRoutePathEditorStandsScaledOverTheWindow()
    {
        f->frameShop(1);
        startHosted();
        clickAt(button(16), QPointF(5, 5)); // route types
        clickAt(button(13), QPointF(5, 5)); // a new route type
        FrmRoutePath *editor = window->routeTypesPanel().routePathEditor();
        QVERIFY(editor && editor->isVisible());
        const QGraphicsProxyWidget *shown = editor->graphicsProxyWidget();
        QVERIFY(shown);
        const QRect place = host->mapFromScene(shown->sceneBoundingRect()).boundingRect();
        const QPoint corner = placeOf(window, routepath_layout::placeOverMain);
        QVERIFY(std::abs(place.left() - corner.x()) <= 1);
        QVERIFY(std::abs(place.top() - corner.y()) <= 1);
        QVERIFY(std::abs(place.width() - routepath_layout::window.width() * host->scale()) <= 2);
        QVERIFY(host->viewport()->rect().contains(place));

        const QPoint tick = host->mapFromScene(
            shown->mapToScene(QPointF(editor->chkWcSelect[1]->geometry().center())));
        testsupport::clickAtWindow(host.get(), tick);
        QCOMPARE(editor->chkWcSelect[1]->pictureId(), 1);

        // It stays modal: the window under it takes no press while it stands.
        clickAt(button(6), QPointF(5, 5)); // the production list
        QVERIFY(testsupport::named<Control>(*window, QStringLiteral("imgStatus_0"))->isHidden());
    }

    // A tool tip comes up at the pointer, its text at the window's scale; a message box stands
    // over the middle of what the user sees, as a window of its own.
    void tipsAndMessagesComeUpWhereTheUserLooks()
    {
        f->frameShop(1);
        startHosted();
        const QPoint pointer = placeOf(window->canvas(), QPointF(layout::chooserZone.center()));
        testsupport::moveInWindow(host.get(), pointer);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::fromUtf8(engine::stripLegend));
        const QPoint atScreen = host->viewport()->mapToGlobal(pointer);
        for (const QWidget *tip : QApplication::topLevelWidgets()) {
            if (!tip->inherits("QTipLabel") || !tip->isVisible())
                continue;
            QVERIFY((tip->geometry().topLeft() - atScreen).manhattanLength() < 60);
            QVERIFY(std::abs(QFontInfo(tip->font()).pixelSize() - 12 * host->scale()) <= 1);
        }

        Messages::install(nullptr); // the real message box
        QRect box;
        QTimer::singleShot(100, [&box] {
            QWidget *shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            box = shown->frameGeometry();
            shown->close();
        });
        Messages::current().problem(testsupport::named<Control>(*window, QStringLiteral("lblRowSO_0")), QStringLiteral("a message"));
        Messages::install(&f->messages);
        QVERIFY(host->frameGeometry().contains(box));
        QVERIFY((box.center() - host->frameGeometry().center()).manhattanLength() < 60);
    }

    void theUserResizesAndMaximisesTheWindow()
    {
        f->frameShop(1);
        startHosted();
        host->showNormal();
        host->resize(800, 400); // below the smallest scale: held there
        QTest::qWait(50);
        QCOMPARE(host->size(), host->minimumSize());
        QVERIFY(host->scale() < 0.7);
        QVERIFY(host->viewport()->rect().contains(host->viewportRect(button(8))));
        host->showMaximized();
        QTRY_VERIFY(host->scale() > 0.7);
        QVERIFY(host->viewport()->rect().contains(host->viewportRect(button(8))));
    }
};

QTEST_MAIN(TestScaledWindow)
#include "tst_scaled_window.moc"
