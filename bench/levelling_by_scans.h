#pragma once

#include "engine/levelling.h"

// The levelling as it reads when written straight down: the same rules, the hours booked
// per work centre and day in a map, and every search for a day with room a walk day by
// day. It must propose what engine::levelLoad proposes.
namespace bench {

engine::LevellingProposal levelByDayScans(std::span<const engine::LevelJob> jobs,
                                          std::span<const engine::LevelLine> lines,
                                          std::span<const engine::WorkCentreCapacity> workCentres,
                                          dbaccess::Date today);

} // namespace bench
