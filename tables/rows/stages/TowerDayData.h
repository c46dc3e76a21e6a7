#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A row is one day of the tower's rotation.
struct TowerDayData : TableRow<TowerDayData, int> {
    int Index = 0;
    Xint ThemeID;
    Xint EnimyClothesGroup;
};

} // namespace NuroGame
