#pragma once

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <stdexcept>

class QWidget;

// A picture cannot be made as it should: a control it needs is missing, hidden, or the
// window said something unexpected. The message names what was looked for.
class StepFailed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit StepFailed(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// Drives the windows of a program as a user does, and only through what the user sees:
// controls are found by their object names ("lblRowSO_3") or accessible names ("load
// forecast"), and pointer and key events take the window system's path, so that an event
// goes to whatever stands at that place of the screen, as a real one would.
//
// Places are in pixels of the home window (the one whose pictures are taken), also for
// controls of other windows standing over it.
class WindowDriver final
{
public:
    explicit WindowDriver(QWidget *home);

    QWidget *home() const { return m_home; }

    // The control of that object name in any window of the program; throws StepFailed
    // when there is none.
    QWidget *named(const QString &objectName) const;
    // The same for a control that may not exist yet: nullptr when there is none.
    QWidget *maybeNamed(const QString &objectName) const;
    // The shown control whose accessible name this is; nullptr when there is none.
    QWidget *withAccessibleName(const QString &accessibleName) const;
    // What a label or box shows.
    static QString textOf(const QWidget *control);

    // Where a control stands on the home window, whether shown or not.
    QRect placeOf(const QWidget *control) const;

    // The pointer onto a control (its middle, or `at` in its own pixels), or onto a
    // point of the home window.
    void moveTo(const QWidget *control, std::optional<QPoint> at = {});
    void moveTo(QPoint onHome);
    // A press and release on a control (its middle, or `at` in its own pixels); the
    // control must be shown.
    void click(const QWidget *control, Qt::MouseButton button = Qt::LeftButton,
               std::optional<QPoint> at = {});
    // A press and release at a point of the home window, on whatever stands there.
    void clickAt(QPoint onHome, Qt::MouseButton button = Qt::LeftButton);
    // Keys typed into the control that has the keyboard focus.
    void type(const QString &text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Lets the windows handle what is pending and paint, for at least `ms` milliseconds.
    static void settle(int ms = 150);
    // Waits up to `ms` milliseconds for a tool tip to show; true when one does.
    static bool waitForToolTip(int ms = 3000);

    // What the screen shows over the home window, in the home window's pixels: other
    // windows, tool tips and lists standing over it included.
    QImage grab() const;

private:
    void pointer(QEvent::Type type, QWidget *topLevel, QPoint local, Qt::MouseButton button);

    QWidget *m_home;
};
