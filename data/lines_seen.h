#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// What one read of a list of open lines (the pending or the dispatch list) saw: the
// state of the tables the list is made of, and the list itself. A later read of the same
// list, given this, looks first whether any of those tables changed since, which costs
// far less than finding the open lines among every line the shop ever sold; when none
// did, the list is the same, and only the names of its shown rows are read again.
struct LinesSeen
{
    // The tables: the ERP's sales-order lines (every company's) and the changes of the
    // own tables so far (brontalo_deskchange, every desk's), and the read's snapshot
    // (the text of a pg_snapshot: which transactions it could see).
    std::int64_t erpLines = 0;
    std::int64_t ownChanges = 0;
    std::string snapshot;
    // The list as read.
    int listRows = 0;
    int firstRow = 0;
    int toPlan = 0;                  // the pending list's lines a planning run would plan
    std::vector<std::int64_t> page; // the line ids of the rows read, in list order

    bool operator==(const LinesSeen &) const = default;
};

} // namespace data
