#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace dbaccess {
struct Database;
}

// Looks whether another desk changed the plan: when the window is activated again, and
// every 30 seconds while it waits for the user. Each look is one small read (the other
// desks' count of changes, data/desk_changes.h); when the count grew since the last look,
// `showAfresh` shows the window's views afresh.
class DeskWatch final : public QObject
{
public:
    static constexpr std::chrono::seconds idlePeriod{30};

    DeskWatch(QWidget &window, dbaccess::Database *&database, std::function<void()> showAfresh);

    // The count as the window's own reads found it, so that only later changes count.
    // The start reads it just before the window is shown: the activation that showing
    // brings has nothing to look for.
    void remember(std::int64_t othersChanges)
    {
        m_seen = othersChanges;
        m_justRead = true;
    }
    // One look now; true when another desk had changed something (then shown afresh).
    bool look();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    dbaccess::Database *&m_database;
    std::function<void()> m_showAfresh;
    std::optional<std::int64_t> m_seen;
    QTimer m_idle;
    bool m_looking = false;
    bool m_justRead = false; // the next activation is the one the start brings
};

// What the window says when a change was refused because the row no longer held what
// it showed; `what` names the row ("job", "work centre"). The second form also says that
// the window shows it afresh.
QString changedAtAnotherDesk(const QString &what);
QString changedAtAnotherDeskShownAfresh(const QString &what);
