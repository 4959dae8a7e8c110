#pragma once

#include <algorithm>

// How large a window of fixed logical size is shown in an area of the screen: as one
// picture, keeping its proportions, never above its own size in the desktop's units (the
// desktop's scale already applies to those) and never below the scale at which the window
// still shows whole on a 1280 × 720 screen.
namespace window_scale {

struct Extent
{
    double width = 0;
    double height = 0;
};

inline constexpr Extent smallestScreen{1280, 720};
inline constexpr double largest = 1.0;

inline double fitting(Extent window, Extent area)
{
    return std::min(area.width / window.width, area.height / window.height);
}

inline double smallest(Extent window)
{
    return std::min(largest, fitting(window, smallestScreen));
}

// The scale at which `window` is shown in `area`.
inline double shown(Extent window, Extent area)
{
    return std::clamp(fitting(window, area), smallest(window), largest);
}

} // namespace window_scale
