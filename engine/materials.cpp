/*
 * Works out the purchases view: which components planned work needs more of than stock holds.
 * `ListMaterialRequirements` reads planned lines, bill lines, stock and pending purchases once.
 * `explodeBills` turns planned lines into one need per component and day. `netAgainstStock` spends
 * each component's stock on its earliest needs and keeps the remainders, sorted by reference code,
 * date and id text. `materialRows` formats those shortfalls. A quantity that cannot be converted
 * travels as an empty optional through every step and ends as "?" with a note.
 */
#include "engine/materials.h"

#include "dbaccess/startup.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

using dbaccess::Date;
using dbaccess::Decimal;
using data::materials::BillLine;
using data::materials::PlannedWork;
using data::materials::PendingByProduct;
using data::materials::QuantityByProduct;

namespace {

// Identifies one component on one calendar day; needs with the same key merge.
struct NeedKey
{
    std::int64_t componentId;
    std::int32_t day;
    bool operator==(const NeedKey &) const = default;
};

struct NeedKeyHash
{
    std::size_t operator()(const NeedKey &key) const
    {
        // Mixes id and day into one number; a collision only costs a lookup, since equality checks
        // both fields.
        return std::hash<std::int64_t>()(key.componentId * 1'000'003 + key.day);
    }
};

// Lowers ASCII letters only; other bytes are left as they are.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The order of the texts "code TAB yyyymmdd component-id TAB quantity" compared without
// regard to case: by code (a code comes before the longer ones it begins, as the tab
// sorts before any character of a code), then date, then the id's digits as text.
// The quantity never decides: a component has one entry per date.
bool entryBefore(const MaterialNeed &a, const MaterialNeed &b)
{
    const std::string &x = a.referenceCode;
    const std::string &y = b.referenceCode;
    // Compares bytes as unsigned, so bytes of 0x80 and above sort after all ASCII characters.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (lowered(x[i]) != lowered(y[i]))
            return (unsigned char)lowered(x[i]) < (unsigned char)lowered(y[i]);
    // When one code begins the other, the shorter one comes first.
    if (x.size() != y.size())
        return x.size() < y.size();
    if (a.neededBy != b.neededBy)
        return a.neededBy < b.neededBy;
    // Ids compare as decimal text, so 10 sorts before 9 because "1" < "9"; 24 bytes hold any
    // 64-bit value.
    char idA[24], idB[24];
    const char *endA = std::to_chars(idA, idA + sizeof idA, a.componentId).ptr;
    const char *endB = std::to_chars(idB, idB + sizeof idB, b.componentId).ptr;
    return std::string_view(idA, endA - idA) < std::string_view(idB, endB - idB);
}

} // namespace

Decimal neededQuantity(Decimal lineQuantity, Decimal perBatch, Decimal billQuantity)
{
    // Multiplies before dividing: a line of 5 with 2 per batch of 4 needs 5 × 2 ÷ 4 = 2.5.
    return lineQuantity * perBatch / billQuantity;
}

std::vector<MaterialNeed> explodeBills(const std::vector<PlannedWork> &work,
                                       const std::vector<BillLine> &billLines)
{
    // Indexes bill lines by bill, keeping each bill's lines in their input order; the pointers
    // refer into `billLines`.
    std::unordered_map<std::int64_t, std::vector<const BillLine *>> linesOfBill;
    for (const BillLine &line : billLines)
        linesOfBill[line.billId].push_back(&line);

    std::vector<MaterialNeed> needs;
    std::unordered_map<NeedKey, std::size_t, NeedKeyHash> needIndex;
    for (const PlannedWork &line : work) {
        const auto components = linesOfBill.find(line.billId);
        // A planned line whose bill has no lines adds no need.
        if (components == linesOfBill.end())
            continue;
        for (const BillLine *component : components->second) {
            // The quantity stays empty when either the line's or the component's quantity is
            // unknown.
            std::optional<Decimal> quantity;
            if (line.quantity && component->quantity)
                quantity = neededQuantity(*line.quantity, *component->quantity, line.billQuantity);
            // Keyed by day number, so two lines starting on the same day add into one need.
            const NeedKey key{component->componentId, line.plannedStart.dayNumber()};
            // Records the index the need will take if it is new, so needs keep the order in which
            // their key was first met.
            const auto [it, added] = needIndex.try_emplace(key, needs.size());
            if (added)
                needs.push_back({component->componentId, line.plannedStart, quantity,
                                 component->referenceCode});
            else if (auto &total = needs[it->second].quantity; total && quantity)
                *total += *quantity;
            else
                total.reset();
        }
    }
    return needs;
}

std::vector<Shortfall> netAgainstStock(const std::vector<MaterialNeed> &needs,
                                       const QuantityByProduct &stock, std::size_t limit)
{
    // Each component's needs in date order.
    std::vector<const MaterialNeed *> byComponent;
    // Sorts pointers rather than copies; the results point into `needs`.
    byComponent.reserve(needs.size());
    for (const MaterialNeed &need : needs)
        byComponent.push_back(&need);
    std::sort(byComponent.begin(), byComponent.end(),
              [](const MaterialNeed *a, const MaterialNeed *b) {
                  if (a->componentId != b->componentId)
                      return a->componentId < b->componentId;
                  return a->neededBy < b->neededBy;
              });

    struct Short
    {
        const MaterialNeed *need;
        std::optional<Decimal> quantity;
    };
    std::vector<Short> shortfalls;
    // `component` and `left` carry the current component's remaining stock from one need to the
    // next.
    std::int64_t component = 0;
    Decimal left;
    for (std::size_t i = 0; i < byComponent.size(); ++i) {
        const MaterialNeed &need = *byComponent[i];
        // On each new component, stock is reloaded; missing or negative stock counts as zero.
        if (i == 0 || need.componentId != component) {
            component = need.componentId;
            const auto onHand = stock.find(component);
            left = onHand != stock.end() && onHand->second > Decimal() ? onHand->second
                                                                        : Decimal();
        }
        // An unknown need is always listed and leaves `left` untouched for the component's later
        // needs.
        if (!need.quantity) {
            shortfalls.push_back({&need, std::nullopt});
            continue;
        }
        // The need as its sort entry carries it, to 3 decimals.
        Decimal required = need.quantity->rounded(3);
        // Stock 10 with needs 4 then 8: the first leaves 6 and is covered; the second is 2 short
        // and empties the stock, so any later need is short in full.
        if (required > left) {
            required -= left;
            left = Decimal();
        } else {
            left -= required;
            required = Decimal();
        }
        // Needs that stock covers in full are dropped.
        if (required > Decimal())
            shortfalls.push_back({&need, required});
    }

    // Only the first `count` entries are put in order, so a small limit avoids sorting every
    // shortfall.
    const std::size_t count = std::min(limit, shortfalls.size());
    std::partial_sort(shortfalls.begin(), shortfalls.begin() + std::ptrdiff_t(count),
                      shortfalls.end(),
                      [](const Short &a, const Short &b) { return entryBefore(*a.need, *b.need); });
    std::vector<Shortfall> first;
    first.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const MaterialNeed &need = *shortfalls[i].need;
        first.push_back({need.componentId, need.neededBy, shortfalls[i].quantity,
                         need.referenceCode});
    }
    return first;
}

std::string pendingPurchaseText(const std::optional<Decimal> &pending)
{
    // An unknown pending quantity shows as "?" inside the brackets.
    if (!pending)
        return std::string("[po pending qty: ") + unknownQuantity + "]";
    // Zero or negative pending shows nothing.
    if (!(*pending > Decimal()))
        return {};
    // Pending 12.6 shows as "[po pending qty: 13]".
    return "[po pending qty: " + pending->rounded(0).toString() + "]";
}

std::string componentCaption(const std::string &referenceCode, const std::string &name)
{
    return referenceCode.empty() ? name : referenceCode;
}

std::vector<MaterialRow> materialRows(const std::vector<Shortfall> &shortfalls,
                                      const PendingByProduct &pending,
                                      const std::vector<BillLine> &billLines,
                                      const MonthNames &names)
{
    // `try_emplace` keeps the first bill line seen for each component.
    std::unordered_map<std::int64_t, const BillLine *> component;
    for (const BillLine &line : billLines)
        component.try_emplace(line.componentId, &line);
    std::unordered_set<std::int64_t> pendingShown;
    std::vector<MaterialRow> rows;
    rows.reserve(shortfalls.size());
    for (const Shortfall &shortfall : shortfalls) {
        // Starts with the unknown-quantity form ("?" and the not-convertible note). Code, unit and
        // archived come from the component's bill line when there is one. Otherwise the
        // shortfall's own code stays and the unit is empty.
        MaterialRow row{shortfall.componentId, shortfall.referenceCode, unknownQuantity,
                        shortfall.neededBy, dueDateText(shortfall.neededBy, names),
                        notConvertible};
        if (const auto found = component.find(shortfall.componentId); found != component.end()) {
            row.referenceCode = componentCaption(found->second->referenceCode, found->second->name);
            row.unit = found->second->unit;
            row.archived = found->second->archived;
        }
        // For a known shortfall, the pending text replaces the note. It appears only on the
        // component's first row that has a pending entry, because `insert` reports a new element
        // just once; the component's later rows get an empty string.
        if (shortfall.quantity) {
            row.quantity = shortfall.quantity->rounded(3).toString();
            const auto onOrder = pending.find(shortfall.componentId);
            row.pendingPurchase = onOrder != pending.end() &&
                                          pendingShown.insert(shortfall.componentId).second
                                      ? pendingPurchaseText(onOrder->second)
                                      : std::string();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<MaterialRow> ListMaterialRequirements(dbaccess::Database &database,
                                                  const data::Erp &erp,
                                                  const std::string &language,
                                                  const MonthNames &names)
{
    // One round trip: the reads find the bills and components in the database.
    const data::materials::Requirements read =
        data::materials::readRequirements(database.rsMain, erp, language);
    const std::vector<MaterialNeed> needs = explodeBills(read.work, read.billLines);
    const std::vector<Shortfall> shortfalls =
        netAgainstStock(needs, read.stock, std::numeric_limits<std::size_t>::max());
    return materialRows(shortfalls, read.pending, read.billLines, names);
}

} // namespace engine
