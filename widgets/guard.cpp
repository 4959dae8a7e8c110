/*
 * Runs an event's work, catching exceptions and turning each one into a single message box. A
 * single global ConnectionWatch, installed by the caller, lets the guard tell a lost connection
 * apart from other database errors. After a loss it reconnects at once; if that fails it marks the
 * watch lost, and the next guarded event tries again instead of running its work. A successful
 * reconnect clears the lost flag and calls showAfresh.
 */
#include "widgets/guard.h"

#include "dbaccess/error.h"
#include "dbaccess/startup.h"
#include "widgets/messages.h"

namespace {

// The caller owns this watch; nullptr means no reconnecting is done.
ConnectionWatch *watched = nullptr;

QString whatWasNotDone(const QString &action)
{
    return action.isEmpty() ? QStringLiteral("what you just did") : action;
}

QString serverOf(const dbaccess::Database &database)
{
    return QStringLiteral("server \"%1\", port %2")
        .arg(QString::fromStdString(database.settings.hostname),
             QString::fromStdString(database.settings.port));
}

// Opens the connection again; on success the window shows itself afresh. Nothing
// when that worked, else the driver's reason.
QString connectAgain(ConnectionWatch &watch)
{
    try {
        // On failure the watch stays marked lost, so the next runGuarded tries again before any
        // work.
        watch.database->reconnect();
    } catch (const dbaccess::Error &error) {
        watch.lost = true;
        return QString::fromStdString(error.what());
    }
    // The flag is cleared before showAfresh, so a failing refresh still counts as connected,
    // though its message is returned as the reason.
    watch.lost = false;
    if (watch.showAfresh) {
        try {
            watch.showAfresh();
        } catch (const std::exception &error) {
            return QString::fromStdString(error.what());
        }
    }
    return {};
}

bool isLoss(const dbaccess::Error &error, const ConnectionWatch &watch)
{
    // Either the error itself reports a loss, or the connection is found dead after the error.
    return error.connectionLost() || watch.database->connection.isDead();
}

void sayLoss(QWidget *window, ConnectionWatch &watch, const QString &action,
             const dbaccess::Error &error)
{
    const QString lost = QStringLiteral("The connection to the database was lost, so %1 was not "
                                        "done.")
                             .arg(whatWasNotDone(action));
    // An immediate reconnect attempt. If it fails, the message adds the server, the original error
    // text and the reconnect reason.
    const QString reason = connectAgain(watch);
    if (reason.isEmpty()) {
        showProblem(window, lost + QStringLiteral("\n\nBrontalo has connected again and shows "
                                                  "everything afresh: please do it again."));
        return;
    }
    showProblem(window, lost +
                            QStringLiteral("\n\nThe database at %1 does not answer now; Brontalo "
                                           "connects again at your next action.\n\n")
                                .arg(serverOf(*watch.database)) +
                            QString::fromStdString(error.what()) + QStringLiteral("\n") + reason);
}

} // namespace

void showProblem(QWidget *window, const QString &message)
{
    Messages::current().problem(window, message);
}

void watchConnection(ConnectionWatch *watch) { watched = watch; }

void runGuarded(QWidget *window, const std::function<void()> &work, const QString &action)
{
    // The watch is used only when one is installed and it has a database; otherwise every database
    // error is shown plainly.
    ConnectionWatch *watch = watched && watched->database ? watched : nullptr;
    // After an earlier failed reconnect, this event's work is never run: a reconnect is tried
    // instead, and the user is told the action was not done either way.
    if (watch && watch->lost) {
        // What the user acted on was shown before the loss: show it afresh first.
        const QString reason = connectAgain(*watch);
        const QString notDone = whatWasNotDone(action);
        if (reason.isEmpty())
            showProblem(window, QStringLiteral("Brontalo is connected to the database again and "
                                               "shows everything afresh; %1 was not done: "
                                               "please do it again.")
                                    .arg(notDone));
        else
            showProblem(window, QStringLiteral("The database at %1 cannot be reached, so %2 was "
                                               "not done.\n\n")
                                    .arg(serverOf(*watch->database), notDone) +
                                    reason);
        return;
    }
    try {
        work();
    } catch (const dbaccess::Error &error) {
        // Without a watch, or for an error that is not a loss, only the database layer's own text
        // is shown.
        if (watch && isLoss(error, *watch))
            sayLoss(window, *watch, action, error);
        else
            showProblem(window, QString::fromStdString(error.what()));
    } catch (const std::exception &error) {
        // Any other standard exception is shown with a generic prefix before its text.
        showProblem(window, QStringLiteral("The action could not be completed: ") +
                                QString::fromStdString(error.what()));
    }
}
