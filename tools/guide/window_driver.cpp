/*
 * Finds the program's controls by object name or accessible name across all top-level windows, and
 * drives them with QTest pointer and key events sent to the native window, so that each event
 * lands on whatever stands at that place. Every action ends in settle, which lets pending events
 * run and windows paint before the next step or a grab. Points are in home-window pixels, or in a
 * control's own pixels mapped to its top-level window. grab then reads the screen area over the
 * home window.
 */
#include "tools/guide/window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

WindowDriver::WindowDriver(QWidget *home) : m_home(home) {}

QWidget *WindowDriver::maybeNamed(const QString &objectName) const
{
    // Each top-level widget is checked itself before its descendants. The first match in the order
    // topLevelWidgets gives wins, so a name used in two windows finds whichever window comes
    // first.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == objectName)
            return top;
        if (auto *found = top->findChild<QWidget *>(objectName))
            return found;
    }
    return nullptr;
}

QWidget *WindowDriver::named(const QString &objectName) const
{
    if (QWidget *found = maybeNamed(objectName))
        return found;
    throw StepFailed(QStringLiteral("the window has no control named %1").arg(objectName));
}

QWidget *WindowDriver::withAccessibleName(const QString &accessibleName) const
{
    // Hidden top-level windows are skipped whole. Within a shown one, the child must itself be
    // visible too, so a hidden control with the same accessible name is passed over.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->accessibleName() == accessibleName && w->isVisible())
                return w;
    }
    return nullptr;
}

QString WindowDriver::textOf(const QWidget *control)
{
    // Tried in this order; any other widget gives an empty string. For a Control, which is a
    // QLabel, this is the drawn text, which may be elided.
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *choice = qobject_cast<const QComboBox *>(control))
        return choice->currentText();
    return {};
}

QRect WindowDriver::placeOf(const QWidget *control) const
{
    // The difference of the two global origins gives a place relative to the home window, for
    // example a control at global (310,220) with home at (300,200) gives (10,20). This also works
    // for controls in other windows.
    const QPoint topLeft = control->mapToGlobal(QPoint(0, 0)) - m_home->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft, control->size());
}

void WindowDriver::pointer(QEvent::Type type, QWidget *topLevel, QPoint local,
                           Qt::MouseButton button)
{
    QWindow *window = topLevel->windowHandle();
    // There is no native window until the top-level widget has been shown, so no event can be
    // sent.
    if (!window)
        throw StepFailed(QStringLiteral("the window %1 is not shown").arg(topLevel->objectName()));
    switch (type) {
    case QEvent::MouseMove:
        QTest::mouseMove(window, local);
        break;
    case QEvent::MouseButtonPress:
        QTest::mousePress(window, button, Qt::NoModifier, local);
        break;
    // Any type other than a move or a press is sent as a release.
    default:
        QTest::mouseRelease(window, button, Qt::NoModifier, local);
        break;
    }
}

void WindowDriver::moveTo(const QWidget *control, std::optional<QPoint> at)
{
    QWidget *top = control->window();
    // The point is first mapped to top-level coordinates, because the event goes to the window,
    // not to the control.
    const QPoint local = control->mapTo(top, at.value_or(control->rect().center()));
    pointer(QEvent::MouseMove, top, local, Qt::NoButton);
    settle(60);
}

void WindowDriver::moveTo(QPoint onHome)
{
    pointer(QEvent::MouseMove, m_home, onHome, Qt::NoButton);
    settle(60);
}

void WindowDriver::click(const QWidget *control, Qt::MouseButton button, std::optional<QPoint> at)
{
    if (!control->isVisible())
        throw StepFailed(QStringLiteral("%1 is not shown, so it cannot be pressed")
                             .arg(control->objectName()));
    QWidget *top = control->window();
    const QPoint local = control->mapTo(top, at.value_or(control->rect().center()));
    // The pointer comes to the control before it is pressed, as a hand brings it.
    pointer(QEvent::MouseMove, top, local, Qt::NoButton);
    pointer(QEvent::MouseButtonPress, top, local, button);
    pointer(QEvent::MouseButtonRelease, top, local, button);
    settle();
}

void WindowDriver::clickAt(QPoint onHome, Qt::MouseButton button)
{
    // The point goes straight to the home window's native window. No control lookup or visibility
    // check is made, unlike click.
    pointer(QEvent::MouseMove, m_home, onHome, Qt::NoButton);
    pointer(QEvent::MouseButtonPress, m_home, onHome, button);
    pointer(QEvent::MouseButtonRelease, m_home, onHome, button);
    settle();
}

void WindowDriver::type(const QString &text)
{
    // The focus widget of the whole application is used, so the keys go to whichever window holds
    // the focus.
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        throw StepFailed(
            QStringLiteral("no box has the keyboard focus to type \"%1\" into").arg(text));
    QTest::keyClicks(focus, text);
    settle();
}

void WindowDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        throw StepFailed(QStringLiteral("no control has the keyboard focus for a key press"));
    QTest::keyClick(focus, key, modifiers);
    settle();
}

void WindowDriver::settle(int ms)
{
    // Processing both before and after the wait handles events queued during it, such as paints
    // caused by the wait's own events.
    QCoreApplication::processEvents();
    QTest::qWait(ms);
    QCoreApplication::processEvents();
}

bool WindowDriver::waitForToolTip(int ms)
{
    // Polls every 100 ms. Because each settle waits at least that long, the real time can exceed
    // ms; when ms is zero or less, it returns false without checking.
    for (int waited = 0; waited < ms; waited += 100) {
        if (QToolTip::isVisible()) {
            settle(250); // its fade-in
            return true;
        }
        settle(100);
    }
    return false;
}

QImage WindowDriver::grab() const
{
    // Lets pending paints finish so the screen shows the latest state before it is read.
    settle(200);
    const QPoint corner = m_home->mapToGlobal(QPoint(0, 0));
    QScreen *screen = m_home->screen();
    // Reads the screen rectangle at the home window's global corner, so windows and tool tips over
    // it are captured too. The result is converted to RGB32.
    const QPixmap shot =
        screen->grabWindow(0, corner.x(), corner.y(), m_home->width(), m_home->height());
    if (shot.isNull())
        throw StepFailed(QStringLiteral("the screen could not be read"));
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}
