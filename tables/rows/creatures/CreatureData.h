/*
 * Holds one creature row under an int key: armature and display texts, body and range numbers,
 * default equipment, and skills.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One creature.
struct CreatureData : TableRow<CreatureData, int> {
    int creatureID = 0;
    std::string ArmatureFile;
    std::string ArmatureName;
    std::string Icon;
    Xfloat BodyScale;
    Xint CreatureType;
    std::string Name;
    Xfloat Mass;
    Xfloat ViewRange;
    Xfloat FollowRange;
    Xint DefaultWeaponID;
    Xint DefaultClothesID;
    std::vector<Xint> SkillArray;
    Xint BirthSkillID;
    Xint ReliveSkillID;
    Xint UpdateSkillID;
    // Nothing in this type keeps it as long as SkillArray, so check its own size before indexing
    // it.
    std::vector<Xint> SkillLvArray;
    std::string NPCArmatureFile;
    std::string NPCArmature;
    std::string Graphic;
    Xint Lv;
    std::string LikeWeapon;
    std::string Job;
    std::string Info;
    std::string Slogan;
};

} // namespace NuroGame
