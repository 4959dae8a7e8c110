#include "mainwindow/scaled_main_window.h"

#include "mainwindow/floor_canvas.h"
#include "mainwindow/frm_main.h"
#include "pictures/picture_store.h"

std::unique_ptr<ScaledHost> hostMainWindow(FrmMain *window)
{
    auto host = std::make_unique<ScaledHost>(window);
    host->onPicturesSharpened = [window] {
        window->canvas()->layer() = PictureStore::instance().floorPlan();
        window->RedrawFloorPlan();
    };
    return host;
}
