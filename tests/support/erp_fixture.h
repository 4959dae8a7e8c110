#pragma once

#include "tests/support/test_database.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Builds rows of the ERP tables for a test, filling the NOT NULL columns the ERP
// requires with harmless defaults, so that a test names only what it is about:
//
//     ErpFixture erp(fresh);
//     erp.company(1, "Shop");
//     const int frame = erp.product("Window frame");
//     const int order = erp.order(1, "2026-03-11 14:30:00");
//     const int line = erp.line(order, frame, "50");
//
// Rows the defaults need (currency, unit, product category, a customer) are made on
// first use. Each builder is one insert through `insert`; a new kind of row (bills,
// stock locations and quants, purchase lines) is another small builder in the same
// form. Values are SQL literals: quote text with `text`.
//
// The rows are written in the shape of the database's Odoo release and mean the same
// in every release: a test that builds its rows through the fixture runs unchanged on
// 16, 17, 18 and 19.
class ErpFixture final
{
public:
    explicit ErpFixture(FreshDatabase &database)
        : m_database(database), m_release(database.odooRelease())
    {
    }

    int odooRelease() const { return m_release; }
    // The column of sale and purchase lines that holds the line's unit.
    const char *lineUnitColumn() const
    {
        return m_release >= 19 ? "product_uom_id" : "product_uom";
    }

    // A company with a fixed id, and the partner that stands for it.
    int company(int id, const std::string &name);
    // A customer (a partner of type contact).
    int partner(const std::string &name);
    // A stockable product with a template of its own, in the default unit.
    int product(const std::string &name, const std::string &defaultCode = {});
    int templateOf(int productId);
    // The reference unit "Units", made on first use.
    int defaultUnit();

    // Units as Odoo 16 to 18 keep them, whatever the release: a category, and units of
    // which `factor` make one reference unit of their category (grams 1000 against
    // kilograms, dozens 1/12 against units). Odoo 19 has no categories: there the
    // category's first unit of factor 1, or a unit made for it under the category's
    // name when its first unit is another, becomes the root of the family, and each
    // unit is stored with its size in that root (dozens 12). A category is then only
    // the fixture's handle for the family.
    int unitCategory(const std::string &name);
    int unit(int categoryId, const std::string &name, const std::string &factor);
    // The category (or in 19 the family handle) of a unit.
    int unitCategoryOf(int unitId);

    static constexpr const char *defaultOrderDate = "2026-03-02 09:00:00";
    // A confirmed sales order (state 'sale') of `companyId`. Dates are timestamps as
    // "yyyy-mm-dd hh:mm:ss" (UTC); no commitment date leaves it NULL. Partner 0 is a
    // default customer; the order is named S00001, S00002, ….
    int order(int companyId, const std::optional<std::string> &commitmentDate,
              const std::string &dateOrder = defaultOrderDate, int partnerId = 0);
    // A product line of `orderId`; the quantity ordered is also the quantity still to
    // invoice. The company defaults to the order's.
    int line(int orderId, int productId, const std::string &quantity,
             const std::string &state = "sale", std::optional<int> companyId = {});

    // Odoo's quantities of a line, in the line's unit. Odoo derives the quantity to
    // invoice from the product's invoicing policy (what was ordered, or what was
    // delivered, less what was invoiced); the test states it.
    struct LineQuantities
    {
        std::string ordered;
        std::string delivered = "0";
        std::string invoiced = "0";
        std::string toInvoice = "0";
        int unitId = 0; // 0: the default unit
    };
    int lineWith(int orderId, int productId, const LineQuantities &quantities,
                 const std::string &state = "sale", std::optional<int> companyId = {});

    // Locks a confirmed order, as a shop that locks confirmed sales has it: 16 keeps
    // that as state 'done' on the order and its confirmed lines, 17 and later as
    // sale_order.locked. Lines added to a locked order later follow it.
    void lockOrder(int orderId);

    using Columns = std::vector<std::pair<std::string, std::string>>;
    // Inserts one row (column name, SQL literal) and returns its id.
    int insert(const std::string &table, const Columns &columns);
    // A text as an SQL literal, quotes doubled.
    static std::string text(const std::string &value);
    // A translated name as Odoo stores it: {"en_US": value}.
    static std::string translated(const std::string &value);

private:
    int currency();
    int defaultCategory();
    int defaultCustomer();
    int unitRow(int categoryId, const std::string &name, const std::string &factor,
                const std::string &rounding);
    int unitRow19(const std::string &name, const std::string &size, int rootId);

    // Odoo 19: the families unitCategory made, by handle - 1, and their roots (0 until
    // the first unit).
    struct UnitFamily
    {
        std::string name;
        int rootId = 0;
    };
    std::vector<UnitFamily> m_unitFamilies;

    FreshDatabase &m_database;
    const int m_release;
    int m_currency = 0;
    int m_unit = 0;
    int m_category = 0;
    int m_customer = 0;
    int m_ordersMade = 0;
};

} // namespace testsupport
