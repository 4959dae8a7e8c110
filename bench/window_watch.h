#pragma once

#include "widgets/messages.h"

#include <QEvent>
#include <QObject>

#include <stdexcept>
#include <string>

namespace bench {

// Any message box the window would show means a fault: the figures would be wrong.
class FailOnMessage final : public Messages
{
public:
    FailOnMessage() { Messages::install(this); }
    ~FailOnMessage() override { Messages::install(nullptr); }
    void problem(QWidget *, const QString &message) override
    {
        throw std::runtime_error("the window reported: " + message.toStdString());
    }
    bool confirm(QWidget *, const QString &) override { return true; }
};

// Counts the paints of one widget: the floor plan, to see that the repaint a hover causes
// falls inside the time measured.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace bench
