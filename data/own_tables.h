#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dbaccess {
struct Database;
class RecordSet;
} // namespace dbaccess

namespace data {

// The program's own planning tables and the demonstration plant they start with.
std::string createWorkCentreTable();
std::string createRouteTable();
std::string createProductRouteTable();
std::string createScheduleTable();
const std::vector<std::string> &workCentreSeedRows();
const std::vector<std::string> &routeSeedRows();

// What the database holds of the own tables: whether there is a table named exactly
// "brontalo_workcenter" (letter case counts, any schema), in which case nothing is made;
// and whether the schedule table the program uses is there and lacks an index of this
// version or still has a retired one.
struct OwnTablesFound
{
    bool workCentreTable = false;
    bool indexesToChange = false;
    bool changeCountingMissing = false; // the count of each desk's changes (desk_changes.h)
};
// The query that tells it (one row), and its reader.
std::string ownTablesQuery();
OwnTablesFound readOwnTablesFound(dbaccess::RecordSet &rs);

// The statements that make the four tables and seed the work centres and route types,
// then give the schedule table its indexes and the tables their count of changes: one
// text, which counts whole or not at all.
std::string createOwnTables();

// Looks for the work-centre table; when it is missing, creates the four tables with the
// demonstration plant and the schedule indexes in one round trip. Returns true when it
// created them.
bool EnsureOwnTables(dbaccess::Database &database);
// Makes what the start found missing, in one round trip: the tables, or the schedule
// indexes of this version and the count of changes. Sends nothing when all is there.
void makeMissingOwnTables(dbaccess::Database &database, const OwnTablesFound &found);

// Indexes that keep the job list, the strip and the planning run fast on a large
// schedule table. They are created beside the table definitions, never inside them.
// An index whose definition changes takes a new name, so that its name tells whether a
// database has it.
struct OwnIndex
{
    const char *name;
    const char *definition; // what follows "ON brontalo_schedule"
};
const std::vector<OwnIndex> &scheduleIndexes();
// Indexes of earlier versions that those above serve in full.
const std::vector<std::string> &retiredScheduleIndexes();
// The schedule indexes, each only when missing, and the retired ones dropped: one text.
std::string scheduleIndexStatements();
void ensureScheduleIndexes(dbaccess::Database &database);

} // namespace data
