/*
 * Inserts rows for products, variants, bills of materials, stock locations, quants and purchase
 * orders straight into a fresh Odoo-shaped database, returning each new row's id. Plain inserts go
 * through ErpFixture::insert, and product units are set with an update through
 * FreshDatabase::exec. Column values are SQL literal text: names go through ErpFixture::text, and
 * empty optionals become NULL. Where the Odoo releases store things differently, the code branches
 * on m_erp.odooRelease(): uom_po_id, the purchase line state, and the order's state and locked
 * columns. One vendor partner is made on first use and shared by every purchase order.
 */
#include "tests/support/erp_stock_fixture.h"

#include <cstdio>

namespace testsupport {

namespace {

std::string number(int value) { return std::to_string(value); }

// An empty optional becomes the unquoted literal NULL, so a bill made with companyId =
// std::nullopt has no company; a value of 3 becomes "3".
std::string orNull(const std::optional<int> &value)
{
    return value ? std::to_string(*value) : "NULL";
}

} // namespace

// m_erp.product creates the row, and the template's unit is then overwritten. Below release 19 the
// purchase unit is set to the same value, so unitId 7 on release 18 gives uom_id=7,uom_po_id=7,
// while release 19 sets only uom_id=7.
int ErpStockFixture::product(const std::string &name, const std::string &defaultCode, int unitId)
{
    const int productId = m_erp.product(name, defaultCode);
    const std::string unit = number(unitId);
    m_database.exec("update product_template set uom_id=" + unit +
                    (m_erp.odooRelease() < 19 ? ",uom_po_id=" + unit : "") +
                    " where id=" + number(m_erp.templateOf(productId)));
    return productId;
}

int ErpStockFixture::variant(int productId, const std::string &defaultCode)
{
    // The new product_product row shares productId's template, so that template then has one more
    // active variant.
    return m_erp.insert("product_product",
                        {{"product_tmpl_id", number(m_erp.templateOf(productId))},
                         {"default_code", ErpFixture::text(defaultCode)},
                         {"active", "true"}});
}

int ErpStockFixture::bill(int productId, const std::string &quantity, const BillOptions &options)
{
    // A unitId of 0 picks m_erp.defaultUnit().
    const int unit = options.unitId ? options.unitId : m_erp.defaultUnit();
    // product_id stays NULL unless forThisVariant is set, so by default the bill covers the whole
    // template. Sequence and company are NULL when not given, and the type, readiness and
    // consumption are fixed literals.
    return m_erp.insert("mrp_bom", {{"active", options.active ? "true" : "false"},
                                    {"type", "'normal'"},
                                    {"product_tmpl_id", number(m_erp.templateOf(productId))},
                                    {"product_id", options.forThisVariant ? number(productId) : "NULL"},
                                    {"product_qty", quantity},
                                    {"product_uom_id", number(unit)},
                                    {"sequence", orNull(options.sequence)},
                                    {"ready_to_produce", "'all_available'"},
                                    {"company_id", orNull(options.companyId)},
                                    {"consumption", "'flexible'"}});
}

int ErpStockFixture::billLine(int billId, int componentId, const std::string &quantity,
                              int unitId)
{
    // The template and company are Odoo's stored copies of the component's and the bill's.
    const std::string bill = number(billId);
    // The company comes from a subselect on mrp_bom, read at insert time, so the bill must already
    // exist. A bill with a NULL company gives its line a NULL company. Every line gets sequence
    // 10.
    return m_erp.insert(
        "mrp_bom_line",
        {{"bom_id", bill},
         {"product_id", number(componentId)},
         {"product_tmpl_id", number(m_erp.templateOf(componentId))},
         {"company_id", "(select company_id from mrp_bom where id=" + bill + ")"},
         {"product_qty", quantity},
         {"product_uom_id", number(unitId ? unitId : m_erp.defaultUnit())},
         {"sequence", "10"}});
}

int ErpStockFixture::location(const std::string &name, const std::string &usage,
                              std::optional<int> companyId)
{
    // complete_name is set to the same text as name, and no parent location is stored.
    return m_erp.insert("stock_location", {{"name", ErpFixture::text(name)},
                                           {"complete_name", ErpFixture::text(name)},
                                           {"usage", ErpFixture::text(usage)},
                                           {"company_id", orNull(companyId)},
                                           {"active", "true"}});
}

int ErpStockFixture::quant(int productId, int locationId, const std::string &quantity)
{
    const std::string location = number(locationId);
    // The quant takes its company from its location's row through a subselect, and it starts with
    // nothing reserved.
    return m_erp.insert(
        "stock_quant",
        {{"product_id", number(productId)},
         {"location_id", location},
         {"company_id", "(select company_id from stock_location where id=" + location + ")"},
         {"quantity", quantity},
         {"reserved_quantity", "0"},
         {"in_date", "'2026-03-01 08:00:00'"}});
}

int ErpStockFixture::vendor()
{
    // 0 means no vendor yet; the first call creates the partner "Vendor" and later calls reuse its
    // id.
    if (!m_vendor)
        m_vendor = m_erp.partner("Vendor");
    return m_vendor;
}

int ErpStockFixture::purchaseLine(int productId, const std::string &quantity,
                                  const PurchaseOptions &options)
{
    char name[16];
    // The counter is incremented before formatting, so the first order is named P00001 and the
    // second P00002. Each line is also named after its order.
    std::snprintf(name, sizeof name, "P%05d", ++m_purchaseOrders);
    const std::string company = number(options.companyId);
    const std::string state = ErpFixture::text(options.state);
    // Both the order and its line use the currency with the lowest id.
    const std::string currency = "(select min(id) from res_currency)";
    const bool release19 = m_erp.odooRelease() >= 19;
    ErpFixture::Columns order = {{"name", ErpFixture::text(name)},
                                 {"partner_id", number(vendor())},
                                 {"company_id", company},
                                 {"currency_id", currency},
                                 {"date_order", "'2026-03-01 08:00:00'"}};
    // 19 keeps a finished order as a locked 'purchase' one.
    if (release19)
        order.insert(order.end(), {{"state", options.state == "done" ? "'purchase'" : state},
                                   {"locked", options.state == "done" ? "true" : "false"}});
    else
        order.push_back({"state", state});
    const int orderId = m_erp.insert("purchase_order", order);
    // The unit column's name comes from m_erp.lineUnitColumn(), and the received quantity is
    // written as the literal from options.received.
    ErpFixture::Columns line = {
        {"order_id", number(orderId)},
        {"name", ErpFixture::text(name)},
        {"product_id", number(productId)},
        {m_erp.lineUnitColumn(), number(options.unitId ? options.unitId : m_erp.defaultUnit())},
        {"product_qty", quantity},
        {"qty_received", options.received},
        {"price_unit", "1"},
        {"date_planned", "'2026-03-20 08:00:00'"},
        {"company_id", company},
        {"partner_id", number(vendor())},
        {"currency_id", currency}};
    // Lines keep a copy of their order's state up to 18 only.
    if (!release19)
        line.push_back({"state", state});
    return m_erp.insert("purchase_order_line", line);
}

} // namespace testsupport
