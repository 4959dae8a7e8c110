// The window's load: the work centres and route types from the database, the labels
// that depend on them and the capacity panel's header.
#include "mainwindow/frm_main.h"

#include "data/plant.h"
#include "dbaccess/startup.h"
#include "engine/date_text.h"
#include "mainwindow/calendar_strip_view.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/month_names.h"
#include "mainwindow/move_to_panel.h"
#include "mainwindow/order_detail_panel.h"
#include "mainwindow/qt_colour.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/search_list.h"
#include "mainwindow/work_centre_editor.h"
#include "widgets/scaled_host.h"
#include "platform/dark_title_bar.h"
#include "platform/fonts.h"
#include "widgets/guard.h"


namespace {

QString fromUtf8(const std::string &text) { return QString::fromStdString(text); }

// The icon style a work centre is drawn with: its stored one, where that is one of the 20.
int shownIconStyle(const data::WorkCentre &wc)
{
    // A stored style of -1 or 25, for example, is drawn as style 0.
    return wc.iconStyle >= 0 && wc.iconStyle < 20 ? wc.iconStyle : 0;
}

// Where a work centre's icon stands: its stored place, each coordinate that has none
// taken from `fallback`.
QPoint storedPlaceOr(const data::WorkCentre &wc, QPoint fallback)
{
    // A coordinate that is missing, zero or negative counts as none. With posX 0, posY 340 and a
    // fallback of (10, 20), the icon stands at (10, 340).
    if (wc.posX && *wc.posX > 0)
        fallback.setX(int(*wc.posX));
    if (wc.posY && *wc.posY > 0)
        fallback.setY(int(*wc.posY));
    return fallback;
}

} // namespace

// Captions, capacity and free hours are cleared before anything is read. Work centres and route
// types beyond their limits are still counted, and the problem is reported in one message after
// the plan is redrawn.
void FrmMain::Load()
{
    SetDarkTitleBar(shownWindowOf(this), true);
    m_jobList->clearTotal();
    for (int index : {0, 4, 5})
        lblTitle[index]->clear();
    m_floorPlan->showViewedName(QString());
    g.selectedRoute = 99;
    m_strip->clearCapacity();
    m_strip->clearFreeHours();

    QStringList leftOut;
    // This is the number read, not the number shown. If 30 were read against a limit of 24, the
    // message would say "6 of 30 active work centres".
    const int workCentresRead = loadWorkCentres();
    if (workCentresRead > limits::workCentres)
        leftOut << QStringLiteral("%1 of %2 active work centres")
                       .arg(workCentresRead - limits::workCentres)
                       .arg(workCentresRead);
    const int routeTypesRead = loadRouteTypes();
    if (routeTypesRead > limits::routeTypes)
        leftOut << QStringLiteral("%1 of %2 active route types")
                       .arg(routeTypesRead - limits::routeTypes)
                       .arg(routeTypesRead);

    m_strip->showBlocks(false);
    m_searchList->clearEntries();
    m_orderDetail->clear();
    pnlGantt->layOutHeader();
    RedrawFloorPlan();

    if (!leftOut.isEmpty())
        showProblem(this, QStringLiteral("Brontalo shows the first %1 active work centres and the "
                                         "first %2 active route types. Left out: ")
                                  .arg(limits::workCentres)
                                  .arg(limits::routeTypes) +
                              leftOut.join(QStringLiteral(" and ")) + QStringLiteral("."));
}

void FrmMain::showCompanyName(const QString &name) { lblTitle[16]->setCaption(name); }

// The full count is returned; showWorkCentres keeps only the first ones, up to the limit.
int FrmMain::loadWorkCentres()
{
    const auto centres = data::readActiveWorkCentres(g.database->rsMain);
    showWorkCentres(centres);
    return int(centres.size());
}

// The four vectors are parallel: index i in each belongs to slot i + 1, so they are cleared and
// refilled together and must stay the same length.
void FrmMain::showWorkCentres(const std::vector<data::WorkCentre> &centres)
{
    g.wcTable.clear();
    g.wcIconStyle.clear();
    g.wcPosX.clear();
    g.wcPosY.clear();
    // Two icon holders stand on the plan before any work centre is read; a later one
    // starts where the first holder stands.
    QPoint holder[2] = {layout::firstIconHolder, layout::secondIconHolder};
    const int shown = std::min<int>(int(centres.size()), limits::workCentres);
    for (int i = 0; i < shown; ++i) {
        const auto &wc = centres[std::size_t(i)];
        // The first two centres without a stored place take the two holders. Because holder[0] is
        // then set to the first centre's place, any later centre without one stands on top of the
        // first centre; a first centre stored at (200, 150) puts a placeless third one at (200,
        // 150).
        const QPoint place = storedPlaceOr(wc, i < 2 ? holder[i] : holder[0]);
        if (i == 0)
            holder[0] = place;
        g.wcTable.push_back(wc);
        g.wcIconStyle.push_back(shownIconStyle(wc));
        g.wcPosX.push_back(place.x());
        g.wcPosY.push_back(place.y());
    }
    // The names go to the plan, the capacity panel and the move-to panel in slot order, so index i
    // means the same work centre in each.
    QStringList names;
    for (int i = 0; i < shown; ++i)
        names << fromUtf8(centres[std::size_t(i)].name);
    m_floorPlan->showWorkCentres(names);
    pnlGantt->clearWorkCentres();
    for (int i = 0; i < shown; ++i)
        pnlGantt->addWorkCentre(i, names[i]);
    m_moveTo->showWorkCentres(names);
}

void FrmMain::reloadPlant()
{
    auto &database = *g.database;
    database.connection.sendAlong(data::activeRouteTypes());
    const auto centres = data::readActiveWorkCentres(database.rsMain);
    loadRouteTypes();

    // The stored slots form the leading run of wcTable with an id above zero.
    const std::size_t shown = std::min<std::size_t>(centres.size(), limits::workCentres);
    // Slots not stored yet (added in the editor) stand after the stored ones.
    std::size_t stored = 0;
    while (stored < g.wcTable.size() && g.wcTable[stored].id > 0)
        ++stored;
    // If 5 slots are stored and 5 centres are read with the same ids in the same order, they are
    // updated in place. A removed or reordered centre forces a rebuild.
    bool sameSlots = stored == shown;
    for (std::size_t i = 0; sameSlots && i < shown; ++i)
        sameSlots = g.wcTable[i].id == centres[i].id;
    if (sameSlots) {
        for (std::size_t i = 0; i < shown; ++i) {
            const data::WorkCentre &wc = centres[i];
            const bool renamed = wc.name != g.wcTable[i].name;
            g.wcTable[i] = wc;
            g.wcIconStyle[i] = shownIconStyle(wc);
            // The current place serves as the fallback, so an icon keeps where it stands whenever
            // the database holds no place for it.
            const QPoint place = storedPlaceOr(wc, QPoint(g.wcPosX[i], g.wcPosY[i]));
            g.wcPosX[i] = place.x();
            g.wcPosY[i] = place.y();
            if (renamed)
                showWorkCentreName(int(i), QString::fromStdString(wc.name));
        }
        return;
    }
    // The editor's slots stay as they are until it is closed.
    m_plantOutOfDate = m_workCentreEditor->isOpen();
    if (m_plantOutOfDate)
        return;
    // The selection is remembered by id, because slot numbers can shift in the rebuild. If that id
    // is no longer among the loaded centres, the pending view is selected.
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

int FrmMain::loadRouteTypes()
{
    const auto routes = data::readActiveRouteTypes(g.database->rsMain);
    m_routeTypes->load(routes);
    return int(routes.size());
}

int FrmMain::addWorkCentreSlot(QPoint iconAt, int iconStyle)
{
    // k is taken before anything is appended, so it is the zero-based index of the new slot. The
    // appended WorkCentre is default-constructed, which keeps it after the stored slots until the
    // editor saves it.
    const int k = iconHolderCount();
    g.wcTable.push_back({});
    g.wcIconStyle.push_back(iconStyle);
    g.wcPosX.push_back(iconAt.x());
    g.wcPosY.push_back(iconAt.y());
    m_floorPlan->addWorkCentre();
    pnlGantt->addWorkCentre(k, QString());
    return k;
}

void FrmMain::showWorkCentreName(int i, const QString &name)
{
    // All four views index work centres from 0.
    m_floorPlan->showWorkCentreName(i, name);
    pnlGantt->showWorkCentreName(i, name);
    m_moveTo->showWorkCentreName(i, name);
    m_routeTypes->showWorkCentreName(i, name);
}
