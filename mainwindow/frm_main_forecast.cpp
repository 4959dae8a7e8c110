// The capacity panel: the load of every work centre on the next 23 days.
#include "mainwindow/frm_main.h"

#include "dbaccess/startup.h"
#include "engine/load_forecast.h"
#include "mainwindow/layout.h"
#include "pictures/picture_store.h"

// Each slot from 1 up to the number of icon holders contributes its capacity to one forecast;
// every cell of the result then gets one picture block, placed in the column of its day and the
// row of its work centre.
void FrmMain::ForecastLoad()
{
    std::vector<engine::WorkCentreCapacity> capacities;
    for (int slot = 1; slot <= iconHolderCount(); ++slot)
        capacities.push_back(g.capacityOf(slot));
    const auto forecast = engine::ForecastLoad(*g.database, capacities, g.currentDate);

    // Every block is hidden first, so blocks left over from an earlier run that had more cells do
    // not stay on screen.
    for (Control *block : imgGanttBlock)
        block->hide();
    const auto &pictures = PictureStore::instance();
    const int shift = layout::ganttBlockLeftShiftFine / Control::fineUnitsPerPixel;
    std::size_t n = 0;
    for (const auto &cell : forecast.cells) {
        // A cell whose slot has no row label is skipped. Row labels are indexed from 0, so slot 3
        // is drawn on row label 2.
        if (cell.slot > int(lblGanttWc.size()))
            continue;
        // Blocks are made when more are needed than ever before, and reused after that.
        if (n == imgGanttBlock.size()) {
            Control *block = makeControl(pnlGantt, QStringLiteral("imgGanttBlock_%1").arg(n), QRect());
            imgGanttBlock.push_back(block);
        }
        Control *block = imgGanttBlock[n++];
        const QPixmap picture = pictures.loadBlock(cell.picture);
        block->setPicture(picture, cell.picture);
        // The block's left edge is its day label's x less the shift, and its size is the picture's
        // size in window pixels.
        block->setGeometry(lblGanttDate[std::size_t(cell.day)]->x() - shift,
                           lblGanttWc[std::size_t(cell.slot - 1)]->y(),
                           pictures.windowPixels(picture).width(),
                           pictures.windowPixels(picture).height());
        block->show();
    }
}
