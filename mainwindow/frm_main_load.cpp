// The window's load: the work centres and route types from the database, the labels
// that depend on them and the capacity panel's header.
#include "mainwindow/frm_main.h"

#include "data/plant.h"
#include "dbaccess/startup.h"
#include "engine/date_text.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/month_names.h"
#include "mainwindow/qt_colour.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/search_list.h"
#include "widgets/scaled_host.h"
#include "platform/dark_title_bar.h"
#include "platform/fonts.h"
#include "widgets/guard.h"

#include <QEvent>

namespace {

QString fromUtf8(const std::string &text) { return QString::fromStdString(text); }

} // namespace

void FrmMain::Load()
{
    SetDarkTitleBar(shownWindowOf(this), true);
    m_jobList->clearTotal();
    for (int index : {0, 1, 4, 5, 8})
        lblTitle[index]->clear();
    g.selectedRoute = 99;
    for (int i = 0; i < engine::calendarSlotCount; ++i) {
        lblBlockCapacity[i]->clear();
        lblBlockAvailHrs[i]->clear();
    }

    QStringList leftOut;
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

    for (Control *block : imgDayBlock)
        block->hide();
    m_searchList->clearEntries();
    for (int r = 0; r < layout::billLineCount; ++r) {
        lblComponent[r]->clear();
        lblBomQty[r]->clear();
        lblBomUom[r]->clear();
    }
    pnlGantt->layOutHeader();
    RedrawFloorPlan();

    if (!leftOut.isEmpty())
        showProblem(this, QStringLiteral("Brontalo shows the first %1 active work centres and the "
                                         "first %2 active route types. Left out: ")
                                  .arg(limits::workCentres)
                                  .arg(limits::routeTypes) +
                              leftOut.join(QStringLiteral(" and ")) + QStringLiteral("."));
}

int FrmMain::loadWorkCentres()
{
    const auto centres = data::readActiveWorkCentres(g.database->rsMain);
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
        QPoint place = i < 2 ? holder[i] : holder[0];
        if (wc.posX && *wc.posX > 0)
            place.setX(int(*wc.posX));
        if (wc.posY && *wc.posY > 0)
            place.setY(int(*wc.posY));
        if (i == 0)
            holder[0] = place;
        g.wcTable.push_back(wc);
        g.wcIconStyle.push_back(wc.iconStyle >= 0 && wc.iconStyle < 20 ? wc.iconStyle : 0);
        g.wcPosX.push_back(place.x());
        g.wcPosY.push_back(place.y());
    }
    m_iconFocused.assign(std::size_t(shown), false);
    for (Control *label : lblWcName)
        delete label;
    for (Control *label : lblWcDate)
        delete label;
    lblWcName.clear();
    lblWcDate.clear();
    pnlGantt->clearWorkCentres();
    for (int i = 0; i < shown; ++i) {
        makeWorkCentreLabels(i, fromUtf8(centres[std::size_t(i)].name));
        placeWorkCentreLabels(i);
    }
    if (!lblDispatchedToday) {
        lblDispatchedToday = makeControl(picCanvas, QStringLiteral("lblWcName_98"), QRect());
        lblDispatchedToday->setCaption(QStringLiteral("dispatched today"));
        lblDispatchedToday->hide();
    }
    for (int e = 0; e < layout::moveEntryCount; ++e)
        lblMovePath[e]->setCaption(e < shown ? fromUtf8(centres[std::size_t(e)].name) : QString());
    return int(centres.size());
}

int FrmMain::loadRouteTypes()
{
    const auto routes = data::readActiveRouteTypes(g.database->rsMain);
    m_routeTypes->load(routes);
    return int(routes.size());
}

void FrmMain::makeWorkCentreLabels(int i, const QString &name)
{
    auto *nameLabel = makeControl(picCanvas, QStringLiteral("lblWcName_%1").arg(i), QRect());
    nameLabel->setFont(uiFont(9));
    nameLabel->setForeground(QColor(128, 128, 128));
    nameLabel->setCaption(name);
    nameLabel->adjustSize();
    auto *dateLabel =
        makeControl(picCanvas, QStringLiteral("lblWcDate_%1").arg(i), QRect(0, 0, 60, 14));
    dateLabel->setFont(uiFont(8, Face::Semibold));
    dateLabel->setForeground(QColor(36, 77, 202));
    lblWcName.push_back(nameLabel);
    lblWcDate.push_back(dateLabel);
    nameLabel->installEventFilter(this);
    nameLabel->show();
    dateLabel->show();

    pnlGantt->addWorkCentre(i, name);
}

void FrmMain::placeWorkCentreLabels(int i)
{
    centreNameLabel(i);
    Control *name = lblWcName[std::size_t(i)];
    name->move(name->x(), g.wcPosY[std::size_t(i)] + layout::nameLabelBelow);
    placeDateLabel(i);
}

void FrmMain::placeDateLabel(int i)
{
    const Control *name = lblWcName[std::size_t(i)];
    lblWcDate[std::size_t(i)]->move(g.wcPosX[std::size_t(i)] + layout::dateLabelRight,
                                    name->y() + name->height());
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Wherever a name label goes (lower while its work centre is shown, with its icon
    // while dragged, wider when renamed), its date label follows right under it, so
    // that a route date never covers a work centre's name.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        for (std::size_t i = 0; i < lblWcName.size(); ++i)
            if (lblWcName[i] == watched)
                placeDateLabel(int(i));
    }
    return QWidget::eventFilter(watched, event);
}

// Centres a work centre's name under its icon, keeping the label's height on the plan.
void FrmMain::centreNameLabel(int i)
{
    Control *name = lblWcName[std::size_t(i)];
    name->move(g.wcPosX[std::size_t(i)] + layout::nameLabelCentre - name->width() / 2, name->y());
}

void FrmMain::markWorkCentreName(int i, bool selected)
{
    Control *name = lblWcName[std::size_t(i)];
    name->setForeground(selected ? QColor(Qt::black) : toQColor(engine::colours::grey));
    name->setBold(selected);
    // Bold type is wider: the label takes the width of its name as now drawn.
    name->adjustSize();
    centreNameLabel(i);
    const int below = selected ? layout::selectedNameLabelBelow : layout::nameLabelBelow;
    name->move(name->x(), g.wcPosY[std::size_t(i)] + below);
}

int FrmMain::addWorkCentreSlot(QPoint iconAt, int iconStyle)
{
    const int k = iconHolderCount();
    g.wcTable.push_back({});
    g.wcIconStyle.push_back(iconStyle);
    g.wcPosX.push_back(iconAt.x());
    g.wcPosY.push_back(iconAt.y());
    m_iconFocused.push_back(false);
    makeWorkCentreLabels(k, QString());
    placeWorkCentreLabels(k);
    return k;
}

void FrmMain::showWorkCentreName(int i, const QString &name)
{
    Control *nameLabel = lblWcName[std::size_t(i)];
    nameLabel->setCaption(name);
    nameLabel->adjustSize();
    centreNameLabel(i);
    pnlGantt->showWorkCentreName(i, name);
    if (i < layout::moveEntryCount)
        lblMovePath[std::size_t(i)]->setCaption(name);
    m_routeTypes->showWorkCentreName(i, name);
}
