#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace NuroGame {

struct StoreData;

// The store: runs a purchase of a StoreData row through its checks and payment (BuyItem) and delivers a
// bought row (GetStoreItem); the order confirmation and the replenishment deliver through it too.
class StoreModule : public host::Component, public BaseModule {
public:
    static constexpr const char *DIAMOND_TAG = "diamond";
    static constexpr const char *GOLD_TAG = "gold";
    static constexpr const char *MONEY_TAG = "money";
    static constexpr const char *AD_TAG = "ad";
    static constexpr const char *DROP_TAG = "drop";
    static constexpr const char *EQUIPDROP_TAG = "equipdrop";
    static constexpr const char *MAINBOXLVUP_TAG = "mainboxlvup";
    static constexpr const char *PPMAXUP_TAG = "ppmaxup";
    static constexpr const char *VIP = "vip";

    static StoreModule *Instance();
    // Groups every row with a page of 0 or more by page.
    void Init() override;

    // Page index to its row ids, pages and rows in table key order.
    const tsl::ordered_map<int, std::vector<int>> &Items() const { return items; }
    // Whether the store can open; it always can.
    bool Inited() const { return true; }

    // The first StoreData row, in table key order, whose ItemID is the product id; -1 when none.
    int GetIndexByPurchaseID(const std::string &purchaseId) const;
    // Checks, then pays: refusals are message boxes and charge nothing. Real money is delivered once the
    // server confirms the order, an ad once it was watched, coins at once.
    void BuyItem(int row);
    // Delivers a row that has been paid for.
    void GetStoreItem(int row);

    static bool IsMainBoxRow(const StoreData &data);
    static bool IsPPMaxRow(const StoreData &data);

private:
    tsl::ordered_map<int, std::vector<int>> items;
};

} // namespace NuroGame
