/*
 * Turns a StorageKey into the text it is stored under, using the enumerator's number as the index
 * into a table of names.
 */
#include "core/storage/StorageKey.h"

namespace NuroGame {

namespace {
// Entry n must spell the enumerator whose value is n: Heros is 14, so kNames[14] is "Heros".
// Values already saved are found only under the old spelling, so renaming an entry loses them.
constexpr std::string_view kNames[] = {
    "MaxPassed",
    "MaxScrolled",
    "Lastscrolled",
    "LevelMultiple",
    "StageMoneyDate",
    "StageMoneyLeftCount",
    "StageExpDate",
    "StageExpLeftCount",
    "StageTowerDate",
    "StageTowerLeftCount",
    "TowerMaxLevel",
    "ExpressNextTime",
    "ExpressNum",
    "LockList",
    "Heros",
    "RoguelikeProcessValues",
    "RoguelikeCurrentTaskID",
    "RoguelikeCurrentFloorIndex",
    "RoguelikePickup",
    "RoguelikeReliveTime",
    "WeaponBag",
    "MaterialBag",
    "WeaponNewList",
    "MaterialNewList",
    "Weapons",
    "Skills",
    "Audio",
    "Music",
    "ShowBloodBar",
    "UIControlStyle",
    "HeroUsed",
    "MainBoxOpened",
    "TogetItemDict",
    "HaveEquipStar3",
    "AdventureNum",
    "CpOrderIDs",
    "ActicityNotShowToday",
    "GuideDict",
    "QQGroupTest",
    "ShowName",
    "Lv7PlusNeverShow",
};
// Catches a missing or extra name, but not two swapped ones, which still compile.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == StorageKeyCount);
} // namespace

std::string_view StorageKeyName(StorageKey key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < StorageKeyCount ? kNames[i] : std::string_view{};
}

} // namespace NuroGame
