#pragma once
#include "core/cost/CostReason.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace NuroGame {

// What a hero's weapon adds to the hero window's stat summary.
struct WeaponSummary {
    float atk = 0;
    float hp = 0;
    float rangeShort = 0;
    float rangeLong = 0;
    float mainSkillCD = 0; // seconds; 0 or less when the main skill is unknown
};

// What heroes, talents and equipment need from modules that live elsewhere (weapons, drops, the store,
// analytics, the client log, the guide, the account). Their owners install these; until then the neutral
// answers stand: a hero keeps its table weapon id, weapon stats read 0 and the reports go nowhere.
struct GearEnvironment {
    std::function<int(int weaponId)> copyWeapon;                            // WeaponModule.CopyWeapon
    std::function<std::optional<WeaponSummary>(int weaponId)> weaponInfo;   // the weapon record and main skill
    std::function<void(const std::string &name, int value)> analyticsEvent; // AnalyticsModule.Event
    std::function<void(int storeRow)> storeBuyItem;                         // StoreModule.BuyItem
    std::function<void(int heroId)> useHero;                                // the account module's UseHero
    // ItemModule.GetDrops (group, weapon level -1) granted once through ItemModule.GetDropItems.
    std::function<void(int dropGroupId, CostReason reason)> grantDropGroup;
    std::function<void(const std::vector<int> &record)> pushRecord; // ServerLogModule.PushRecord
    std::function<void()> equipObtained;                            // GuideModule.ChangeDictValue(MORETHAN_1_EQUIP, 1)
    // LogicModule.PType is Normal (the home city). Empty counts as the home city: with no mode running there
    // is no run save point to wait for, so practice reaches the profile at once.
    std::function<bool()> inHomeCity;
    std::function<void(int level)> userLevel; // AnalyticsModule.UserLevel

    static GearEnvironment &Current();
    // Back to all-empty (tests).
    static void Reset();
};

} // namespace NuroGame
