#pragma once

#include <cstdint>
#include <string>

namespace dbaccess {
class RecordSet;
}

namespace data {

// Changes made at other desks. Every statement that changes one of the own tables adds
// one, in the same transaction, to its session's count in brontalo_deskchange (a trigger
// on each table), so a window tells in one small read whether another desk changed the
// plan since it last looked: the sum of the other sessions' counts only grows.
std::string createDeskChangeCounting();

// The other sessions' changes so far (one row, one number).
std::string othersChangesQuery();
std::int64_t readOthersChanges(dbaccess::RecordSet &rs);

} // namespace data
