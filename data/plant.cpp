/*
 * Loads the plant's active work centres and route types for the main window, and writes a work
 * centre's row or its icon's place back. The readers turn NULL columns into the same values that
 * stillAsShown later compares against: 0, false or no value. Both writes are conditional updates
 * with a returning clause. Their where clause repeats what the window showed, so when the row
 * changed meanwhile, recordCount is 0 and nothing is overwritten. saveWorkCentre also inserts new
 * rows.
 */
#include "data/plant.h"

#include "data/each_row.h"
#include "dbaccess/record_set.h"
#include "dbaccess/startup.h"

namespace data {

std::string activeWorkCentres()
{
    // Inactive centres are left out, and the rows come in sequence order, which the reader keeps.
    return "select * from brontalo_workcenter where active=true order by sequence";
}

std::string activeRouteTypes()
{
    return "select * from brontalo_route where active=true order by sequence";
}

namespace {

// NULL becomes no value, which place later writes back as SQL NULL.
std::optional<std::int64_t> optionalInt(const dbaccess::Value &value)
{
    return value.isNull() ? std::nullopt : std::optional<std::int64_t>(value.toInt());
}

// Boolean columns are read as integers, and NULL counts as 0.
int flag(const dbaccess::Value &value)
{
    return value.isNull() ? 0 : int(value.toInt());
}

} // namespace

std::vector<WorkCentre> readActiveWorkCentres(dbaccess::RecordSet &rs)
{
    std::vector<WorkCentre> centres;
    eachRow(rs, activeWorkCentres(), [&] {
        WorkCentre wc;
        wc.id = rs.field("ID").toInt();
        // A NULL iconstyle reads as 0, matching coalesce(w.iconstyle,0) in stillAsShown.
        wc.iconStyle = rs.isNull("iconstyle") ? 0 : int(rs.field("iconstyle").toInt());
        wc.name = rs.field("name").toText();
        wc.dailyHours = rs.isNull("dailyworkhours") ? dbaccess::Decimal()
                                                    : rs.field("dailyworkhours").toDecimal();
        wc.saturdayWorked = flag(rs.field("saturdayworked"));
        wc.sundayWorked = flag(rs.field("sundayworked"));
        // runRate stays empty for NULL, so stillAsShown binds NULL and compares with "is not
        // distinct from".
        if (!rs.isNull("runrate"))
            wc.runRate = rs.field("runrate").toDecimal();
        wc.posX = optionalInt(rs.field("posX"));
        wc.posY = optionalInt(rs.field("posY"));
        centres.push_back(std::move(wc));
    });
    return centres;
}

std::vector<RouteType> readActiveRouteTypes(dbaccess::RecordSet &rs)
{
    std::vector<RouteType> routes;
    eachRow(rs, activeRouteTypes(), [&] {
        RouteType route;
        route.id = rs.field("id").toInt();
        route.name = rs.field("name").toText();
        // Reading stops at the first NULL step, so step1=3, step2=NULL, step3=5 gives steps {3}.
        for (int j = 1; j <= 10; ++j) {
            const auto &step = rs.field("step" + std::to_string(j));
            if (step.isNull())
                break;
            route.steps.push_back(int(step.toInt()));
        }
        routes.push_back(std::move(route));
    });
    return routes;
}

namespace {

// The literal NULL pairs with "is not distinct from", because "= NULL" would match no row.
std::string place(const std::optional<std::int64_t> &coordinate)
{
    return coordinate ? std::to_string(*coordinate) : "NULL";
}

// The condition that the work centre's row w holds what the window showed of it. NULLs
// read as the window reads them (0, or no value).
std::string stillAsShown(const WorkCentre &shown, std::vector<dbaccess::Value> &values)
{
    // These three values go after any set values already in the vector, in the order their
    // placeholders appear in the text below.
    values.push_back(shown.name);
    values.push_back(shown.dailyHours);
    values.push_back(shown.runRate ? dbaccess::Value(*shown.runRate) : dbaccess::Value());
    // Rounding the shown number to the column's places lets a typed 7.456 daily hours match a
    // stored 7.46.
    return "w.id=" + std::to_string(shown.id) + " and w.name=CAST(? AS text) and "
           "coalesce(w.iconstyle,0)=" + std::to_string(shown.iconStyle) +
           " and coalesce(w.dailyworkhours,0)=round(CAST(? AS numeric),2) and "
           "coalesce(w.saturdayworked,false)=" + (shown.saturdayWorked ? "true" : "false") +
           " and coalesce(w.sundayworked,false)=" + (shown.sundayWorked ? "true" : "false") +
           " and w.runrate is not distinct from round(CAST(? AS numeric),3) and w.posx is not "
           "distinct from " + place(shown.posX) + " and w.posy is not distinct from " +
           place(shown.posY);
}

} // namespace

bool storeIconPlace(dbaccess::RecordSet &rsEdit, const WorkCentre &shown, int x, int y)
{
    // An empty shown place never equals an int, so a centre without a stored place always writes.
    if (shown.posX == x && shown.posY == y)
        return false;
    // The row is updated only while its place is still the one shown, and then it returns its id.
    OpenResult open(rsEdit,
                    "update brontalo_workcenter as w set posx=" + std::to_string(x) +
                        ",posy=" + std::to_string(y) + " where w.id=" + std::to_string(shown.id) +
                        " and w.posx is not distinct from " + place(shown.posX) +
                        " and w.posy is not distinct from " + place(shown.posY) +
                        " returning w.id");
    // 0 when another change moved the icon first or the row is gone.
    return rsEdit.recordCount() > 0;
}

std::optional<std::int64_t> saveWorkCentre(dbaccess::Database &database,
                                           const WorkCentreEdit &edit, const WorkCentre &shown)
{
    // Typed text and numbers as bound values, in the order of the columns written.
    std::vector<dbaccess::Value> values{edit.iconStyle,     edit.name,         edit.dailyHours,
                                        edit.saturdayWorked, edit.sundayWorked, edit.runRate,
                                        edit.posX,          edit.posY};
    // The column list, the typed casts and the first eight values must stay in the same order.
    const std::string columns = "iconstyle,name,dailyworkhours,saturdayworked,sundayworked,"
                                "runrate,posx,posy";
    // Integers compared with <>0 become booleans, so 1 stores true and 0 stores false.
    const std::string typed = "CAST(? AS integer),CAST(? AS text),CAST(? AS numeric),CAST(? AS "
                              "integer)<>0,CAST(? AS integer)<>0,CAST(? AS numeric),CAST(? AS "
                              "integer),CAST(? AS integer)";
    std::string sql;
    if (edit.id <= 0) {
        // The aggregate select gives one row even on an empty table. There coalesce makes the
        // first sequence 1, and with stored sequences 1, 2 and 5 (5 inactive) the new one is 6.
        sql = "insert into brontalo_workcenter(sequence,active," + columns +
              ") select coalesce(max(sequence),0)+1,true," + typed +
              " from brontalo_workcenter returning id";
    } else {
        // stillAsShown appends its three values after the eight set values, matching the
        // placeholder order.
        sql = "update brontalo_workcenter as w set (" + columns + ")=(" + typed + ") where " +
              stillAsShown(shown, values) + " returning w.id";
    }
    auto &rsEdit = database.rsEdit;
    OpenResult open(rsEdit, sql, values);
    // No returned row means the stored row no longer matched what was shown, or it is gone.
    if (rsEdit.recordCount() == 0)
        return std::nullopt;
    return rsEdit.field(0).toInt();
}

} // namespace data
