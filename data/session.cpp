/*
 * Reads an ERP company's name, and the state the start needs. readStart queues two reads before
 * the first read, so all three share one round trip and the later readers find their results kept.
 */
#include "data/session.h"

#include "data/each_row.h"
#include "data/erp_queries.h"
#include "dbaccess/startup.h"

namespace data {

std::optional<std::string> findCompanyName(dbaccess::RecordSet &rs, int companyId)
{
    std::optional<std::string> name;
    eachRow(rs, erp::companyName(companyId), [&] {
        // Only the first row's name counts.
        if (!name)
            name = rs.field(0).toText();
    });
    return name;
}

std::string readCompanyName(dbaccess::Database &database, int companyId)
{
    return findCompanyName(database.rsMain, companyId).value_or(std::string());
}

StartFound readStart(dbaccess::Database &database)
{
    // Queued before the first read so they go along with it; queued after it, each would cost a
    // round trip of its own.
    database.connection.sendAlong(erp::erpColumnsQuery());
    database.connection.sendAlong(ownTablesQuery());
    StartFound found;
    auto &rs = database.rsMain;
    found.missingTables = erp::missingTables(rs); // the round trip; the others come with it
    found.erpColumns = erp::readErpColumns(rs);
    found.ownTables = readOwnTablesFound(rs);
    return found;
}

} // namespace data
