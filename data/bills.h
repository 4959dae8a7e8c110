#pragma once

#include "data/erp.h"

#include <string>

// How Odoo makes a product and counts its quantities, in the one place every view that
// explodes a bill reads it from (the purchases view, the order detail panel).
namespace data::bills {

// A subquery with one row per product variant that has a usable bill, in the columns
// product_id, bom_id, product_qty (the batch one run of the bill makes) and
// product_uom_id (the unit of that batch). The bill is chosen as Odoo's own bill search
// chooses it: an active bill made for that variant (mrp_bom.product_id) first, then the
// template's bills that name no variant; within each group the lowest sequence (none
// after every number), then the lowest id; of company `companyId` or shared by every
// company (company NULL). A bill made for another variant is never used.
// `variants`, when given, is an SQL condition on p.id that limits the variants looked at.
std::string chosenBills(int companyId, const std::string &variants = {});

// An SQL expression: `quantity`, counted in the uom_uom row joined as `fromUnit`, in the
// unit joined as `toUnit`, to 9 places; NULL when the two units are not of one family,
// so that nothing is ever converted across unrelated units. Odoo 16 to 18 keep how many
// of a unit make its category's reference unit (Dozens 1/12): a quantity divided by its
// unit's factor is in the reference unit, and multiplied by another unit's factor in
// that unit (4 Dozens are 48 Units). Odoo 19 keeps the unit's size in the root unit of
// its family (Dozens 12), and converts the other way round; a unit's family is the root
// at the start of its parent_path.
std::string inUnit(const Erp &erp, const std::string &quantity, const std::string &fromUnit,
                   const std::string &toUnit);

} // namespace data::bills
