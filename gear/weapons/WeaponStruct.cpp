/*
 * Each builder starts a fresh record, fills in id, seed, level and style, and then lets
 * RollFromStyleLevel add HP, ranges, name and art from the table row of that style and level. That
 * order matters: style and level form the row's key, and the rolls take the seed. When the row is
 * missing the builder gives back null and the half-filled record is dropped. A copy needs no row,
 * since it takes over the rolled values as they are. Nothing here enters a weapon in the module's
 * map, so the caller has to register the result.
 */
#include "gear/weapons/WeaponStruct.h"

#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/WeaponTools.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"

#include <algorithm>

namespace NuroGame {

namespace {

const std::vector<WeaponStyle> kStyles = {WeaponStyle::SWORD,    WeaponStyle::JPSWORD,   WeaponStyle::BOW,
                                          WeaponStyle::CROSSBOW, WeaponStyle::MAGICWAND, WeaponStyle::LIGHT};

// The common start of both Generate functions. Attack, HP and quality are still 0 here, and
// without a skill module both skill ids stay 0 as well.
std::shared_ptr<WeaponStruct> NewDrawn(int id, int level) {
    auto weapon = std::make_shared<WeaponStruct>();
    weapon->weaponID = id;
    weapon->seed = FrameTools::GetRandomInt(0, 100000);
    weapon->level = level;
    weapon->style = Tools::RandomFromList(kStyles, WeaponStyle::SWORD);
    weapon->attrib = AttribType::ATTRIB_NONE;
    if (SkillModule *skills = SkillModule::Instance()) {
        auto [shortSkill, longSkill] = skills->GainBaseSkills(weapon->style, static_cast<int>(weapon->attrib));
        weapon->short_skillID = shortSkill;
        weapon->long_skillID = longSkill;
    }
    return weapon;
}

} // namespace

bool WeaponStruct::RollFromStyleLevel(bool keepQuality) {
    std::shared_ptr<const WeaponStyleLevelData> row =
        WeaponStyleLevelData::GetData(WeaponTools::StyleLevelKey(style, level));
    // Returns before any field is written, so a failed roll leaves the record as it was.
    if (!row)
        return false;
    if (!keepQuality)
        atk = FrameTools::GetRandom(row->AtkMin.Value(), row->AtkMax.Value(), seed);
    hp = FrameTools::GetRandom(row->HPMin.Value(), row->HPMax.Value(), seed);
    range_short = static_cast<float>(row->RangeShort.Value());
    range_long = static_cast<float>(row->RangeLong.Value());
    range_aim = static_cast<float>(row->RangeAim.Value());
    // Reads the attack just drawn, so it must come after it. An attack of 150 in a row of 100 to
    // 200 lies at 0.5 of the span, and that share picks the quality.
    if (!keepQuality)
        quality = WeaponTools::CalculateWeaponQuanlity(atk, row->AtkMin.Value(), row->AtkMax.Value());
    name = row->Name;
    armaturefile = row->ArmatureFile;
    armture = row->ArmatureName;
    picture = row->Picture;
    icon = row->Icon;
    // Chosen by quality, so the quality must be final by now. A quality outside the row's list
    // gives an empty icon name instead of reading past its end.
    smallicon = quality >= 0 && static_cast<size_t>(quality) < row->SmallIcon.size()
                    ? row->SmallIcon[static_cast<size_t>(quality)]
                    : std::string();
    return true;
}

std::shared_ptr<WeaponStruct> WeaponStruct::Generate(int id, const DropData &row) {
    std::shared_ptr<WeaponStruct> weapon = NewDrawn(id, row.Level.Value());
    return weapon->RollFromStyleLevel(false) ? weapon : nullptr;
}

std::shared_ptr<WeaponStruct> WeaponStruct::Generate(int id, int level, int quality) {
    std::shared_ptr<WeaponStruct> weapon = NewDrawn(id, level);
    weapon->quality = quality;
    // The attack is drawn inside the quality's span, so the quality is the one asked for, not re-read.
    weapon->atk = WeaponTools::GetAtk(weapon->style, level, quality, weapon->seed);
    // Passing true keeps the attack and quality set above while HP, ranges and art still come from
    // the row. If the row is missing GetAtk has answered 0, but the roll then fails too and that
    // weapon is not returned.
    return weapon->RollFromStyleLevel(true) ? weapon : nullptr;
}

std::shared_ptr<WeaponStruct> WeaponStruct::CopyWeapon(const WeaponStruct &from, int id, int shortSkill,
                                                       int longSkill) {
    // The seed, level and rolled values come along unchanged; only the three ids below differ from
    // the template.
    auto weapon = std::make_shared<WeaponStruct>(from);
    weapon->weaponID = id;
    weapon->short_skillID = shortSkill;
    weapon->long_skillID = longSkill;
    return weapon;
}

std::shared_ptr<WeaponStruct> WeaponStruct::Combine(int id, const WeaponStruct &first, const WeaponStruct &second) {
    auto weapon = std::make_shared<WeaponStruct>();
    weapon->weaponID = id;
    weapon->seed = FrameTools::GetRandomInt(0, 100000);
    // The higher level goes with the first parent's style: a level 3 BOW and a level 5 SWORD are
    // rolled from the row "BOW5". Swapping the parents therefore changes the result.
    weapon->level = std::max(first.level, second.level);
    weapon->style = first.style;
    weapon->attrib = Tools::RandomFromList(std::vector<AttribType>{first.attrib, second.attrib}, first.attrib);
    // The parents' skills themselves, not copies: the two weapons share them from here on.
    weapon->short_skillID = first.short_skillID;
    weapon->long_skillID = first.long_skillID;
    return weapon->RollFromStyleLevel(false) ? weapon : nullptr;
}

std::shared_ptr<WeaponStruct> WeaponStruct::Upgrade(int id, const WeaponStruct &first, const WeaponStruct &second) {
    std::shared_ptr<WeaponStruct> weapon = Combine(id, first, second);
    if (!weapon)
        return nullptr;
    // The new weapon has the first parent's style, so the second parent's skills are candidates
    // only when the styles match. Each skill is drawn on its own, so the result may mix the two
    // parents.
    if (first.style == second.style) {
        weapon->short_skillID =
            Tools::RandomFromList(std::vector<int>{first.short_skillID, second.short_skillID}, first.short_skillID);
        weapon->long_skillID =
            Tools::RandomFromList(std::vector<int>{first.long_skillID, second.long_skillID}, first.long_skillID);
    }
    SkillModule *skills = SkillModule::Instance();
    if (!skills)
        return weapon;
    std::vector<int> pool;
    size_t rounds = 0;
    for (int skill : {first.short_skillID, first.long_skillID, second.short_skillID, second.long_skillID}) {
        std::vector<int> fires = skills->GetExtraFireList(skill);
        // The number of draws is the longest of the four lists, not their sum: lists of 2, 0, 3
        // and 1 fires give three draws from a pool of six.
        rounds = std::max(rounds, fires.size());
        pool.insert(pool.end(), fires.begin(), fires.end());
    }
    for (size_t n = 0; n < rounds && !pool.empty(); ++n) {
        size_t at = static_cast<size_t>(FrameTools::GetRandomInt(0, static_cast<int>(pool.size())));
        int fire = pool[at];
        // Removed once drawn, so one pool entry is used at most once. A fire listed by two skills
        // has two entries and can still come up twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        skills->AppendExtra(*weapon, fire);
    }
    return weapon;
}

} // namespace NuroGame
