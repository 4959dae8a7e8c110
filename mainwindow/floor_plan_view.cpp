/*
 * Owns the floor plan's canvas and keeps four per-slot vectors: name labels, date labels,
 * highlight flags and route days. They grow and shrink together, so iconCount() gives the slot
 * count. Icon places live in g's wcPosX and wcPosY. The view reads them to build a FloorPlanScene,
 * paints that into the canvas layer and moves the labels after them. The canvas callbacks come
 * back as signals, and an event filter on the name labels keeps each date label under its name.
 */
#include "mainwindow/floor_plan_view.h"

#include "dbaccess/leading_number.h"
#include "engine/calendar_strip.h"
#include "engine/job_list.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/layout.h"
#include "mainwindow/qt_colour.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "widgets/control.h"
#include "widgets/guard.h"

#include <QEvent>
#include <QPainter>

namespace {

// The pointer zones are open rectangles: every comparison is strict.
bool insideOpen(const QRect &zone, QPointF at)
{
    // With a zone (10, 20, 30, 40), only 10 < x < 40 and 20 < y < 60 count; the edges themselves
    // are outside.
    return at.x() > zone.left() && at.x() < zone.left() + zone.width() && at.y() > zone.top() &&
           at.y() < zone.top() + zone.height();
}

} // namespace

FloorPlanView::FloorPlanView(Global &global, QWidget *window) : QObject(window), g(global)
{
    m_canvas = new FloorCanvas(window);
    m_canvas->setGeometry(layout::canvas);
    // The layer starts as the plan picture, so the canvas shows the plan before the first redraw.
    m_canvas->layer() = PictureStore::instance().floorPlan();
    // Each callback emits inside runGuarded along with its action's wording; the window's
    // connected slots decide what happens.
    m_canvas->onPress = [this](Qt::MouseButton b, QPointF at) {
        runGuarded(
            m_canvas, [&] { emit pressed(b, at); }, QStringLiteral("the press on the floor plan"));
    };
    m_canvas->toolTipAt = [](QPointF at) {
        // The strip's clock explains the strip's colours; the rest of the plan has no tip.
        return inChooserZone(at) ? QString::fromUtf8(engine::stripLegend) : QString();
    };
    m_canvas->onMove = [this](Qt::MouseButtons b, QPointF at) {
        runGuarded(
            m_canvas, [&] { emit moved(b, at); },
            QStringLiteral("showing the work centre under the pointer"));
    };
    m_canvas->onRelease = [this](Qt::MouseButton b, QPointF at) {
        runGuarded(
            m_canvas, [&] { emit released(b, at); },
            QStringLiteral("storing the work centre's place"));
    };

    lblViewed = new Control(m_canvas, QStringLiteral("lblTitle_8"), layout::viewedWorkCentre);
    lblViewed->setFont(uiFont(11, Face::Semibold));
    lblViewed->setForeground(QColor(64, 64, 64));
    lblViewed->setCaption(QStringLiteral("d-mmm"));
    lblViewed->showOnOneLine();
}

FloorPlanScene FloorPlanView::scene() const
{
    FloorPlanScene scene;
    scene.selectedWc = g.selectedWc;
    scene.routeShown = g.shownRoute != ShownRoute::None;
    scene.routeTypePreview = g.shownRoute == ShownRoute::RouteType;
    scene.routePathSteps = g.routePathSteps;
    const auto &pictures = PictureStore::instance();
    // Each slot gets its place from g and its picture from its icon style, focused when it is
    // highlighted.
    for (int i = 0; i < iconCount(); ++i) {
        const std::size_t s = std::size_t(i);
        scene.iconPlaces.emplace_back(g.wcPosX[s], g.wcPosY[s]);
        const int style = g.wcIconStyle[s];
        scene.iconPictures.push_back(m_highlighted[s] ? pictures.focus(style)
                                                      : pictures.robot(style));
    }
    return scene;
}

void FloorPlanView::redraw()
{
    // In the dispatch view the layer keeps whatever it last held, and no repaint is asked for.
    if (g.selectedWc == engine::views::dispatch)
        return;
    QPainter painter(&m_canvas->layer());
    paintFloorPlan(painter, scene());
    // The painter is ended before update() so the layer is finished before the canvas reads it.
    painter.end();
    m_canvas->update();
}

int FloorPlanView::iconAt(QPointF at) const
{
    // Returns the lowest index whose open square of side iconHitSize, from the icon's corner,
    // holds the point. With an icon at (100, 50) and a side of 40, (120, 60) hits and (100, 60)
    // does not.
    for (int i = 0; i < iconCount(); ++i) {
        const double left = g.wcPosX[std::size_t(i)];
        const double top = g.wcPosY[std::size_t(i)];
        if (left < at.x() && at.x() < left + layout::iconHitSize && top < at.y() &&
            at.y() < top + layout::iconHitSize)
            return i;
    }
    return -1;
}

void FloorPlanView::setIconHighlighted(int slotIndex, bool highlighted)
{
    // at() throws std::out_of_range for an index outside the loaded slots.
    m_highlighted.at(std::size_t(slotIndex)) = highlighted;
}

void FloorPlanView::setPointingCursor(bool pointing)
{
    if (pointing)
        m_canvas->setCursor(Qt::PointingHandCursor);
    else
        m_canvas->unsetCursor();
}

void FloorPlanView::dragSelectedTo(QPointF at)
{
    // selectedWc is one-based; its slot index is one less.
    const std::size_t s = std::size_t(g.selectedWc - 1);
    // The pointer stays dragOffset pixels inside the icon's corner: with an offset of 16, a
    // pointer at x 120 puts the icon at 104.
    g.wcPosX[s] = int(dbaccess::roundHalfEven(at.x() - layout::dragOffset));
    g.wcPosY[s] = int(dbaccess::roundHalfEven(at.y() - layout::dragOffset));
    redraw();
    Control *name = lblWcName[s];
    // The dragged centre is the selected one, so its name takes the selected height below the
    // icon.
    name->move(g.wcPosX[s] + layout::nameLabelCentre - name->width() / 2,
               g.wcPosY[s] + layout::selectedNameLabelBelow);
    // Called directly as well, since a move to the same place sends no Move event to the filter.
    placeDate(int(s));
}

bool FloorPlanView::inLogoZone(QPointF at)
{
    // Measured from the canvas's own corner, strict on the right and bottom only; logoZone's x and
    // y are not read.
    return at.x() < layout::logoZone.width() && at.y() < layout::logoZone.height();
}

bool FloorPlanView::inChooserZone(QPointF at) { return insideOpen(layout::chooserZone, at); }

void FloorPlanView::showRouteStop(int slotIndex, const QString &caption, dbaccess::Date start)
{
    Control *date = lblWcDate[std::size_t(slotIndex)];
    date->setCaption(caption);
    // The tag keeps the start as ISO text, and m_routeStops keeps the date itself for routeStopAt.
    date->tag = QString::fromStdString(start.isoText());
    m_routeStops[std::size_t(slotIndex)] = start;
}

std::optional<dbaccess::Date> FloorPlanView::routeStopAt(int slotIndex) const
{
    // Empty where no route day is shown.
    return m_routeStops.at(std::size_t(slotIndex));
}

void FloorPlanView::clearRoute()
{
    for (int i = 0; i < iconCount(); ++i) {
        m_highlighted[std::size_t(i)] = false;
        // Pictures of icons that were highlighted change only at the next redraw.
        lblWcDate[std::size_t(i)]->clear();
        m_routeStops[std::size_t(i)].reset();
    }
}

void FloorPlanView::deleteLabels()
{
    // The two single labels, lblViewed and lblDispatchedToday, are kept; afterwards iconCount() is
    // 0.
    for (Control *label : lblWcName)
        delete label;
    for (Control *label : lblWcDate)
        delete label;
    lblWcName.clear();
    lblWcDate.clear();
    m_highlighted.clear();
    m_routeStops.clear();
}

void FloorPlanView::showWorkCentres(const QStringList &names)
{
    deleteLabels();
    for (int i = 0; i < names.size(); ++i)
        makeLabels(i, names[i]);
    // Made once, on the first call, and kept hidden; dispatchedTodayName needs it to exist.
    if (!lblDispatchedToday) {
        lblDispatchedToday = new Control(m_canvas, QStringLiteral("lblWcName_98"), QRect());
        lblDispatchedToday->setCaption(QStringLiteral("dispatched today"));
        lblDispatchedToday->hide();
    }
}

// The new slot takes index iconCount(); its name stays empty until showWorkCentreName.
void FloorPlanView::addWorkCentre() { makeLabels(iconCount(), QString()); }

void FloorPlanView::makeLabels(int i, const QString &name)
{
    auto *nameLabel = new Control(m_canvas, QStringLiteral("lblWcName_%1").arg(i), QRect());
    nameLabel->setFont(uiFont(9));
    nameLabel->setForeground(QColor(128, 128, 128));
    nameLabel->setCaption(name);
    // Sizing the label first gives centreName the width it needs.
    nameLabel->adjustSize();
    auto *dateLabel =
        new Control(m_canvas, QStringLiteral("lblWcDate_%1").arg(i), QRect(0, 0, 60, 14));
    dateLabel->setFont(uiFont(8, Face::Semibold));
    dateLabel->setForeground(QColor(36, 77, 202));
    lblWcName.push_back(nameLabel);
    lblWcDate.push_back(dateLabel);
    // Pushing to all four vectors together keeps one index per slot across them.
    m_highlighted.push_back(false);
    m_routeStops.emplace_back();
    // Only name labels are watched; date labels only follow them.
    nameLabel->installEventFilter(this);
    nameLabel->show();
    dateLabel->show();
    placeLabels(i);
}

void FloorPlanView::placeLabels(int i)
{
    centreName(i);
    Control *name = lblWcName[std::size_t(i)];
    // New labels start at the unselected height under the icon.
    name->move(name->x(), g.wcPosY[std::size_t(i)] + layout::nameLabelBelow);
    placeDate(i);
}

// Centres a work centre's name under its icon, keeping the label's height on the plan.
void FloorPlanView::centreName(int i)
{
    Control *name = lblWcName[std::size_t(i)];
    // With wcPosX 200, nameLabelCentre 20 and a width of 60, the label's x is 190.
    name->move(g.wcPosX[std::size_t(i)] + layout::nameLabelCentre - name->width() / 2, name->y());
}

void FloorPlanView::placeDate(int i)
{
    const Control *name = lblWcName[std::size_t(i)];
    // The date's x comes from the icon; its y is the name label's bottom edge.
    lblWcDate[std::size_t(i)]->move(g.wcPosX[std::size_t(i)] + layout::dateLabelRight,
                                    name->y() + name->height());
}

bool FloorPlanView::eventFilter(QObject *watched, QEvent *event)
{
    // Wherever a name label goes (lower while its work centre is shown, with its icon
    // while dragged, wider when renamed), its date label follows right under it, so
    // that a route date never covers a work centre's name.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // Finds the slot of the moved label by a linear search over the names.
        for (std::size_t i = 0; i < lblWcName.size(); ++i)
            if (lblWcName[i] == watched)
                placeDate(int(i));
    }
    // The event still goes on to the label, because the filter never consumes it.
    return QObject::eventFilter(watched, event);
}

QString FloorPlanView::workCentreName(int slotIndex) const
{
    return lblWcName.at(std::size_t(slotIndex))->caption();
}

void FloorPlanView::showWorkCentreName(int i, const QString &name)
{
    Control *nameLabel = lblWcName[std::size_t(i)];
    nameLabel->setCaption(name);
    // The label is resized to the new name and centred again; its height on the plan stays.
    nameLabel->adjustSize();
    centreName(i);
}

void FloorPlanView::markWorkCentreName(int i, bool selected)
{
    Control *name = lblWcName[std::size_t(i)];
    name->setForeground(selected ? QColor(Qt::black) : toQColor(engine::colours::grey));
    name->setBold(selected);
    // Bold type is wider: the label takes the width of its name as now drawn.
    name->adjustSize();
    centreName(i);
    const int below = selected ? layout::selectedNameLabelBelow : layout::nameLabelBelow;
    // The height is set from the icon's y each time, so repeated calls do not add up.
    name->move(name->x(), g.wcPosY[std::size_t(i)] + below);
}

QString FloorPlanView::dispatchedTodayName() const { return lblDispatchedToday->caption(); }

void FloorPlanView::showViewedName(const QString &name) { lblViewed->setCaption(name); }
