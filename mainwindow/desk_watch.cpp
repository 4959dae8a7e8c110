#include "mainwindow/desk_watch.h"

#include "data/desk_changes.h"
#include "dbaccess/record_set.h"
#include "dbaccess/startup.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

DeskWatch::DeskWatch(QWidget &window, dbaccess::Database *&database,
                     std::function<void()> showAfresh)
    : QObject(&window), m_window(window), m_database(database),
      m_showAfresh(std::move(showAfresh))
{
    window.installEventFilter(this);
    m_idle.setInterval(idlePeriod);
    connect(&m_idle, &QTimer::timeout, this, [this] { look(); });
    m_idle.start();
}

bool DeskWatch::look()
{
    // Not from inside another event's work (a message box waiting for its press runs the
    // timers), nor before the start has read the count (a database that did not start
    // has no count to read).
    if (m_looking || !m_database || !m_seen || QApplication::activeModalWidget())
        return false;
    m_looking = true;
    m_idle.start(); // the next idle look is a whole period after this one
    bool changed = false;
    runGuarded(
        &m_window,
        [&] {
            std::int64_t now = 0;
            {
                dbaccess::RecordSet rs(m_database->connection);
                now = data::readOthersChanges(rs);
            }
            changed = *m_seen != now;
            m_seen = now;
            if (changed)
                m_showAfresh();
        },
        QStringLiteral("looking for changes made at other desks"));
    m_looking = false;
    return changed;
}

bool DeskWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowActivate) {
        if (!std::exchange(m_justRead, false))
            look();
    }
    return QObject::eventFilter(watched, event);
}

QString changedAtAnotherDesk(const QString &what)
{
    return QStringLiteral("This %1 was changed at another desk meanwhile, so nothing was "
                          "written.")
        .arg(what);
}

QString changedAtAnotherDeskShownAfresh(const QString &what)
{
    return changedAtAnotherDesk(what) + QStringLiteral(" It is shown afresh.");
}
