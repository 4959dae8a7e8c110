// Writes that never undo another desk: each change to a job or a work centre is written
// only while its row still holds what this desk's window showed, and says in the same
// statement whether it was written. Another desk's change in between (played by a
// statement on the fixture's own connection) leaves the row as that desk made it.
#include "data/job_edits.h"
#include "data/jobs.h"
#include "data/own_tables.h"
#include "data/plant.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <functional>

using data::jobs::ShownJob;
using dbaccess::Decimal;

namespace {

Decimal dec(const char *text) { return *Decimal::parse(text); }

class WritesAsShown : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        data::EnsureOwnTables(db());
        // A job in the queue of slot 2, in progress, with 1.25 hours (shown as 1.2) and
        // no comment.
        job = scalar("insert into brontalo_schedule(workcenterid,sequence,status,solineid,"
                     "startdate,runhours) values (2,0,2,7,'2026-03-09',1.25) returning id");
    }
    void reset()
    {
        exec("update brontalo_schedule set workcenterid=2,status=2,runhours=1.25,comment=NULL "
             "where id=" + job);
    }
    std::string row()
    {
        return scalar("select workcenterid||'|'||status||'|'||runhours||'|'||coalesce(comment,"
                      "'-') from brontalo_schedule where id=" + job);
    }
    long long id() const { return std::stoll(job); }

    std::string job;
};

TEST_F(WritesAsShown, AJobChangeIsWrittenOnlyOverWhatTheWindowShowed)
{
    auto &rsEdit = db().rsEdit;
    auto statement = [&](const std::string &sql) {
        return [&rsEdit, sql] { return data::writeJobChange(rsEdit, sql); };
    };
    auto save = [&](std::optional<Decimal> shownHours, std::optional<Decimal> hours,
                    std::optional<std::string> comment) {
        return [&rsEdit, this, shownHours, hours, comment] {
            return data::saveJobEdits(rsEdit, {{id(), 2, std::nullopt}, shownHours, ""}, hours,
                                      comment);
        };
    };
    const ShownJob inProgressAt2{id(), 2, data::jobs::InProgress};
    const ShownJob liveAt2{id(), 2, std::nullopt};
    struct Case
    {
        const char *name;
        const char *otherDesk; // run before this desk writes; empty: nothing
        std::function<bool()> write;
        bool written;
        const char *after; // workcenterid|status|runhours|comment
    };
    const Case cases[] = {
        {"status click", "", statement(data::jobs::setStatus(inProgressAt2, 3)), true,
         "2|3|1.250|-"},
        {"status click after another desk's", "status=4",
         statement(data::jobs::setStatus(inProgressAt2, 3)), false, "2|4|1.250|-"},
        {"status click after another desk moved it", "workcenterid=5",
         statement(data::jobs::setStatus(inProgressAt2, 3)), false, "5|2|1.250|-"},
        {"remove", "", statement(data::jobs::setStatus(liveAt2, data::jobs::Removed)), true,
         "2|0|1.250|-"},
        {"remove after another desk moved it", "workcenterid=5",
         statement(data::jobs::setStatus(liveAt2, data::jobs::Removed)), false, "5|2|1.250|-"},
        {"move", "", statement(data::jobs::setWorkCentre({id()}, 2, 4)), true, "4|2|1.250|-"},
        {"move after another desk's", "workcenterid=3",
         statement(data::jobs::setWorkCentre({id()}, 2, 4)), false, "3|2|1.250|-"},
        {"move after another desk removed it", "status=0",
         statement(data::jobs::setWorkCentre({id()}, 2, 4)), false, "2|0|1.250|-"},
        {"hours over the hours the row showed, rounded", "", save(dec("1.2"), dec("3"), {}),
         true, "2|2|3.000|-"},
        {"hours over the hours as saved before", "", save(dec("1.25"), dec("3"), {}), true,
         "2|2|3.000|-"},
        {"a comment, the hours not known", "", save({}, {}, "seen"), true, "2|2|1.250|seen"},
        {"hours after another desk's", "runhours=2", save(dec("1.2"), dec("3"), {}), false,
         "2|2|2.000|-"},
        {"hours after another desk's comment", "comment='theirs'", save(dec("1.2"), dec("3"), {}),
         false, "2|2|1.250|theirs"},
        {"a comment after another desk moved the job", "workcenterid=5",
         save(dec("1.2"), {}, "mine"), false, "5|2|1.250|-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        if (*c.otherDesk)
            exec(std::string("update brontalo_schedule set ") + c.otherDesk + " where id=" + job);
        EXPECT_EQ(c.write(), c.written);
        EXPECT_EQ(row(), c.after);
        EXPECT_FALSE(rsEdit.isOpen());
    }

    // Ticked jobs move all together or, when one of them changed meanwhile, none moves.
    reset();
    const std::string other = scalar("insert into brontalo_schedule(workcenterid,sequence,status,"
                                     "solineid,startdate,runhours) values (2,0,1,8,'2026-03-09',"
                                     "1) returning id");
    const auto both = data::jobs::setWorkCentre({id(), std::stoll(other)}, 2, 4);
    const std::string where = "select string_agg(workcenterid::text,',' order by id) from "
                              "brontalo_schedule where id in (" + job + "," + other + ")";
    exec("update brontalo_schedule set status=0 where id=" + other);
    EXPECT_FALSE(data::writeJobChange(rsEdit, both));
    EXPECT_EQ(scalar(where), "2,2");
    exec("update brontalo_schedule set status=1 where id=" + other);
    EXPECT_TRUE(data::writeJobChange(rsEdit, both));
    EXPECT_EQ(scalar(where), "4,4");
}

TEST_F(WritesAsShown, AWorkCentreIsSavedOnlyOverWhatTheEditorShowed)
{
    // The seeded milling work centre as the window loads it.
    auto loaded = [&] {
        const auto centres = data::readActiveWorkCentres(db().rsMain);
        return centres.at(1);
    };
    data::WorkCentre shown = loaded();
    data::WorkCentreEdit edit{shown.id, 3, "Milling 2", dec("7.5"), 1, 0, dec("2"), 300, 90};
    const std::string name = "select name||'|'||dailyworkhours||'|'||posx from brontalo_workcenter "
                             "where id=" + std::to_string(shown.id);

    exec("update brontalo_workcenter set dailyworkhours=6 where id=" + std::to_string(shown.id));
    EXPECT_FALSE(data::saveWorkCentre(db(), edit, shown)) << "another desk's hours";
    EXPECT_EQ(scalar(name), "milling|6.00|240");

    shown = loaded();
    EXPECT_EQ(data::saveWorkCentre(db(), edit, shown), shown.id);
    EXPECT_EQ(scalar(name), "Milling 2|7.50|300");

    // The window holds the numbers as typed; stored to the column's places they still
    // count as what it showed.
    shown.name = edit.name;
    shown.dailyHours = dec("7.504");
    shown.saturdayWorked = 1;
    shown.iconStyle = 3;
    shown.runRate = dec("2");
    shown.posX = 300;
    shown.posY = 90;
    edit.name = "Milling 3";
    EXPECT_EQ(data::saveWorkCentre(db(), edit, shown), shown.id);
    EXPECT_EQ(scalar(name), "Milling 3|7.50|300");

    // A dragged icon: its place, over the place shown only.
    shown = loaded();
    exec("update brontalo_workcenter set posx=111 where id=" + std::to_string(shown.id));
    EXPECT_FALSE(data::storeIconPlace(db().rsEdit, shown, 400, 95));
    EXPECT_EQ(scalar(name), "Milling 3|7.50|111");
    shown = loaded();
    EXPECT_TRUE(data::storeIconPlace(db().rsEdit, shown, 400, 95));
    EXPECT_EQ(scalar(name), "Milling 3|7.50|400");
    shown.posX = 400;
    shown.posY = 95;
    EXPECT_FALSE(data::storeIconPlace(db().rsEdit, shown, 400, 95)) << "the place is unchanged";
    EXPECT_FALSE(db().rsEdit.isOpen());

    // A new one is added after every other, whatever was shown.
    const auto added = data::saveWorkCentre(
        db(), {0, 4, "Paint", dec("8"), 0, 0, dec("1"), 500, 500}, data::WorkCentre{});
    ASSERT_TRUE(added);
    EXPECT_EQ(scalar("select sequence||'|'||active||'|'||name from brontalo_workcenter where id=" +
                     std::to_string(*added)),
              "7|true|Paint");
}

} // namespace
