#pragma once

#include "data/erp.h"
#include "dbaccess/date.h"
#include "dbaccess/decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbaccess {
struct Database;
class RecordSet;
} // namespace dbaccess

// What levelling the load reads and writes: the live jobs that weigh on the days ahead,
// the due dates of the lines whose jobs may move, and the moved start dates.
namespace data::levelling {

// A live job as levelling sees it.
struct JobRow
{
    std::int64_t jobId = 0;
    std::int64_t lineId = 0;
    int slot = 0;
    int status = 0;
    dbaccess::Date start;
    dbaccess::Decimal runHours;
    // The line's due date when it is an open line of the company (commitment date, else
    // order date); nothing for any other line, whose jobs stay where they are.
    std::optional<dbaccess::Date> due;
    std::string orderName; // of an open line of the company
};

// Every live job of every company on or after `today` (work centres are shared, so all
// of it weighs on their days), and the scheduled jobs before it, which have to move.
std::string jobsToLevel(const Erp &erp, dbaccess::Date today);
std::vector<JobRow> readJobsToLevel(dbaccess::RecordSet &rs, const Erp &erp, dbaccess::Date today);

// A job to move from one start date to another, as the proposal was made for it.
struct Move
{
    std::int64_t jobId = 0;
    int slot = 0;
    dbaccess::Decimal runHours;
    dbaccess::Date from;
    dbaccess::Date to;
};

// Moves the jobs in one statement, each only while it is still as the proposal read it:
// scheduled, on its slot, with its hours, starting on `from`. Returns the ids of the jobs
// it moved; the others were changed at another desk meanwhile and are left alone.
std::string moveJobs();
std::vector<std::int64_t> moveJobs(dbaccess::Database &database, const std::vector<Move> &moves);

} // namespace data::levelling
