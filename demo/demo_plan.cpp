// Gives a new demo database its first plan (demo/demo_shop_plan.h). Run by
// scripts/demo-prepare.sh with the path of the demo's brontalo.ini.
#include "data/erp_tables.h"
#include "dbaccess/startup.h"
#include "demo/demo_shop_plan.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // Exactly one argument is taken; a wrong count exits with 2, and every failure below exits
    // with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s path/to/brontalo.ini\n", argv[0]);
        return 2;
    }
    const auto settings = dbaccess::readSettingsFile(argv[1]);
    if (!settings) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        dbaccess::Database db;
        db.connection.open(dbaccess::connectionString(*settings));
        const auto found = data::erp::readRelease(db.rsMain);
        // Without an ERP release nothing is planned, and the reason the read gives is printed.
        if (!found.release) {
            std::fprintf(stderr, "demo plan: %s\n", found.problem.c_str());
            return 1;
        }
        const data::Erp erp{dbaccess::companyIdOf(*settings), *found.release};
        const auto planned = demo::planDemoShop(db, erp, dbaccess::Date::today());
        std::printf("Demo plan: %d lines planned into %d jobs.\n", planned.linesPlanned,
                    planned.jobsInserted);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "demo plan failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
