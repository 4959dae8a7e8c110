#pragma once

#include "mainwindow/window_state.h"
#include "widgets/control.h"

#include <QObject>

#include <array>

// The calendar strip under the floor plan: 23 day (or week) slots, each with its block,
// its caption, its capacity and its free hours, and the daily/weekly chooser (pnlMenu(0)).
// Its controls stand on the floor plan's canvas. The pointer over a slot and a press on a
// block are reported; what they choose is decided by the window.
class CalendarStripView final : public QObject
{
    Q_OBJECT

public:
    CalendarStripView(Global &g, QWidget *canvas);

    // The slots' captions from today on in the chosen mode; the chooser closes.
    void fill();
    // The chosen slot stands out: its free hours bold in the chosen green, its caption bold.
    void markChosen(int index);
    // What the job list's rebuild worked out for the shown work centre, slot by slot.
    void show(const engine::JobListResult &result);

    void showBlocks(bool shown);
    void clearCapacity();
    void clearFreeHours();
    // The first slot's caption black, as when no work centre's load is shown.
    void blackenFirstCaption();
    QString caption(int index) const { return lblCalBlock[std::size_t(index)]->caption(); }

    void showChooser() { pnlMenu0->show(); }
    void hideChooser() { pnlMenu0->hide(); }

signals:
    void slotHovered(int index);
    void blockPressed();
    void modeChosen(engine::CalendarMode mode);

private:
    void makeSlot(QWidget *canvas, int index);
    void makeChooser(QWidget *canvas);
    void hoverMode(engine::CalendarMode mode);

    Global &g;
    std::array<Control *, engine::calendarSlotCount> imgDayBlock{}, lblCalBlock{},
        lblBlockCapacity{}, lblBlockAvailHrs{};
    Control *pnlMenu0 = nullptr;            // the daily/weekly chooser
    std::array<Control *, 2> lblModes{};    // lblTitle(6) daily, lblTitle(7) weekly
};
