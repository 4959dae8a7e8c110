// The demo shop made as Odoo 16, 17, 18 and 19 is one shop: its first plan writes the
// same jobs, and the pending and dispatch lists, every queue with its strip, the
// purchases, the order detail of every planned line and the search entries read the
// same in every release, whichever rule makes a line open.
#include "data/search_rows.h"
#include "dbaccess/startup.h"
#include "demo/demo_shop_plan.h"
#include "engine/calendar_strip.h"
#include "engine/job_list.h"
#include "engine/materials.h"
#include "engine/order_detail.h"
#include "tests/support/release_erp.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using dbaccess::Date;

std::string described(const engine::JobListResult &list)
{
    std::ostringstream out;
    for (const auto &r : list.rows)
        out << r.order << '|' << r.lineId << '|' << r.due << '|' << r.quantity << '|' << r.hours
            << '|' << r.jobId << '|' << r.position << '|' << r.statusPicture << '|'
            << r.description << '|' << r.productId << '|' << r.customer << '|' << r.note << '\n';
    out << list.total << '\n';
    if (list.strip)
        for (const auto &slot : *list.strip)
            out << slot.capacityText << '|' << slot.picture.value_or(-1) << '|'
                << slot.freeText.value_or("-") << ' ';
    return out.str();
}

// Everything the views show of the shop planned as `erp`, as text.
std::string whatTheShopShows(testsupport::FreshDatabase &fresh, const data::Erp &erp)
{
    const Date today = Date::today();
    auto &db = fresh.db();
    std::ostringstream out;
    const auto planned = demo::planDemoShop(db, erp, today);
    out << "planned " << planned.linesPlanned << " lines, " << planned.jobsInserted << " jobs\n";
    for (const auto &line : planned.notPlanned)
        out << "not planned " << line.lineId << ": " << line.reason << '\n';
    out << fresh.scalar("select string_agg(solineid||'@'||workcenterid||'@'||startdate||':'||"
                        "runhours||':'||status,' ' order by id) from brontalo_schedule")
        << '\n';

    const auto days = engine::FillCalendarStrip(today, engine::Daily);
    engine::JobListRequest request;
    request.erp = erp;
    request.currentDate = today;
    for (int view = 0; view <= engine::views::dispatch; ++view) {
        if (view > 6 && view < engine::views::dispatch)
            continue; // the demo shop has six work centres
        request.selectedWc = view;
        request.capacity = {};
        out << "view " << view << '\n' << described(engine::RefreshJobList(db, request, days));
    }

    out << "purchases\n";
    for (const auto &r : engine::ListMaterialRequirements(db, erp, "de_DE"))
        out << r.referenceCode << '|' << r.quantity << '|' << r.neededByText << '|'
            << r.pendingPurchase << '|' << r.unit << '|' << r.archived << '\n';

    out << "search and order detail\n";
    for (const auto &entry : data::readSearchEntries(db.rsMain, erp.companyId)) {
        const auto detail = engine::ReadOrderDetail(db, erp, entry.lineId, "de_DE");
        out << entry.text << " #" << entry.lineId << ": " << detail.stock << ' '
            << detail.stockUnit << ' ' << detail.componentCount;
        for (const auto &c : detail.components)
            out << " [" << c.referenceCode << ' ' << c.quantity << ' ' << c.unit << ']';
        out << '\n';
    }
    return out.str();
}

class ReleasesAlike : public ::testing::TestWithParam<data::OpenLines>
{
};

TEST_P(ReleasesAlike, TheDemoShopShowsTheSameInEveryRelease)
{
    testsupport::FreshDatabase odoo17(17, testsupport::demoShop);
    const std::string shown17 =
        whatTheShopShows(odoo17, testsupport::releaseErp(17, 1, GetParam()));
    // The shop is no empty one: every view has something to show.
    for (const char *part : {"view 0\nS", "view 1\nS", "view 98\nS", "\nALU-F70|",
                             "[po pending qty: ", "6 of 8 components", "Einheiten"})
        EXPECT_NE(shown17.find(part), std::string::npos) << part << " in\n" << shown17;

    for (int release : {16, 18, 19}) {
        testsupport::FreshDatabase other(release, testsupport::demoShop);
        EXPECT_EQ(whatTheShopShows(other, testsupport::releaseErp(release, 1, GetParam())),
                  shown17)
            << "Odoo " << release;
    }
}

INSTANTIATE_TEST_SUITE_P(, ReleasesAlike,
                         ::testing::Values(data::OpenLines::Invoice, data::OpenLines::Delivery),
                         [](const auto &info) {
                             return info.param == data::OpenLines::Invoice ? "OpenToInvoice"
                                                                           : "OpenToDeliver";
                         });

} // namespace
