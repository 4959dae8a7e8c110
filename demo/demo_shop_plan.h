#pragma once

#include "data/erp.h"
#include "dbaccess/date.h"
#include "engine/auto_schedule.h"

namespace dbaccess {
struct Database;
}

namespace demo {

// Gives the demo shop a first plan: the program's own tables, a route type for each
// finished product, the planned jobs of `erp`'s company, and work before `today` done
// or under way, so that the demo opens on a floor with queues.
engine::AutoScheduleResult planDemoShop(dbaccess::Database &db, const data::Erp &erp,
                                        dbaccess::Date today);

} // namespace demo
