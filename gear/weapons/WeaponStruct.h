#pragma once
#include "base/values/XvalueTraits.h"
#include "core/tools/ToolsEnums.h"
#include "host/reflect/Reflect.h"

#include <memory>
#include <string>

namespace NuroGame {

struct DropData;

// The styles and elements are the game's enumerations; the member name is the style's text key in the tables.
NURO_REFLECT_ENUM(WeaponStyle, "WeaponStyle", kGameLibrary, SWORD, JPSWORD, BOW, CROSSBOW, MAGICWAND, LIGHT)

NURO_REFLECT_ENUM(AttribType, "AttribType", kGameLibrary, ATTRIB_NONE, ATTRIB_ICE, ATTRIB_FIRE, ATTRIB_POISON)

// One weapon. Shared by pointer between the weapon map, the bag and the heroes; a record keeps the values it
// was rolled with for as long as it lives.
struct WeaponStruct {
    int weaponID = 0;
    int seed = 0;
    int atk = 0;
    int hp = 0;
    WeaponStyle style = WeaponStyle::SWORD;
    int level = 0;
    float range_short = 0;
    float range_long = 0;
    float range_aim = 0;
    int short_skillID = 0;
    int long_skillID = 0;
    int quality = 0;
    std::string name;
    std::string armaturefile;
    std::string armture;
    std::string picture;
    std::string icon;
    std::string smallicon;
    AttribType attrib = AttribType::ATTRIB_NONE;

    bool operator==(const WeaponStruct &) const = default;

    // A weapon of a drop tier: a random style, the tier row's level, base skills of the style, attack and HP
    // rolled over the style-level row and the quality read from the attack. Null when the style-level row is
    // missing (logged by the table).
    static std::shared_ptr<WeaponStruct> Generate(int id, const DropData &row);
    // As above with the level and quality given: the attack is rolled inside the quality's span.
    static std::shared_ptr<WeaponStruct> Generate(int id, int level, int quality);
    // Every field of the template but the id and the two skill ids.
    static std::shared_ptr<WeaponStruct> CopyWeapon(const WeaponStruct &from, int id, int shortSkill, int longSkill);
    static std::shared_ptr<WeaponStruct> Combine(int id, const WeaponStruct &first, const WeaponStruct &second);
    static std::shared_ptr<WeaponStruct> Upgrade(int id, const WeaponStruct &first, const WeaponStruct &second);

    // Attack, HP, ranges, quality (unless keepQuality), name and art from the style-level row of (style, level).
    bool RollFromStyleLevel(bool keepQuality);
};

NURO_REFLECT(WeaponStruct, "WeaponStruct", kGameLibrary, weaponID, seed, atk, hp, style, level, range_short, range_long,
             range_aim, short_skillID, long_skillID, quality, name, armaturefile, armture, picture, icon, smallicon,
             attrib)

} // namespace NuroGame
