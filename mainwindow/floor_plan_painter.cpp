/*
 * Paints a FloorPlanScene in window pixels, in this order: the plan background, then the route's
 * lines, then the focus picture under the selected slot, then each slot's icon. Slot numbers in
 * the scene are one-based, so slot n reads iconPlaces[n − 1]. Nothing here touches the scene.
 */
#include "mainwindow/floor_plan_painter.h"

#include "mainwindow/layout.h"
#include "pictures/picture_store.h"
#include "platform/transparent_copy.h"

#include <QPainter>
#include <QPen>

void paintFloorPlan(QPainter &painter, const FloorPlanScene &scene)
{
    const auto &pictures = PictureStore::instance();
    paintInWindowPixels(painter);
    painter.drawPixmap(0, 0, pictures.floorPlan());
    const int slotCount = int(scene.iconPlaces.size());
    // A line's end is the icon's top-left corner moved by routeLineOffset on both axes.
    auto centreOf = [&](int slot) {
        return scene.iconPlaces[std::size_t(slot - 1)] +
               QPoint(layout::routeLineOffset, layout::routeLineOffset);
    };

    if (scene.routeShown) {
        // Saving and restoring keeps the antialiasing and the pen off the focus picture and icons
        // drawn after.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(layout::routeLineColour, layout::routeLineWidth, Qt::SolidLine,
                            Qt::RoundCap));
        // Each pair of neighbouring steps is joined. A step of 0 or above the loaded slots drops
        // both lines that touch it, so steps 3, 5, 0, 2 draw only the line from 3 to 5.
        for (int k = 0; k + 1 < int(scene.routePathSteps.size()); ++k) {
            const int a = scene.routePathSteps[std::size_t(k)];
            const int b = scene.routePathSteps[std::size_t(k + 1)];
            if (a > 0 && b > 0 && a <= slotCount && b <= slotCount)
                painter.drawLine(centreOf(a), centreOf(b));
        }
        painter.restore();
    }

    // A route type's preview shows no focus picture, even with a valid selected slot.
    if (scene.selectedWc >= 1 && scene.selectedWc <= slotCount && !scene.routeTypePreview) {
        const QPoint at = scene.iconPlaces[std::size_t(scene.selectedWc - 1)] + layout::focusOffset;
        TransparentBlt(painter, at.x(), at.y(), layout::focusSize.width(),
                       layout::focusSize.height(), pictures.robotFocus());
    }

    for (int i = 0; i < slotCount; ++i) {
        const QPixmap &picture = scene.iconPictures[std::size_t(i)];
        const QPoint at = scene.iconPlaces[std::size_t(i)];
        const QSize size = pictures.windowPixels(picture);
        TransparentBlt(painter, at.x(), at.y(), size.width(), size.height(), picture);
    }
}
