/*
 * Reshapes reward lists by the type, id and amount of their items. Each helper works alone on the
 * list it is given and keeps no state between calls; the item tables and the weapon module are
 * consulted only while sorting. CombineDuplicate, Part and PopType write amounts into new items,
 * so the listed objects keep their values, while SplitItems hands on the same objects and the
 * scaling writes into them. Null elements are skipped, or sorted as a default item.
 */
#include "gear/items/ItemObjTools.h"

#include "gear/items/Item.h"
#include "gear/weapons/WeaponModule.h"
#include "host/codec/Random.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"

#include <algorithm>
#include <cmath>
#include <tsl/ordered_map.h>

namespace NuroGame {

// Gold 3, a weapon, gold 5 with normal set becomes the weapon, then gold 8. Null elements stay
// where they are.
void ItemObjTools::CombineDuplicate(ItemObjList &list, bool normal, bool material) {
    tsl::ordered_map<int, int> amounts;
    tsl::ordered_map<int, int> materials;
    // Walking from the back means an erase shifts only elements that were already visited, so no
    // index is missed.
    for (size_t i = list.size(); i-- > 0;) {
        const ItemObjPtr &item = list[i];
        if (!item)
            continue;
        if (normal && Item::NormalType(item->itemType)) {
            // The amount is added before the erase because item refers to the list slot itself,
            // not to a copy of the pointer.
            amounts[item->itemType] += item->itemValue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (material && item->itemType == Item::Material) {
            materials[item->itemID] += item->itemValue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const auto &[type, total] : amounts)
        list.push_back(MakeItem(type, 0, total));
    for (const auto &[id, total] : materials)
        list.push_back(MakeItem(Item::Material, id, total));
}

namespace {

int TableQuality(const ItemObj &item) {
    if (item.itemType == Item::Scroll) {
        auto row = Roguelike_ScrollData::GetData(item.itemID);
        return row ? row->Quality.Value() : 0;
    }
    auto row = MaterialData::GetData(item.itemID);
    return row ? row->Quality.Value() : 0;
}

// A weapon without a record, or a missing weapon module, ranks as quality 0.
int WeaponQualityOf(int weaponId) {
    WeaponModule *weapons = WeaponModule::Instance();
    std::shared_ptr<WeaponStruct> weapon = weapons ? weapons->GetWeapon(weaponId) : nullptr;
    return weapon ? weapon->quality : 0;
}

// Negative when a comes first in ascending order. Amount items of one type compare equal whatever
// their values.
int Compare(const ItemObj &a, const ItemObj &b) {
    if (a.itemType != b.itemType)
        return a.itemType - b.itemType;
    switch (a.itemType) {
    case Item::Scroll:
    case Item::Material: {
        int qa = TableQuality(a), qb = TableQuality(b);
        return qa != qb ? qa - qb : a.itemID - b.itemID;
    }
    case Item::Weapon:
        return WeaponQualityOf(a.itemID) - WeaponQualityOf(b.itemID);
    default:
        return 0;
    }
}

} // namespace

void ItemObjTools::Sort(ItemObjList &list, bool bigfront) {
    // The sign flips the whole comparison, so bigfront also reverses the quality and id order
    // inside a type.
    const int k = bigfront ? -1 : 1;
    // Table and record look-ups once per element, not once per comparison.
    std::vector<std::pair<ItemObjPtr, ItemObj>> keyed;
    keyed.reserve(list.size());
    for (const ItemObjPtr &item : list)
        keyed.emplace_back(item, item ? *item : ItemObj());
    std::sort(keyed.begin(), keyed.end(),
              [k](const auto &a, const auto &b) { return Compare(a.second, b.second) * k < 0; });
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = keyed[i].first;
}

std::map<int, ItemObjList> ItemObjTools::Part(const ItemObjList &list, int num) {
    std::map<int, ItemObjList> shares;
    for (const ItemObjPtr &item : list) {
        if (!item)
            continue;
        if (!Item::NormalType(item->itemType)) {
            shares[host::Random::Range(0, num)].push_back(item);
            continue;
        }
        if (num <= 0)
            continue;
        // 7 over 3 shares gives each 2 and rest 1, so the shares are 3, 2 and 2; 2 over 3 gives 1,
        // 1 and nothing for the third.
        int each = item->itemValue / num;
        int rest = item->itemValue % num;
        for (int i = 0; i < num; ++i) {
            int part = each + (i < rest ? 1 : 0);
            if (part > 0)
                shares[i].push_back(MakeItem(item->itemType, item->itemID, part));
        }
    }
    return shares;
}

// Rounding up means 5 at scale 0.5 becomes 3. The items are changed themselves, so another list
// holding the same pointers sees the scaled amounts too.
void ItemObjTools::ScaleGoldDiamondTalentExpDrops(ItemObjList &list, float scale) {
    for (const ItemObjPtr &item : list) {
        if (item &&
            (item->itemType == Item::Diamond || item->itemType == Item::Gold || item->itemType == Item::TalentExp))
            item->itemValue = static_cast<int>(std::ceil(static_cast<float>(item->itemValue) * scale));
    }
}

ItemObjList ItemObjTools::SplitItems(const ItemObjList *list, const std::vector<int> &types) {
    ItemObjList out;
    if (!list)
        return out;
    for (const ItemObjPtr &item : *list) {
        if (item && std::find(types.begin(), types.end(), item->itemType) != types.end())
            out.push_back(item);
    }
    return out;
}

ItemObjPtr ItemObjTools::PopType(ItemObjList &list, int type) {
    // A new item carries the sum: the listed ones may be shared (a drop recorded at every kill that paid it),
    // and adding into one of them would count it again wherever it shows up next.
    ItemObjPtr result;
    for (size_t i = list.size(); i-- > 0;) {
        // Holds its own pointer, because the erase below drops the list's reference before the
        // value is read.
        ItemObjPtr item = list[i];
        if (!item || item->itemType != type)
            continue;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (!result)
            result = std::make_shared<ItemObj>(*item);
        else
            result->itemValue += item->itemValue;
    }
    return result ? result : MakeItem(type, 0, 0);
}

} // namespace NuroGame
