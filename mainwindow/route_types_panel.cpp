/*
 * Implements the route-types panel as a Control that is itself the popup. It is also the
 * RoutePathHost through which the route path editor reads and writes the entries. Entry i keeps
 * its name and id in m_entries and its step slots in row i of g.routeStepTable. Hovering previews
 * an entry on the floor plan until the first press pins the choice, and assign then gives the
 * chosen route type to the pending line's product and replans. g.selectedRoute is the shared
 * record of the chosen entry, used by preview, assign and the editor.
 */
#include "mainwindow/route_types_panel.h"

#include "data/plant.h"
#include "data/routes.h"
#include "dbaccess/startup.h"
#include "mainwindow/job_list_view.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "platform/wait_cursor.h"
#include "routepath/frm_route_path.h"
#include "widgets/guard.h"

namespace {

// The entry index passed to the route path editor when it opens for a new route type rather than
// for an existing entry.
constexpr int noRoute = 99;

} // namespace

RouteTypesPanel::RouteTypesPanel(Global &global, QWidget *window)
    : Control(window, QStringLiteral("pnlMenu_2")), g(global)
{
    setGeometry(layout::routeTypes);
    setPicture(PictureStore::instance().panel(PictureStore::Panel::RouteTypes));
    hide();
    onPress = [this](Qt::MouseButton, QPointF) { runGuarded(this, [this] { hide(); }); };

    lblTitle10 = new Control(this, QStringLiteral("lblTitle_10"));
    lblTitle10->setGeometry(layout::routeTypesTitle);
    lblTitle10->setFont(uiFont(12, Face::Semilight));
    lblTitle10->setCaption(QStringLiteral("Route types"));
    for (int i = 0; i < layout::routeEntryCount; ++i) {
        auto *entry = new Control(this, QStringLiteral("lblRoutePath_%1").arg(i));
        entry->setGeometry(layout::routeEntry.translated(0, layout::panelEntryStep * i));
        entry->setFont(uiFont(11.25, Face::Semilight));
        entry->setBackground(layout::panelEntryBackground);
        entry->setCursor(Qt::PointingHandCursor);
        entry->showOnOneLine();
        entry->onMove = [this, i](Qt::MouseButtons, QPointF) {
            runGuarded(this, [&] { PreviewRouteType(i); },
                       QStringLiteral("showing the route type"));
        };
        entry->onPress = [this, i](Qt::MouseButton, QPointF) {
            runGuarded(this, [&] { chooseEntry(i); }, QStringLiteral("choosing the route type"));
        };
        lblRoutePath[std::size_t(i)] = entry;
    }
}

void RouteTypesPanel::load(const std::vector<data::RouteType> &routes)
{
    // The table is rebuilt in step with the entries, and only entries with a route type get a row.
    // With 3 route types the table has 3 rows, and entries 3 onward have none. Route types past
    // routeEntryCount are dropped.
    g.routeStepTable.clear();
    for (int i = 0; i < layout::routeEntryCount; ++i) {
        Entry entry;
        if (i < int(routes.size())) {
            const data::RouteType &route = routes[std::size_t(i)];
            entry = {QString::fromStdString(route.name), route.id};
            g.routeStepTable.push_back(route.steps);
        }
        showEntry(i, entry);
    }
}

void RouteTypesPanel::showEntry(int index, const Entry &entry)
{
    m_entries[std::size_t(index)] = entry;
    Control *label = lblRoutePath[std::size_t(index)];
    label->setCaption(entry.name);
    // The id goes into the tag as text only for a real route type. An empty entry's id of 0 leaves
    // the tag empty.
    label->tag = entry.id > 0 ? QString::number(entry.id) : QString();
}

void RouteTypesPanel::markSelected(int index)
{
    for (Control *entry : lblRoutePath)
        entry->setBackground(layout::panelEntryBackground);
    g.selectedRoute = index;
    lblRoutePath[std::size_t(index)]->setBackground(Qt::white);
}

void RouteTypesPanel::PreviewRouteType(int index)
{
    // Once the panel is pinned, hovering previews nothing. Moving over the entry already selected
    // also does nothing, so the plan is not redrawn on every mouse move.
    if (m_pinned || index == g.selectedRoute)
        return;
    markSelected(index);
    g.routePathSteps.fill(0);
    const auto &table = g.routeStepTable;
    const std::vector<int> none;
    const auto &steps = std::size_t(index) < table.size() ? table[std::size_t(index)] : none;
    if (steps.empty() || steps[0] == 0)
        return; // no route to show: the plan stays as it is
    // At most ten steps are passed on, and unused slots stay 0. Steps {4, 2} give {4, 2, 0, ...,
    // 0}, and a route of twelve steps shows only its first ten.
    std::array<int, 10> shown{};
    for (std::size_t j = 0; j < steps.size() && j < shown.size(); ++j)
        shown[j] = steps[j];
    emit routeTypePreviewed(shown);
}

void RouteTypesPanel::chooseEntry(int index)
{
    // An entry already selected by hovering is only pinned. Any other entry has the pin lifted
    // just long enough for PreviewRouteType to mark and show it, which it would skip while pinned.
    m_pinned = true;
    if (index == g.selectedRoute)
        return;
    m_pinned = false;
    PreviewRouteType(index);
    m_pinned = true;
}

bool RouteTypesPanel::entryChosen() const
{
    return g.selectedRoute >= 0 && g.selectedRoute < layout::routeEntryCount &&
           !m_entries[std::size_t(g.selectedRoute)].name.isEmpty();
}

void RouteTypesPanel::assign()
{
    // Without a pending line there is no product to give a route type.
    if (!entryChosen() || !m_line || m_line->productId <= 0)
        return;
    const std::int64_t productId = m_line->productId;
    const std::int64_t routeId = m_entries[std::size_t(g.selectedRoute)].id;
    const WaitCursor wait;
    // The route is written first. Then the pending line is dropped, and AutoSchedule replans the
    // lines as of g.currentDate, with its result passed on through routeAssigned.
    data::routes::assignProductRoute(g.database->rsEdit, productId, routeId);
    hide();
    m_line.reset();
    const auto planned = engine::AutoSchedule(*g.database, g.erp, g.currentDate);
    g.hoverFrozen = false;
    emit routeAssigned(planned);
}

void RouteTypesPanel::newRouteType()
{
    // A new route type starts with no steps, not with the route last shown.
    emit routeShownCleared();
    editor().OpenRoutePathEditor(true, noRoute);
}

void RouteTypesPanel::editRouteType()
{
    if (!entryChosen())
        return;
    editor().OpenRoutePathEditor(false, g.selectedRoute);
}

void RouteTypesPanel::openFromFloorPlan()
{
    // With no pending line, assign does nothing on a panel opened this way.
    m_line.reset();
    btnAssign->hide();
    show();
}

void RouteTypesPanel::openForPendingLine(int row, std::int64_t productId)
{
    m_line = PendingLine{row, productId};
    btnAssign->show();
    show();
}

void RouteTypesPanel::closePanel()
{
    btnAssign->hide();
    hide();
}

void RouteTypesPanel::followRebuiltRows(const JobListView &rows)
{
    // The panel reacts only while it is open for a pending line, and only when the rebuild left
    // that line's row empty.
    if (!m_line || isHidden() || rows.rowShowsLine(m_line->row))
        return;
    hide();
    m_line.reset();
}

void RouteTypesPanel::showWorkCentreName(int slotIndex, const QString &name)
{
    if (m_editor)
        m_editor->showWorkCentreName(slotIndex, name);
}

FrmRoutePath &RouteTypesPanel::editor()
{
    // The editor is made once and kept. The window, as parentWidget, owns it, and this panel
    // serves as its host.
    if (!m_editor)
        m_editor = new FrmRoutePath(*this, *g.database, parentWidget());
    return *m_editor;
}

QStringList RouteTypesPanel::workCentreNames() const
{
    QStringList names;
    for (const data::WorkCentre &wc : g.wcTable)
        names << QString::fromStdString(wc.name);
    return names;
}

void RouteTypesPanel::showRouteOnPlan(const std::array<int, 10> &steps)
{
    emit routeTypePreviewed(steps);
}

std::vector<RoutePathHost::RouteEntry> RouteTypesPanel::routeEntries() const
{
    std::vector<RouteEntry> entries;
    const auto &table = g.routeStepTable;
    // One entry is returned per panel slot, empty slots included, and a slot past the end of the
    // step table gets no steps.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        entries.push_back({m_entries[i].name, m_entries[i].id,
                           i < table.size() ? table[i] : std::vector<int>()});
    return entries;
}

void RouteTypesPanel::setRouteEntry(int entry, const RouteEntry &route)
{
    showEntry(entry, {route.name, route.id});
    // Growing the table keeps row index equal to entry index. Rows added in between are empty, so
    // those entries preview nothing.
    if (g.routeStepTable.size() <= std::size_t(entry))
        g.routeStepTable.resize(std::size_t(entry) + 1);
    g.routeStepTable[std::size_t(entry)] = route.steps;
}

void RouteTypesPanel::selectRouteEntry(int entry)
{
    // Only the highlight and g.selectedRoute change here. Unlike PreviewRouteType, nothing is sent
    // to the floor plan.
    markSelected(entry);
}
