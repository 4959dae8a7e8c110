/*
 * Answers what the shared state's selection stands for, such as its list and its work centre's
 * capacity, and sets which route the floor plan shows.
 */
#include "mainwindow/window_state.h"

namespace {

constexpr int lastQueueCode = 89; // codes above are the lists without a work centre

} // namespace

bool Global::queueSelected() const
{
    // 0 (pending), 98 (dispatch), 99 and any negative code fall outside.
    return selectedWc >= 1 && selectedWc <= lastQueueCode;
}

engine::WorkCentreCapacity Global::capacityOf(int selected) const
{
    if (!isSlot(selected))
        return {};
    const auto &wc = wcTable[std::size_t(selected - 1)];
    return {wc.dailyHours, wc.saturdayWorked != 0, wc.sundayWorked != 0};
}

View Global::listOfSelection() const
{
    switch (selectedWc) {
    case engine::views::pending:
        return View::Pending;
    case engine::views::dispatch:
        return View::Dispatch;
    case engine::views::dispatchedToday:
        return View::DispatchedToday;
    default:
        // A work-centre code lands here, and it keeps the production list only if that list is
        // already on.
        return view == View::ProductionList ? View::ProductionList : View::Queue;
    }
}

void Global::leaveProductionList()
{
    if (view == View::ProductionList)
        view = View::Queue;
}

void Global::showLineRoute(std::int64_t lineId)
{
    selectedLineId = lineId;
    // A negative id shows no route, as 0 does.
    shownRoute = lineId > 0 ? ShownRoute::Line : ShownRoute::None;
}

void Global::showRouteTypePreview()
{
    selectedLineId = 1;
    shownRoute = ShownRoute::RouteType;
}
