#include "mainwindow/startup_sequence.h"

#include "data/erp_tables.h"
#include "data/own_tables.h"
#include "data/session.h"
#include "dbaccess/startup.h"
#include "engine/job_list.h"
#include "mainwindow/frm_main.h"
#include "widgets/guard.h"

#include <QStringList>

namespace {

QString quoted(const std::string &text) { return QStringLiteral("\"%1\"").arg(QString::fromStdString(text)); }

// Learns which Odoo release's tables the connected database has, into `erp`; or says
// why it is no Odoo database to plan for: the tables or columns it lacks, or a release
// the program does not read.
QString learnErpShape(dbaccess::Database &database, data::Erp &erp)
{
    QString problem;
    const auto missing = data::erp::missingTables(database.rsMain);
    if (!missing.empty()) {
        QStringList names;
        for (const std::string &table : missing)
            names << QString::fromStdString(table);
        problem = QStringLiteral("It has no table %1.").arg(names.join(QStringLiteral(", ")));
    } else {
        const auto found = data::erp::readRelease(database.rsMain);
        if (found.release)
            erp.release = *found.release;
        problem = QString::fromStdString(found.problem);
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
    bool plannable = true;
    runGuarded(
        &window,
        [&] {
            if (const QString problem = learnErpShape(*g.database, g.erp); !problem.isEmpty()) {
                showProblem(&window, problem);
                plannable = false;
                return;
            }
            data::EnsureOwnTables(*g.database);
            data::ensureScheduleIndexes(*g.database);
            g.companyName = data::readCompanyName(*g.database, g.erp.companyId);
            g.selectedWc = engine::views::pending;
            window.Load();
            window.FillCalendarStrip();
            window.LoadSearchList();
        },
        QStringLiteral("starting Brontalo"));
    if (!plannable)
        return false;
    window.lblTitle[16]->setCaption(QString::fromStdString(g.companyName));
    g.selectedWc = engine::views::dispatch;
    return true;
}
