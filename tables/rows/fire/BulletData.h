/*
 * Holds one bullet kind under an int key: two armature texts, two integers and two flags.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One bullet kind.
struct BulletData : TableRow<BulletData, int> {
    int bulletID = 0;
    std::string ArmatureFile;
    std::string Armature;
    Xint ShaderLayer;
    Xint CollisionBuffID;
    Xbool OnlyCollisionOnetime;
    Xbool Ground;
};

} // namespace NuroGame
