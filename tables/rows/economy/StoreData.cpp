/*
 * Lists the columns of StoreData for NURO_TABLE in the order the struct declares them, with the
 * int key storeIndex first.
 */
#include "tables/rows/economy/StoreData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(StoreData, storeIndex, ItemID, Page, Title, Description, BanAdDesc, FirstRechargeDescription,
           FirstRechargeEffect, FirstRechargeExtraDrop, TotalFirstChargeEffect, Icon, Tag, TagText, CostType, Cost,
           GotType, GetValue, BoxQuality, DailyMaxKey, QuickPayItemName, QuickPayUnitName, OnlyOnce)

} // namespace NuroGame
