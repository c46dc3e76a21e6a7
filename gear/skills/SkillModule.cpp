/*
 * Supplies weapons with skills: the base ids of each weapon style come from the tables, and
 * weapons are given registered copies of them. GetSkill joins both sources, sending datasheet ids
 * to the table and other ids to _new_skilldict. Init fills baseskillIDs, which GainBaseSkills
 * draws from, so it has to run earlier. AppendExtra and SplitExtra change the fire slots of
 * generated copies alone. LoadSavedSkills and SaveSkills move a skill map out of and into the
 * key-value store as a binary list in Base64 text.
 */
#include "gear/skills/SkillModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageKey.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponStruct.h"
#include "gear/weapons/WeaponTools.h"
#include "host/codec/Base64.h"
#include "host/codec/nrbf/NrbfCollections.h"
#include "host/codec/nrbf/NrbfError.h"
#include "host/codec/nrbf/NrbfReader.h"
#include "host/codec/nrbf/NrbfWriter.h"
#include "host/reflect/Registry.h"
#include "host/store/KeyValueStore.h"
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <optional>

namespace NuroGame {

namespace {

// The row class's field list, as the table registered it; the save maps skills through it.
const host::reflect::RecordInfo &SkillRecord() {
    // Looked up on the first call and kept, so SkillData must be registered before the first load
    // or save.
    static const host::reflect::RecordInfo *record = host::reflect::Registry::Find("SkillData");
    return *record;
}

// Tries the styles from SWORD to LIGHT and compares their keys, so a new style must lie inside
// that range to be recognised.
std::optional<WeaponStyle> ParseStyle(const std::string &name) {
    for (int i = static_cast<int>(WeaponStyle::SWORD); i <= static_cast<int>(WeaponStyle::LIGHT); ++i)
        if (WeaponTools::StyleKey(static_cast<WeaponStyle>(i)) == name)
            return static_cast<WeaponStyle>(i);
    return std::nullopt;
}

// A slot past the end of the array reads as 0, the same as an empty slot.
int SlotValue(const std::vector<Xint> &array, size_t i) {
    return i < array.size() ? static_cast<int>(array[i]) : 0;
}

} // namespace

SkillModule *SkillModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<SkillModule>() : nullptr;
}

void SkillModule::Init() {
    InitBaseSkills();
}

void SkillModule::InitBaseSkills() {
    for (const std::string &key : WeaponStyleData::GetKeys()) {
        std::optional<WeaponStyle> style = ParseStyle(key);
        if (!style) {
            // A row the enumeration does not know ends the loading, as a failed parse would.
            DebugTool::LogError("WeaponStyleData表中未知的武器类型 " + key);
            return;
        }
        auto &lists = baseskillIDs[*style];
        // Both lists exist from here on even if the row is missing or names no skill; try_emplace
        // leaves a list that is already there untouched.
        lists.try_emplace(SKILLTYPE::SHORT);
        lists.try_emplace(SKILLTYPE::LONG);
        auto row = WeaponStyleData::GetData(key);
        if (!row)
            continue;
        for (const Xint &value : row->ShortSkillIs) {
            int id = value;
            // Zero and negative entries are unused columns and are passed over without a log.
            if (id <= 0)
                continue;
            // Ids that do not resolve are kept out of the lists, so a later random draw cannot
            // pick them.
            if (GetSkill(id))
                lists[SKILLTYPE::SHORT].push_back(id);
            else
                DebugTool::LogError("WeaponStyleData表中ShortID" + std::to_string(id) + "在Skill中没有找到");
        }
        for (const Xint &value : row->LongSkills) {
            int id = value;
            if (id <= 0)
                continue;
            if (GetSkill(id))
                lists[SKILLTYPE::LONG].push_back(id);
            else
                DebugTool::LogError("WeaponStyleData表中LongID" + std::to_string(id) + "在Skill中没有找到");
        }
    }
}

std::shared_ptr<const SkillData> SkillModule::GetSkill(int skillId) {
    if (WeaponTools::IsIDFromDatasheet(skillId))
        return SkillData::GetData(skillId);
    if (auto it = _new_skilldict.find(skillId); it != _new_skilldict.end())
        return it->second;
    DebugTool::LogError("Error GetSkill ID:" + std::to_string(skillId));
    return nullptr;
}

// The writable counterpart of GetSkill: it looks only among generated skills and returns null,
// without logging, for a table id.
std::shared_ptr<SkillData> SkillModule::GetGenerated(int skillId) {
    auto it = _new_skilldict.find(skillId);
    return it == _new_skilldict.end() ? nullptr : it->second;
}

// Slot 0 of FireArray is the main fire and the later slots are extras: {7, 0, 9} gives main 7 and
// the extra list {9}.
int SkillModule::GetMainFireID(int skillId) {
    auto skill = GetSkill(skillId);
    return skill ? SlotValue(skill->FireArray, 0) : 0;
}

std::vector<int> SkillModule::GetExtraFireList(int skillId) {
    std::vector<int> fires;
    auto skill = GetSkill(skillId);
    if (!skill)
        return fires;
    for (size_t i = 1; i < skill->FireArray.size(); ++i)
        if (int fire = skill->FireArray[i]; fire > 0)
            fires.push_back(fire);
    return fires;
}

const std::vector<int> &SkillModule::GetBaseSkillIDList(WeaponStyle style, SKILLTYPE kind) {
    // The empty list is allocated once and not freed, so a returned reference stays valid even
    // during shutdown.
    static const auto *none = new std::vector<int>();
    auto it = baseskillIDs.find(style);
    if (it == baseskillIDs.end())
        return *none;
    auto list = it->second.find(kind);
    return list == it->second.end() ? *none : list->second;
}

// Returns the lowest free id: with the first two taken it is NoneSheetID_start + 2. It reserves
// nothing, so the skill has to be registered before the next call or the same id comes back.
int SkillModule::GetNewID() {
    for (int id = NoneSheetID_start; id < NoneSheetID_start + MaxNoneSheetWeaponNumber; ++id)
        if (!_new_skilldict.count(id))
            return id;
    DebugTool::LogError("无法分配新ID");
    return -1;
}

// The deep copy keeps later writes to the fire and position arrays away from the source skill.
SkillData SkillModule::CopySkill(const SkillData &skill, int newId) {
    SkillData copy = Tools::DeepCopy(skill);
    copy.ID = newId;
    return copy;
}

void SkillModule::AddGenerated(SkillData skill) {
    // The id is read before the skill is moved from. A skill already registered under this id is
    // replaced.
    int id = skill.ID;
    _new_skilldict[id] = std::make_shared<SkillData>(std::move(skill));
}

int SkillModule::CopyAndRegister(int skillId) {
    auto skill = GetSkill(skillId);
    if (!skill)
        return 0; // logged by the lookup; the weapon gets no skill on this side
    int id = GetNewID();
    if (id < 0)
        return -1; // nothing is registered under an id that is not one
    AddGenerated(CopySkill(*skill, id));
    return id;
}

// The two sides are independent: if one style list yields no base skill, that side is 0 and the
// other is still copied and registered.
std::pair<int, int> SkillModule::GainBaseSkills(WeaponStyle style, int /*attribute*/) {
    int shortBase = Tools::RandomFromList(GetBaseSkillIDList(style, SKILLTYPE::SHORT), 0);
    int longBase = Tools::RandomFromList(GetBaseSkillIDList(style, SKILLTYPE::LONG), 0);
    int shortId = shortBase > 0 ? CopyAndRegister(shortBase) : 0;
    int longId = longBase > 0 ? CopyAndRegister(longBase) : 0;
    if (shortBase <= 0 || longBase <= 0)
        DebugTool::LogError("武器类型" + WeaponTools::StyleKey(style) + "没有可用的基础技能");
    return {shortId, longId};
}

// Gives a second weapon skills of its own, so extras appended to one weapon do not show up on the
// other.
std::pair<int, int> SkillModule::CopySkills(const WeaponStruct &weapon) {
    int shortId = CopyAndRegister(weapon.short_skillID);
    int longId = CopyAndRegister(weapon.long_skillID);
    return {shortId, longId};
}

// Main equal to 1 selects the long skill; any other value, or a missing style row, selects the
// short one.
int SkillModule::MainSkillOf(const WeaponStruct &weapon) {
    auto style = WeaponStyleData::GetData(WeaponTools::StyleKey(weapon.style));
    return style && static_cast<int>(style->Main) == 1 ? weapon.long_skillID : weapon.short_skillID;
}

void SkillModule::AppendExtra(const WeaponStruct &weapon, int fireId) {
    int skillId = MainSkillOf(weapon);
    std::shared_ptr<SkillData> skill = GetGenerated(skillId);
    if (!skill) {
        // Table rows are shared by every weapon that names them, so they are never changed in place.
        DebugTool::LogError("AppendExtra: 技能" + std::to_string(skillId) + "不是生成的技能");
        return;
    }
    auto &fires = skill->FireArray;
    // The first zero slot takes the fire: {7, 0, 0} with fire 9 becomes {7, 9, 0} and PosArray[1]
    // becomes 1. The array does not grow, so a skill without a zero slot is left as it is.
    for (size_t i = 0; i < fires.size(); ++i) {
        if (static_cast<int>(fires[i]) != 0)
            continue;
        fires[i] = Xint(fireId);
        // PosArray may be shorter than FireArray; it is widened with zeros so that index i exists.
        if (skill->PosArray.size() < fires.size())
            skill->PosArray.resize(fires.size(), Xint(0));
        skill->PosArray[i] = Xint(static_cast<int>(i));
        return;
    }
}

void SkillModule::SplitExtra(int skillId) {
    std::shared_ptr<SkillData> skill = GetGenerated(skillId);
    if (!skill) {
        DebugTool::LogError("SplitExtra: 技能" + std::to_string(skillId) + "不是生成的技能");
        return;
    }
    auto &fires = skill->FireArray;
    // Starting at 1 keeps the main fire. {7, 9, 0} puts one of the material listed for fire 9 in
    // the bag and ends as {7, 0, 0}.
    for (size_t i = 1; i < fires.size(); ++i) {
        if (int fire = fires[i]; fire > 0) {
            auto material = FireToMaterial::GetData(fire);
            BagModule *bag = BagModule::Instance();
            if (material && bag)
                bag->AddMaterialToBag(material->MaterialID, 1);
        }
        fires[i] = Xint(0);
        if (i < skill->PosArray.size())
            skill->PosArray[i] = Xint(0);
    }
}

// Memory and storage are cleared together; otherwise the next load would bring the removed skills
// back.
void SkillModule::RemoveSkillData() {
    _new_skilldict.clear();
    StorageModule::RemoveStorage(StorageKey::Skills);
}

void SkillModule::LoadSavedSkills(SkillMap &map) {
    const std::string key = StorageModule::KeyName(StorageKey::Skills);
    auto &store = host::KeyValueStore::Default();
    if (!store.HasKey(key))
        return;
    // Elements are collected here first and reach the map after the whole list was read, so a
    // failure halfway adds none of them.
    std::vector<SkillData> stored;
    try {
        std::optional<std::string> bytes = host::Base64::Decode(store.GetString(key));
        // Thrown so that bad Base64 ends in the same handler as a damaged record list.
        if (!bytes)
            throw host::nrbf::NrbfError("不是Base64");
        host::nrbf::Graph graph = host::nrbf::NrbfReader::Read(*bytes);
        const host::reflect::RecordInfo &record = SkillRecord();
        host::nrbf::NrbfCollections::ForEachElement(graph.root, "skill list", [&](const host::nrbf::Value &v) {
            SkillData skill;
            record.ReadNrbf(v, &skill);
            stored.push_back(std::move(skill));
        });
    } catch (const std::exception &e) {
        // The damaged value stays stored; the run goes on with the skills the map already holds.
        DebugTool::LogError("读取存档失败 " + key + ": " + e.what());
        return;
    }
    for (SkillData &skill : stored) {
        // A skill already in the map wins over a stored one with the same id, and so does the
        // first of two stored duplicates.
        if (map.count(skill.ID)) {
            DebugTool::LogError("读取存档时ID重复 skillID:" + std::to_string(skill.ID));
            continue;
        }
        // Taken before the move, which may leave the source skill without usable contents.
        int id = skill.ID;
        map[id] = std::make_shared<SkillData>(std::move(skill));
    }
}

void SkillModule::SaveSkills(const SkillMap &map) {
    const host::reflect::RecordInfo &record = SkillRecord();
    // The bytes are built completely before the store is touched, so a failed write leaves the
    // previous save in place.
    std::string bytes;
    try {
        host::nrbf::Graph graph;
        std::vector<host::nrbf::Value> items;
        items.reserve(map.size());
        for (const auto &entry : map)
            items.push_back(record.WriteNrbf(graph, entry.second.get()));
        graph.root = host::nrbf::NrbfCollections::MakeList(graph, record.NrbfType(), std::move(items));
        bytes = host::nrbf::NrbfWriter::Write(graph);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("保存技能失败: ") + e.what());
        return;
    }
    // The record list is binary and the store takes strings, hence the Base64 text;
    // LoadSavedSkills reverses the same two steps under the same key.
    host::KeyValueStore::Default().SetString(StorageModule::KeyName(StorageKey::Skills), host::Base64::Encode(bytes));
}

} // namespace NuroGame
