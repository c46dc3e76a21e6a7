/*
 * Holds one level row: a single Exp, and five arrays that PhysiqueData indexes by physique.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// One creature level.
struct PhysiqueLevelData : TableRow<PhysiqueLevelData, int> {
    int Lv = 0;
    Xint Exp;
    std::vector<Xint> Atk;
    std::vector<Xint> Hp;
    std::vector<Xint> Speed;
    std::vector<Xint> KillExp;
    std::vector<Xint> KillTalentExp;
};

} // namespace NuroGame
