#pragma once

#include "data/erp.h"
#include "data/lines_seen.h"

#include <string>
#include <vector>

// The texts of the queries on the ERP's tables, in one place, each built for the shape
// of the ERP's tables and its rule for open lines (data/erp.h). Ids and the company are
// written as plain decimal text; nothing typed by the user goes in here.
namespace data::erp {

// Name of the company the program works for.
std::string companyName(int companyId);

// The job list reads its lists 27 rows at a time. A list page is the rows of one list
// from the list index `firstRow` on (the last 27 when fewer follow), each row with the
// size of the whole list (list_rows), the run hours of the whole list (list_hours: each
// job's hours rounded to one decimal, halves to even, as the rows show them) and the list
// index of the first row read (first_row). An empty list gives one row that has the
// counts and NULL everywhere else.

// The two lists of order lines find the company's open lines once, whichever list they
// read and whatever rows of it they show: the count and the page come from that one look.

// Given `seen`, what an earlier read of the same list and page saw (data/lines_seen.h),
// they first look whether the ERP's lines or the own tables changed since; only then are
// the open lines looked for, and otherwise the counts are seen's and the page is seen's
// lines with their names read again. Each row also carries what this read saw of the
// tables (erp_lines, own_changes, snapshot) for the next one.

// The open lines of the company that have no job row at all (whatever its status), in
// line order: the pending sales-order view. Each row also tells how many lines of the
// whole list a planning run would plan now (to_plan: those whose product's route type
// has a first step).
std::string pendingLines(const Erp &erp, int firstRow, const LinesSeen *seen = nullptr);
// The open lines that have live jobs and all of them completed, in line order, once
// each: the dispatch view.
std::string dispatchLines(const Erp &erp, int firstRow, const LinesSeen *seen = nullptr);
// Every open line, and every open line once per live job: the forms the two views
// were read in before, which left the exclusion and the limit to the program. Only
// the benchmarks read them, as the row-by-row forms.
std::string openLinesWithNames(const Erp &erp);
std::string openLinesPerLiveJob(const Erp &erp);
// The live jobs of one work-centre slot in queue order (sequence, then id). The page
// starts at `firstRow`, or, when `showJob` names a job of the queue that would not be
// on it, as little before or after as brings that job onto it.
std::string workCentreQueue(const Erp &erp, int workCentreSlot, int firstRow,
                            long long showJob = 0);
// The whole queue, one row per job and no page: the row-by-row form of the benchmarks.
std::string wholeWorkCentreQueue(const Erp &erp, int workCentreSlot);
// The company's queue of a work centre as the window showed it: the jobs of the rows
// shown, from list index `firstPlace` on (0 for a row without a job).
struct ShownQueue
{
    int firstPlace = 0;
    std::vector<long long> jobs;
};
// Moves a job one place up or down its work centre's queue, in one statement: every
// live job of the work centre gets its place in the queue as it stands (1, 2, 3, …)
// as its sequence, and the job swaps places with its neighbour in the company's queue.
// Written only while the queue is as the window showed it: every job shown still at its
// list index. Gives back the id of every job renumbered; no row when nothing was
// written (the queue had changed, or there is no such neighbour).
std::string moveInQueue(const Erp &erp, int workCentreSlot, long long jobId, bool down,
                        const ShownQueue &shown);
// One row per line that has a live job, for the search list.
std::string searchList(int companyId);
// The open lines a planning run plans, by line id: those without any job row whose
// product's route type (its oldest assignment) is a stored route with a first step.
// Columns: id, routeid, open_qty, commitment_date, date_order.
std::string linesToPlan(const Erp &erp);
// Every open line with its product and due dates, for the row-by-row form of the
// benchmarks.
std::string openLinesToPlan(const Erp &erp);

} // namespace data::erp
