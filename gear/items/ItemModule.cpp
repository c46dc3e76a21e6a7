/*
 * Rolls the contents of a drop group and credits items to the player. GetDrops turns the group's
 * table rows into a list of type, id and amount; crediting that list takes a separate call of
 * GetDropItems, which hands each entry to GrantOne. GrantOne switches on the type and passes the
 * entry to the module that keeps that balance or object. Card days take a longer way through
 * AddCardDays, which waits for the server's value before it changes the local one.
 */
#include "gear/items/ItemModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/economy/PPModule.h"
#include "core/profile/DataKey.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/time/DayModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/equipment/EquipTools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/items/Item.h"
#include "gear/scrolls/ScrollModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/codec/Random.h"
#include "online/server/ServerModule.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/drops/DropMaterialData.h"
#include "tables/rows/drops/DropMaterialIndexID.h"
#include "tables/rows/drops/ZZZ_DropWeaponData.h"

#include <algorithm>

namespace NuroGame {

ItemModule *ItemModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ItemModule>() : nullptr;
}

void ItemModule::Init() {}

namespace {

// The draws come from the game's generator, so a seeded run rolls the same drops.
// Min to Max - 1 both included; Min when they are equal.
int DrawCount(int min, int max) {
    // Equal bounds are answered without a draw, as the range between them would be empty. With Min
    // 1 and Max 3 the count is 1 or 2.
    return min == max ? min : host::Random::Range(min, max);
}

// The sum of the weights times a uniform number in [0, 1), then the first index whose weight is not below
// what is left.
int DrawWeighted(const std::vector<float> &weights) {
    float sum = 0;
    for (float w : weights)
        sum += w;
    // Weights {2, 3, 5} sum to 10. A draw of 0.4 gives r = 4: that is above 2, so 2 is left, which
    // is not above 3, and the answer is index 1. The weights need not add up to 1.
    float r = sum * static_cast<float>(host::Random::Generator().NextDouble());
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r > weights[i])
            r -= weights[i];
        else
            return static_cast<int>(i);
    }
    // Only rounding gets here; the caller indexes with the answer, so it stays inside the array.
    return weights.empty() ? 0 : static_cast<int>(weights.size() - 1);
}

std::vector<float> Weights(const std::vector<Xfloat> &values) {
    std::vector<float> out;
    out.reserve(values.size());
    for (const Xfloat &v : values)
        out.push_back(v.Value());
    return out;
}

} // namespace

// A group needs a row in both the normal and the special table, otherwise the list is empty. A
// weaponLevel of 0 or less means the level comes from the stage progress. The count and weight
// draws share one generator, so changing the order of the sections below changes what a given seed
// yields.
ItemObjList ItemModule::GetDrops(int dropGroupId, int weaponLevel) {
    ItemObjList list;
    std::shared_ptr<const DropGroupNormalData> normal = DropGroupNormalData::GetData(dropGroupId);
    std::shared_ptr<const DropGroupSpecialData> special = DropGroupSpecialData::GetData(dropGroupId);
    if (!normal || !special)
        return list;
    // The replacement is followed once only, so two groups naming each other cannot loop.
    if (int replacement = normal->BanAdDropGroupID.Value(); replacement > 0) {
        // Both rows are replaced together, so nothing of the first group is used from here on. If
        // the replacement lacks either row the result is empty; there is no way back to the first
        // group.
        normal = DropGroupNormalData::GetData(replacement);
        special = DropGroupSpecialData::GetData(replacement);
        if (!normal || !special)
            return list;
    }
    if (weaponLevel <= 0) {
        LevelModule *level = LevelModule::Instance();
        weaponLevel = level ? level->DropWeaponLevel() : 0;
    }
    // No stage progress yet (or none running): the weapons of the first level, which every style has.
    if (weaponLevel <= 0)
        weaponLevel = 1;

    // The position in the array is the item type: 50 at index 1 becomes 50 of Item::Gold. These
    // items have no id of their own and carry 0.
    for (size_t i = 0; i < normal->NormalArray.size(); ++i) {
        int value = normal->NormalArray[i].Value();
        if (value > 0)
            list.push_back(MakeItem(static_cast<int>(i), 0, value));
    }

    if (int weaponDrop = special->weaponDropID.Value(); weaponDrop > 0) {
        std::shared_ptr<const ZZZ_DropWeaponData> row = ZZZ_DropWeaponData::GetData(weaponDrop);
        // A drop id without a row voids the whole roll, including the amounts already listed.
        if (!row)
            return {};
        std::vector<float> weights = Weights(row->QualityArray);
        int count = DrawCount(row->Min.Value(), row->Max.Value());
        WeaponModule *weapons = WeaponModule::Instance();
        for (int n = 0; n < count && weapons; ++n) {
            // The index drawn from QualityArray is itself the quality.
            int quality = DrawWeighted(weights);
            int id = weapons->DropWeaponByLevelQuality(weaponLevel, quality);
            // Ids ran out: the weapon module has said so; a weapon that does not exist is not offered.
            if (id >= 0)
                list.push_back(MakeItem(Item::Weapon, id, 1));
        }
    }

    // Each pair is an equipment group and how many to take from it; a group id of 0 or less is
    // skipped.
    const std::pair<int, int> equipDraws[] = {
        {special->EquipDropGroupID0.Value(), special->EquipNum0.Value()},
        {special->EquipDropGroupID1.Value(), special->EquipNum1.Value()},
    };
    for (const auto &draw : equipDraws) {
        if (draw.first <= 0)
            continue;
        for (int equipId : EquipTools::GetEquipList(draw.first, draw.second)) {
            EquipModule *equip = EquipModule::Instance();
            bool owned = equip && equip->Have(equipId);
            // For equipment the amount says whether the piece was already owned at the time of the
            // roll: 1 for owned, 0 for new. GrantOne does not read it.
            list.push_back(MakeItem(Item::Equip, equipId, owned ? 1 : 0));
        }
    }

    if (int materialDrop = special->MaterialDropID.Value(); materialDrop > 0) {
        std::shared_ptr<const DropMaterialData> row = DropMaterialData::GetData(materialDrop);
        if (!row)
            return {};
        std::vector<float> weights = Weights(row->MaterialPArray);
        int count = DrawCount(row->Min.Value(), row->Max.Value());
        // The check for empty weights matters because DrawWeighted answers 0 for an empty array,
        // which would look up index 0 as if it had been drawn.
        for (int n = 0; n < count && !weights.empty(); ++n) {
            int index = DrawWeighted(weights);
            // The drawn index is not yet a material id; this table translates it. An index without
            // a row uses up its draw, so fewer than count materials may come out.
            std::shared_ptr<const DropMaterialIndexID> material = DropMaterialIndexID::GetData(index);
            if (!material)
                continue;
            int materialId = material->MaterialID.Value();
            // Mapped while rolling, so the list already names the material that GrantOne will hand
            // out.
            if (ScrollModule *scrolls = ScrollModule::Instance())
                materialId = scrolls->GetFinalMaterialID(materialId);
            list.push_back(MakeItem(Item::Material, materialId, 1));
        }
    }

    if (int scroll = special->ScrollDropID.Value(); scroll > 0)
        list.push_back(MakeItem(Item::Scroll, scroll, 1));
    return list;
}

void ItemModule::GetDropItems(const ItemObjList *list, CostReason reason) {
    if (!list)
        return;
    // A grant can hand out more rewards (an owned piece's repeat rewards): walk a copy of the pointers.
    ItemObjList items = *list;
    for (const ItemObjPtr &item : items) {
        if (item)
            GrantOne(*item, reason);
    }
}

void ItemModule::GrantOne(const ItemObj &item, CostReason reason) {
    DataModule *data = DataModule::Instance();
    const int amount = item.itemValue;
    const int type = item.itemType;
    // Without the data module nothing is granted, not even the types that other modules credit.
    if (!data)
        return;
    switch (type) {
    case Item::Diamond:
        data->ChangeDiamond(amount, reason);
        return;
    case Item::Gold:
        data->ChangeGold(amount, reason);
        return;
    case Item::Exp:
        // The experience goes to whichever hero is current at the moment of the grant, not at the
        // moment of the roll.
        if (HerosModule *heros = HerosModule::Instance())
            heros->GainExp(heros->GetCurrentHero(), amount);
        return;
    case Item::WeaponExp:
        if (PlayerModule *player = PlayerModule::Instance())
            player->AddPractice(amount);
        return;
    case Item::AD:
        data->SetAdNumber(data->AdNumber() + amount);
        return;
    case Item::Crystal0:
    case Item::Crystal1:
    case Item::Crystal2:
    case Item::Crystal3:
        // Crystals are stored by colour index from 0: type 7 is index 2.
        data->SetCrystal(type - Item::Crystal0, data->GetCrystal(type - Item::Crystal0) + amount);
        return;
    case Item::Red:
        data->SetRed(data->Red() + amount);
        return;
    case Item::PP:
        // A reward may lift the stamina over its maximum.
        if (PPModule *pp = PPModule::Instance())
            pp->AddOnePP(amount, true);
        return;
    case Item::Dice:
        data->SetDice(data->Dice() + amount);
        return;
    case Item::Stone:
        data->SetStone(data->Stone() + amount);
        return;
    case Item::Noad:
        data->SetNoad(data->Noad() + amount);
        return;
    case Item::TalentExp:
        if (HerosModule *heros = HerosModule::Instance()) {
            int hero = heros->GetCurrentHero();
            data->SetPlayerTalentExp(hero, data->GetPlayerTalentExp(hero) + amount);
        }
        return;
    case Item::Monthly:
    case Item::Weekly:
        // For the two cards the amount is a number of days.
        AddCardDays(type == Item::Monthly, amount);
        return;
    case Item::Weapon:
        // Weapons, equipment and scrolls are granted by id, one for each list entry, whatever the
        // amount says. Several weapons therefore need several entries, which is how GetDrops lists
        // them.
        if (BagModule *bag = BagModule::Instance())
            bag->AddWeaponToBag(item.itemID);
        return;
    case Item::Equip:
        if (EquipModule *equip = EquipModule::Instance())
            equip->Light(item.itemID);
        return;
    case Item::Material:
        // A material is passed on twice with the same id and amount, to the bag and to the scroll
        // module. Either step still runs when the other module is missing.
        if (BagModule *bag = BagModule::Instance())
            bag->AddMaterialToBag(item.itemID, amount);
        if (ScrollModule *scrolls = ScrollModule::Instance())
            scrolls->ToEnergy(item.itemID, amount);
        return;
    case Item::Scroll:
        if (ScrollModule *scrolls = ScrollModule::Instance())
            scrolls->GetScrollPushed(item.itemID);
        return;
    default:
        // Type 19 is hero index 2, which the table turns into the creature id that buy_hero takes.
        // A code outside the hero range that has no case above grants nothing.
        if (Item::IsHeroType(type)) {
            std::shared_ptr<const HeroIndexCreatureID> row = HeroIndexCreatureID::GetData(type - Item::Hero0);
            HerosModule *heros = HerosModule::Instance();
            if (row && heros)
                heros->buy_hero(row->CreatureID.Value());
        }
        return;
    }
}

// Changes nothing by itself: the days are added in the callback, once the server has answered. If
// the answer is not ok, the expiry stays as it was and no notice goes out.
void ItemModule::AddCardDays(bool monthly, int days) {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    const std::string key = monthly ? "vipexpire" : "weeklyvipexpire";
    // The server's value is the truth: the local copy may be stale after a purchase on another device.
    server->GetValue(key, [monthly, days, key](bool ok, const nlohmann::json &reply) {
        // Looked up when the answer arrives instead of being captured, so the callback holds no
        // module pointers from the time of the request.
        DataModule *data = DataModule::Instance();
        DayModule *dayModule = DayModule::Instance();
        if (!ok || !data || !dayModule)
            return;
        // Expiry days only grow: a local value ahead of the server's holds days of a grant whose upload has
        // not arrived yet (two grants in flight read the same old value), and is kept.
        const int local = monthly ? data->VipExpire() : data->WeeklyVipExpire();
        if (reply.is_object() && reply.contains("value")) {
            const nlohmann::json &value = reply["value"];
            // A string is stored as it is; any other JSON value is stored as its text, so the
            // number 120 becomes "120".
            data->SetData(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
        int yesterday = dayModule->Days() - 1;
        // The expiry is read a second time because SetData may have just changed it. With 130 held
        // locally and 100 from the server, 130 wins.
        int expire = std::max(local, monthly ? data->VipExpire() : data->WeeklyVipExpire());
        // A lapsed card restarts from yesterday, so the days since it ran out are not taken from
        // the new ones. On day 100 an expiry of 90 is raised to 99, and 30 days make it 129; a
        // card still running to 110 goes to 140. The pick day moves to yesterday in the lapsed
        // case alone.
        if (expire < yesterday) {
            expire = yesterday;
            if (monthly)
                data->SetVipPick(yesterday);
            else
                data->SetWeeklyVipPick(yesterday);
        }
        if (monthly)
            data->SetVipExpire(expire + days);
        else
            data->SetWeeklyVipExpire(expire + days);
        // Sent after the expiry is set, so a listener that reads it gets the new day.
        NoticeUI::Broadcast(monthly ? NoticeID::MONTHLY_UPDATE : NoticeID::WEEKLY_UPDATE);
    });
}

// Builds the item without granting it. "diamond" is the one kind known here; any other gives a
// null pointer, which GetDropItems skips if it is put in a list.
ItemObjPtr ItemModule::StoreGot(const std::string &kind, int amount) {
    if (kind == "diamond")
        return MakeItem(Item::Diamond, 0, amount);
    return nullptr;
}

} // namespace NuroGame
