/*
 * Holds the weapons and material stacks the player carries, in display order, and tells other
 * parts when something relevant changes. Weapon changes go through CheckBagHeavy, which broadcasts
 * when the weight level moves; material changes go through UpdateGuide. New entries are marked and
 * sorted into place as they arrive, so index based readers such as the bag pages see a sorted
 * list. Loading and removing work on the lists as a whole and then recompute the weight level.
 */
#include "gear/weapons/BagModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"
#include "gear/guide/GuideModule.h"
#include "gear/weapons/WeaponModule.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/texts/Configuration.h"

#include <algorithm>

namespace NuroGame {

BagModule *BagModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<BagModule>() : nullptr;
}

void BagModule::Init() {
    weaponbag.clear();
    materialbag.clear();
    new_weaponlist.clear();
    new_materiallist.clear();
}

// An id already in the bag is ignored, so each weapon appears once and is not marked as new again.
void BagModule::AddWeaponToBag(int weaponId) {
    if (HasWeapon(weaponId))
        return;
    weaponbag.push_back(weaponId);
    TagWeaponNew(weaponId);
    CheckBagHeavy();
    SortWeapons();
}

void BagModule::RemoveWeaponFromBag(int weaponId) {
    auto it = std::find(weaponbag.begin(), weaponbag.end(), weaponId);
    if (it == weaponbag.end())
        return;
    // Erasing keeps the order of the rest, so no new sort is needed.
    weaponbag.erase(it);
    CheckBagHeavy();
}

int BagModule::GetWeaponIDByIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < weaponbag.size() ? weaponbag[static_cast<size_t>(index)] : -1;
}

bool BagModule::IsWeaponNew(int weaponId) const {
    return std::find(new_weaponlist.begin(), new_weaponlist.end(), weaponId) != new_weaponlist.end();
}

bool BagModule::HasWeapon(int weaponId) const {
    return std::find(weaponbag.begin(), weaponbag.end(), weaponId) != weaponbag.end();
}

// Highest level first, then highest quality, then lowest style. Level 5 quality 3 comes before
// level 5 quality 1, and both before level 3 quality 4. The values are fetched once per weapon
// before sorting. A weapon without data sorts with zeros, and weapons equal in all three have no
// fixed order among themselves.
void BagModule::SortWeapons() {
    WeaponModule *weapons = WeaponModule::Instance();
    if (!weapons)
        return;
    struct Key {
        int id, level, quality, style;
    };
    std::vector<Key> keys;
    keys.reserve(weaponbag.size());
    for (int id : weaponbag) {
        std::shared_ptr<WeaponStruct> w = weapons->GetWeapon(id);
        keys.push_back({id, w ? w->level : 0, w ? w->quality : 0, w ? static_cast<int>(w->style) : 0});
    }
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.level != b.level)
            return a.level > b.level;
        if (a.quality != b.quality)
            return a.quality > b.quality;
        return a.style < b.style;
    });
    for (size_t i = 0; i < keys.size(); ++i)
        weaponbag[i] = keys[i].id;
}

void BagModule::AddMaterialToBag(int materialId, int count) {
    auto it = std::find_if(materialbag.begin(), materialbag.end(),
                           [materialId](const MaterialStruct &m) { return m.materialID == materialId; });
    if (it != materialbag.end()) {
        // A larger count moves nothing, because stacks are sorted by quality and id only. Marking
        // and sorting are therefore needed just for a new stack.
        it->value += count;
    } else {
        materialbag.push_back({materialId, count});
        TagMaterialNew(materialId);
        SortMaterials();
    }
    UpdateGuide();
}

// From a stack of 5, taking 3 leaves 2, taking 5 removes the stack, and taking 7 logs an error and
// leaves all 5. Nothing is returned, so a caller that must know whether it worked has to check
// GetMaterialNum first.
void BagModule::RemoveMateralFromBag(int materialId, int count) {
    auto it = std::find_if(materialbag.begin(), materialbag.end(),
                           [materialId](const MaterialStruct &m) { return m.materialID == materialId; });
    if (it == materialbag.end()) {
        DebugTool::LogError("未找到材料" + std::to_string(materialId));
    } else if (count < it->value) {
        it->value -= count;
    } else if (count == it->value) {
        materialbag.erase(it);
    } else {
        DebugTool::LogError("材料不足" + std::to_string(materialId));
    }
    UpdateGuide();
}

MaterialStruct BagModule::GetMaterialStructByIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < materialbag.size() ? materialbag[static_cast<size_t>(index)]
                                                                         : MaterialStruct{};
}

int BagModule::GetMaterialNum(int materialId) const {
    for (const MaterialStruct &m : materialbag) {
        if (m.materialID == materialId)
            return m.value;
    }
    return 0;
}

bool BagModule::IsMaterialNew(int materialId) const {
    return std::find(new_materiallist.begin(), new_materiallist.end(), materialId) != new_materiallist.end();
}

// Lowest quality first, the reverse of the weapons, with the lower id first within a quality.
// Quality 2 id 7, quality 1 id 9 and quality 2 id 3 end up as 9, 3, 7. A material without a table
// row counts as quality 0.
void BagModule::SortMaterials() {
    std::vector<std::pair<int, MaterialStruct>> keyed;
    keyed.reserve(materialbag.size());
    for (const MaterialStruct &m : materialbag) {
        std::shared_ptr<const MaterialData> row = MaterialData::GetData(m.materialID);
        keyed.emplace_back(row ? row->Quality.Value() : 0, m);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.materialID < b.second.materialID;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        materialbag[i] = keyed[i].second;
}

void BagModule::UpdateGuide() {
    // The value turns to 1 with the very first stack, whatever its size, and back to 0 when the
    // bag holds none.
    if (GuideModule *guide = GuideModule::Instance())
        guide->ChangeDictValue(GuideConditionType::MORETHAN_1_MATERIAL, materialbag.empty() ? 0 : 1);
}

// If the warning stood at 10 and heavy at 20, 9 weapons would give 0, 10 to 19 would give 1, and
// 20 or more would give 2. Without the configuration row the bag is never heavy.
int BagModule::GetBagHeavyLevel() const {
    std::shared_ptr<const Configuration> row = Configuration::GetData(2);
    if (!row)
        return 0;
    int n = GetWeaponBagNumber();
    if (n < row->BagWarning.Value())
        return 0;
    return n < row->BagHeavy.Value() ? 1 : 2;
}

void BagModule::CheckBagHeavy() {
    int level = GetBagHeavyLevel();
    if (level == heavy_level)
        return;
    // Stored before the broadcast, so a listener that calls BagHeavy() reads the new level.
    heavy_level = level;
    NoticeUI::Broadcast(NoticeID::UPDATE_HEAVY);
}

void BagModule::SaveBagData() {
    StorageModule::SaveStruct(StorageKey::WeaponBag, host::nrbf::List<int>(weaponbag));
    StorageModule::SaveStruct(StorageKey::MaterialBag, host::nrbf::List<MaterialStruct>(materialbag));
}

namespace {

// A damaged value is reported and keeps the list as it was; the stored text is left alone.
template <class T> void LoadInto(StorageKey key, std::vector<T> &out) {
    // A key that was never stored also leaves the list as it is, so the caller should start from
    // cleared lists.
    if (!StorageModule::HasStruct(key))
        return;
    try {
        out = StorageModule::LoadStruct<host::nrbf::List<T>>(key);
    } catch (const StorageError &e) {
        DebugTool::LogError(e.what());
    }
}

} // namespace

// Each list is loaded on its own, so damage in one does not stop the others. The weight level is
// not stored but worked out again from the weapon count.
void BagModule::LoadBagData() {
    LoadInto(StorageKey::WeaponBag, weaponbag);
    LoadInto(StorageKey::MaterialBag, materialbag);
    LoadInto(StorageKey::WeaponNewList, new_weaponlist);
    LoadInto(StorageKey::MaterialNewList, new_materiallist);
    CheckBagHeavy();
}

void BagModule::RemoveBagData() {
    // Init empties the lists but leaves heavy_level alone. The final CheckBagHeavy can thus see
    // the drop from an old level to that of an empty bag and broadcast it.
    Init();
    StorageModule::RemoveStorage(StorageKey::WeaponBag);
    StorageModule::RemoveStorage(StorageKey::MaterialBag);
    StorageModule::RemoveStorage(StorageKey::WeaponNewList);
    StorageModule::RemoveStorage(StorageKey::MaterialNewList);
    CheckBagHeavy();
}

} // namespace NuroGame
