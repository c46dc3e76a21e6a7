/*
 * Owns the map from id to weapon, holding both table weapons and generated ones, whose ids come
 * from a fixed range. Drops, copies, combining and upgrading share one path: take a free id, build
 * the weapon, register it and return the id, or -1 on failure. A free id is not reserved, so it
 * must be registered before the next one is requested. Saving covers only generated weapons that
 * are in the bag or held by a hero. Forging works through other modules: the bag holds the
 * materials and the skill module keeps the fires.
 */
#include "gear/weapons/WeaponModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/FrameTools.h"
#include "gear/heroes/GearReports.h"
#include "gear/heroes/HerosModule.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponTools.h"
#include "host/widgets/Text.h"
#include "modes/logic/LogicModule.h"
#include "tables/rows/drops/BoxQualityDrop.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <algorithm>

namespace NuroGame {

WeaponModule *WeaponModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<WeaponModule>() : nullptr;
}

void WeaponModule::Init() {
    LoadDatasheetWeapons(_weapondict);
}

// Zero stands for a missing skill as well as for no cooldown, so test the result before dividing
// by it.
float WeaponModule::GetMainSkillCD(int weaponId) {
    SkillModule *skills = SkillModule::Instance();
    std::shared_ptr<const SkillData> skill = skills ? skills->GetSkill(GetMainSkillID(weaponId)) : nullptr;
    return skill ? static_cast<float>(skill->CD) : 0.0f;
}

// Returns the map's own struct, not a copy: a change made through the pointer is seen by every
// other holder and goes into the next save.
std::shared_ptr<WeaponStruct> WeaponModule::GetWeapon(int weaponId) {
    auto it = _weapondict.find(weaponId);
    if (it == _weapondict.end()) {
        DebugTool::LogError("Can't find weapon by ID:" + std::to_string(weaponId));
        return nullptr;
    }
    return it->second;
}

int WeaponModule::GetMainSkillID(int weaponId) {
    std::shared_ptr<WeaponStruct> weapon = GetWeapon(weaponId);
    if (!weapon)
        return 0;
    std::shared_ptr<const WeaponStyleData> style = WeaponStyleData::GetData(WeaponTools::StyleKey(weapon->style));
    // The style decides which of the two skills is the main one: a nonzero Main picks the long
    // skill. A missing style row falls back to the short skill.
    return style && style->Main.Value() != 0 ? weapon->long_skillID : weapon->short_skillID;
}

void WeaponModule::SetWeaponName(const WeaponStruct &weapon, host::Text *text) {
    if (text)
        text->SetText(WeaponTools::QualityName(weapon.quality, weapon.name));
}

// Entries already in the map win, so getting fresh table values means clearing the map first, as
// RemoveWeaponData does.
void WeaponModule::LoadDatasheetWeapons(std::map<int, std::shared_ptr<WeaponStruct>> &map) {
    for (int id : WeaponData::GetKeys()) {
        if (map.count(id))
            continue;
        if (std::shared_ptr<WeaponStruct> weapon = ReadFromDatasheet(id))
            map[id] = weapon;
    }
}

std::shared_ptr<WeaponStruct> WeaponModule::ReadFromDatasheet(int weaponId) {
    std::shared_ptr<const WeaponData> row = WeaponData::GetData(weaponId);
    if (!row) {
        DebugTool::LogError("读取Weapon错误ID:" + std::to_string(weaponId));
        return nullptr;
    }
    auto weapon = std::make_shared<WeaponStruct>();
    weapon->weaponID = weaponId;
    weapon->seed = row->Seed.Value();
    weapon->style = static_cast<WeaponStyle>(row->Style.Value());
    weapon->level = row->Level.Value();
    weapon->attrib = static_cast<AttribType>(row->Attrib.Value());
    weapon->short_skillID = row->ShortSkillID.Value();
    weapon->long_skillID = row->LongSkillID.Value();
    // A special row carries its own stats, name and art and has quality 1. Any other row gives
    // only identity, style, level, element and skills, and the rest is rolled from its style and
    // level.
    if (row->Special.Value()) {
        weapon->atk = row->Atk.Value();
        weapon->hp = row->HP.Value();
        weapon->range_short = static_cast<float>(row->ShortRangeMax.Value());
        weapon->range_long = static_cast<float>(row->LongRangeMax.Value());
        weapon->range_aim = static_cast<float>(row->AimRangeMax.Value());
        weapon->quality = 1;
        weapon->name = row->Name;
        weapon->armaturefile = row->ArmatureFile;
        weapon->armture = row->ArmatureName;
        weapon->picture = row->Picture;
        weapon->icon = row->Icon;
        weapon->smallicon = row->SmallIcon;
    } else {
        // The style-level row logs its own miss; the weapon keeps its table fields and zero values.
        weapon->RollFromStyleLevel(false);
    }
    return weapon;
}

// Replaces the stored list with the generated weapons in use now, in ascending id order. A
// generated weapon that is in neither the bag nor a hero's hands is left out and will be missing
// after the next load.
void WeaponModule::SaveWeaponData() {
    std::map<int, std::shared_ptr<WeaponStruct>> kept;
    std::vector<int> order;
    auto keep = [&](int id) {
        // Table weapons are rebuilt from the datasheet at start and need no storing. The last test
        // keeps a weapon found both in the bag and on a hero from being stored twice.
        if (id <= 0 || WeaponTools::IsIDFromDatasheet(id) || kept.count(id))
            return;
        // Searches the map directly instead of calling GetWeapon, so an id without a weapon is
        // passed over without an error in the log.
        auto it = _weapondict.find(id);
        if (it == _weapondict.end())
            return;
        kept[id] = it->second;
        order.push_back(id);
    };
    if (BagModule *bag = BagModule::Instance()) {
        for (int i = 0; i < bag->GetWeaponBagNumber(); ++i)
            keep(bag->GetWeaponIDByIndex(i));
    }
    // Only a running hero module has records; making one here would register fresh weapon copies mid-save.
    RootModule *root = RootModule::Instance();
    if (root && root->HasModule<HerosModule>()) {
        HerosModule *heros = root->GetModule<HerosModule>();
        for (int hero : heros->GetHeroIDs())
            keep(heros->GetHeroWeaponID(hero));
    }
    host::nrbf::List<WeaponStruct> stored;
    for (const auto &[id, weapon] : kept)
        stored.push_back(*weapon);
    StorageModule::SaveStruct(StorageKey::Weapons, stored);
}

void WeaponModule::LoadWeaponData() {
    // Having nothing stored is a normal start, not an error.
    if (!StorageModule::HasStruct(StorageKey::Weapons))
        return;
    host::nrbf::List<WeaponStruct> stored;
    try {
        stored = StorageModule::LoadStruct<host::nrbf::List<WeaponStruct>>(StorageKey::Weapons);
    } catch (const StorageError &e) {
        // The damaged value stays stored; the run goes on with the weapons the map already holds.
        DebugTool::LogError(e.what());
        return;
    }
    for (const WeaponStruct &weapon : stored) {
        // The weapon already in the map wins over the stored one. Loading a second time therefore
        // adds nothing for ids still held and logs each of them.
        if (_weapondict.count(weapon.weaponID)) {
            DebugTool::LogError("读取存档时ID重复 weaponID:" + std::to_string(weapon.weaponID));
            continue;
        }
        _weapondict[weapon.weaponID] = std::make_shared<WeaponStruct>(weapon);
    }
}

// Weapon pointers handed out earlier keep their old structs alive, but GetWeapon no longer returns
// those structs. Generated ids stop resolving, and table ids lead to newly read weapons.
void WeaponModule::RemoveWeaponData() {
    _weapondict.clear();
    LoadDatasheetWeapons(_weapondict);
    StorageModule::RemoveStorage(StorageKey::Weapons);
}

// Creates and registers the box's weapons but does not put them in the bag. The caller has to
// store the returned ids somewhere that SaveWeaponData looks, or the weapons will not be saved.
std::vector<int> WeaponModule::OpenBox(int boxQuality, int level) {
    std::vector<int> ids;
    std::shared_ptr<const BoxQualityDrop> row;
    if (level > 0 && BoxQualityDrop::GetKeys().size() > 0) {
        std::vector<int> keys = BoxQualityDrop::GetKeys();
        // An unknown quality leaves the row null, so it ends in the same error as a level of zero
        // or below.
        if (std::find(keys.begin(), keys.end(), boxQuality) != keys.end())
            row = BoxQualityDrop::GetData(boxQuality);
    }
    if (!row) {
        DebugTool::LogError("OpenBox quality" + std::to_string(boxQuality) + " level" + std::to_string(level));
        return ids;
    }
    // The position in this array is the tier passed to DropWeapon. Counts of 2, 1 and 0 ask for
    // two weapons of tier 0 and one of tier 1.
    const int counts[] = {row->LOW.Value(), row->MIDDLE.Value(), row->HIGH.Value()};
    for (int tier = 0; tier < 3; ++tier) {
        for (int n = 0; n < counts[tier]; ++n) {
            int id = DropWeapon(level, tier);
            // A failed drop is left out, so the result can be shorter than the sum of the counts.
            if (id >= 0)
                ids.push_back(id);
        }
    }
    return ids;
}

// Catches both ways a creation can fail, a null weapon and a negative id, so callers can pass a
// build result straight in. An id already in use has its weapon replaced.
int WeaponModule::Register(std::shared_ptr<WeaponStruct> weapon, int id) {
    if (!weapon || id < 0)
        return -1;
    AddToList(id, std::move(weapon));
    return id;
}

int WeaponModule::DropWeapon(int level, int tier) {
    std::shared_ptr<const DropData> row = DropData::GetData(WeaponTools::WeaponDropsKey(level, tier));
    if (!row)
        return -1;
    int id = GetNewID();
    if (id < 0)
        return -1;
    return Register(WeaponStruct::Generate(id, *row), id);
}

// Picks the tier by weight, then drops from it.
int WeaponModule::DropWeapon(int level) {
    std::vector<float> weights;
    for (int tier = 0; tier < 3; ++tier) {
        std::shared_ptr<const DropData> row = DropData::GetData(WeaponTools::WeaponDropsKey(level, tier));
        // A missing row still adds a weight of 0, because the picked index is used as the tier.
        // With p of 7 for tier 0, no row for tier 1 and 1 for tier 2, the weights are 7, 0, 1 and
        // index 2 still means tier 2.
        weights.push_back(row ? row->p.Value() : 0.0f);
    }
    return DropWeapon(level, FrameTools::RandPick(weights));
}

int WeaponModule::DropWeaponByLevelQuality(int level, int quality) {
    int id = GetNewID();
    if (id < 0)
        return -1;
    return Register(WeaponStruct::Generate(id, level, quality), id);
}

int WeaponModule::CopyWeapon(int templateId) {
    std::shared_ptr<WeaponStruct> from = GetWeapon(templateId);
    if (!from)
        return -1;
    SkillModule *skillModule = SkillModule::Instance();
    // The copy gets skill ids of its own. Extra fires are read by skill id, so with shared ids a
    // fire forged onto the copy would also show on the template. Without a skill module both ids
    // are 0.
    std::pair<int, int> skills = skillModule ? skillModule->CopySkills(*from) : std::pair<int, int>{0, 0};
    int id = GetNewID();
    if (id < 0)
        return -1;
    return Register(WeaponStruct::CopyWeapon(*from, id, skills.first, skills.second), id);
}

int WeaponModule::GetNewID() {
    // The map is ordered, so walking the generated range finds the lowest gap in one pass.
    int candidate = NoneSheetID_start;
    const int end = NoneSheetID_start + MaxNoneSheetWeaponNumber;
    // While the keys run without a gap, candidate keeps step with them. With start, start+1 and
    // start+3 taken, it reaches start+2, meets start+3 and stops, so start+2 is returned. The id
    // of an erased weapon can thus be given out again.
    for (auto it = _weapondict.lower_bound(NoneSheetID_start); it != _weapondict.end() && it->first < end; ++it) {
        if (it->first != candidate)
            break;
        ++candidate;
    }
    // Reached only when every id in the range is taken, as a single gap would have stopped the
    // walk earlier.
    if (candidate >= end) {
        DebugTool::LogError("无法分配新ID");
        return -1;
    }
    return candidate;
}

void WeaponModule::AddToList(int id, std::shared_ptr<WeaponStruct> weapon) {
    _weapondict[id] = std::move(weapon);
}

// Without erase the weapon only leaves the bag: its id still resolves through GetWeapon and cannot
// be given to a new weapon.
void WeaponModule::DelWeapon(int weaponId, bool erase) {
    if (BagModule *bag = BagModule::Instance())
        bag->RemoveWeaponFromBag(weaponId);
    if (erase)
        _weapondict.erase(weaponId);
}

// Both sources are looked up and the result is registered before anything is removed, so a failure
// returns -1 with the bag unchanged.
int WeaponModule::CombineWeapon(int first, int second) {
    std::shared_ptr<WeaponStruct> a = GetWeapon(first), b = GetWeapon(second);
    int id = a && b ? GetNewID() : -1;
    if (id < 0 || Register(WeaponStruct::Combine(id, *a, *b), id) < 0)
        return -1;
    if (BagModule *bag = BagModule::Instance())
        bag->AddWeaponToBag(id);
    // The sources leave the bag but stay in the map, so their ids remain readable for the rest of
    // the run. They drop out of the save unless a hero still holds them.
    DelWeapon(first, false);
    DelWeapon(second, false);
    return id;
}

// Follows the same steps and the same failure rule as CombineWeapon; only the way the new weapon
// is built differs.
int WeaponModule::UpgradeWeapon(int first, int second) {
    std::shared_ptr<WeaponStruct> a = GetWeapon(first), b = GetWeapon(second);
    int id = a && b ? GetNewID() : -1;
    if (id < 0 || Register(WeaponStruct::Upgrade(id, *a, *b), id) < 0)
        return -1;
    if (BagModule *bag = BagModule::Instance())
        bag->AddWeaponToBag(id);
    DelWeapon(first, false);
    DelWeapon(second, false);
    return id;
}

// The chance depends on how many of the material are held now, so it must be read before
// CostMaterial lowers that number. The weapon plays no part in it.
float WeaponModule::GetPercent(int, int materialId) {
    std::shared_ptr<const MaterialData> row = MaterialData::GetData(materialId);
    BagModule *bag = BagModule::Instance();
    if (!row || !bag)
        return 0;
    int held = bag->GetMaterialNum(materialId);
    // A full set of Num is certain; below that, Make holds the chance for each smaller count,
    // starting at one. With Num 4 and Make 0.2, 0.5, 0.7, holding 2 gives 0.5 and holding 4 gives
    // 1.
    if (held >= row->Num.Value())
        return 1;
    // Holding nothing has no chance of its own; the forge never asks then.
    size_t index = static_cast<size_t>(held - 1);
    // With nothing held the index wraps round to a huge value, so held is tested before the index
    // is used.
    return held >= 1 && index < row->Make.size() ? row->Make[index].Value() : 0.0f;
}

void WeaponModule::CostMaterial(int, int materialId) {
    std::shared_ptr<const MaterialData> row = MaterialData::GetData(materialId);
    BagModule *bag = BagModule::Instance();
    if (!row || !bag)
        return;
    // Takes at most one full set and otherwise all there is: with Num 4, holding 6 costs 4 and
    // holding 3 costs 3.
    int take = std::min(bag->GetMaterialNum(materialId), row->Num.Value());
    if (take > 0)
        bag->RemoveMateralFromBag(materialId, take);
}

void WeaponModule::AppendFire(int weaponId, int materialId) {
    std::shared_ptr<WeaponStruct> weapon = GetWeapon(weaponId);
    std::shared_ptr<const MaterialData> row = MaterialData::GetData(materialId);
    if (!weapon || !row)
        return;
    if (SkillModule *skills = SkillModule::Instance())
        skills->AppendExtra(*weapon, row->FireID.Value());
    LogicModule *logic = LogicModule::Instance();
    // Only forging in the stage mode is counted, and the record names the material, not the fire
    // it gave.
    if (logic && logic->PType() == ProcessType::Level)
        GearReports::CountRecord("[2-8]", {2, 8, materialId});
}

void WeaponModule::SplitFire(int weaponId) {
    // An unknown weapon stops here, before its main skill id would come back as 0 and be passed on
    // to be split.
    if (!GetWeapon(weaponId))
        return;
    if (SkillModule *skills = SkillModule::Instance())
        skills->SplitExtra(GetMainSkillID(weaponId));
}

float WeaponModule::Calculate(int weaponId, int ftype, int) {
    // Ids of zero and below mean no weapon, so they return before GetWeapon would log them as
    // missing.
    if (weaponId <= 0)
        return 0;
    std::shared_ptr<WeaponStruct> weapon = GetWeapon(weaponId);
    if (!weapon)
        return 0;
    switch (ftype) {
    case FType_ATK:
        return static_cast<float>(weapon->atk);
    case FType_FSPEED: {
        float cd = GetMainSkillCD(weaponId);
        // Attack speed is the inverse of the cooldown: 0.25 gives 4, and no cooldown gives 0.
        return cd > 0 ? 1.0f / cd : 0.0f;
    }
    case FType_HP:
        return static_cast<float>(weapon->hp);
    case FType_Range:
        return std::max(weapon->range_short, weapon->range_long);
    default:
        return 0;
    }
}

std::vector<int> WeaponModule::GetAttrlist(int, int, int) {
    return {};
}

// Only the weapon id is taken from info, so its other values do not affect the result.
float WeaponModule::Calculate(const BaseInfo &info, FType kind, int species) {
    return Calculate(info.weaponID, static_cast<int>(kind), species);
}

std::vector<int> WeaponModule::GetAttrlist(const BaseInfo &, FType, int) {
    return {};
}

} // namespace NuroGame
