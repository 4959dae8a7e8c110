#include "data/desk_changes.h"

#include "data/each_row.h"

namespace data {

namespace {

const char *const countedTables[] = {"brontalo_workcenter", "brontalo_route",
                                     "brontalo_productroute", "brontalo_schedule"};

} // namespace

std::string createDeskChangeCounting()
{
    // A statement-level trigger costs one row update per statement, also for a planning
    // run that inserts thousands of jobs; each session counts in a row of its own, so
    // desks never wait for each other's count.
    std::string text =
        "CREATE TABLE public.brontalo_deskchange(desk integer PRIMARY KEY,changes bigint NOT "
        "NULL);\n"
        "CREATE OR REPLACE FUNCTION public.brontalo_count_change() RETURNS trigger LANGUAGE "
        "plpgsql AS $$BEGIN INSERT INTO public.brontalo_deskchange AS d(desk,changes) VALUES "
        "(pg_backend_pid(),1) ON CONFLICT (desk) DO UPDATE SET changes=d.changes+1; RETURN "
        "NULL; END$$";
    for (const char *table : countedTables)
        text += std::string(";\nCREATE TRIGGER brontalo_changed AFTER INSERT OR UPDATE OR DELETE "
                            "OR TRUNCATE ON public.") +
                table + " FOR EACH STATEMENT EXECUTE FUNCTION public.brontalo_count_change()";
    return text;
}

std::string othersChangesQuery()
{
    return "select coalesce(sum(changes),0)::bigint as changes from brontalo_deskchange where "
           "desk<>pg_backend_pid()";
}

std::int64_t readOthersChanges(dbaccess::RecordSet &rs)
{
    std::int64_t changes = 0;
    eachRow(rs, othersChangesQuery(), [&] { changes = rs.field(0).toInt(); });
    return changes;
}

} // namespace data
