#pragma once

#include <string>

namespace dbaccess {
struct SettingsFile;
}

// The ERP the program plans for, and the rules every query on its tables is built
// from: one place each for what differs between the Odoo releases it reads.
namespace data {

// The Odoo releases whose tables the program reads. They differ in a few columns: the
// unit column of sale and purchase lines, how a locked order is kept, what a unit's
// factor means.
enum class OdooRelease { Odoo16 = 16, Odoo17 = 17, Odoo18 = 18, Odoo19 = 19 };

// Which sales-order lines are still to make, and how much of each.
enum class OpenLines {
    Invoice,  // what is left to invoice (qty_to_invoice): shops that invoice what was ordered
    Delivery, // what is left to deliver (product_uom_qty - qty_delivered)
};

// The company planned for, the shape of its database's tables (learnt at start) and the
// rule for open lines (from the settings).
struct Erp
{
    int companyId = 0;
    OdooRelease release = OdooRelease::Odoo17;
    OpenLines openLines = OpenLines::Invoice;
};

// The ERP the settings name: their company, and open lines by invoice unless the file
// says "OpenLines=delivery". The shape of its tables is learnt once connected.
Erp erpOfSettings(const dbaccess::SettingsFile &settings);

namespace erp {

// The unit column of sale_order_line and purchase_order_line (the same in both).
std::string lineUnit(const Erp &erp);

// The SQL condition that makes a sales-order line, joined as `line` ("sl"; empty for
// an unqualified table), an open line of the company: its order is confirmed (on Odoo
// 16 also locked) and something of it is still to make.
std::string openLine(const Erp &erp, const std::string &line);

// The quantity still to make of an open line joined as `line`, in the line's unit.
std::string openQuantity(const Erp &erp, const std::string &line);

// A partial index on the ERP's sale_order_line holding only the open lines of every
// company, by the rule above, so that the pending and dispatch views and the planning
// run need not read every line the shop ever sold. The program never creates it: it
// does not change the ERP's tables. A database administrator may (see the README), and
// the reads use it where it exists.
std::string openLineIndex(const Erp &erp);
inline constexpr const char *openLineIndexName = "brontalo_open_lines";

// The SQL condition that a purchase order joined as `order` is confirmed. Every release
// keeps the order's state; Odoo 19 no longer stores the lines'.
std::string confirmedPurchase(const std::string &order);

} // namespace erp
} // namespace data
