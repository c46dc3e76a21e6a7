/*
 * Keeps a stage's rooms, boss, drops, gold and experience together in one flat record keyed by
 * stageID.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// Nothing in the system reads this table.
struct StageData : TableRow<StageData, int> {
    int stageID = 0;
    Xint Theme;
    std::string maps_no;
    std::string Name;
    Xint LoadingCreatureID;
    std::vector<Xint> RoomIDArray;
    std::string BossName;
    Xint BossCreatureID;
    std::string BossShowBG;
    std::string BossShowText;
    Xint SelectCreatureID;
    // Holds a fraction, whereas BossDropNum is a whole number.
    Xfloat NormalDropp;
    Xint BossDropNum;
    // An array of fractions, so one stage can carry several values here.
    std::vector<Xfloat> BoxNump;
    Xint GetGoldFirstExtra;
    Xint GetGold;
    Xint GetGoldExtra;
    Xint SpendGold;
    Xint SpendGoldExtra;
    Xint GetExp;
    Xint GetExpFirst;
    std::vector<Xint> ShowDropMaterials;
    std::vector<Xint> ShowDropWeaponLevel;
};

} // namespace NuroGame
