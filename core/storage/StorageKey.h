#pragma once
#include <string_view>

namespace NuroGame {

// The local save's keys, numbered from 0 in this order; a stored key is the enumerator's name, optionally
// followed by a decimal index. Unused keys stay so that nothing moves.
enum class StorageKey : int {
    MaxPassed,
    MaxScrolled,
    Lastscrolled,
    LevelMultiple,
    StageMoneyDate,
    StageMoneyLeftCount,
    StageExpDate,
    StageExpLeftCount,
    StageTowerDate,
    StageTowerLeftCount,
    TowerMaxLevel,
    ExpressNextTime,
    ExpressNum,
    LockList,
    Heros,
    RoguelikeProcessValues,
    RoguelikeCurrentTaskID,
    RoguelikeCurrentFloorIndex,
    RoguelikePickup,
    RoguelikeReliveTime,
    WeaponBag,
    MaterialBag,
    WeaponNewList,
    MaterialNewList,
    Weapons,
    Skills,
    Audio,
    Music,
    ShowBloodBar,
    UIControlStyle,
    HeroUsed,
    MainBoxOpened,
    TogetItemDict,
    HaveEquipStar3,
    AdventureNum,
    CpOrderIDs,
    ActicityNotShowToday,
    GuideDict,
    QQGroupTest,
    ShowName,
    Lv7PlusNeverShow,
};

inline constexpr int StorageKeyCount = 41;

// "Heros" for StorageKey::Heros; "" outside the range.
std::string_view StorageKeyName(StorageKey key);

} // namespace NuroGame
