/*
 * Holds one store offer under an int key: its texts and icon, what it costs, what it gives, and
 * its flags.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per store offer.
struct StoreData : TableRow<StoreData, int> {
    int storeIndex = 0;
    std::string ItemID;
    Xint Page;
    std::string Title;
    std::string Description;
    std::string BanAdDesc;
    std::string FirstRechargeDescription;
    Xbool FirstRechargeEffect;
    Xint FirstRechargeExtraDrop;
    Xbool TotalFirstChargeEffect;
    std::string Icon;
    std::string Tag;
    std::string TagText;
    // The kind of cost is text while the amount, Cost, is an integer; GotType and GetValue split
    // the same way.
    std::string CostType;
    Xint Cost;
    std::string GotType;
    Xint GetValue;
    Xint BoxQuality;
    Xint DailyMaxKey;
    std::string QuickPayItemName;
    std::string QuickPayUnitName;
    Xbool OnlyOnce;
};

} // namespace NuroGame
