/*
 * Writes ERP rows for tests as single SQL inserts built from column-name and SQL-literal pairs,
 * all going through insert, which returns the new id. Shared rows are created on first request and
 * cached in member ids: the currency, default unit, default category and default customer.
 * Builders check m_release and pick the columns, values and unit model for each Odoo release.
 * Before 19, units are stored with a category. From 19 on, unitCategory hands out 1-based handles
 * into m_unitFamilies, and each family's root unit is created lazily by the first unit built in
 * it.
 */
#include "tests/support/erp_fixture.h"

#include "dbaccess/error.h"

#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

// A unit's size in its category's reference unit from Odoo 16-18's factor (how many
// of it make one reference unit), kept to 15 significant digits as demo/odoo19.sql
// keeps it, so that 0.08333333333333333 becomes exactly 12.
std::string sizeFromFactor(const std::string &factor)
{
    // Example: factor "1000" gives size 0.001; log10 is -3, so it rounds to 14+3 = 17 decimals and
    // trim_scale strips the zeros, leaving 0.001.
    const std::string size = "(1/(" + factor + ")::numeric)";
    return "trim_scale(round(" + size + ",14-floor(log(abs(" + size + ")))::integer))";
}

} // namespace

std::string ErpFixture::text(const std::string &value)
{
    // Each single quote is doubled; it's becomes 'it''s'.
    std::string quoted = "'";
    for (char c : value) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

std::string ErpFixture::translated(const std::string &value)
{
    return "jsonb_build_object('en_US'," + text(value) + ")";
}

int ErpFixture::insert(const std::string &table, const Columns &columns)
{
    std::string names;
    std::string values;
    for (const auto &[name, value] : columns) {
        // Names and values are joined in the same order, so column i always receives value i.
        names += (names.empty() ? "" : ",") + name;
        values += (values.empty() ? "" : ",") + value;
    }
    const std::string sql =
        "insert into " + table + "(" + names + ") values (" + values + ") returning id";
    try {
        // The id comes back as text from the returning clause and is parsed here.
        return std::stoi(m_database.scalar(sql));
    } catch (const dbaccess::Error &error) {
        // Reports the exact SQL to the test framework, then rethrows so the caller's test still
        // stops.
        ADD_FAILURE() << "fixture row failed: " << sql << "\n" << error.what();
        throw;
    }
}

int ErpFixture::currency()
{
    // Made once and reused by every company and order.
    if (!m_currency)
        m_currency = insert("res_currency", {{"name", "'EUR'"},
                                             {"symbol", "'€'"},
                                             {"rounding", "0.01"},
                                             {"decimal_places", "2"},
                                             {"active", "true"}});
    return m_currency;
}

int ErpFixture::company(int id, const std::string &name)
{
    const int partnerId = insert(
        "res_partner",
        {{"name", text(name)}, {"type", "'contact'"}, {"is_company", "true"}, {"active", "true"}});
    // The company needs its partner's id, so the partner is inserted first and gets its company_id
    // only after the company row exists.
    insert("res_company", {{"id", std::to_string(id)},
                           {"name", text(name)},
                           {"partner_id", std::to_string(partnerId)},
                           {"currency_id", std::to_string(currency())},
                           {"active", "true"}});
    // Rows with explicit ids leave the sequence behind.
    m_database.scalar("select setval('res_company_id_seq', max(id)) from res_company");
    // The back-link can only be set once the company row exists.
    m_database.exec("update res_partner set company_id=" + std::to_string(id) +
                    " where id=" + std::to_string(partnerId));
    return id;
}

int ErpFixture::partner(const std::string &name)
{
    return insert(
        "res_partner",
        {{"name", text(name)}, {"type", "'contact'"}, {"active", "true"}, {"customer_rank", "1"}});
}

int ErpFixture::defaultCustomer()
{
    if (!m_customer)
        m_customer = partner("Customer");
    return m_customer;
}

int ErpFixture::defaultUnit()
{
    // Rounding here is 0.01, while units made by unit() get 0.001.
    if (!m_unit)
        m_unit = unitRow(unitCategory("Unit"), "Units", "1", "0.01");
    return m_unit;
}

int ErpFixture::unitCategory(const std::string &name)
{
    // Before 19 a category is a real row; from 19 on the handle is the family's position in
    // m_unitFamilies plus one, so the first is 1.
    if (m_release < 19)
        return insert("uom_category", {{"name", translated(name)}});
    m_unitFamilies.push_back({name});
    return static_cast<int>(m_unitFamilies.size());
}

int ErpFixture::unit(int categoryId, const std::string &name, const std::string &factor)
{
    return unitRow(categoryId, name, factor, "0.001");
}

int ErpFixture::unitRow(int categoryId, const std::string &name, const std::string &factor,
                        const std::string &rounding)
{
    // Only the leading number is parsed; it chooses the unit type before 19 and, in 19, whether a
    // family's first unit is its own root.
    const double size = std::stod(factor);
    if (m_release < 19) {
        // Factor 1 is the reference unit, above 1 smaller than it (grams at 1000), below 1 bigger.
        const char *type = size == 1 ? "'reference'" : size > 1 ? "'smaller'" : "'bigger'";
        return insert("uom_uom", {{"name", translated(name)},
                                  {"category_id", std::to_string(categoryId)},
                                  {"factor", factor},
                                  {"rounding", rounding},
                                  {"uom_type", type},
                                  {"active", "true"}});
    }
    // Handles are valid from 1 to the number of families made so far.
    if (categoryId < 1 || categoryId > static_cast<int>(m_unitFamilies.size()))
        throw std::invalid_argument("no unit category " + std::to_string(categoryId) +
                                    " made by this fixture");
    UnitFamily &family = m_unitFamilies[categoryId - 1];
    // The first unit of a family decides its root. A factor-1 unit becomes the root itself and is
    // returned. Any other first unit gets a factor-1 root named after the family, and is then
    // stored under that root.
    if (!family.rootId) {
        if (size == 1)
            return family.rootId = unitRow19(name, "1", 0);
        family.rootId = unitRow19(family.name, "1", 0);
    }
    // Later units of the family are stored with their size in the root.
    return unitRow19(name, sizeFromFactor(factor), family.rootId);
}

int ErpFixture::unitRow19(const std::string &name, const std::string &size, int rootId)
{
    const std::string root = std::to_string(rootId);
    // A root has no relative unit, so relative_uom_id is NULL.
    const int id = insert("uom_uom", {{"name", translated(name)},
                                      {"factor", size},
                                      {"relative_factor", size},
                                      {"relative_uom_id", rootId ? root : "NULL"},
                                      {"active", "true"}});
    const std::string self = std::to_string(id);
    // parent_path needs the new id, so it is set after the insert: "root/id/" for a unit under a
    // root, "id/" for a root.
    m_database.exec("update uom_uom set parent_path='" + (rootId ? root + "/" : "") + self +
                    "/' where id=" + self);
    return id;
}

int ErpFixture::unitCategoryOf(int unitId)
{
    const std::string unit = std::to_string(unitId);
    if (m_release < 19)
        return std::stoi(m_database.scalar("select category_id from uom_uom where id=" + unit));
    // The first element of parent_path is the family's root id.
    const int rootId = std::stoi(
        m_database.scalar("select split_part(parent_path,'/',1) from uom_uom where id=" + unit));
    for (std::size_t i = 0; i < m_unitFamilies.size(); ++i)
        if (m_unitFamilies[i].rootId == rootId)
            return static_cast<int>(i) + 1;
    // A family the fixture did not make: from now on it has a handle too.
    m_unitFamilies.push_back(
        {m_database.scalar("select name->>'en_US' from uom_uom where id=" + std::to_string(rootId)),
         rootId});
    return static_cast<int>(m_unitFamilies.size());
}

int ErpFixture::defaultCategory()
{
    if (!m_category)
        m_category = insert("product_category", {{"name", "'All'"}, {"complete_name", "'All'"}});
    return m_category;
}

int ErpFixture::product(const std::string &name, const std::string &defaultCode)
{
    const std::string unit = std::to_string(defaultUnit());
    const std::string code = defaultCode.empty() ? "NULL" : text(defaultCode);
    Columns columns = {{"name", translated(name)},
                       {"categ_id", std::to_string(defaultCategory())},
                       {"uom_id", unit},
                       {"sale_ok", "true"},
                       {"purchase_ok", "true"},
                       {"active", "true"},
                       {"default_code", code}};
    // A stockable product: 'product' up to 17, 'consu' kept in stock from 18 on.
    if (m_release < 18)
        columns.insert(columns.end(), {{"type", "'product'"}, {"detailed_type", "'product'"}});
    else
        columns.insert(columns.end(), {{"type", "'consu'"}, {"is_storable", "true"}});
    // 19 has no purchase unit of its own.
    if (m_release < 19)
        columns.push_back({"uom_po_id", unit});
    // The product row needs the template's id, so the template is inserted first; both carry the
    // same default_code or NULL.
    const int templateId = insert("product_template", columns);
    return insert("product_product", {{"product_tmpl_id", std::to_string(templateId)},
                                      {"default_code", code},
                                      {"active", "true"}});
}

int ErpFixture::templateOf(int productId)
{
    return std::stoi(m_database.scalar("select product_tmpl_id from product_product where id=" +
                                       std::to_string(productId)));
}

int ErpFixture::order(int companyId, const std::optional<std::string> &commitmentDate,
                      const std::string &dateOrder, int partnerId)
{
    char name[16];
    // Counter is incremented before formatting, so the first order is S00001.
    std::snprintf(name, sizeof name, "S%05d", ++m_ordersMade);
    // Partner 0 stands for the default customer, made on first use; the same id fills the
    // customer, invoice and shipping partners.
    const std::string customer = std::to_string(partnerId ? partnerId : defaultCustomer());
    Columns columns = {
        {"name", text(name)},
        {"state", "'sale'"},
        {"company_id", std::to_string(companyId)},
        {"partner_id", customer},
        {"partner_invoice_id", customer},
        {"partner_shipping_id", customer},
        {"currency_id", std::to_string(currency())},
        {"date_order", text(dateOrder) + "::timestamp"},
        {"commitment_date", commitmentDate ? text(*commitmentDate) + "::timestamp" : "NULL"}};
    if (m_release >= 17)
        columns.push_back({"locked", "false"});
    return insert("sale_order", columns);
}

int ErpFixture::line(int orderId, int productId, const std::string &quantity,
                     const std::string &state, std::optional<int> companyId)
{
    // Ordered and to-invoice quantities are the same string; delivered and invoiced stay "0".
    return lineWith(orderId, productId, {.ordered = quantity, .toInvoice = quantity}, state,
                    companyId);
}

int ErpFixture::lineWith(int orderId, int productId, const LineQuantities &quantities,
                         const std::string &state, std::optional<int> companyId)
{
    const std::string order = std::to_string(orderId);
    // 16: a confirmed line of a locked ('done') order is 'done' as well.
    const std::string lineState =
        m_release == 16 && state == "sale"
            ? "(select case state when 'done' then 'done' else 'sale' end from sale_order "
              "where id=" +
                  order + ")"
            : text(state);
    return insert(
        "sale_order_line",
        {{"order_id", order},
         {"name", "'Line of order " + order + "'"},
         {"company_id", companyId ? std::to_string(*companyId)
                                  : "(select company_id from sale_order where id=" + order + ")"},
         {"state", lineState},
         {"product_id", std::to_string(productId)},
         {lineUnitColumn(), std::to_string(quantities.unitId ? quantities.unitId : defaultUnit())},
         {"product_uom_qty", quantities.ordered},
         {"qty_delivered", quantities.delivered},
         {"qty_invoiced", quantities.invoiced},
         {"qty_to_invoice", quantities.toInvoice},
         {"price_unit", "0"},
         {"customer_lead", "0"}});
}

void ErpFixture::lockOrder(int orderId)
{
    const std::string order = std::to_string(orderId);
    // From 17 on, locking only sets the flag and leaves the states alone.
    if (m_release >= 17) {
        m_database.exec("update sale_order set locked=true where id=" + order);
        return;
    }
    // On 16 only rows still in 'sale' move to 'done'; the order is updated before its lines.
    m_database.exec("update sale_order set state='done' where state='sale' and id=" + order);
    m_database.exec("update sale_order_line set state='done' where state='sale' and order_id=" +
                    order);
}

} // namespace testsupport
