/*
 * Keeps the guide's progress as named integer flags, loaded at Init and written back to storage
 * after each change. Guide rows from the tables drive both ends: IsPrepared compares the flags
 * with a row's conditions, and Active writes the flags a row sets. Changes are saved first and
 * then announced with GUIDE_UPDATE, so a listener finds them already stored.
 */
#include "gear/guide/GuideModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageError.h"
#include "core/storage/StorageModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/weapons/BagModule.h"
#include "tables/rows/windows/GuideData.h"

namespace NuroGame {

using GuideDict = tsl::ordered_map<std::string, int>;

GuideModule *GuideModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<GuideModule>() : nullptr;
}

void GuideModule::Init() {
    try {
        guidedict = StorageModule::LoadStructDef<GuideDict>(StorageKey::GuideDict, GuideDict{});
    } catch (const StorageError &e) {
        // Unreadable flags start over as none; the stored text stays until a flag is next written.
        DebugTool::LogError(std::string("引导数据读取失败: ") + e.what());
        guidedict.clear();
    }
    UpdateFlag();
}

// Only ever raises the two flags to 1; an empty bag does not reset them.
void GuideModule::UpdateFlag() {
    EquipModule *equip = EquipModule::Instance();
    if (equip && !equip->GetEquiplist({true, true, true, true}, true).empty())
        ChangeDictValue(GuideConditionType::MORETHAN_1_EQUIP, 1);
    BagModule *bag = BagModule::Instance();
    if (bag && bag->GetMaterialBagNumber() > 0)
        ChangeDictValue(GuideConditionType::MORETHAN_1_MATERIAL, 1);
}

void GuideModule::ChangeDictValue(GuideConditionType type, int value) {
    ChangeDictValue(GuideConditionTypeName(type), value);
}

void GuideModule::ChangeDictValue(const std::string &name, int value) {
    guidedict[name] = value;
    Save();
    NoticeUI::Broadcast(NoticeID::GUIDE_UPDATE);
}

int GuideModule::GetDictValue(GuideConditionType type) const {
    return GetDictValue(GuideConditionTypeName(type));
}

// An unset flag reads as 0, so the result does not tell it from one stored as 0.
int GuideModule::GetDictValue(const std::string &name) const {
    auto it = guidedict.find(name);
    return it == guidedict.end() ? 0 : it->second;
}

// Every named condition must hold, and a row without any is ready at once. With names {A, B} and
// values {1}, A must be 1 and B must be 0 or unset.
bool GuideModule::IsPrepared(int guideID) const {
    if (guideID == 0)
        return false;
    auto row = GuideData::GetData(guideID);
    if (!row)
        return false;
    for (size_t i = 0; i < row->ConditionNameArray.size(); ++i) {
        const std::string &name = row->ConditionNameArray[i];
        if (name.empty())
            continue;
        // A value list shorter than the names reads the missing values as 0.
        const int wanted = i < row->ConditionValueArray.size() ? static_cast<int>(row->ConditionValueArray[i]) : 0;
        auto it = guidedict.find(name);
        const bool holds = it != guidedict.end() ? it->second == wanted : wanted == 0;
        if (!holds)
            return false;
    }
    return true;
}

// Writes the row's flags directly instead of through ChangeDictValue, so several flags cost one
// save and one notice. An id other than 0 without a row still saves and notifies.
void GuideModule::Active(int guideID) {
    if (guideID == 0)
        return;
    if (auto row = GuideData::GetData(guideID)) {
        for (size_t i = 0; i < row->ActiveNameArray.size(); ++i) {
            const std::string &name = row->ActiveNameArray[i];
            if (name.empty())
                continue;
            guidedict[name] = i < row->ActiceValueArray.size() ? static_cast<int>(row->ActiceValueArray[i]) : 0;
        }
    }
    Save();
    NoticeUI::Broadcast(NoticeID::GUIDE_UPDATE);
}

std::string GuideModule::Template(int guideID) const {
    auto row = GuideData::GetData(guideID);
    return row ? row->Template : std::string();
}

std::string GuideModule::Note(int guideID) const {
    auto row = GuideData::GetData(guideID);
    return row ? row->note : std::string();
}

void GuideModule::Save() {
    StorageModule::SaveStruct(StorageKey::GuideDict, guidedict);
}

} // namespace NuroGame
