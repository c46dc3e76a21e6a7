/*
 * Holds one fire pattern under an int key, joining its texts, bullet id, action names and counts,
 * timing values and flags in a single row.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One fire pattern.
struct FireData : TableRow<FireData, int> {
    int ID = 0;
    std::string Name;
    std::string Icon;
    std::string Info;
    Xfloat CD;
    Xfloat Selfp;
    Xfloat Nextp;
    Xint BulletID;
    Xfloat BigAtkp;
    Xint FollowRange;
    Xfloat FollowAngle;
    Xint AtkBackType;
    Xfloat AtkBack;
    Xfloat BulletLastTime;
    Xfloat Atkr;
    Xfloat BigAtkr;
    std::string WeaponAction;
    Xint WeaponActionCount;
    std::string BodyAction;
    Xint BodyActionCount;
    Xfloat BodyActionTime;
    Xbool WithBody;
    Xfloat FireDelay;
    // An integer selector kept beside StrategyArray, a float list whose length can differ from row
    // to row.
    Xint StrategyType;
    std::vector<Xfloat> StrategyArray;
    Xbool IsSuckBlood;
    std::vector<Xint> SpeciesArray;
};

} // namespace NuroGame
