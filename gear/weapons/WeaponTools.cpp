/*
 * Builds the string keys under which the weapon tables are read, and converts between a weapon's
 * quality and its attack. GetAtk goes from a quality to an attack inside the style-level row's
 * span, and CalculateWeaponQuanlity goes the other way, from the attack's share of the span to a
 * quality. The functions keep no state of their own; they read the tables, the config and, for
 * practice, the weapon module.
 */
#include "gear/weapons/WeaponTools.h"

#include "core/config/ConfigInGame.h"
#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "gear/weapons/WeaponModule.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"

namespace NuroGame {

bool WeaponTools::IsIDFromDatasheet(int id) {
    // 2000005 leaves 5 and counts as a table id, while 2100005 leaves 100005 and does not.
    // Generated weapon ids start at 2100000 to stay outside this band.
    int rest = id % 1000000;
    return rest >= -99999 && rest <= 99999;
}

std::string WeaponTools::StyleKey(WeaponStyle style) {
    const host::reflect::EnumInfo::Entry *entry =
        host::reflect::EnumOf<WeaponStyle>().Find(static_cast<int64_t>(style));
    // A value the enumeration does not list becomes its number, so the lookup still gets a key.
    return entry ? std::string(entry->name) : std::to_string(static_cast<int>(style));
}

std::string WeaponTools::StyleLevelKey(WeaponStyle style, int level) {
    return StyleKey(style) + std::to_string(level);
}

std::string WeaponTools::WeaponDropsKey(int level, int tier) {
    static const char *const tiers[] = {"LOW", "MIDDLE", "HIGH"};
    // A tier outside 0 to 2 is written as its number: tier 5 at level 3 gives "53".
    std::string word = tier >= 0 && tier < 3 ? tiers[tier] : std::to_string(tier);
    return word + std::to_string(level);
}

std::string WeaponTools::QualityName(int quality, const std::string &name) {
    std::shared_ptr<const WeaponQuality> row = WeaponQuality::GetData(quality);
    // The two parts are text keys of their own: joined, they would name no text, so each is looked up here
    // (an untranslated part shows as stored).
    auto text = [](const std::string &key) { return key.empty() ? key : LocalModule::Local(key, key); };
    return (row ? text(row->Desc) : std::string()) + text(name);
}

int WeaponTools::GetAtk(WeaponStyle style, int level, int quality, int seed) {
    std::shared_ptr<const WeaponStyleLevelData> span = WeaponStyleLevelData::GetData(StyleLevelKey(style, level));
    std::shared_ptr<const WeaponQuality> share = WeaponQuality::GetData(quality);
    if (!span)
        return 0;
    int atkMin = span->AtkMin.Value(), atkMax = span->AtkMax.Value();
    if (!share)
        return atkMin;
    float u = FrameTools::GetRandom(share->AtkRangeMin.Value(), share->AtkRangeMax.Value(), seed);
    // The cast drops the fraction before adding: a span of 100 to 199 with a share of 0.5 gives
    // 100 + 49 = 149.
    return atkMin + static_cast<int>(u * static_cast<float>(atkMax - atkMin));
}

int WeaponTools::CalculateWeaponQuanlity(int atk, int atkMin, int atkMax) {
    float r = static_cast<float>(atk - atkMin) / static_cast<float>(atkMax - atkMin);
    const std::vector<float> &percents = ConfigInGame::WeaponQuanlityPercents;
    // The first match wins, so the percents must be in ascending order. With limits 0.5 and 0.8,
    // an attack of 160 in 100 to 200 has a share of 0.6 and gets quality 1. An attack below the
    // minimum has a negative share and meets any limit of 0 or more.
    for (size_t i = 0; i < percents.size(); ++i) {
        if (r <= percents[i]) // never true for NaN, so an empty span falls through to the top quality
            return static_cast<int>(i);
    }
    return 3;
}

int WeaponTools::CalculateWeaponQuanlity(const WeaponStruct &weapon) {
    std::shared_ptr<const WeaponStyleLevelData> span =
        WeaponStyleLevelData::GetData(StyleLevelKey(weapon.style, weapon.level));
    if (!span)
        return 3;
    return CalculateWeaponQuanlity(weapon.atk, span->AtkMin.Value(), span->AtkMax.Value());
}

int WeaponTools::GetAttribBuffID(AttribType attrib) {
    switch (attrib) {
    case AttribType::ATTRIB_ICE:
        return 2;
    case AttribType::ATTRIB_FIRE:
        return 6;
    case AttribType::ATTRIB_POISON:
        return 5;
    // ATTRIB_NONE and any unlisted value end up here.
    default:
        return 0;
    }
}

int WeaponTools::GetWeaponPracticeExp(int weaponId) {
    WeaponModule *weapons = WeaponModule::Instance();
    std::shared_ptr<WeaponStruct> weapon = weapons ? weapons->GetWeapon(weaponId) : nullptr;
    return weapon ? weapon->level : 0;
}

} // namespace NuroGame
