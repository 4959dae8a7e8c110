#pragma once

#include "data/erp.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dbaccess {
class RecordSet;
}

namespace data::erp {

// The ERP tables the program reads, as the database finds them by its search path.
const std::vector<std::string> &tablesRead();

// Which of those the connected database lacks, in the order above: all of them for a
// database that is not an Odoo one.
std::string missingTablesQuery();
std::vector<std::string> missingTables(dbaccess::RecordSet &rs);

// What the catalogue says of the ERP's columns: each column the program may read that
// the database has, as "table.column", and the type of the translated names.
struct ErpColumns
{
    std::set<std::string> present;
    std::string unitNameType;    // of uom_uom.name: "jsonb" from Odoo 16 on
    std::string productNameType; // of product_template.name
};

// The Odoo release whose tables the database has, told apart by the columns that exist,
// or why it is none the program reads: the columns it lacks, or names that are plain
// text as in Odoo 15 and older.
struct ReleaseFound
{
    std::optional<OdooRelease> release;
    std::string problem; // in words for the user, when there is no release
};
ReleaseFound releaseOf(const ErpColumns &columns);

// Reads the columns from the catalogue in one query (a missing table has none) and
// tells the release.
std::string erpColumnsQuery();
ErpColumns readErpColumns(dbaccess::RecordSet &rs);
ReleaseFound readRelease(dbaccess::RecordSet &rs);

} // namespace data::erp
