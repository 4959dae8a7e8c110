#pragma once

#include "dbaccess/date.h"
#include "dbaccess/decimal.h"
#include "engine/job_list.h"

#include <cstdint>
#include <span>
#include <vector>

// Load levelling: a proposal of new start dates for the scheduled jobs, so that every
// work-centre day holds no more hours than the centre offers, each line as late as
// capacity allows before its due date. It reads nothing and writes nothing: the caller
// hands in the live jobs, the lines' due dates and the work centres, and applies the
// proposal.
//
// The rules it keeps:
//
// Which jobs move. Only scheduled jobs (status 1) move. Live jobs of every other state
// (started, paused, completed: status above 1) stay and their hours count; removed jobs
// (status 0 or below) neither move nor count. A scheduled job also stays, and counts, when
// its slot names no work centre (beyond `workCentres`, such as 99), when its line has no
// entry in `lines`, when its line is due more than `levellingHorizonDays` after `today`
// (a plan years ahead is no plan to level, and the days held stay bounded whatever
// dates the ERP holds), or when it stands before a job of its line that stays: work begun
// on a later step leaves the earlier steps to the planner. So the levelled jobs of a line
// are its scheduled jobs after the last of its jobs that stays.
//
// Route order. A line's live jobs in route order are its jobs ordered by start, then job
// id, as the planning run writes them. After levelling each levelled job stands on a
// later day than the job before it in that order.
//
// Working days and capacity. A work centre works Monday to Friday, and Saturday or
// Sunday only when it works that day; a job lands only on a working day of its work
// centre. Every live job counts its hours on its start day at its slot (days before
// `today` do not matter: nothing is placed there). A job fits on a day when the day's
// hours with it stay within the daily hours, or when the day holds no job yet: a job
// longer than a whole day's capacity gets a day of its own. On a work centre of 0 hours a
// day every job of more than 0 hours therefore takes a working day to itself. Hours below
// 0 count as 0.
//
// Due date. "Before its due date" keeps the planning run's meaning: the line's last step
// starts on a working day of its work centre before the due date, at the latest the last
// one (for a centre that works Monday to Friday, the day the planning run puts it on).
//
// Floor of a job: the earliest day its route allows, capacity aside. The first levelled
// job's floor is the first working day of its centre from `today` on, and after the job of
// its line that stays before it, if there is one; each later job's is the first working
// day of its centre after the floor of the job before it.
//
// Latest allowed day of a job: the last working day of its centre before the due date
// (the last step) or before the latest allowed day of the next step (every other step),
// and not after where the job stands; a job standing before its floor counts as standing
// on its floor. So a job never moves later than where it stands unless `today` or its
// route order forces it: a job standing before `today` has no place to keep.
//
// Order and placing. Lines are served one after another by due date, then line id. A line
// fits when each of its levelled jobs can be placed, in route order, on a day where it
// fits, no earlier than its floor and no later than its latest allowed day. A line that
// fits is placed from its last step back, each step on the latest such day, so that
// nothing starts earlier than it must. A line that does not fit is placed as early as
// capacity allows: each step on the first day with room from its floor on and after the
// step before; it is reported late.
//
// Days late: for each job of a late line, the working days of its work centre after its
// latest allowed day up to and including the day it lands on; the line's figure is the
// largest of these, at least 1. For a line that stood where the planning run put it and
// misses its due date, that is usually its last step's working days past the last working
// day before the due date. A line can also be late while it still meets its due date:
// when lines due earlier have taken every day with room up to where one of its jobs
// stood, that job has to move later than it stood, and the line is reported with the
// working days it slips.
//
// The result depends on the input alone, not on the order of its rows: ties go by line id
// and job id. Time is about n log n in the number of jobs; memory grows, per work centre,
// with the days from `today` to the latest due date levelled or placed day.
namespace engine {

// How far ahead lines are levelled: three years of days.
inline constexpr int levellingHorizonDays = 3 * 366;

struct LevelJob
{
    std::int64_t jobId = 0;
    std::int64_t lineId = 0;
    int slot = 0; // the job's workcenterid: 1-based work-centre slot
    int status = 1;
    dbaccess::Date start;
    dbaccess::Decimal runHours;
};

struct LevelLine
{
    std::int64_t lineId = 0;
    dbaccess::Date due; // a line listed twice keeps the earlier due date
};

struct MovedJob
{
    std::int64_t jobId = 0;
    dbaccess::Date from;
    dbaccess::Date to;

    bool operator==(const MovedJob &) const = default;
};

struct LateLine
{
    std::int64_t lineId = 0;
    dbaccess::Date dueDate;
    int workingDaysLate = 0;

    bool operator==(const LateLine &) const = default;
};

struct LevellingProposal
{
    std::vector<MovedJob> moved; // the jobs whose start changes, by job id
    std::vector<LateLine> late;  // in the order the lines were served

    bool operator==(const LevellingProposal &) const = default;
};

// Whether the work centre works on `date`: Monday to Friday always, Saturday and Sunday
// when its flags say so.
bool worksOn(const WorkCentreCapacity &workCentre, dbaccess::Date date);

// Levels the live jobs over the work centres (`workCentres` holds slot s at s − 1).
LevellingProposal levelLoad(std::span<const LevelJob> jobs, std::span<const LevelLine> lines,
                            std::span<const WorkCentreCapacity> workCentres,
                            dbaccess::Date today);

} // namespace engine
