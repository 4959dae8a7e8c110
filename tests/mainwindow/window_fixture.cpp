/*
 * Sets up the main-window tests: a recorder that stands in for message boxes, a fixture that seeds
 * a fresh database with ERP rows and schedule jobs and then starts the real window, lookups of
 * controls by name, and pointer and wheel events. Rows go in before start(), which builds FrmMain
 * over the fixture's Global and runs prepareMainWindow. Each RecordedMessages installs itself
 * while it exists. When none is installed, unrecordedMessages() fails the running test on every
 * message.
 */
#include "tests/mainwindow/window_fixture.h"

#include "data/own_tables.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/startup_sequence.h"
#include "tests/support/erp_stock_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace testsupport {

namespace {

// Used when no test records messages: each call fails the running test instead of opening a box,
// and confirm answers no.
class UnrecordedMessages final : public Messages
{
public:
    void problem(QWidget *, const QString &message) override
    {
        fail(QStringLiteral("message box nobody records: ") + message);
    }
    bool confirm(QWidget *, const QString &question) override
    {
        fail(QStringLiteral("question nobody answers: ") + question);
        return false;
    }
    void notify(QWidget *, Icon, const QString &message) override
    {
        fail(QStringLiteral("message box nobody records: ") + message);
    }

private:
    static void fail(const QString &what)
    {
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    }
};

} // namespace

Messages &unrecordedMessages()
{
    // A single static instance, so the installed pointer stays valid after every fixture is gone.
    static UnrecordedMessages messages;
    return messages;
}

RecordedMessages::RecordedMessages() { Messages::install(this); }

RecordedMessages::~RecordedMessages()
{
    // Hands back to the failing recorder only while this one is still current; a newer recorder
    // that was installed meanwhile is left in place.
    if (&Messages::current() == this)
        Messages::install(&unrecordedMessages());
}

void RecordedMessages::problem(QWidget *, const QString &message)
{
    problems << message;
    // Runs after the message is added, so a check inside it already finds the message in problems.
    if (onProblem)
        onProblem(message);
}

bool RecordedMessages::confirm(QWidget *, const QString &question)
{
    questions << question;
    return answerYes;
}

void RecordedMessages::notify(QWidget *, Icon icon, const QString &message)
{
    notices.push_back({icon, message});
}

WindowFixture::WindowFixture(dbaccess::Date today, int companyId)
{
    g.currentDate = today;
    g.erp.companyId = companyId;
    // The window reads the database through fresh, which is declared before window, so the window
    // is destroyed first.
    g.database = &fresh.db();
}

FrmMain &WindowFixture::start()
{
    // A second start() replaces the window, destroying the old one; the restart in
    // tst_work_centre_editor relies on this.
    window = std::make_unique<FrmMain>(g);
    prepared = prepareMainWindow(g, *window);
    window->show();
    // The window's activation, and the look for other desks' changes it brings, happen
    // now rather than in the middle of whatever the test does next.
    (void)QTest::qWaitForWindowActive(window.get(), 1000);
    return *window;
}

std::vector<int> WindowFixture::openLines(int count)
{
    erp.company(1, "Frames Ltd");
    const int product = erp.product("Casement window");
    const std::string due = g.currentDate.addDays(7).isoText() + " 14:30:00";
    std::vector<int> lines;
    // Each line gets an order of its own, for 5 of the product.
    for (int i = 0; i < count; ++i)
        lines.push_back(erp.line(erp.order(1, due), product, "5"));
    return lines;
}

int WindowFixture::frameShop(int count)
{
    erp.company(1, "Frames Ltd");
    ErpStockFixture stock(fresh, erp);
    const int frame = erp.product("Casement window", "CW-1");
    const int glass = erp.product("Glass pane", "GL-1");
    // One frame needs two panes, and three panes are in stock.
    stock.billLine(stock.bill(frame, "1"), glass, "2");
    stock.quant(glass, stock.location("WH/Stock", "internal", 1), "3");
    const std::string due = g.currentDate.addDays(7).isoText() + " 10:00:00";
    for (int i = 0; i < count; ++i)
        erp.line(erp.order(1, due), frame, "5");
    return frame;
}

void WindowFixture::ownTablesNow() { data::EnsureOwnTables(fresh.db()); }

int WindowFixture::addJob(int line, int slot, const QString &hours, int status, int sequence,
                          std::optional<dbaccess::Date> start)
{
    // Without a start date the job starts on the fixture's current date.
    const std::string day = start.value_or(g.currentDate).isoText();
    // The values are put into the SQL text, and the returned id is parsed with stoi; hours goes in
    // unquoted, so it must be a number's text such as "1".
    return std::stoi(fresh.scalar(
        QStringLiteral("insert into brontalo_schedule(workcenterid,sequence,status,solineid,"
                       "startdate,runhours) values (%1,%2,%3,%4,'%5',%6) returning id")
            .arg(slot)
            .arg(sequence)
            .arg(status)
            .arg(line)
            .arg(QString::fromStdString(day))
            .arg(hours)
            .toStdString()));
}

QWidget *namedWidget(const QWidget &window, const QString &name)
{
    QWidget *found = nullptr;
    int count = 0;
    // The route path editor is a window of its own, with names of its own.
    for (QWidget *widget : window.findChildren<QWidget *>(name)) {
        // Only widgets whose top-level window is this one count, so the route path editor's
        // widgets of the same name are passed over; zero matches, or more than one, end the
        // program.
        if (widget->window() == &window) {
            found = widget;
            ++count;
        }
    }
    if (count != 1)
        qFatal("the main window holds %d widgets named %s", count, qPrintable(name));
    return found;
}

std::vector<Control *> indexedControls(const QWidget &window, const QString &name)
{
    std::vector<Control *> found;
    // Counts up from _0 and stops at the first missing index, so a gap hides every index after it.
    for (int i = 0;; ++i) {
        const QString indexed = QStringLiteral("%1_%2").arg(name).arg(i);
        Control *control = nullptr;
        for (Control *widget : window.findChildren<Control *>(indexed))
            if (widget->window() == &window)
                control = widget;
        if (!control)
            return found;
        found.push_back(control);
    }
}

QRect placeInWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

void WindowTest::view(int slot)
{
    move(canvas(), iconCentre(g(), slot));
}

void WindowTest::hoverLogo()
{
    move(canvas(), QPointF(50, 30));
}

QPoint iconCentre(const Global &g, int slot)
{
    // The stored positions are the icon's top-left corner, and 37 more reaches its middle; slots
    // count from 1, so slot 1 reads index 0.
    return QPoint(g.wcPosX[std::size_t(slot - 1)] + 37, g.wcPosY[std::size_t(slot - 1)] + 37);
}

std::vector<int> highlightedSlots(const FrmMain &window)
{
    std::vector<int> slotsShown;
    for (int i = 0; i < window.iconHolderCount(); ++i)
        if (window.floorPlan().iconHighlighted(i))
            slotsShown.push_back(i + 1);
    return slotsShown;
}

namespace {

void send(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    // The global position is worked out from the target's own point.
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // Goes straight to the target, without the window looking for what stands in front.
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

void press(QWidget *target, QPointF at, Qt::MouseButton button)
{
    send(target, QEvent::MouseButtonPress, at, button, button);
}

void release(QWidget *target, QPointF at, Qt::MouseButton button)
{
    send(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void move(QWidget *target, QPointF at, Qt::MouseButtons buttons)
{
    send(target, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void wheel(QWidget *target, QPointF at, int notches)
{
    QWidget *window = target->window();
    const QPointF place = target->mapTo(window, at);
    // One notch is 120 units of angle; a positive count gives a negative y delta, which scrolls
    // down a list.
    QWheelEvent event(place, window->mapToGlobal(place), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system: the window finds the control under the pointer, and an
    // event a control leaves goes on to its parent (only events from the window system do).
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Sent to the native window so the widget window finds the control under the point itself.
    QApplication::instance()->notify(window->windowHandle(), &event);
}

} // namespace testsupport
