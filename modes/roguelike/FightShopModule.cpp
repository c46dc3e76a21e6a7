/*
 * Keeps the shop's list of equipment ids, while the bought flag of each slot lives in DataModule.
 * LoadData has to run before SetData for a resumed floor to keep its pieces, since SetData draws
 * only for positions the list lacks. SaveData writes the list alone; flags are written as they
 * change. Bought turns a paid slot into a grant and the notices that follow it.
 */
#include "modes/roguelike/FightShopModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "combat/creature/HeroGrant.h"
#include "core/config/ConfigInGame.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipTools.h"
#include "gear/items/Item.h"
#include "tables/rows/roguelike/Roguelike_TaskFloorData.h"

namespace NuroGame {

namespace {

void SetBought(int slot, bool bought) {
    if (DataModule *data = DataModule::Instance())
        data->SetFightShopBought(slot, bought);
}

} // namespace

FightShopModule *FightShopModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<FightShopModule>() : nullptr;
}

void FightShopModule::LoadData() {
    DataModule *data = DataModule::Instance();
    if (data && data->IsInited(DataKey::fightshoplist))
        equips = data->FightShopList();
    else
        equips = std::vector<int>{};
}

void FightShopModule::SetData(int taskFloorID) {
    // Lets SetData work even when LoadData has not run; everything below writes through the list.
    if (!equips)
        equips = std::vector<int>{};
    std::shared_ptr<const Roguelike_TaskFloorData> row = Roguelike_TaskFloorData::GetData(taskFloorID);
    if (!row)
        return;
    LevelModule *level = LevelModule::Instance();
    const int star = level ? level->LevelStar() : 1;
    std::vector<int> &list = *equips;
    for (int s = 0; s < ConfigInGame::FightShopItemNum; ++s) {
        // Each star owns a block of three entries: at star 2, slot 1 reads entry 3 * 1 + 1 = 4.
        const size_t entry = static_cast<size_t>(3 * (star - 1) + s);
        if (entry >= row->FightShopEquipArray.size()) {
            // The table promises three entries for every star up to the highest.
            DebugTool::LogError("Roguelike_TaskFloorData FightShopEquipArray太短:" + std::to_string(taskFloorID));
            break;
        }
        const int e = row->FightShopEquipArray[entry].Value();
        const int n = static_cast<int>(list.size());
        // Two cases change the list: a stored position without an offer is zeroed for the sweep
        // below, and an offer without a stored position is drawn. A stored piece whose entry is
        // still positive stays as it was.
        if (e <= 0 && s < n) {
            list[static_cast<size_t>(s)] = 0;
            SetBought(s, false);
        } else if (e > 0 && s >= n) {
            SetBought(s, false);
            int equip = EquipTools::GetEquip(e);
            if (equip > 0)
                list.push_back(equip);
            else
                DebugTool::LogError("drop equip error");
        }
    }
    // Runs from the end, so an erase shifts only positions already visited.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<size_t>(i)] <= 0) {
            list.erase(list.begin() + i);
            SetBought(i, false);
        }
    }
}

void FightShopModule::Clear() {
    equips = std::vector<int>{};
    // The flags of all configured slots are reset, not just those in the list, so no old flag
    // marks a piece drawn later as sold.
    for (int s = 0; s < ConfigInGame::FightShopItemNum; ++s)
        SetBought(s, false);
}

void FightShopModule::SaveData() {
    if (DataModule *data = DataModule::Instance())
        data->SetFightShopList(equips.value_or(std::vector<int>{}));
}

void FightShopModule::RemoveData() {
    // Clear empties the list in memory; SaveData then writes the empty list over the stored one.
    Clear();
    SaveData();
}

bool FightShopModule::haveFightShop() const {
    return equips && !equips->empty();
}

int FightShopModule::GetEquipNum() const {
    return equips ? static_cast<int>(equips->size()) : 0;
}

int FightShopModule::EquipID(int slot) const {
    // 0 stands for no piece, also for a slot out of range; Bought stops on it.
    if (!equips || slot < 0 || slot >= static_cast<int>(equips->size()))
        return 0;
    return (*equips)[static_cast<size_t>(slot)];
}

bool FightShopModule::IsBought(int slot) const {
    DataModule *data = DataModule::Instance();
    return data && data->GetFightShopBought(slot);
}

void FightShopModule::Bought(int slot) {
    DataModule *data = DataModule::Instance();
    const int equip = EquipID(slot);
    if (!data || equip <= 0)
        return;
    // The flag is set before the notices go out, because the shop window reads it when
    // FightShopUpdate rebuilds the cells. Ownership is read before the grant, which could
    // otherwise make a new piece look like a repeat.
    data->SetFightShopBought(slot, true);
    // An owned piece is granted as its repeat rewards.
    ItemObjList list{MakeItem(Item::Equip, equip, data->GetEquipHave(equip) ? 1 : 0)};
    HeroGrant::Grant(list, CostReason::Dr);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 9, list});
    NoticeUI::Broadcast(NoticeID::FightShopUpdate, Args{});
}

} // namespace NuroGame
