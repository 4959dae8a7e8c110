// Creating the own tables and the demonstration plant, and the catalogue match that
// decides whether they exist.
#include "data/desk_changes.h"
#include "data/own_tables.h"
#include "data/session.h"
#include "dbaccess/error.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

using testsupport::DatabaseTest;

namespace {

// Fixture that runs every test below on the fixture's database and adds a helper for listing the
// program's own tables.
class OwnTablesTest : public DatabaseTest
{
protected:
    // Joins the names of the tables whose name begins with brontalo, in alphabetical order and
    // comma-separated. No schema is filtered, so matches from every schema are listed, and the
    // match is case-sensitive.
    std::string ownTables()
    {
        return scalar("select string_agg(tablename, ',' order by tablename) from pg_tables "
                      "where tablename like 'brontalo%'");
    }
};

TEST_F(OwnTablesTest, EmptyDatabaseGetsTheFourTablesAndTheSeedPlant)
{
    // A true result means the tables were created on this call.
    EXPECT_TRUE(data::EnsureOwnTables(db()));
    EXPECT_EQ(ownTables(), "brontalo_deskchange,brontalo_productroute,brontalo_route,"
                           "brontalo_schedule,brontalo_workcenter");
    // Each seeded work centre appears in sequence order as id:name@posx,posy followed by s and its
    // icon style. For example, 3:assembly@409,55 s13 is centre 3, drawn at 409,55 with style 13.
    EXPECT_EQ(scalar("select string_agg(id||':'||name||'@'||posx||','||posy||' s'||iconstyle, ' ' "
                     "order by sequence) from brontalo_workcenter"),
              "1:cnc@127,140 s1 2:milling@240,78 s1 3:assembly@409,55 s13 4:welding@741,186 s5 "
              "5:QA@515,468 s6 6:packing@766,716 s19");
    // All six seeded centres share one working pattern: active, 8 hours a day, no Saturday or
    // Sunday, and a run rate of 1.
    EXPECT_EQ(scalar("select count(*) from brontalo_workcenter where active and dailyworkhours=8 "
                     "and not saturdayworked and not sundayworked and runrate=1"),
              "6");
    // concat_ws skips NULLs, so 1-2-6 means steps 1 to 3 hold work-centre ids 1, 2 and 6 and step
    // 4 is NULL. General Welding uses only two steps.
    EXPECT_EQ(scalar("select string_agg(id||':'||name||':'||concat_ws('-',step1,step2,step3,step4),"
                     "' ' order by sequence) from brontalo_route"),
              "1:Window Frame Manufacture:1-2-6 2:General Welding:4-6 3:Special Welding:4-5-6");
    // Each route has one rate per used step. numeric(9,3) prints three decimal places, so a rate
    // of 1 reads 1.000.
    EXPECT_EQ(scalar("select string_agg(id||':'||concat_ws('-',runrate1,runrate2,runrate3,runrate4),"
                     "' ' order by sequence) from brontalo_route"),
              "1:1.000-1.000-1.000 2:1.000-1.000 3:1.000-1.000-1.000");
    // num_nonnulls gives 0 only when every listed column is NULL, so none of the three seeded
    // routes has a minimum, a fourth step or a fourth rate.
    EXPECT_EQ(scalar("select count(*) from brontalo_route where num_nonnulls(minhours1,minhours2,"
                     "minhours3,minhours4,step4,runrate4)=0"),
              "3");
    // The product routes and the schedule start empty; only work centres and routes are seeded.
    EXPECT_EQ(scalar("select count(*) from brontalo_productroute"), "0");
    EXPECT_EQ(scalar("select count(*) from brontalo_schedule"), "0");

    // On a second call the tables are found, so the call returns false and the seed rows are not
    // added again; the counts stay at 6 and 3.
    EXPECT_FALSE(data::EnsureOwnTables(db())) << "a second start creates nothing";
    EXPECT_EQ(scalar("select count(*) from brontalo_workcenter"), "6");
    EXPECT_EQ(scalar("select count(*) from brontalo_route"), "3");
}

// "step1 integer,…,step10 integer": ten numbered columns of one type.
std::string numbered(const std::string &prefix, const std::string &type)
{
    std::string columns;
    // Each column is written with a leading comma, so the result can be appended directly after an
    // existing column list.
    for (int n = 1; n <= 10; ++n)
        columns += "," + prefix + std::to_string(n) + " " + type;
    return columns;
}

TEST_F(OwnTablesTest, ColumnsHaveTheirTypesInOrderAndOnlyTheIdIsAKey)
{
    data::EnsureOwnTables(db());
    // Renders each column as its name, its type (with precision and scale for numeric), not null,
    // identity generation and default, in ordinal order, separated by commas.
    const auto columnsOf = [&](const std::string &table) {
        return scalar(
            "select string_agg(column_name||' '||case data_type when 'numeric' then 'numeric('||"
            "numeric_precision||','||numeric_scale||')' else data_type end||case is_nullable when "
            "'NO' then ' not null' else '' end||case is_identity when 'YES' then ' identity '||"
            "identity_generation else '' end||coalesce(' default '||column_default,''), ',' order "
            "by ordinal_position) from information_schema.columns where table_schema='public' and "
            "table_name='" + table + "'");
    };
    // information_schema reports the identity generation of the id column as BY DEFAULT.
    const std::string key = "id integer not null identity BY DEFAULT";
    EXPECT_EQ(columnsOf("brontalo_workcenter"),
              key + ",sequence integer,iconstyle integer,name character varying not null,active "
                    "boolean,dailyworkhours numeric(8,2),saturdayworked boolean,sundayworked "
                    "boolean,runrate numeric(9,3),posx integer,posy integer");
    // After active come ten step columns, then ten rate columns, then ten minimum-hours columns.
    // numbered supplies the comma before each one.
    EXPECT_EQ(columnsOf("brontalo_route"),
              key + ",sequence integer,name character varying not null,active boolean" +
                  numbered("step", "integer") + numbered("runrate", "numeric(9,3)") +
                  numbered("minhours", "numeric(9,3)"));
    // The pair table holds product_id and routeid.
    EXPECT_EQ(columnsOf("brontalo_productroute"), key + ",product_id integer,routeid integer");
    // The schedule holds a work centre, sequence, status, sale-order line, start date, run hours
    // and a comment.
    EXPECT_EQ(columnsOf("brontalo_schedule"),
              key + ",workcenterid integer,sequence integer,status integer,solineid integer,"
                    "startdate date,runhours numeric(9,3),comment character varying");
    // Lists every constraint on the own tables with its column. Only one primary key per table is
    // expected, and any unique or foreign key would add an entry. The desk-change table is keyed
    // by desk, not by id.
    EXPECT_EQ(scalar("select string_agg(c.table_name||' '||c.constraint_type||' '||k.column_name,"
                     "',' order by c.table_name) from information_schema.table_constraints as c "
                     "join information_schema.key_column_usage as k using (constraint_schema,"
                     "constraint_name) where c.table_name like 'brontalo%'"),
              "brontalo_deskchange PRIMARY KEY desk,brontalo_productroute PRIMARY KEY id,"
              "brontalo_route PRIMARY KEY id,brontalo_schedule PRIMARY KEY id,"
              "brontalo_workcenter PRIMARY KEY id");
}

// Whether a work-centre table is already there decides whether anything is created.
struct FoundTableCase
{
    // Used as the test name and by PrintTo.
    const char *name;
    const char *before;        // statements run on the empty database
    bool created;              // EnsureOwnTables creates the tables
    const char *ownTables;     // schema.table of every table whose name starts brontalo_
    const char *workCentres;   // the work-centre table the program then uses
    // Expected count(*) of the work-centre table, as the text scalar returns.
    const char *workCentreRows;
};

// Lets googletest print a failing case by its name.
void PrintTo(const FoundTableCase &c, std::ostream *os) { *os << c.name; }

class FoundTable : public DatabaseTest, public testing::WithParamInterface<FoundTableCase>
{
};

TEST_P(FoundTable, DecidesWhetherTheTablesAreMade)
{
    const FoundTableCase &c = GetParam();
    // Prepares the database state for this case before the tables are checked.
    exec(c.before);
    EXPECT_EQ(data::EnsureOwnTables(db()), c.created);
    // lower() makes a quoted upper-case table show up here as well, and schemaname shows which
    // schema each table is in.
    EXPECT_EQ(scalar("select string_agg(schemaname||'.'||tablename, ',' order by tablename) from "
                     "pg_tables where lower(tablename) like 'brontalo%'"),
              c.ownTables);
    EXPECT_EQ(scalar(std::string("select count(*) from ") + c.workCentres), c.workCentreRows);
}

// A work-centre table in any schema counts as found, so nothing is created. A quoted upper-case
// name does not count, so all the tables and the six seed rows are made next to it. A found public
// table stops the other tables from being made, even though it lacks their columns.
INSTANTIATE_TEST_SUITE_P(
    OwnTables, FoundTable,
    testing::Values(
        FoundTableCase{"ATableInAnotherSchemaCountsAsFound",
                       "CREATE SCHEMA plant; CREATE TABLE plant.brontalo_workcenter(id integer)",
                       false, "plant.brontalo_workcenter", "plant.brontalo_workcenter", "0"},
        FoundTableCase{"AnotherLetterCaseDoesNotCount",
                       "CREATE TABLE \"BRONTALO_WORKCENTER\"(id integer)", true,
                       "public.BRONTALO_WORKCENTER,public.brontalo_deskchange,"
                       "public.brontalo_productroute,public.brontalo_route,"
                       "public.brontalo_schedule,public.brontalo_workcenter",
                       "public.brontalo_workcenter", "6"},
        FoundTableCase{"AFoundWorkCentreTableStopsEverythingElse",
                       "CREATE TABLE public.brontalo_workcenter(id integer, name character varying)",
                       false, "public.brontalo_workcenter", "public.brontalo_workcenter", "0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OwnTablesTest, StartUpLeavesTheIndexesTheReadsUseAndOnlyThose)
{
    // The schedule table must exist before indexes can be made on it.
    data::EnsureOwnTables(db());
    // Indexes an earlier start-up made that the strip's index now serves.
    exec("CREATE INDEX brontalo_schedule_start ON brontalo_schedule (workcenterid, startdate) "
         "WHERE status>0");
    exec("CREATE INDEX brontalo_schedule_day ON brontalo_schedule (startdate) INCLUDE "
         "(workcenterid, runhours) WHERE status>0");
    // Skips the primary-key indexes, whose names end in pkey.
    const std::string indexes =
        "select string_agg(tablename||'.'||indexname, ' ' order by tablename, indexname) from "
        "pg_indexes where indexname like 'brontalo%' and indexname not like '%pkey'";
    // The two indexes made above are not expected to remain; only these four are.
    const std::string expected =
        "brontalo_schedule.brontalo_schedule_line brontalo_schedule.brontalo_schedule_line_start "
        "brontalo_schedule.brontalo_schedule_queue brontalo_schedule.brontalo_schedule_strip";
    data::ensureScheduleIndexes(db());
    EXPECT_EQ(scalar(indexes), expected);
    // Running it again must leave the same set of indexes.
    data::ensureScheduleIndexes(db());
    EXPECT_EQ(scalar(indexes), expected) << "a second start changes nothing";
    // Only the own tables get brontalo indexes; sale_order_line gets none.
    EXPECT_EQ(scalar("select count(*) from pg_indexes where tablename='sale_order_line' and "
                     "indexname like 'brontalo%'"),
              "0")
        << "the ERP's tables are never changed";
}


TEST_F(OwnTablesTest, EachStatementOnTheOwnTablesCountsForItsSessionOnly)
{
    // Tables of an earlier version, without the count: the start adds it, once.
    data::EnsureOwnTables(db());
    // CASCADE also drops whatever depends on the function. Both removals together mimic tables
    // that lack change counting.
    exec("DROP TABLE brontalo_deskchange; DROP FUNCTION brontalo_count_change() CASCADE");
    // The found-tables read reports the missing counting, and makeMissingOwnTables adds it back.
    data::OwnTablesFound found = data::readOwnTablesFound(db().rsMain);
    EXPECT_TRUE(found.changeCountingMissing);
    data::makeMissingOwnTables(db(), found);
    EXPECT_FALSE(data::readOwnTablesFound(db().rsMain).changeCountingMissing);

    // A second connection to the same server acts as another desk with its own session.
    const auto otherDesk = fresh.connectThrough(std::stoi(fresh.settings().port));
    auto othersSeenHere = [&] { return data::readOthersChanges(db().rsMain); };
    auto othersSeenThere = [&] { return data::readOthersChanges(otherDesk->rsMain); };
    // Baselines; each later check compares against these.
    const auto here = othersSeenHere();
    const auto there = othersSeenThere();
    struct Case
    {
        const char *statement;
        bool counted; // a change of the own tables
    };
    // Counting is per statement, not per row. Inserting 500 rows counts once, an update that
    // matches no row still counts, and a select counts nothing.
    const Case cases[] = {
        {"update brontalo_workcenter set name=name where id=1", true},
        {"insert into brontalo_schedule(workcenterid,status,solineid,startdate,runhours) select "
         "1,1,g,'2026-03-09',1 from generate_series(1,500) g",
         true},
        {"update brontalo_schedule set status=0 where id<0", true},
        {"insert into brontalo_productroute(product_id,routeid) values (1,1)", true},
        {"update brontalo_route set active=active", true},
        {"select count(*) from brontalo_schedule", false},
    };
    // Running number of counted statements seen so far.
    long long counted = 0;
    for (const Case &c : cases) {
        otherDesk->rsEdit.execute(c.statement);
        counted += c.counted ? 1 : 0;
        // This desk sees one more change for each counted statement the other desk runs.
        EXPECT_EQ(othersSeenHere(), here + counted) << c.statement;
        // A desk does not count its own changes.
        EXPECT_EQ(othersSeenThere(), there) << "a desk's own changes: " << c.statement;
    }
    // A text that fails counts nothing.
    EXPECT_THROW(otherDesk->rsEdit.execute("update brontalo_route set active=active; select "
                                           "* from no_such_table"),
                 dbaccess::Error);
    EXPECT_EQ(othersSeenHere(), here + counted);
}

TEST_F(OwnTablesTest, CompanyNameIsThatOfTheConfiguredCompany)
{
    // The currency row exists first because each company refers to currency 1.
    exec("INSERT INTO res_currency(id,name,symbol) VALUES (1,'EUR','E')");
    exec("INSERT INTO res_partner(id,name) VALUES (1,'First Shop'),(2,'Second Shop')");
    exec("INSERT INTO res_company(id,name,partner_id,currency_id) VALUES "
         "(1,'First Shop',1,1),(2,'Second Shop',2,1)");
    // The name comes from the company with the given id.
    EXPECT_EQ(data::readCompanyName(db(), 2), "Second Shop");
    EXPECT_EQ(data::readCompanyName(db(), 1), "First Shop");
    // An id with no company gives an empty string.
    EXPECT_EQ(data::readCompanyName(db(), 3), "");
}

} // namespace
