/*
 * Bridges the database and the levelling engine. ProposeLevelling reads the live jobs in one
 * query, passes them to levelLoad, and maps each moved job and late line back to the row it came
 * from. withMoves folds a plan's moves into forecast hours. ApplyLevelling and UndoLevelling share
 * one writer that sorts each move into written or changed elsewhere.
 */
#include "engine/level_the_load.h"

#include "dbaccess/startup.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

using data::levelling::Move;

LevellingPlan ProposeLevelling(dbaccess::Database &database, const data::Erp &erp,
                               std::span<const WorkCentreCapacity> workCentres,
                               dbaccess::Date today, const MonthNames &names)
{
    const auto rows = data::levelling::readJobsToLevel(database.rsMain, erp, today);
    std::vector<LevelJob> jobs;
    std::vector<LevelLine> lines;
    std::unordered_map<std::int64_t, const data::levelling::JobRow *> rowOfJob;
    std::unordered_map<std::int64_t, const std::string *> orderOfLine;
    jobs.reserve(rows.size());
    for (const auto &row : rows) {
        jobs.push_back({row.jobId, row.lineId, row.slot, row.status, row.start, row.runHours});
        rowOfJob.emplace(row.jobId, &row);
        // Only rows with a due date give a line, and only a line's first such row, since emplace
        // refuses a repeated line id. The pointers into `rows` stay valid because `rows` outlives
        // both maps.
        if (row.due && orderOfLine.emplace(row.lineId, &row.orderName).second)
            lines.push_back({row.lineId, *row.due});
    }
    const LevellingProposal proposal = levelLoad(jobs, lines, workCentres, today);

    LevellingPlan plan;
    plan.moves.reserve(proposal.moved.size());
    for (const MovedJob &moved : proposal.moved) {
        // at() finds every moved job because levelLoad only moves jobs it was handed, all built
        // from these rows; the move keeps the slot and hours as read.
        const auto &row = *rowOfJob.at(moved.jobId);
        plan.moves.push_back({moved.jobId, row.slot, row.runHours, moved.from, moved.to});
    }
    for (const LateLine &late : proposal.late)
        plan.late.push_back({late.lineId, *orderOfLine.at(late.lineId),
                             dueDateText(late.dueDate, names), late.workingDaysLate});
    return plan;
}

std::vector<ForecastJob> withMoves(std::vector<ForecastJob> jobs, const std::vector<Move> &moves)
{
    jobs.reserve(jobs.size() + 2 * moves.size());
    for (const Move &move : moves) {
        // A move weighs twice: 5 h moved from Monday to Wednesday adds −5 h on Monday and +5 h on
        // Wednesday.
        jobs.push_back({move.slot, move.from, dbaccess::Decimal() - move.runHours});
        jobs.push_back({move.slot, move.to, move.runHours});
    }
    return jobs;
}

namespace {

LevellingWritten write(dbaccess::Database &database, const std::vector<Move> &moves)
{
    const auto written = data::levelling::moveJobs(database, moves);
    // A move counts as written only when moveJobs returns its job id.
    const std::unordered_set<std::int64_t> done(written.begin(), written.end());
    LevellingWritten result;
    for (const Move &move : moves) {
        if (done.contains(move.jobId))
            result.moved.push_back(move);
        else
            result.changedElsewhere.push_back(move.jobId);
    }
    return result;
}

} // namespace

LevellingWritten ApplyLevelling(dbaccess::Database &database, const std::vector<Move> &moves)
{
    return write(database, moves);
}

LevellingWritten UndoLevelling(dbaccess::Database &database, const std::vector<Move> &moved)
{
    std::vector<Move> back;
    back.reserve(moved.size());
    for (const Move &move : moved)
        back.push_back({move.jobId, move.slot, move.runHours, move.to, move.from});
    return write(database, back);
}

} // namespace engine
