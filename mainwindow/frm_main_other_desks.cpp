// What the window does about other desks' changes to the plan.
#include "mainwindow/frm_main.h"

#include "mainwindow/desk_watch.h"
#include "mainwindow/job_list_view.h"
#include "widgets/guard.h"

void FrmMain::writeRefused(const QString &what)
{
    showProblem(this, changedAtAnotherDeskShownAfresh(what));
    // The work centres as now stored, then the list, strip and plan; what is typed stays.
    showOtherDesksChanges();
    m_jobList->takeShownAsLoaded();
}

void FrmMain::showOtherDesksChanges()
{
    reloadPlant();
    showAfterReconnect();
}
