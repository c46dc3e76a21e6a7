#pragma once

namespace NuroGame {

// What a built path is for (Tools::GetString).
enum class StrUnit { Creature = 0, Weapon = 1, Bullet = 2, Skill = 3 };
// Which path Tools::GetString builds.
enum class StrType { Template_PathName = 0, ArmatureData_PathName = 1, Armature_Name = 2, Icon_PathName = 3 };
// The side of a fight; "Enimy" is the spelling the layer names and saved data carry.
enum class Group { Hero = 0, Enimy = 1 };
// Collision roles, combined with a side into a layer name.
enum class LayerType { Bullet = 0, Hitbox = 1, Aim = 2, Wall = 3, Move = 4, Event = 5 };
// One-time page tutorials; the values are TutorialData keys and profile record indices.
enum class TutorialIDEnum {
    Attack = 1,
    Hecheng = 2,
    Next = 3,
    Tupo = 4,
    Box = 5,
    Fight = 6,
    FightShop = 7,
    EquipFrame = 8,
    EquipRandAttr = 9,
    EquipLv = 10,
};
// The element of a weapon.
enum class AttribType { ATTRIB_NONE = 0, ATTRIB_ICE = 1, ATTRIB_FIRE = 2, ATTRIB_POISON = 3 };
enum class WeaponStyle { SWORD = 1, JPSWORD = 2, BOW = 3, CROSSBOW = 4, MAGICWAND = 5, LIGHT = 6 };

const char *StrUnitName(StrUnit unit);
const char *StrTypeName(StrType type);

} // namespace NuroGame
