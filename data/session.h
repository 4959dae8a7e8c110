#pragma once

#include "data/erp_tables.h"
#include "data/own_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace dbaccess {
struct Database;
class RecordSet;
} // namespace dbaccess

namespace data {

// The name of ERP company `companyId`, read in `rs`: nothing when there is no such
// company, empty text when its name is NULL.
std::optional<std::string> findCompanyName(dbaccess::RecordSet &rs, int companyId);

// The name of ERP company `companyId`, empty when there is no such company or its
// name is NULL.
std::string readCompanyName(dbaccess::Database &database, int companyId);

// What the start reads of the database before it reads any table, in one round trip:
// the ERP tables the database lacks, the ERP columns it has and what it holds of the own
// tables.
struct StartFound
{
    std::vector<std::string> missingTables;
    erp::ErpColumns erpColumns;
    OwnTablesFound ownTables;
};
StartFound readStart(dbaccess::Database &database);

} // namespace data
