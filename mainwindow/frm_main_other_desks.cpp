// What the window does about other desks' changes to the plan.
#include "mainwindow/frm_main.h"

#include "mainwindow/desk_watch.h"
#include "mainwindow/guard.h"
#include "mainwindow/layout.h"

void FrmMain::writeRefused(const QString &what)
{
    showProblem(this, changedAtAnotherDeskShownAfresh(what));
    showAfterReconnect(); // shows the list, strip and plan afresh, keeping what is typed
    // Open boxes now stand for their job as it is shown afresh: what is typed in them is
    // saved over that.
    for (int row = 0; row < layout::rowCount; ++row) {
        if (editedJobId <= 0 || lblRowHrs[row]->tag.toLongLong() != editedJobId)
            continue;
        txtRunHrsTag = lblRowHrs[row]->caption();
        txtCommentTag = lblRowNote[row]->caption();
        const bool changed = txtRunHrs->text() != txtRunHrsTag ||
                             txtComment->text() != txtCommentTag;
        btnMenu[18]->setVisible(changed && (!txtRunHrs->isHidden() || !txtComment->isHidden()));
        break;
    }
}
