/*
 * Turns a store row id held in the player's profile into a delivered purchase. The
 * CHECK_Replenishment notice starts a sync of that one key with the server, and its success
 * callback reads the value, clears it and passes the row on to the account module.
 */
#include "online/live/ReplenishmentModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "online/account/TolvekAccountModule.h"
#include "online/server/ServerModule.h"
#include "tables/rows/economy/StoreData.h"

namespace NuroGame {

ReplenishmentModule *ReplenishmentModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ReplenishmentModule>() : nullptr;
}

void ReplenishmentModule::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CHECK_Replenishment, NoticeCall::Of<&ReplenishmentModule::OnCheck>(this));
}

void ReplenishmentModule::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::CHECK_Replenishment, NoticeCall::Of<&ReplenishmentModule::OnCheck>(this));
}

void ReplenishmentModule::OnCheck(NoticeID, Args *) {
    RequireReplenishment();
}

void ReplenishmentModule::RequireReplenishment() {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    // The reply may arrive after this module is gone, so the callback holds a Ref and tests it
    // before delivering.
    host::Ref<ReplenishmentModule> self(this);
    server->SyncAndSet_KV(
        "replenishment",
        [self] {
            if (self)
                self->Deliver();
        },
        // A failed read leaves the value for the next arrival.
        [] {});
}

void ReplenishmentModule::Deliver() {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    // Stays 0 if reading throws, so an unreadable value takes the same path as an empty one: it is
    // logged, the pop-up queue moves on, and nothing is reset.
    int row = 0;
    try {
        row = data->Replenishment();
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("ReplenishmentModule: replenishment 无法读取: ") + e.what());
    }
    if (row <= 0) {
        NoticeUI::Broadcast(NoticeID::PopNext);
        return;
    }
    // Reset first: a row that cannot be delivered must not come back at every arrival.
    data->SetReplenishment(0);
    auto store = StoreData::GetData(row);
    ServerModule *server = ServerModule::Instance();
    TolvekAccountModule *account = TolvekAccountModule::Instance();
    if (!store || !server || !account)
        return;
    PayExtra extra;
    extra.goodsID = store->ItemID;
    extra.name = store->QuickPayUnitName;
    extra.value = store->GetValue.Value();
    // The order id is derived from the server module's Gid, which is why that module is part of
    // the check above.
    extra.nurogameOrderID = TolvekAccountModule::GetNuroGameOrderID(server->Gid);
    // Delivered as a confirmed payment would be: the first row that sells the same product.
    account->GetPayReward(extra);
}

} // namespace NuroGame
