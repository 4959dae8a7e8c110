#include "mainwindow/startup_sequence.h"

#include "data/desk_changes.h"
#include "data/erp_queries.h"
#include "data/erp_tables.h"
#include "data/own_tables.h"
#include "data/plant.h"
#include "data/session.h"
#include "dbaccess/startup.h"
#include "engine/job_list.h"
#include "mainwindow/desk_watch.h"
#include "mainwindow/frm_main.h"
#include "widgets/guard.h"

#include <QStringList>

namespace {

QString quoted(const std::string &text) { return QStringLiteral("\"%1\"").arg(QString::fromStdString(text)); }

// Learns which Odoo release's tables the connected database has, into `erp`; or says
// why it is no Odoo database to plan for: the tables or columns it lacks, or a release
// the program does not read.
QString learnErpShape(const dbaccess::Database &database, const data::StartFound &found,
                      data::Erp &erp)
{
    QString problem;
    if (!found.missingTables.empty()) {
        QStringList names;
        for (const std::string &table : found.missingTables)
            names << QString::fromStdString(table);
        problem = QStringLiteral("It has no table %1.").arg(names.join(QStringLiteral(", ")));
    } else {
        const auto release = data::erp::releaseOf(found.erpColumns);
        if (release.release)
            erp.release = *release.release;
        problem = QString::fromStdString(release.problem);
    }
    if (problem.isEmpty())
        return {};
    const auto &s = database.settings;
    return QStringLiteral("The database %1 on server %2, port %3, is not an Odoo database "
                          "Brontalo can plan for. %4\n\nBrontaloSetup, in Brontalo's program "
                          "folder, sets which database Brontalo uses.")
        .arg(quoted(s.dbname), quoted(s.hostname), QString::fromStdString(s.port), problem);
}

} // namespace

bool prepareMainWindow(Global &g, FrmMain &window)
{
    // One guard around the whole start: a step that fails is said once, and the steps
    // after it, which would only fail after it, are not tried.
    auto &database = *g.database;
    bool plannable = true;
    runGuarded(
        &window,
        [&] {
            // What the database holds, read in one round trip.
            const data::StartFound found = data::readStart(database);
            if (const QString problem = learnErpShape(database, found, g.erp);
                !problem.isEmpty()) {
                showProblem(&window, problem);
                plannable = false;
                return;
            }
            // The company's name, the plant and the search list come in one more round
            // trip, after the statements that make what the start found missing.
            database.connection.sendAlong(data::erp::companyName(g.erp.companyId));
            database.connection.sendAlong(data::activeWorkCentres());
            database.connection.sendAlong(data::activeRouteTypes());
            database.connection.sendAlong(data::erp::searchList(g.erp.companyId));
            database.connection.sendAlong(data::othersChangesQuery());
            data::makeMissingOwnTables(database, found.ownTables);
            g.companyName = data::readCompanyName(database, g.erp.companyId);
            // Other desks' changes count from here on.
            window.deskWatch().remember(data::readOthersChanges(database.rsMain));
            g.selectedWc = engine::views::pending;
            window.Load();
            window.FillCalendarStrip();
            window.LoadSearchList();
        },
        QStringLiteral("starting Brontalo"));
    if (!plannable)
        return false;
    window.showCompanyName(QString::fromStdString(g.companyName));
    g.selectedWc = engine::views::dispatch;
    return true;
}
