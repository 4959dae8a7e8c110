// The Odoo release of a database, told by the columns its catalogue holds.
#include "data/erp_tables.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

namespace {

class ErpRelease : public testsupport::ReleaseDatabaseTest
{
};

TEST_P(ErpRelease, IsToldByTheColumnsTheDatabaseHas)
{
    const auto found = data::erp::readRelease(db().rsMain);
    ASSERT_TRUE(found.release) << found.problem;
    EXPECT_EQ(int(*found.release), odooRelease());
    EXPECT_FALSE(db().rsMain.isOpen());
}

TEST_P(ErpRelease, AStalePurchaseLineStateIsNoOtherRelease)
{
    // A database upgraded from 18 to 19 may keep the purchase lines' old state column.
    exec("alter table purchase_order_line add column if not exists state character varying");
    const auto found = data::erp::readRelease(db().rsMain);
    ASSERT_TRUE(found.release) << found.problem;
    EXPECT_EQ(int(*found.release), odooRelease());
}

INSTANTIATE_TEST_SUITE_P(, ErpRelease, ::testing::ValuesIn(testsupport::odooReleases),
                         testsupport::releaseName);

} // namespace
