// The purchases view: what components must be bought, how many and by when, shown in
// the rows of the job list.
#include "mainwindow/frm_main.h"

#include "dbaccess/startup.h"
#include "engine/job_list.h"
#include "engine/materials.h"
#include "mainwindow/calendar_strip_view.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/month_names.h"
#include "mainwindow/order_detail_panel.h"
#include "widgets/guard.h"

#include "platform/wait_cursor.h"

#include <QLocale>

void FrmMain::ListMaterialRequirements()
{
    g.hoverFrozen = true;
    pnlDispatchCover->hide();
    if (g.queueSelected()) {
        if (g.isSlot(g.selectedWc))
            m_floorPlan->markWorkCentreName(g.selectedWc - 1, false);
        g.selectedWc = engine::views::pending;
        RedrawFloorPlan();
    }
    pnlRawmat->show();
    g.view = View::Purchases;
    lblTitle[0]->setCaption(QStringLiteral("purchases"));
    lblTitle[5]->setCaption(QStringLiteral("materials purchase requirements"));
    m_jobList->clearTotal();
    btnMenu[4]->hide();
    m_orderDetail->close();
    m_strip->hideChooser();
    m_jobList->closeHoursBox();
    m_jobList->clearRows();

    const WaitCursor wait;
    // Every row is worked out once per showing; scrolling shows them 27 at a time.
    m_jobList->showPurchases(engine::ListMaterialRequirements(
        *g.database, g.erp, QLocale().name().toStdString(), localMonthNames()));
}
