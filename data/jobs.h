#pragma once

#include "dbaccess/date.h"

#include <optional>
#include <string>
#include <vector>

// Scheduled jobs: their status codes and the statements that read and change them.
namespace data::jobs {

enum Status : int {
    Removed = 0,
    Scheduled = 1,
    InProgress = 2,
    Paused = 3,
    Completed = 4,
};

// The status a click on the row's status picture moves a job to:
// scheduled → in progress → paused → completed → in progress.
int nextStatusOnClick(int status);
// The tool tip of a status ("in progress", "paused", "completed"), empty otherwise.
std::string statusText(int status);

// Every line that has a job row, whatever its status, and the lines that still have a
// scheduled, in-progress or paused job: the lists the pending and dispatch views left
// out before the database did it. Only the benchmarks read them, in the row-by-row forms.
std::string linesWithAnyJob();
std::string linesWithUnfinishedJobs();

// What the window showed of a job when the user acted on it: the queue it stood in
// (live there) and, where the window shows it, its status. Each change below is written
// only while the job's row still holds what was shown, so that no desk undoes another
// desk's change unseen; in the same statement it gives back the id of every job it
// changed, and no row when the job had changed meanwhile or is gone.
struct ShownJob
{
    long long id = 0;
    int workCentreSlot = 0;
    std::optional<int> status;
};
// The condition "the row j still holds what was shown".
std::string stillAsShown(const ShownJob &job);

std::string setStatus(const ShownJob &job, int status);
// Moves the jobs shown in one queue to another work-centre slot: all of them, while each
// is still live there, or none.
std::string setWorkCentre(const std::vector<long long> &jobIds, int shownSlot, int workCentreSlot);
// Run hours as a row of the job list shows them: rounded to one decimal, halves to the
// even tenth (a tie has a 5 in the hundredths and nothing after it).
std::string hoursAsShown(const std::string &hours);

// Live jobs of one work-centre slot starting before `before`, one row each: the strip's
// load as it was read before the database summed it (benchmarks and tests compare).
std::string liveJobsOfWorkCentreBefore(int workCentreSlot, dbaccess::Date before);
// Live hours of one work-centre slot summed per calendar slot by the database, for the
// strip: a job counts in the first slot whose end (`slotEnds`, ascending) is after its
// start, so one that started before the strip in slot 0, and one that starts on or
// after the last end nowhere. Columns: slot index, hours; one row per slot with jobs.
std::string liveHoursPerSlot(int workCentreSlot, const std::vector<dbaccess::Date> &slotEnds);
// All live jobs starting before `before`, one row each: the load forecast's read in
// the row-by-row form of its benchmark.
std::string liveJobsBefore(dbaccess::Date before);
// The live jobs of work-centre slots 1 … `slots` starting before `before`, summed per
// slot and start day by the database, overdue jobs on `from`: at most one row per slot
// and day, however many jobs there are. Each slot is one range of the strip's index.
std::string liveHoursPerDay(dbaccess::Date from, dbaccess::Date before, int slots);
// Live jobs of one line at the loaded work centres, for showing its route.
std::string liveJobsOfLine(long long lineId, int loadedWorkCentres);
// The live job of a line at the lowest work-centre slot, for the search jump, with
// the line's first job in that work centre's queue order (queue_job): its row is the
// line's row in the queue.
std::string firstLiveJobOfLine(long long lineId);

// A date as SQL text: 'yyyy/mm/dd' between single quotes.
std::string sqlDate(dbaccess::Date date);

} // namespace data::jobs
