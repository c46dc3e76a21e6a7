#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// One weapon-practice level.
struct PracticeData : TableRow<PracticeData, int> {
    int PracticeLv = 0;
    Xint NeexPracticeExp;
};

} // namespace NuroGame
