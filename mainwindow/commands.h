#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class Control;
class QWidget;

// The part of the window a command's button stands on.
enum class CommandOwner { FloorPlan, Window, WorkCentreEditor, RouteTypes };

// One command of the btnMenu images: its index, the name screen readers read, what a
// press does (said when it could not be done; empty for the buttons that only leave
// the production list), where its button stands, and what a press runs with the press
// in the button's fine units.
struct Command
{
    int index = 0;
    QString accessibleName;
    QString action;
    CommandOwner owner = CommandOwner::Window;
    QPoint at;
    bool shownAtStart = true;
    std::function<void(QPointF at)> handler;
};

// The button of `command` on `parent`, with its face, in front of what the parent
// holds so far.
Control *makeCommandButton(const Command &command, QWidget *parent);
