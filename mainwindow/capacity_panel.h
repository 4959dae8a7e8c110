#pragma once

#include "mainwindow/window_state.h"
#include "widgets/control.h"

#include <array>
#include <vector>

// The capacity panel (pnlGantt): one row per work centre with its load over the next 23
// days, under a header of the days and months with the weekend bands. A press on it
// closes it.
class LevellingView;

class CapacityPanel final : public Control
{
    Q_OBJECT

public:
    CapacityPanel(Global &g, QWidget *parent);

    // Levelling the load, started from the panel's header.
    LevellingView &levelling() { return *m_levelling; }

    // Shows the panel with a fresh forecast, or closes it.
    void toggle();
    // Reads the load of every work centre and draws its blocks.
    void ForecastLoad();

    // The days and months from today on, and the weekend bands where they fall.
    void layOutHeader();
    // The work-centre rows: emptied before a load, then one added per work centre.
    void clearWorkCentres();
    void addWorkCentre(int slotIndex, const QString &name);
    void showWorkCentreName(int slotIndex, const QString &name);
    // Every name grey; the selected work centre's (a slot index) stands out.
    void unmarkWorkCentres();
    void markWorkCentre(int slotIndex);

private:
    Control *makeLabel(const QString &name, const QRect &place);

    Global &g;
    LevellingView *m_levelling = nullptr;
    Control *imgAlert0 = nullptr; // the weekend bands
    Control *lblTitle3 = nullptr; // this month
    Control *lblTitle14 = nullptr; // the next month, where it begins
    std::array<Control *, engine::calendarSlotCount> lblGanttDate{};
    std::vector<Control *> lblGanttWc;
    std::vector<Control *> imgGanttBlock; // made as needed, reused after that
};
