#pragma once

#include "data/erp.h"

namespace testsupport {

// The ERP a test of one Odoo release plans for: `companyId` of a database of that
// release, open lines by `rule`.
inline data::Erp releaseErp(int odooRelease, int companyId = 1,
                            data::OpenLines rule = data::OpenLines::Invoice)
{
    return {companyId, data::OdooRelease(odooRelease), rule};
}

} // namespace testsupport
