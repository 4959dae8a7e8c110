/*
 * Builds SQL text that reads bills of materials and converts quantities between units, following
 * the Odoo release in use.
 */
#include "data/bills.h"

namespace data::bills {

std::string chosenBills(int companyId, const std::string &variants)
{
    // Distinct on keeps the first row for each variant in this order. False sorts before true, so
    // a variant's own bill comes before the template's bills.
    return "select distinct on (p.id) p.id as product_id,b.id as bom_id,b.product_qty,"
           "b.product_uom_id from mrp_bom as b JOIN product_product as p on "
           "p.product_tmpl_id=b.product_tmpl_id and (b.product_id is null or b.product_id=p.id) "
           "where b.active=true and b.product_qty>0 and (b.company_id=" +
           std::to_string(companyId) +
           " or b.company_id is null)" + (variants.empty() ? "" : " and " + variants) +
           " order by p.id,b.product_id is null,b.sequence,b.id";
}

std::string inUnit(const Erp &erp, const std::string &quantity, const std::string &fromUnit,
                   const std::string &toUnit)
{
    // Odoo 19 multiplies by the source unit's factor and divides by the target's; the older
    // releases do the reverse.
    if (erp.release == OdooRelease::Odoo19)
        return "case when split_part(" + fromUnit + ".parent_path,'/',1)=split_part(" + toUnit +
               ".parent_path,'/',1) then round(" + quantity + "*" + fromUnit + ".factor/" +
               toUnit + ".factor,9) end";
    return "case when " + fromUnit + ".category_id=" + toUnit + ".category_id then round(" +
           quantity + "/" + fromUnit + ".factor*" + toUnit + ".factor,9) end";
}

} // namespace data::bills
