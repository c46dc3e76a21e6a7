#pragma once
#include "core/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <string>

namespace NuroGame {

// The store: runs a purchase of a StoreData row through its checks and payment (BuyItem) and delivers a
// bought row (GetStoreItem); the order confirmation and the replenishment deliver through it too.
class StoreModule : public host::Component, public BaseModule {
public:
    static StoreModule *Instance();
    void Init() override;

    // Whether the store can open; it always can.
    bool Inited() const { return true; }

    // The first StoreData row, in table key order, whose ItemID is the product id; -1 when none.
    int GetIndexByPurchaseID(const std::string &purchaseId) const;
    void BuyItem(int row);
    void GetStoreItem(int row);
};

} // namespace NuroGame
