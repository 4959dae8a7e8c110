#pragma once

#include "data/jobs.h"
#include "dbaccess/date.h"
#include "dbaccess/decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbaccess {
class RecordSet;
}

namespace data {

// A live job of the selected line at a loaded work centre.
struct RouteStop
{
    int slot = 0;
    dbaccess::Date start;
};

// The live jobs of a line at the loaded work centres, in work-centre order.
std::vector<RouteStop> readLineRoute(dbaccess::RecordSet &rs, std::int64_t lineId,
                                     int loadedWorkCentres);

// Sends one of the job changes of data/jobs.h; true when it wrote.
bool writeJobChange(dbaccess::RecordSet &rsEdit, const std::string &statement);

// What the edit boxes showed of a job when they were opened: the hours as the row showed
// them (rounded to one decimal as read, as stored once saved; 0 for none; nothing: not
// known) and the comment (empty for none).
struct ShownEdits
{
    jobs::ShownJob job;
    std::optional<dbaccess::Decimal> hours;
    std::string comment;
};

// Writes a job's run hours and/or comment in one statement, typed text only as a bound
// value, while the job still holds what the boxes showed. False when it had changed
// meanwhile or is gone; then nothing is written.
bool saveJobEdits(dbaccess::RecordSet &rsEdit, const ShownEdits &shown,
                  const std::optional<dbaccess::Decimal> &runHours,
                  const std::optional<std::string> &comment);

} // namespace data
