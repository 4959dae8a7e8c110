#pragma once

#include "mainwindow/floor_plan_painter.h"
#include "mainwindow/window_state.h"

#include <QObject>
#include <QPointF>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class Control;
class FloorCanvas;

// The floor plan (picCanvas): the picture of the factory with each work centre's icon,
// its name under it and, while a line's route is shown, the day its job starts there;
// the name of the work centre viewed. The view draws the plan, keeps the labels beside
// their icons and knows the pointer's zones; presses, moves and releases on the plan are
// reported in canvas pixels, and the window decides what they do.
class FloorPlanView final : public QObject
{
    Q_OBJECT

public:
    FloorPlanView(Global &g, QWidget *window);

    FloorCanvas *canvas() const { return m_canvas; }

    // Draws the plan afresh (the dispatch view leaves it as it is).
    void redraw();
    FloorPlanScene scene() const;

    // The icons, one per loaded work-centre slot (index = slot − 1).
    int iconCount() const { return int(m_highlighted.size()); }
    int iconAt(QPointF at) const; // −1 where there is none
    bool iconHighlighted(int slotIndex) const { return m_highlighted.at(std::size_t(slotIndex)); }
    void setIconHighlighted(int slotIndex, bool highlighted);
    void setPointingCursor(bool pointing);
    // Moves the selected work centre's icon, and its labels, under the pointer.
    void dragSelectedTo(QPointF at);

    // The pointer's zones on the plan: the sales-order logo and the strip's chooser.
    static bool inLogoZone(QPointF at);
    static bool inChooserZone(QPointF at);

    // A shown line's route: the day its job starts at a work centre, under that one's name.
    void showRouteStop(int slotIndex, const QString &caption, dbaccess::Date start);
    std::optional<dbaccess::Date> routeStopAt(int slotIndex) const;
    // No icon highlighted and no route day shown.
    void clearRoute();

    // The labels of the work centres read (their icons stand at g's places).
    void showWorkCentres(const QStringList &names);
    // One more slot, its icon already placed in g; its name comes once it is stored.
    void addWorkCentre();
    QString workCentreName(int slotIndex) const;
    void showWorkCentreName(int slotIndex, const QString &name);
    // A work centre's name black, bold and lower while it is the one viewed.
    void markWorkCentreName(int slotIndex, bool selected);
    // The title of "dispatched today", which has no icon.
    QString dispatchedTodayName() const;
    // The name shown beside the strip (lblTitle(8)).
    void showViewedName(const QString &name);

signals:
    void pressed(Qt::MouseButton button, QPointF at);
    void moved(Qt::MouseButtons buttons, QPointF at);
    void released(Qt::MouseButton button, QPointF at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeLabels(int slotIndex, const QString &name);
    void placeLabels(int slotIndex);
    void centreName(int slotIndex);
    void placeDate(int slotIndex);
    void deleteLabels();

    Global &g;
    FloorCanvas *m_canvas = nullptr;
    Control *lblViewed = nullptr;          // lblTitle(8)
    Control *lblDispatchedToday = nullptr; // lblWcName(98), made with the first labels
    std::vector<Control *> lblWcName, lblWcDate;
    std::vector<bool> m_highlighted;       // per slot: the icon shows its highlighted picture
    std::vector<std::optional<dbaccess::Date>> m_routeStops; // per slot: the shown route's day
};
