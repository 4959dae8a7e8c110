#pragma once

#include "data/erp.h"
#include "data/levelling.h"
#include "engine/date_text.h"
#include "engine/levelling.h"
#include "engine/load_forecast.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dbaccess {
struct Database;
}

// Levelling the load of the shop's work centres: a proposal read and made in one go,
// shown before anything is written, applied in one statement and taken back the same way.
namespace engine {

// A line the proposal cannot get done by its due date, as the list shows it.
struct LateLineView
{
    std::int64_t lineId = 0;
    std::string order;   // the order's name
    std::string due;     // "d-mmm-yy"
    int workingDaysLate = 0;

    bool operator==(const LateLineView &) const = default;
};

struct LevellingPlan
{
    std::vector<data::levelling::Move> moves; // each with the job as it was read
    std::vector<LateLineView> late;           // in the order the lines were served
};

// Reads the live jobs (one query) and levels them over the work centres (`workCentres`
// holds slot s at s − 1) from `today` on.
LevellingPlan ProposeLevelling(dbaccess::Database &database, const data::Erp &erp,
                               std::span<const WorkCentreCapacity> workCentres,
                               dbaccess::Date today,
                               const MonthNames &names = MonthNames::english());

// Hours per slot and start day with the moves made: each moved job's hours leave its old
// day and weigh on its new one. What the capacity panel and the strip show of a proposal.
std::vector<ForecastJob> withMoves(std::vector<ForecastJob> jobs,
                                   const std::vector<data::levelling::Move> &moves);

struct LevellingWritten
{
    std::vector<data::levelling::Move> moved;  // written
    std::vector<std::int64_t> changedElsewhere; // left alone: changed at another desk
};

// Writes the moves, each only where the job is still as read (one statement).
LevellingWritten ApplyLevelling(dbaccess::Database &database,
                                const std::vector<data::levelling::Move> &moves);
// Puts moved jobs back where they stood, each only where it still stands where
// levelling put it; what it writes are the moves back.
LevellingWritten UndoLevelling(dbaccess::Database &database,
                               const std::vector<data::levelling::Move> &moved);

} // namespace engine
