/*
 * Reads and writes the route types in brontalo_route and the product-to-route pairs in
 * brontalo_productroute. A route row holds maxSteps numbered triples: stepN, runrateN and
 * minhoursN. New rows are made through the record set's addNew, setField and update on an open
 * select. Changes to a stored route go as one conditional update that matches the row against what
 * the window showed, so a concurrent change makes it write nothing. Each writer refuses more than
 * maxSteps steps by throwing dbaccess::Error.
 */
#include "data/routes.h"

#include "data/each_row.h"
#include "dbaccess/error.h"
#include "dbaccess/record_set.h"

namespace data::routes {

namespace {

// For example, "runrate" and 3 give "runrate3".
std::string numbered(const char *column, int step)
{
    return column + std::to_string(step);
}

std::optional<dbaccess::Decimal> optionalDecimal(const dbaccess::Value &value)
{
    return value.isNull() ? std::nullopt : std::optional(value.toDecimal());
}

// Assigns the steps 1 … m of a new row.
void assignSteps(dbaccess::RecordSet &rsEdit, const std::vector<Step> &steps)
{
    // The check comes before any field is set, so a rejected list writes nothing to the new row.
    if (steps.size() > std::size_t(maxSteps))
        throw dbaccess::Error("a route has at most " + std::to_string(maxSteps) + " steps");
    for (int k = 1; k <= maxSteps; ++k) {
        // Fields beyond the given steps are not set on the new row.
        if (k <= int(steps.size())) {
            const Step &step = steps[std::size_t(k - 1)];
            rsEdit.setField(numbered("step", k), step.slot);
            rsEdit.setField(numbered("runrate", k), step.runRate);
            rsEdit.setField(numbered("minhours", k), step.minHours);
        }
    }
}

} // namespace

dbaccess::Decimal largestStepNumber()
{
    // The literal is parsed on each call and the optional is dereferenced unchecked, so the text
    // must stay parseable.
    return *dbaccess::Decimal::parse("999999.999");
}

std::string routeRow(std::int64_t routeId)
{
    return "select * from brontalo_route where id=" + std::to_string(routeId);
}

std::string allRoutes()
{
    return "select * from brontalo_route";
}

std::string productRoute(std::int64_t productId, std::int64_t routeId)
{
    return "select * from brontalo_productroute where product_id=" + std::to_string(productId) +
           " and routeid=" + std::to_string(routeId);
}

bool assignProductRoute(dbaccess::RecordSet &rsEdit, std::int64_t productId, std::int64_t routeId)
{
    // An existing pair makes this return false without writing a second row.
    OpenResult open(rsEdit, productRoute(productId, routeId));
    if (rsEdit.recordCount() > 0)
        return false;
    rsEdit.addNew();
    rsEdit.setField("product_id", productId);
    rsEdit.setField("routeid", routeId);
    rsEdit.update();
    return true;
}

std::optional<StoredRates> readStoredRates(dbaccess::RecordSet &rs, std::int64_t routeId)
{
    std::optional<StoredRates> rates;
    // Nothing is returned when the route row is not there. Column k goes to array index k-1, and a
    // NULL rate or minimum stays empty.
    eachRow(rs, routeRow(routeId), [&] {
        StoredRates row;
        for (int k = 1; k <= maxSteps; ++k) {
            row.runRate[std::size_t(k - 1)] = optionalDecimal(rs.field(numbered("runrate", k)));
            row.minHours[std::size_t(k - 1)] = optionalDecimal(rs.field(numbered("minhours", k)));
        }
        rates = row;
    });
    return rates;
}

std::int64_t createRoute(dbaccess::RecordSet &rsEdit, int sequence, const std::string &name,
                         const std::vector<Step> &steps)
{
    // Opening every route gives a record set to add the row to. The id is read from the added row
    // after update.
    OpenResult open(rsEdit, allRoutes());
    rsEdit.addNew();
    rsEdit.setField("sequence", sequence);
    rsEdit.setField("name", name);
    rsEdit.setField("active", 1);
    assignSteps(rsEdit, steps);
    rsEdit.update();
    return rsEdit.field("id").toInt();
}

bool applyRoute(dbaccess::RecordSet &rsEdit, const ShownRoute &shown, const std::string &name,
                const std::vector<Step> &steps)
{
    // Checked before any SQL is built, as in assignSteps.
    if (steps.size() > std::size_t(maxSteps))
        throw dbaccess::Error("a route has at most " + std::to_string(maxSteps) + " steps");
    // The new values first, then what was shown; NULL where a step is empty.
    std::vector<dbaccess::Value> values{name};
    // Values in placeholder order: the new name, 3 per step (slot, run rate, minimum), then the
    // shown name and the shown values. Steps past the new list are set to NULL, which clears steps
    // that were removed.
    std::string set = "name=CAST(? AS text)";
    for (int k = 1; k <= maxSteps; ++k) {
        const bool used = k <= int(steps.size());
        const Step *step = used ? &steps[std::size_t(k - 1)] : nullptr;
        set += "," + numbered("step", k) + "=CAST(? AS integer)," + numbered("runrate", k) +
               "=CAST(? AS numeric)," + numbered("minhours", k) + "=CAST(? AS numeric)";
        values.push_back(step ? dbaccess::Value(step->slot) : dbaccess::Value());
        values.push_back(step ? dbaccess::Value(step->runRate) : dbaccess::Value());
        values.push_back(step ? dbaccess::Value(step->minHours) : dbaccess::Value());
    }
    std::string asShown = "r.id=" + std::to_string(shown.id) + " and r.name=CAST(? AS text)";
    values.push_back(shown.name);
    const auto optional = [](const std::optional<dbaccess::Decimal> &value) {
        return value ? dbaccess::Value(*value) : dbaccess::Value();
    };
    for (int k = 1; k <= maxSteps; ++k) {
        const std::size_t i = std::size_t(k - 1);
        // The steps shown, and the empty one that ended them; none after it was shown.
        if (i <= shown.steps.size()) {
            asShown += " and r." + numbered("step", k) + " is not distinct from CAST(? AS integer)";
            values.push_back(i < shown.steps.size() ? dbaccess::Value(shown.steps[i])
                                                    : dbaccess::Value());
        }
        asShown += " and r." + numbered("runrate", k) +
                   " is not distinct from CAST(? AS numeric) and r." + numbered("minhours", k) +
                   " is not distinct from CAST(? AS numeric)";
        values.push_back(optional(shown.rates.runRate[i]));
        values.push_back(optional(shown.rates.minHours[i]));
    }
    // The returning clause makes recordCount 1 when the row still matched and was written, and 0
    // otherwise.
    OpenResult open(rsEdit, "update brontalo_route as r set " + set + " where " + asShown +
                                " returning r.id",
                    values);
    return rsEdit.recordCount() > 0;
}

} // namespace data::routes
