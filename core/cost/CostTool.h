#pragma once
#include "core/cost/CostReason.h"

#include <string>
#include <tsl/ordered_map.h>

namespace NuroGame {

// Prices: shown, tested and paid by cost id (A_CostData rows, talent overrides applied). Callers show
// CostString, test CostCanAfford on confirmation (opening the tips box with the key it gives when short), then
// PayCost with a reason. Every currency change carries a Reason.
class CostTool {
public:
    using Reason = CostReason;
    // Item type -> amount, only amounts above 0, in ascending item type.
    using CostMap = tsl::ordered_map<int, int>;

    // The cost id the PP window charges, with reason PP, for 5 PP.
    static constexpr int BuyPPCostID = 6;

    // Empty for an id of 0 or less, or an id without a row (the table logs the miss).
    static CostMap CostConvert(int costId);

    // The price as rich text: each type's inline icon, then its amount, in the NOT_COLOR format when the
    // player is short of it. "" for an id of 0 or less.
    static std::string CostString(int costId);
    static std::string CostString(const CostMap &cost);

    // False for an id of 0 or less (the tip is left as it was), and for an id without a row (logged; tip "": a
    // price that cannot be read is never free). Otherwise true with tip "" when every entry is covered, else
    // false with the tip key of the first short entry in ascending item type.
    static bool CostCanAfford(int costId, std::string &tip);
    static bool CostCanAfford(const CostMap &cost, std::string &tip);

    // All or nothing: a price the player cannot cover logs "PayCost支付不起" and changes nothing. Video counts
    // and talent experience are thresholds only and are never deducted.
    static void PayCost(int costId, Reason reason);
    static void PayCost(const CostMap &cost, Reason reason);

private:
    // The player's value for a type that prices can hold; false for the others.
    static bool PlayerValue(int itemType, int &value);
    // The row's price; false (logged) for an id of 0 or less or one without a row.
    static bool Priced(int costId, CostMap &map);
    static const char *TipKey(int itemType);
};

} // namespace NuroGame
