// What the window does about other desks' changes to the plan.
#include "mainwindow/frm_main.h"

#include "data/plant.h"
#include "dbaccess/startup.h"
#include "mainwindow/desk_watch.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/work_centre_editor.h"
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

void FrmMain::reloadPlant()
{
    auto &database = *g.database;
    database.connection.sendAlong(data::activeRouteTypes());
    const auto centres = data::readActiveWorkCentres(database.rsMain);
    loadRouteTypes();

    const std::size_t shown = std::min<std::size_t>(centres.size(), limits::workCentres);
    // Slots not stored yet (added in the editor) stand after the stored ones.
    std::size_t stored = 0;
    while (stored < g.wcTable.size() && g.wcTable[stored].id > 0)
        ++stored;
    bool sameSlots = stored == shown;
    for (std::size_t i = 0; sameSlots && i < shown; ++i)
        sameSlots = g.wcTable[i].id == centres[i].id;
    if (sameSlots) {
        for (std::size_t i = 0; i < shown; ++i) {
            const data::WorkCentre &wc = centres[i];
            const bool renamed = wc.name != g.wcTable[i].name;
            g.wcTable[i] = wc;
            g.wcIconStyle[i] = wc.iconStyle >= 0 && wc.iconStyle < 20 ? wc.iconStyle : 0;
            if (wc.posX && *wc.posX > 0)
                g.wcPosX[i] = int(*wc.posX);
            if (wc.posY && *wc.posY > 0)
                g.wcPosY[i] = int(*wc.posY);
            if (renamed)
                showWorkCentreName(int(i), QString::fromStdString(wc.name));
        }
        return;
    }
    // The editor's slots stay as they are until it is closed.
    m_plantOutOfDate = m_workCentreEditor->isOpen();
    if (m_plantOutOfDate)
        return;
    const std::int64_t selected =
        g.isSlot(g.selectedWc) ? g.wcTable[std::size_t(g.selectedWc - 1)].id : 0;
    clearShownRoute();
    showWorkCentres(centres);
    if (selected > 0) {
        g.selectedWc = engine::views::pending;
        for (int i = 0; i < g.loadedWorkCentres(); ++i)
            if (g.wcTable[std::size_t(i)].id == selected)
                g.selectedWc = i + 1;
    }
}
