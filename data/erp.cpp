#include "data/erp.h"

#include "dbaccess/settings_file.h"

namespace data {

Erp erpOfSettings(const dbaccess::SettingsFile &settings)
{
    Erp erp;
    erp.companyId = dbaccess::companyIdOf(settings);
    erp.openLines = settings.openLines == "delivery" ? OpenLines::Delivery : OpenLines::Invoice;
    return erp;
}

} // namespace data

namespace data::erp {

namespace {

// `column` of the table joined as `alias`, or unqualified when there is no alias.
std::string of(const std::string &alias, const std::string &column)
{
    return alias.empty() ? column : alias + "." + column;
}

} // namespace

std::string lineUnit(const Erp &erp)
{
    return erp.release == OdooRelease::Odoo19 ? "product_uom_id" : "product_uom";
}

namespace {

// A line of a confirmed order with something still to make, of any company.
std::string confirmedAndOpen(const Erp &erp, const std::string &line)
{
    // Odoo 16 keeps a locked order, and its lines, in state 'done'; later releases keep
    // it 'sale' and mark the order locked.
    const std::string confirmed = erp.release == OdooRelease::Odoo16
                                      ? of(line, "state") + " in('sale','done')"
                                      : of(line, "state") + "='sale'";
    return confirmed + " and " + openQuantity(erp, line) + ">0";
}

} // namespace

std::string openLine(const Erp &erp, const std::string &line)
{
    return of(line, "company_id") + "=" + std::to_string(erp.companyId) + " and " +
           confirmedAndOpen(erp, line);
}

std::string openLineIndex(const Erp &erp)
{
    return "CREATE INDEX IF NOT EXISTS " + std::string(openLineIndexName) +
           " ON public.sale_order_line (id) WHERE " +
           confirmedAndOpen(erp, "");
}

std::string openQuantity(const Erp &erp, const std::string &line)
{
    if (erp.openLines == OpenLines::Delivery)
        return "(" + of(line, "product_uom_qty") + "-coalesce(" + of(line, "qty_delivered") +
               ",0))";
    return of(line, "qty_to_invoice");
}

std::string confirmedPurchase(const std::string &order)
{
    return of(order, "state") + " in('purchase','done')";
}

} // namespace data::erp
