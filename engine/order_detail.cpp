/*
 * Fills the order detail panel for one sales-order line. `SendOrderDetailAlong` queues three
 * queries on the connection: the line's product and bill, the bill's first component lines, and
 * the product's stock. `ReadOrderDetail` queues them, reads the results from rsMain in the order
 * they were sent, and hands them to `orderDetailView` for captions. The component quantities use
 * the same formula as the purchases view.
 */
#include "engine/order_detail.h"

#include "data/materials.h"
#include "dbaccess/startup.h"
#include "engine/materials.h"

namespace engine {

using dbaccess::Decimal;

OrderDetailView orderDetailView(const std::optional<data::order_detail::LineBill> &line,
                                const data::order_detail::Components &components,
                                const std::optional<Decimal> &stock)
{
    OrderDetailView view;
    // Without stock, the default "0" stays; otherwise the stock shows to 2 decimals.
    if (stock)
        view.stock = stock->rounded(2).toString();
    // With no line, only the stock caption is set.
    if (!line)
        return view;
    view.stockUnit = line->productUnit;
    // A bill id of 0 or less means no bill: the unit shows but no components do.
    if (line->billId <= 0)
        return view;
    for (const auto &component : components.first) {
        // At most six component rows are shown.
        if (view.components.size() == detailComponentRows)
            break;
        view.components.push_back(
            {componentCaption(component.referenceCode, component.name) +
                 (component.archived ? " (archived)" : ""),
             line->lineQuantity
                 ? neededQuantity(*line->lineQuantity, component.quantity, line->billQuantity)
                       .toString()
                 : unknownQuantity,
             component.unit});
    }
    // When the list is cut, this shows, for example, "6 of 8 components".
    if (components.count > view.components.size())
        view.componentCount = std::to_string(view.components.size()) + " of " +
                              std::to_string(components.count) + " components";
    return view;
}

void SendOrderDetailAlong(dbaccess::Database &database, const data::Erp &erp,
                          std::int64_t lineId, const std::string &language)
{
    namespace detail = data::order_detail;
    auto &connection = database.connection;
    connection.sendAlong(detail::lineBill(erp, lineId), detail::lineBillParameters(language));
    connection.sendAlong(detail::componentsOfLine(erp, lineId, detailComponentRows),
                         detail::componentsParameters(language));
    connection.sendAlong(detail::stockOfLine(erp.companyId, lineId));
}

OrderDetailView ReadOrderDetail(dbaccess::Database &database, const data::Erp &erp,
                                std::int64_t lineId, const std::string &language)
{
    namespace detail = data::order_detail;
    SendOrderDetailAlong(database, erp, lineId, language);
    auto &rs = database.rsMain;
    const auto line = detail::readLineBill(rs, erp, lineId, language);
    // A missing line gives a view with stock "0"; components are read only when the line has a
    // bill.
    if (!line)
        return orderDetailView(line, {}, {});
    data::order_detail::Components components;
    if (line->billId > 0)
        components = detail::readComponentsOfLine(rs, erp, lineId, detailComponentRows, language);
    return orderDetailView(line, components, detail::readStockOfLine(rs, erp.companyId, lineId));
}

} // namespace engine
