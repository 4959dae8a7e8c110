#pragma once

#include "data/erp.h"
#include "dbaccess/date.h"
#include "dbaccess/decimal.h"
#include "dbaccess/value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace dbaccess {
struct Database;
class RecordSet;
} // namespace dbaccess

// What the auto-scheduler reads and writes. A run reads what it plans in one round
// trip and writes it in another; the jobs of a line are only ever written in the same
// statement, so a line has all its jobs or none.
namespace data::planning {

inline constexpr int maxRouteSteps = 10;

struct RouteStep
{
    int slot = 0; // work-centre slot; NULL reads as 0, and anything not above 0 is empty
    std::optional<dbaccess::Decimal> runRate;  // units per hour
    std::optional<dbaccess::Decimal> minHours; // least hours booked for the step
};
using RouteSteps = std::array<RouteStep, maxRouteSteps>;

// An open sales-order line with what planning needs of it.
struct OpenLine
{
    std::int64_t id = 0;
    std::int64_t routeId = 0; // its product's route type
    dbaccess::Decimal quantity;
    dbaccess::Value commitmentDate; // timestamp or NULL
    dbaccess::Value orderDate;      // timestamp or NULL
};

// One job row to insert: sequence 0, status scheduled.
struct NewJob
{
    int workCentreSlot = 0;
    dbaccess::Date startDate;
    dbaccess::Decimal runHours;

    bool operator==(const NewJob &) const = default;
};

// The jobs planned for one line.
struct LineJobs
{
    std::int64_t lineId = 0;
    std::vector<NewJob> jobs;
};

// Steps, run rates and minimum hours of every route type.
std::string routeSteps();
// Waits until no other planning run of the company holds its lock, and holds it until
// the end of the text it is sent in: two program instances that plan at the same moment
// write one after the other, and the second finds the first's jobs.
std::string planningLock(int companyId);
// Inserts any number of jobs in one statement, in the order given, of the lines that
// have no job row yet when it runs (another desk may have planned one since it was
// read): four parameters, each an array as text ('{1,2}'), of the slots, line ids, start
// dates and run hours. Gives one row: the lines and the jobs it wrote.
std::string insertJobs();
// Lines whose jobs go into one statement: a run of 10,000 lines takes two.
inline constexpr std::size_t linesPerStatement = 5000;

// The lines to plan of the current result of `rs` (erp::linesToPlan), in its order.
std::vector<OpenLine> readLinesToPlan(dbaccess::RecordSet &rs);
// Route id → its ten steps, of the current result of `rs` (routeSteps).
std::unordered_map<std::int64_t, RouteSteps> readRoutes(dbaccess::RecordSet &rs);

// What was written.
struct Written
{
    int lines = 0;
    int jobs = 0;
};

// Writes the jobs of the lines in one round trip, under the company's planning lock, a
// statement for each `linesPerStatement` lines; a line that has job rows by then is left
// out. Should that fail, it wrote nothing, and the statements go again one round trip
// each, and those of a failing statement line by line: the lines before the faulty one
// end up written, and that line's own error is thrown.
Written writeJobs(dbaccess::Database &database, int companyId, const std::vector<LineJobs> &lines);

} // namespace data::planning
