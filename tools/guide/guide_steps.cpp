// The pictures of docs/guide.md, one step each. A step starts the main window afresh,
// drives it with the pointer and keys to the state its section of the guide explains,
// and marks the controls that section's list explains, in that list's order: a change
// of the marks here is a change of the list in docs/guide.md, and the reverse.
//
// Controls are found only by the names the program documents them by (object names
// such as "lblRowSO_3", accessible names such as "load forecast"), and every picture is
// cut to an area found from controls, so that the pictures follow the window's layout.
#include "tools/guide/guide_steps.h"

#include "Setup/frm_setup.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/window_state.h"
#include "mainwindow/startup_sequence.h"
#include "tools/guide/marked_picture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QToolTip>

#include <cstdio>
#include <functional>

GuideRun::GuideRun(dbaccess::Database &database, data::Erp erp, dbaccess::Date today,
                   std::filesystem::path settingsFolder, QString pictureFolder)
    : m_database(database), m_erp(erp), m_today(today),
      m_settingsFolder(std::move(settingsFolder)), m_pictureFolder(std::move(pictureFolder))
{
    Messages::install(&m_said);
}

GuideRun::~GuideRun()
{
    closeMainWindow();
    Messages::install(nullptr);
}

WindowDriver &GuideRun::startMainWindow()
{
    closeMainWindow();
    m_global = std::make_unique<Global>();
    m_global->currentDate = m_today;
    m_global->database = &m_database;
    m_global->erp = m_erp;
    m_window = std::make_unique<FrmMain>(*m_global);
    if (!prepareMainWindow(*m_global, *m_window))
        throw StepFailed(QStringLiteral("the database is no Odoo database to plan for"));
    m_window->move(0, 0);
    m_window->show();
    // The window has the keyboard and shows tool tips as the one the user works in.
    m_window->activateWindow();
    m_driver = std::make_unique<WindowDriver>(m_window.get());
    WindowDriver::settle(300);
    if (!m_window->isActiveWindow())
        throw StepFailed(QStringLiteral("the main window could not be made the active one"));
    // The pointer starts on the window's empty background, between the plan and the list.
    m_driver->moveTo(QPoint(m_window->width() / 2 + 20, 20));
    return *m_driver;
}

void GuideRun::closeMainWindow()
{
    m_driver.reset();
    m_window.reset();
    m_said.said.clear();
}

void GuideRun::checkNothingSaid() const
{
    if (!m_said.said.isEmpty())
        throw StepFailed(QStringLiteral("the window said: ") +
                         m_said.said.join(QStringLiteral(" / ")));
}

void GuideRun::save(const MarkedPicture &picture, const QString &name)
{
    checkNothingSaid();
    picture.save(QDir(m_pictureFolder).filePath(name + QStringLiteral(".png")));
}

namespace {

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QWidget *cell(const WindowDriver &d, const char *column, int row)
{
    return d.named(indexed(column, row));
}

QWidget *control(const WindowDriver &d, const char *name)
{
    return d.named(QLatin1String(name));
}

constexpr int listRows = 27;

bool shows(const QWidget *c) { return c->isVisible() && !WindowDriver::textOf(c).isEmpty(); }

// Where a label's text stands on the home window: a mark beside the text rather than
// beside a label much wider than what it says.
QRect textPlace(const WindowDriver &d, const QWidget *c)
{
    const QRect whole = d.placeOf(c);
    const auto *label = qobject_cast<const QLabel *>(c);
    if (!label || label->text().isEmpty())
        return whole;
    const int width =
        std::min(whole.width(), label->fontMetrics().horizontalAdvance(label->text()) + 2);
    int left = whole.left();
    if (label->alignment() & Qt::AlignRight)
        left = whole.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = whole.left() + (whole.width() - width) / 2;
    return {left, whole.top(), width, whole.height()};
}

// The first row of the job list whose control of `column` meets `test`.
int firstRow(const WindowDriver &d, const char *column,
             const std::function<bool(const QWidget *)> &test, const char *what)
{
    for (int r = 0; r < listRows; ++r)
        if (test(cell(d, column, r)))
            return r;
    throw StepFailed(QStringLiteral("no row of the list shows %1").arg(QLatin1String(what)));
}

// The last row of the list that shows an order (or, in the purchases, a component).
int lastFilledRow(const WindowDriver &d)
{
    int last = -1;
    for (int r = 0; r < listRows; ++r)
        if (shows(cell(d, "lblRowSO", r)))
            last = r;
    if (last < 0)
        throw StepFailed(QStringLiteral("the job list is empty"));
    return last;
}

QColor textColour(const QWidget *c) { return c->palette().color(QPalette::WindowText); }

bool tipSays(const QWidget *c, const char *words)
{
    return c->isVisible() && c->toolTip().contains(QLatin1String(words));
}

// The most coloured pixel of a place on a picture: what a small coloured picture (a
// status, a load block) shows, whatever white or grey lies around it.
QColor strongestColour(const QImage &shot, QRect place)
{
    QColor best(Qt::white);
    place = place.intersected(shot.rect());
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.hsvSaturation() > best.hsvSaturation() && c.value() > 60)
                best = c;
        }
    return best;
}

// Hue bands of the program's pictures: green, amber, red, blue, purple.
enum class Tint
{
    None,
    Green,
    Amber,
    Red,
    Blue,
    Purple
};

Tint tintOf(const QColor &c)
{
    if (c.hsvSaturation() < 80)
        return Tint::None;
    const int h = c.hsvHue();
    if (h < 20 || h >= 340)
        return Tint::Red;
    if (h < 60)
        return Tint::Amber;
    if (h < 170)
        return Tint::Green;
    if (h < 235)
        return Tint::Blue;
    return Tint::Purple;
}

// The area of the job list from its titles down to row `lastRow`, across to the
// window's right edge.
QRect listArea(const WindowDriver &d, int lastRow)
{
    QRect area = d.placeOf(control(d, "lblTitle_0"))
                     .united(d.placeOf(control(d, "txtSearch")))
                     .united(d.placeOf(cell(d, "imgRowCheck", 0)))
                     .united(d.placeOf(cell(d, "lblRowSO", lastRow)));
    area.setRight(d.home()->width() - 1);
    return area.adjusted(-20, -14, 0, 12);
}

// The middle of a work centre's icon on the floor plan, found from its name label, which
// stands centred under the icon (a little lower while its work centre is shown).
QPoint onIcon(const WindowDriver &d, int slotIndex)
{
    const QRect name = d.placeOf(cell(d, "lblWcName", slotIndex));
    return {name.center().x(), name.top() - 40};
}

// Where an icon stands: the square above its name label.
QRect iconPlace(const WindowDriver &d, int slotIndex)
{
    const QPoint middle = onIcon(d, slotIndex);
    return {middle - QPoint(30, 30), QSize(60, 60)};
}

// The queue of a work centre: the pointer onto its icon.
void showQueue(WindowDriver &d, int slotIndex) { d.moveTo(onIcon(d, slotIndex)); }

int workCentreCount(const WindowDriver &d)
{
    int n = 0;
    while (d.maybeNamed(indexed("lblWcName", n)))
        ++n;
    return n;
}

// The work centre whose queue the pictures show: the second of the plan, whose demo
// queue runs over capacity on some days and has room on others.
constexpr int shownWorkCentre = 1;

// The pending lines: the pointer onto the sales-order logo plans what can be planned
// and lists what is left.
void showPendingLines(WindowDriver &d)
{
    d.moveTo(cell(d, "btnMenu", 0));
    // Away from the plan again, onto the window's own background above the list.
    d.moveTo(d.placeOf(control(d, "lblTitle_16")).bottomLeft() + QPoint(0, 6));
}

// ---- The window at a glance -------------------------------------------------------------

bool floorPlan(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    MarkedPicture picture(d, d.grab());
    run.save(picture, QStringLiteral("floor-plan"));
    return true;
}

bool overview(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    MarkedPicture picture(d, d.grab());
    picture.scaleBy(0.6);
    picture.markPlace(1, iconPlace(d, shownWorkCentre), Side::Right, 20);
    picture.mark(2, cell(d, "imgDayBlock", 11), Side::Below, 20);
    picture.mark(3, cell(d, "lblRowDesc", 6), Side::On);
    picture.mark(4, cell(d, "btnMenu", 0), Side::Right);
    picture.mark(5, cell(d, "btnMenu", 3), Side::Right);
    picture.mark(6, cell(d, "btnMenu", 16), Side::Right);
    picture.mark(7, cell(d, "btnMenu", 8), Side::Right);
    picture.mark(8, cell(d, "btnMenu", 6), Side::Right);
    picture.mark(9, cell(d, "btnMenu", 5), Side::Left);
    picture.mark(10, cell(d, "btnMenu", 14), Side::Right);
    picture.mark(11, control(d, "txtSearch"), Side::Above);
    run.save(picture, QStringLiteral("overview"));
    return true;
}

// ---- Morning: the pending lines and their route types -----------------------------------

bool pending(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showPendingLines(d);
    MarkedPicture picture(d, d.grab());
    const int last = lastFilledRow(d);
    picture.cropTo(listArea(d, last));
    picture.markPlace(1, textPlace(d, control(d, "lblTitle_0")), Side::Left);
    picture.markPlace(2, textPlace(d, control(d, "lblTitle_5")), Side::Right);
    picture.mark(3, cell(d, "lblRowSO", last), Side::Below);
    picture.mark(4, cell(d, "lblRowDue", last), Side::Below);
    picture.mark(5, cell(d, "lblRowQty", last), Side::Below);
    picture.mark(6, cell(d, "lblRowDesc", last), Side::Below);
    picture.mark(7, cell(d, "lblRowCust", last), Side::Below);
    picture.mark(8, cell(d, "lblRowNote", last), Side::Below);
    run.save(picture, QStringLiteral("pending"));
    return true;
}

// The icons of the plan that look otherwise on `after` than on `before`: those a route
// lights up.
std::vector<int> changedIcons(const WindowDriver &d, const QImage &before, const QImage &after)
{
    std::vector<int> changed;
    for (int i = 0; i < workCentreCount(d); ++i) {
        const QRect place = iconPlace(d, i).intersected(before.rect());
        if (before.copy(place) != after.copy(place))
            changed.push_back(i);
    }
    return changed;
}

bool routeTypes(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showPendingLines(d);
    // The note of the first pending line opens the route types for its product.
    d.click(cell(d, "lblRowNote", 0));
    QWidget *panel = control(d, "pnlMenu_2");
    if (!panel->isVisible())
        throw StepFailed(QStringLiteral("the note of a pending line did not open the route types"));
    const QImage before = d.grab();
    QWidget *entry = cell(d, "lblRoutePath", 0);
    d.moveTo(entry);
    const QImage after = d.grab();
    const auto lit = changedIcons(d, before, after);
    if (lit.empty())
        throw StepFailed(QStringLiteral("pointing at a route type lit up no work centre"));

    MarkedPicture picture(d, after);
    const QRect planAndPanel = d.placeOf(control(d, "picCanvas")).united(d.placeOf(panel));
    picture.cropTo(planAndPanel.adjusted(0, 0, 20, 0));
    picture.mark(1, entry, Side::Right, 0);
    picture.mark(2, cell(d, "lblWcName", lit.front()), Side::Below);
    picture.mark(3, cell(d, "btnMenu", 12), Side::Below);
    picture.mark(4, cell(d, "btnMenu", 13), Side::Below);
    const QRect whole = d.placeOf(panel);
    picture.markPlace(5, QRect(whole.right() - 30, whole.top(), 30, 28), Side::Right);
    run.save(picture, QStringLiteral("route-types"));

    // Apply: the line's product gets the route type and the line is planned at once.
    d.click(cell(d, "btnMenu", 12));
    if (panel->isVisible())
        throw StepFailed(QStringLiteral("Apply left the route types open"));
    return true;
}

// ---- The queues and the strip ------------------------------------------------------------

bool queue(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    MarkedPicture picture(d, d.grab());
    const int last = lastFilledRow(d);
    QRect area = listArea(d, last).united(d.placeOf(control(d, "lblRowTotal")));
    picture.cropTo(area.adjusted(0, 0, 0, 6));

    const QColor dayGreen(0, 128, 0);
    const QColor otherDay(192, 192, 192);
    const int onDay = firstRow(d, "lblRowSO", [&](const QWidget *c) {
        return shows(c) && textColour(c) == dayGreen;
    }, "an order starting on the chosen day");
    const int otherRow = firstRow(d, "lblRowSO", [&](const QWidget *c) {
        return shows(c) && textColour(c) == otherDay;
    }, "an order starting on another day");
    const int commented = firstRow(d, "lblRowNote", shows, "a comment");

    picture.markPlace(1, textPlace(d, control(d, "lblTitle_0")), Side::Left);
    picture.markPlace(2, textPlace(d, control(d, "lblTitle_5")), Side::Right);
    picture.mark(3, control(d, "txtSearch"), Side::Left);
    picture.mark(4, cell(d, "btnMenu", 4), Side::Left);
    picture.mark(5, cell(d, "lblRowSO", onDay), Side::Left);
    picture.mark(6, cell(d, "lblRowSO", otherRow), Side::Left);
    picture.markPlace(7, textPlace(d, cell(d, "lblRowHrs", otherRow)), Side::Left);
    picture.mark(8, cell(d, "lblRowSeq", onDay), Side::Right);
    picture.markPlace(9, textPlace(d, cell(d, "lblRowNote", commented)), Side::Below);
    picture.markPlace(10, textPlace(d, control(d, "lblRowTotal")), Side::Left);
    picture.mark(11, control(d, "scrJobList"), Side::Left);
    run.save(picture, QStringLiteral("queue"));
    return true;
}

bool strip(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    // A row's order number shows its line's route, with the start of each of its jobs.
    const QColor otherDay(192, 192, 192);
    const int row = firstRow(d, "lblRowSO", [&](const QWidget *c) {
        return shows(c) && textColour(c) == otherDay;
    }, "an order starting after today");
    d.click(cell(d, "lblRowSO", row));
    int dated = -1;
    for (int i = 0; i < workCentreCount(d) && dated < 0; ++i)
        if (shows(cell(d, "lblWcDate", i)))
            dated = i;
    if (dated < 0)
        throw StepFailed(QStringLiteral("the selected line's route shows no start date"));

    // The clock left of the strip's first day opens the daily/weekly chooser and explains
    // the colours in its tool tip.
    QWidget *chooser = control(d, "pnlMenu_0");
    d.moveTo(d.placeOf(chooser).topLeft() + QPoint(-10, 0));
    if (!chooser->isVisible())
        throw StepFailed(QStringLiteral("the strip's clock did not open the daily/weekly chooser"));
    if (!WindowDriver::waitForToolTip())
        throw StepFailed(QStringLiteral("the strip's clock showed no tool tip"));
    // The guide quotes the tip; on the picture it would cover the strip's first days.
    QToolTip::hideText();
    WindowDriver::settle(600); // its fading out
    MarkedPicture picture(d, d.grab());
    picture.cropTo(d.placeOf(control(d, "picCanvas")));

    // The slots marked stand apart, so that their marks do not meet.
    auto slotOf = [](const QWidget *c) {
        return c->objectName().section(QLatin1Char('_'), 1).toInt();
    };
    const int over = firstRow(d, "lblBlockAvailHrs", [](const QWidget *c) {
        return tipSays(c, "over capacity");
    }, "hours over capacity");
    const int free = firstRow(d, "lblBlockAvailHrs", [&](const QWidget *c) {
        return tipSays(c, "h free") && std::abs(slotOf(c) - over) >= 2;
    }, "free hours");
    const int idle = firstRow(d, "lblBlockCapacity", [&](const QWidget *c) {
        return shows(c) && !shows(cell(d, "lblBlockAvailHrs", slotOf(c)));
    }, "a day with nothing booked");
    int behind = -1;
    for (int i = 0; i < 23; ++i)
        if (textColour(cell(d, "lblCalBlock", i)) == QColor(192, 0, 0))
            behind = i;
    if (behind < 0)
        throw StepFailed(QStringLiteral("no day of the strip shows the work centre behind"));
    const int weekend = firstRow(d, "lblCalBlock", [&](const QWidget *c) {
        return slotOf(c) > behind + 1 && textColour(c) == QColor(192, 192, 192);
    }, "a weekend day");

    picture.markPlace(1, iconPlace(d, shownWorkCentre), Side::Left, 6);
    picture.mark(2, cell(d, "lblWcDate", dated), Side::Right);
    picture.mark(3, cell(d, "lblBlockCapacity", idle), Side::Above, 24);
    picture.mark(4, cell(d, "lblBlockAvailHrs", free), Side::Above, 10);
    picture.mark(5, cell(d, "lblBlockAvailHrs", over), Side::Above, 10);
    picture.mark(6, cell(d, "lblCalBlock", weekend), Side::Below, 8);
    picture.mark(7, cell(d, "lblCalBlock", behind), Side::Below, 8);
    picture.mark(8, chooser, Side::Right);
    run.save(picture, QStringLiteral("strip"));
    return true;
}

// ---- Working a queue ---------------------------------------------------------------------

bool workAJob(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    d.click(cell(d, "btnMenu", 6)); // the production list
    if (!cell(d, "imgStatus", 0)->isVisible())
        throw StepFailed(QStringLiteral("the production list shows no status pictures"));

    // Which row's status picture shows which state, as the list shows them.
    auto rowTinted = [&](Tint tint) {
        const QImage shot = d.grab();
        for (int r = 0; r < listRows; ++r) {
            QWidget *status = cell(d, "imgStatus", r);
            if (status->isVisible() && tintOf(strongestColour(shot, d.placeOf(status))) == tint)
                return r;
        }
        throw StepFailed(QStringLiteral("no job of the production list shows that state"));
    };
    // A click on a status picture moves its job on: a job in progress is paused, and a
    // scheduled one started.
    const int paused = rowTinted(Tint::Green);
    d.click(cell(d, "imgStatus", paused));
    const int started = rowTinted(Tint::None);
    d.click(cell(d, "imgStatus", started));
    const int scheduled = rowTinted(Tint::None);
    const int completed = rowTinted(Tint::Purple);
    if (rowTinted(Tint::Blue) != paused || rowTinted(Tint::Green) > started)
        throw StepFailed(QStringLiteral("the status pictures did not follow their clicks"));

    // The job just started gets its hours and a comment.
    d.click(cell(d, "lblRowHrs", started));
    d.pressKey(Qt::Key_A, Qt::ControlModifier); // all of the old hours, typed over
    d.type(QStringLiteral("3"));
    d.click(cell(d, "lblRowNote", started));
    d.type(QStringLiteral("second jig from 2 pm"));
    QWidget *save = cell(d, "btnMenu", 18);
    if (!save->isVisible())
        throw StepFailed(QStringLiteral("typing in the boxes did not show their Apply button"));

    MarkedPicture picture(d, d.grab());
    picture.cropTo(listArea(d, std::min(listRows - 1, scheduled + 1)));
    picture.markPlace(1, textPlace(d, control(d, "lblTitle_5")), Side::Right);
    picture.mark(2, cell(d, "imgStatus", scheduled), Side::Right);
    picture.mark(3, cell(d, "imgStatus", started), Side::Right);
    picture.mark(4, cell(d, "imgStatus", paused), Side::Right);
    picture.mark(5, cell(d, "imgStatus", completed), Side::Right);
    picture.mark(6, control(d, "txtRunHrs"), Side::Below, 4);
    picture.mark(7, control(d, "txtComment"), Side::Below, 4);
    picture.mark(8, save, Side::Below, 4);
    picture.mark(9, cell(d, "imgRowCheck", started), Side::Left);
    run.save(picture, QStringLiteral("work-a-job"));

    d.pressKey(Qt::Key_Return); // Enter saves the hours and the comment
    if (save->isVisible())
        throw StepFailed(QStringLiteral("Enter did not save the hours and the comment"));
    return true;
}

bool moveAndReorder(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    // The pointer over a queue position shows the arrows that move its job up or down.
    constexpr int arrowRow = 2;
    d.moveTo(cell(d, "lblRowSeq", arrowRow));
    QWidget *arrows = control(d, "imgAlert_2");
    if (!arrows->isVisible())
        throw StepFailed(QStringLiteral("the queue position showed no arrows"));
    // A click in the tick column ticks a row.
    constexpr int tickedRow = 4;
    d.clickAt(d.placeOf(cell(d, "imgRowCheck", tickedRow)).center());
    if (!cell(d, "imgRowCheck", tickedRow)->isVisible())
        throw StepFailed(QStringLiteral("a click in the tick column ticked no row"));
    // The arrow half of the move/remove button lists the work centres to move to.
    QWidget *moveRemove = cell(d, "btnMenu", 4);
    d.click(moveRemove, Qt::LeftButton, QPoint(moveRemove->width() / 4, moveRemove->height() / 2));
    QWidget *moveTo = control(d, "pnlMenu_5");
    if (!moveTo->isVisible())
        throw StepFailed(QStringLiteral("the move button did not list the work centres"));
    QWidget *target = cell(d, "lblMovePath", 2);
    d.moveTo(target);

    MarkedPicture picture(d, d.grab());
    picture.cropTo(listArea(d, 8).united(d.placeOf(moveTo)).adjusted(0, 0, 0, 10));
    picture.mark(1, cell(d, "imgRowCheck", tickedRow), Side::Left);
    picture.mark(2, arrows, Side::Right);
    picture.mark(3, moveRemove, Side::Left);
    picture.mark(4, target, Side::Left);
    const QRect panel = d.placeOf(moveTo);
    picture.markPlace(5, QRect(panel.right() - 40, panel.top(), 40, 30), Side::Below);
    run.save(picture, QStringLiteral("move-and-reorder"));
    return true;
}

// ---- What to buy -------------------------------------------------------------------------

bool purchases(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    d.click(cell(d, "btnMenu", 8));
    if (WindowDriver::textOf(control(d, "lblTitle_0")) != QLatin1String("purchases"))
        throw StepFailed(QStringLiteral("the materials button did not show the purchases"));
    MarkedPicture picture(d, d.grab());
    const int pendingPurchase = firstRow(d, "lblRowCust", shows, "a quantity on order");
    picture.cropTo(listArea(d, std::max(pendingPurchase, std::min(lastFilledRow(d), 8))));
    picture.markPlace(1, textPlace(d, control(d, "lblTitle_0")), Side::Left);
    picture.markPlace(2, textPlace(d, cell(d, "lblRowSO", 0)), Side::Right);
    picture.markPlace(3, textPlace(d, cell(d, "lblRowHrs", 0)), Side::Left);
    picture.markPlace(4, textPlace(d, cell(d, "lblRowSeq", 0)), Side::Above);
    picture.markPlace(5, textPlace(d, cell(d, "lblRowDesc", 0)), Side::Right);
    picture.markPlace(6, textPlace(d, cell(d, "lblRowCust", pendingPurchase)), Side::Right);
    run.save(picture, QStringLiteral("purchases"));
    return true;
}

bool orderDetail(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    d.click(cell(d, "lblRowDesc", 0));
    QWidget *panel = control(d, "imgJobPanel");
    if (!panel->isVisible())
        throw StepFailed(QStringLiteral("the description did not open the order's details"));
    MarkedPicture picture(d, d.grab());
    picture.cropTo(d.placeOf(panel));
    picture.mark(1, control(d, "lblTitle_1"), Side::Left);
    picture.mark(2, control(d, "lblTitle_2"), Side::Below);
    picture.mark(3, cell(d, "lblComponent", 0), Side::Left);
    picture.markPlace(4, textPlace(d, cell(d, "lblBomQty", 0)), Side::Left);
    picture.markPlace(5, textPlace(d, cell(d, "lblBomUom", 0)), Side::Right);
    run.save(picture, QStringLiteral("order-detail"));
    return true;
}

// ---- The load forecast and levelling ------------------------------------------------------

// The control of that accessible name, or of that object name, shown or not; nullptr
// when the window has neither.
QWidget *byEitherName(const WindowDriver &d, const char *accessibleName, const char *objectName)
{
    if (QWidget *found = d.withAccessibleName(QLatin1String(accessibleName)))
        return found;
    return d.maybeNamed(QLatin1String(objectName));
}

QWidget *shownByEitherName(const WindowDriver &d, const char *accessibleName,
                           const char *objectName)
{
    QWidget *found = byEitherName(d, accessibleName, objectName);
    if (!found || !found->isVisible())
        throw StepFailed(QStringLiteral("the window shows no \"%1\" (%2)")
                             .arg(QLatin1String(accessibleName), QLatin1String(objectName)));
    return found;
}

// Where marks under the capacity panel's rows stand: a line below the last work centre's
// row, joined to what they mark.
int forecastMarkLine(const WindowDriver &d)
{
    const int rows = workCentreCount(d);
    return d.placeOf(cell(d, "lblGanttWc", rows - 1)).bottom() + 30;
}

// The capacity panel down to its marks: the rows below the work centres stay empty.
QRect forecastArea(const WindowDriver &d)
{
    QRect area = d.placeOf(control(d, "pnlGantt"));
    area.setBottom(std::min(area.bottom(), forecastMarkLine(d) + 24));
    return area;
}

bool loadForecast(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    d.click(cell(d, "btnMenu", 14));
    QWidget *panel = control(d, "pnlGantt");
    if (!panel->isVisible())
        throw StepFailed(QStringLiteral("the load forecast button did not show the panel"));
    d.moveTo(d.placeOf(control(d, "lblTitle_16")).bottomLeft() + QPoint(0, 6));
    const QImage shot = d.grab();
    MarkedPicture picture(d, shot);
    // Above the panel the list stands behind it; the marks on its left stay within it.
    picture.cropTo(forecastArea(d).adjusted(-32, 0, 0, 0), true);

    // Marks for columns and blocks stand in a line under the last work centre's row, in
    // columns at least two days apart.
    const QRect lastRow = d.placeOf(cell(d, "lblGanttWc", workCentreCount(d) - 1));
    const int markLine = forecastMarkLine(d);
    auto dayOf = [&](const QWidget *block) {
        const int middle = d.placeOf(block).center().x();
        for (int day = 0; day < 23; ++day)
            if (d.placeOf(cell(d, "lblGanttDate", day)).right() + 12 >= middle)
                return day;
        return 22;
    };
    std::vector<int> markedDays;
    auto free = [&](int day) {
        for (int taken : markedDays)
            if (std::abs(taken - day) < 2)
                return false;
        return true;
    };
    auto markColumn = [&](int number, int day) {
        const QRect date = d.placeOf(cell(d, "lblGanttDate", day));
        const QRect place(date.left(), date.top(), date.width(), lastRow.bottom() - date.top());
        picture.markFrom(number, place, QPoint(place.center().x(), markLine));
        markedDays.push_back(day);
    };
    // The lowest block of a colour in a column not marked yet, after the first day's.
    auto markBlock = [&](int number, Tint tint) {
        QWidget *chosen = nullptr;
        for (int n = 0; QWidget *block = d.maybeNamed(indexed("imgGanttBlock", n)); ++n) {
            if (!block->isVisible() || dayOf(block) == 0 || !free(dayOf(block)) ||
                tintOf(strongestColour(shot, d.placeOf(block))) != tint)
                continue;
            if (!chosen || block->y() > chosen->y())
                chosen = block;
        }
        if (!chosen)
            throw StepFailed(QStringLiteral("the load forecast shows no block of that colour"));
        const QRect place = d.placeOf(chosen);
        picture.markFrom(number, place, QPoint(place.center().x(), markLine));
        markedDays.push_back(dayOf(chosen));
    };
    int weekend = -1;
    for (int day = 1; day < 23 && weekend < 0; ++day)
        if (textColour(cell(d, "lblGanttDate", day)) == QColor(144, 144, 144))
            weekend = day;
    if (weekend < 0)
        throw StepFailed(QStringLiteral("the load forecast shows no weekend day"));

    picture.markPlace(1, textPlace(d, control(d, "lblTitle_3")), Side::Right);
    markColumn(2, 0);
    picture.mark(3, cell(d, "lblGanttWc", shownWorkCentre), Side::Left);
    markColumn(7, weekend);
    markBlock(6, Tint::Red);
    markBlock(5, Tint::Amber);
    markBlock(4, Tint::Green);
    // The button that levels the load, where the program has it (see levelTheLoad).
    QWidget *level = byEitherName(d, "level the load", "btnLevelLoad");
    if (level && level->isVisible())
        picture.mark(8, level, Side::Right);
    run.save(picture, QStringLiteral("load-forecast"));
    return true;
}

bool levelTheLoad(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    d.click(cell(d, "btnMenu", 14));
    QWidget *level = byEitherName(d, "level the load", "btnLevelLoad");
    if (!level) {
        std::printf("  level-the-load: skipped: the capacity panel has no \"level the load\" "
                    "button in this build; renew the pictures once it has\n");
        return false;
    }
    const QImage before = d.grab();
    d.click(level);
    QWidget *apply = shownByEitherName(d, "apply", "btnApplyLevelling");
    QWidget *cancel = shownByEitherName(d, "cancel", "btnCancelLevelling");
    QWidget *box = control(d, "pnlLevelling");
    d.moveTo(d.placeOf(control(d, "lblTitle_16")).bottomLeft() + QPoint(0, 6));
    const QImage preview = d.grab();

    // A day of the panel that was over capacity and is not in the proposal.
    QWidget *relieved = nullptr;
    for (int n = 0; QWidget *block = d.maybeNamed(indexed("imgGanttBlock", n)); ++n) {
        const QRect place = d.placeOf(block);
        if (block->isVisible() && tintOf(strongestColour(before, place)) == Tint::Red &&
            tintOf(strongestColour(preview, place)) == Tint::Green)
            relieved = block;
    }
    if (!relieved)
        throw StepFailed(QStringLiteral("the proposal relieved no day over capacity"));

    MarkedPicture picture(d, preview);
    picture.cropTo(forecastArea(d).united(d.placeOf(box)).adjusted(-6, -6, 0, 0), true);
    picture.markPlace(1, textPlace(d, control(d, "lblLevellingTitle")), Side::Right);
    // The late lines under their heading, or the heading alone saying that none is late.
    picture.markPlace(2, textPlace(d, control(d, "lblLateHeading")), Side::Right);
    picture.mark(3, apply, Side::Left);
    picture.mark(4, cancel, Side::Below);
    const QRect relievedPlace = d.placeOf(relieved);
    picture.markFrom(5, relievedPlace, QPoint(relievedPlace.center().x(), forecastMarkLine(d)));
    run.save(picture, QStringLiteral("level-the-load"));

    // Apply writes the proposal and offers to take it back; undo puts the jobs back, so
    // that the pictures after this one show the plan as the planning run made it.
    d.click(apply);
    if (box->isVisible())
        throw StepFailed(QStringLiteral("apply left the proposal open"));
    QWidget *undo = shownByEitherName(d, "undo levelling", "btnUndoLevelling");
    d.click(undo);
    if (undo->isVisible())
        throw StepFailed(QStringLiteral("undo levelling stayed offered after it was pressed"));
    run.checkNothingSaid();
    return true;
}

// ---- Work centres and route types ---------------------------------------------------------

bool workCentreEditor(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    showQueue(d, shownWorkCentre);
    // A right press on the plan edits the work centre shown.
    d.clickAt(onIcon(d, shownWorkCentre), Qt::RightButton);
    QWidget *panel = control(d, "pnlMenu_1");
    if (!panel->isVisible())
        throw StepFailed(QStringLiteral("a right press on the plan did not open the editor"));
    MarkedPicture picture(d, d.grab());
    picture.cropTo(d.placeOf(panel).adjusted(-6, -6, 6, 6));
    QWidget *chosen = nullptr;
    for (int k = 0; QWidget *icon = d.maybeNamed(indexed("imgRobot", k)); ++k)
        if (auto *frame = qobject_cast<QFrame *>(icon); frame && frame->frameShape() == QFrame::Box)
            chosen = icon;
    if (!chosen)
        throw StepFailed(QStringLiteral("the editor shows no chosen icon"));
    const QRect chosenPlace = d.placeOf(chosen);
    picture.markPlace(1, QRect(chosenPlace.topRight() - QPoint(8, -8), QSize(1, 1)), Side::On);
    picture.mark(2, control(d, "txtWcname"), Side::Below, 0);
    picture.mark(3, control(d, "txtWorkhours"), Side::Above, 0);
    picture.mark(4, control(d, "chkWeekend_0"), Side::Above, 0);
    picture.mark(5, control(d, "txtRunspeed"), Side::Below, 0);
    picture.mark(6, cell(d, "btnMenu", 7), Side::Above, 0);
    picture.mark(7, cell(d, "btnMenu", 10), Side::Above, 0);
    const QRect whole = d.placeOf(panel);
    picture.markPlace(8, QRect(whole.right() - 30, whole.top(), 30, 28), Side::Left, 0);
    run.save(picture, QStringLiteral("work-centre-editor"));
    return true;
}

bool routePathEditor(GuideRun &run)
{
    WindowDriver &d = run.startMainWindow();
    d.click(cell(d, "btnMenu", 16)); // the route types, from the plan
    d.click(cell(d, "lblRoutePath", 0));
    d.click(cell(d, "btnMenu", 17)); // Edit
    QWidget *editor = control(d, "frmRoutePath");
    if (!editor->isVisible())
        throw StepFailed(QStringLiteral("Edit did not open the route path editor"));
    WindowDriver::settle(300);
    MarkedPicture picture(d, d.grab());
    picture.cropTo(d.placeOf(editor).adjusted(-40, -6, 6, 6));
    int lastTicked = -1;
    for (int r = 0; QWidget *sequence = d.maybeNamed(indexed("txtSequence", r)); ++r)
        if (sequence->isVisible())
            lastTicked = r;
    if (lastTicked < 0)
        throw StepFailed(QStringLiteral("the route path editor shows no ticked work centre"));
    picture.mark(1, cell(d, "lblWorkcenter", lastTicked), Side::Left);
    picture.mark(2, cell(d, "chkWcSelect", lastTicked), Side::Below, 0);
    picture.mark(3, cell(d, "txtSequence", lastTicked), Side::Below, 0);
    picture.mark(4, cell(d, "txtRunspeed", lastTicked), Side::Below, 0);
    picture.mark(5, cell(d, "txtMinHrs", lastTicked), Side::Below, 0);
    picture.mark(6, control(d, "txtPathName"), Side::Left);
    picture.mark(7, control(d, "btnApply"), Side::Right);
    const QRect whole = d.placeOf(editor);
    picture.markPlace(8, QRect(whole.right() - 30, whole.top(), 30, 28), Side::Left, 0);
    run.save(picture, QStringLiteral("route-path-editor"));
    // A press on the right of its title bar closes it without storing.
    d.click(editor, Qt::LeftButton, QPoint(editor->width() - 12, 12));
    if (editor->isVisible())
        throw StepFailed(QStringLiteral("the route path editor's title bar did not close it"));
    return true;
}

// ---- BrontaloSetup -----------------------------------------------------------------------

bool setup(GuideRun &run)
{
    run.closeMainWindow();
    // The dialog of the settings file the pictures were made with, its password hidden.
    FrmSetup dialog(run.settingsFolder());
    dialog.move(0, 0);
    dialog.show();
    dialog.activateWindow();
    WindowDriver d(&dialog);
    WindowDriver::settle(300);
    d.click(control(d, "OKButton"));
    QWidget *result = control(d, "lblResult");
    if (!WindowDriver::textOf(result).startsWith(QLatin1String("Success")))
        throw StepFailed(QStringLiteral("the connection test said: ") +
                         WindowDriver::textOf(result));
    MarkedPicture picture(d, d.grab());
    int n = 0;
    for (const char *box : {"txtHostname", "txtPort", "txtUsername", "txtPword", "txtDbname",
                            "txtCompany", "cmbOpenLines", "cmbSslMode"})
        picture.mark(++n, control(d, box), Side::Right);
    picture.mark(++n, control(d, "OKButton"), Side::Left);
    picture.mark(++n, control(d, "btnSave"), Side::Right);
    picture.markPlace(++n, textPlace(d, result), Side::Right);
    run.save(picture, QStringLiteral("setup"));
    return true;
}

} // namespace

const std::vector<GuideStep> &guideSteps()
{
    static const std::vector<GuideStep> steps{
        {"floor-plan", &floorPlan},
        {"overview", &overview},
        {"pending", &pending},
        {"route-types", &routeTypes},
        {"queue", &queue},
        {"strip", &strip},
        {"work-a-job", &workAJob},
        {"move-and-reorder", &moveAndReorder},
        {"purchases", &purchases},
        {"order-detail", &orderDetail},
        {"load-forecast", &loadForecast},
        {"level-the-load", &levelTheLoad},
        {"work-centre-editor", &workCentreEditor},
        {"route-path-editor", &routePathEditor},
        {"setup", &setup},
    };
    return steps;
}
