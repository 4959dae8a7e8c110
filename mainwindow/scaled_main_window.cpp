#include "mainwindow/scaled_main_window.h"

#include "mainwindow/floor_canvas.h"
#include "mainwindow/frm_main.h"
#include "pictures/picture_store.h"

#include <QPainter>

std::unique_ptr<ScaledHost> hostMainWindow(FrmMain *window)
{
    auto host = std::make_unique<ScaledHost>(window);
    host->onPicturesSharpened = [window] {
        // What the layer showed, at the new scale: a view that does not redraw the plan
        // (dispatch) keeps showing it; every other view draws the plan anew at once.
        QPixmap &layer = window->canvas()->layer();
        QPixmap sharp = PictureStore::instance().floorPlan();
        {
            QPainter painter(&sharp);
            paintInWindowPixels(painter);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(QRectF(QPointF(0, 0), sharp.deviceIndependentSize()), layer,
                               QRectF(layer.rect()));
        }
        layer = sharp;
        window->RedrawFloorPlan();
    };
    return host;
}
