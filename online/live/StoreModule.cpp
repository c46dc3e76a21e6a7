/*
 * Takes a StoreData row id from request to goods in two halves. BuyItem runs the refusals, then
 * branches on the cost type: money goes to the account module, an ad to the ad module, and
 * diamonds or gold are deducted on the spot. GetStoreItem assumes payment is done, counts the
 * purchase and hands out goods by GotType. Each half loads the row again by its id, so that id is
 * what ties a payment to its delivery. The page map filled by Init plays no part in a purchase.
 */
#include "online/live/StoreModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "combat/creature/HeroGrant.h"
#include "core/config/ConfigInGame.h"
#include "core/economy/PPModule.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/economy/MainBoxModule.h"
#include "gear/items/ItemModule.h"
#include "gear/items/ItemObjTools.h"
#include "online/account/TolvekAccountModule.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/economy/StoreData.h"

namespace NuroGame {
namespace {

void Refuse(const std::string &text) {
    Tools::ShowTipsFrame("tips", text);
}

void Report(const std::string &countKey, const std::vector<int> &record, const std::string &event, int value) {
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord(countKey, record);
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->EventWithData(event, value, true, true, true, true, true, true);
}

void Append(ItemObjList &list, const ItemObjList &more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

StoreModule *StoreModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<StoreModule>() : nullptr;
}

void StoreModule::Init() {
    // Cleared first, so that a second Init does not list the row ids twice.
    items.clear();
    for (int key : StoreData::GetKeys()) {
        auto row = StoreData::GetData(key);
        if (row && row->Page.Value() >= 0)
            items[row->Page.Value()].push_back(key);
    }
}

bool StoreModule::IsMainBoxRow(const StoreData &data) {
    return data.ItemID == ConfigInGame::MainBoxLevelUpItemID;
}

bool StoreModule::IsPPMaxRow(const StoreData &data) {
    // A substring match, unlike the exact comparison for the main box, so several product ids that
    // contain the configured text count as this kind of row.
    return data.ItemID.find(ConfigInGame::PPMaxUpItemID) != std::string::npos;
}

int StoreModule::GetIndexByPurchaseID(const std::string &purchaseId) const {
    for (int key : StoreData::GetKeys()) {
        auto row = StoreData::GetData(key);
        if (row && row->ItemID == purchaseId)
            return key;
    }
    return -1;
}

void StoreModule::BuyItem(int r) {
    std::shared_ptr<const StoreData> data = StoreData::GetData(r);
    DataModule *profile = DataModule::Instance();
    if (!data || !profile) {
        DebugTool::LogError("StoreModule: 没有这个商品 " + std::to_string(r));
        return;
    }
    // Reported before the checks below, so a refused attempt also counts as a started purchase.
    Report("[10-2]", {10, 2, r}, "StartBuy " + data->Title, data->Cost.Value());

    int dailyKey = data->DailyMaxKey.Value();
    TimeLeftCountModule *counts = TimeLeftCountModule::Instance();
    // A key of 0 or less means the row has no daily limit. The count is only read here; it is used
    // up on delivery, so an abandoned payment costs the player no daily try.
    if (dailyKey > 0 && counts && counts->GetCount(dailyKey) <= 0)
        return Refuse("today_finish");
    MainBoxModule *mainBox = IsMainBoxRow(*data) ? MainBoxModule::Instance() : nullptr;
    if (mainBox && !mainBox->CanLevelUp())
        return Refuse("box_max_level");
    if (IsPPMaxRow(*data)) {
        PPModule *pp = PPModule::Instance();
        if (!pp || !pp->CanMaxUp())
            return Refuse("ppmax_max_level");
        // From the second cap level on, the pair's second row is what is sold; the row id stays this one.
        if (profile->PPMaxLevel() > 1) {
            // With r = 40 the title, cost and one-time flag now come from row 41, while the bought
            // check and delivery keep using 40. If row 41 does not exist, row 40 stays in use.
            if (auto next = StoreData::GetData(r + 1))
                data = next;
        }
    }
    if (data->OnlyOnce.Value() && profile->HaveBought(r))
        return Refuse("have_bought");

    if (data->CostType == MONEY_TAG) {
        if (TolvekAccountModule *account = TolvekAccountModule::Instance()) {
            std::string name = data->QuickPayItemName.empty() ? "" : LocalModule::Local(data->QuickPayItemName);
            account->Purchase(data->ItemID, data->Cost.Value(), data->GetValue.Value(), name, data->QuickPayUnitName);
        }
        // Nothing is granted on this path, because the order has only been requested at this
        // point.
        return;
    }
    if (data->CostType == AD_TAG) {
        AdModule *ads = AdModule::Instance();
        if (!ads || !ads->ReadyReward(AdModule::AdReason::Store))
            return Refuse("no_tv_ad");
        // The video ends long after this call returns, so the callback holds a Ref and checks it
        // instead of keeping a bare pointer to the store.
        host::Ref<StoreModule> self(this);
        ads->ShowRewardBasedVideo(AdModule::AdReason::Store, [self, r](AdModule::AdReason, bool success) {
            if (StoreModule *store = self.Get(); store && success)
                store->GetStoreItem(r);
        });
        return;
    }
    // The main box price depends on the box's current level, so it replaces the cost written in
    // the table.
    int price = mainBox ? mainBox->LevelUpCost() : data->Cost.Value();
    if (data->CostType == DIAMOND_TAG) {
        if (profile->Diamond() < price)
            return Refuse("no_diamond");
        profile->ChangeDiamond(-price, CostReason::Sb);
    } else if (data->CostType == GOLD_TAG) {
        if (profile->Gold() < price)
            return Refuse("no_gold");
        profile->ChangeGold(-price, CostReason::Sc);
    } else {
        // An unknown cost type must leave here, or the row would be delivered without payment.
        return;
    }
    GetStoreItem(r);
}

void StoreModule::GetStoreItem(int r) {
    std::shared_ptr<const StoreData> data = StoreData::GetData(r);
    DataModule *profile = DataModule::Instance();
    if (!data || !profile) {
        DebugTool::LogError("StoreModule: 没有这个商品 " + std::to_string(r));
        return;
    }
    Report("[10-3]", {10, 3, r}, "GetBuy " + data->Title, data->Cost.Value());

    int dailyKey = data->DailyMaxKey.Value();
    if (dailyKey > 0) {
        TimeLeftCountModule *counts = TimeLeftCountModule::Instance();
        // A used-up count does not stop delivery, since the row is already paid for; the check
        // only avoids eating from an empty count.
        if (counts && counts->GetCount(dailyKey) > 0)
            counts->Eat(dailyKey);
    }
    // Must be read before BoughtCountAdd: on the first purchase the count is 0 here and no longer
    // 0 one line later, which would lose the extra drop.
    bool first = data->FirstRechargeEffect.Value() && profile->GetBoughtCount(r) == 0;
    profile->BoughtCountAdd(r);
    bool accountFirst = data->TotalFirstChargeEffect.Value() && !profile->SendFirstReward();

    if (data->GotType == MAINBOXLVUP_TAG) {
        if (MainBoxModule *mainBox = MainBoxModule::Instance()) {
            // The effect is given the level before the upgrade, so this call has to come before
            // LevelUp: going from 3 to 4 shows armature 3.
            ToolsInGame::ShowArmature(mainBox->GetLevel(), false);
            mainBox->LevelUp();
        }
    } else if (data->GotType == PPMAXUP_TAG) {
        int level = profile->PPMaxLevel();
        const auto &armatures = ConfigInGame::PPLvUpArmIndex;
        if (level >= 1 && static_cast<size_t>(level - 1) < armatures.size())
            ToolsInGame::ShowArmature(armatures[static_cast<size_t>(level - 1)], false);
        // The level stops at the number of configured caps. With three caps, level 2 becomes 3 and
        // level 3 stays 3, although its effect, armature index 2, still plays if it is configured.
        if (level < static_cast<int>(ConfigInGame::PPMaxCountLevels.size()))
            profile->SetPPMaxLevel(level + 1);
    } else if (data->GotType == DROP_TAG) {
        ItemObjList list = ItemModule::GetDrops(data->GetValue.Value(), -1);
        if (first)
            Append(list, ItemModule::GetDrops(data->FirstRechargeExtraDrop.Value(), -1));
        if (accountFirst) {
            Append(list, ItemModule::GetDrops(ConfigInGame::AccountFirstChargeRewardID, -1));
            // Set only where the reward is really added, so buying another kind of row first does
            // not use up the account's one-time reward.
            profile->SetSendFirstReward(true);
        }
        // Runs after both appends so that it covers the bonus drops too, and before the grant, so
        // the player receives and sees the same list.
        ItemObjTools::CombineDuplicate(list, true, false);
        HeroGrant::Grant(list, CostReason::Sb);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, data->BoxQuality.Value(), list});
        NoticeUI::Broadcast(NoticeID::FIRST_RECHARGE_UPDATE);
    } else {
        DebugTool::LogError("错误, 物品未识别,导致无法发放");
        Refuse("not_yet");
    }
}

} // namespace NuroGame
