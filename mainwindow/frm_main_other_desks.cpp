// What the window does about other desks' changes to the plan.
#include "mainwindow/frm_main.h"

#include "mainwindow/desk_watch.h"
#include "mainwindow/job_list_view.h"
#include "widgets/guard.h"

void FrmMain::writeRefused(const QString &what)
{
    showProblem(this, changedAtAnotherDeskShownAfresh(what));
    showAfterReconnect(); // shows the list, strip and plan afresh, keeping what is typed
    m_jobList->takeShownAsLoaded();
}
