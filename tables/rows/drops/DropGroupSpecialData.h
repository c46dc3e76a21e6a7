#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The drawn part of a drop group.
struct DropGroupSpecialData : TableRow<DropGroupSpecialData, int> {
    int dropGroupID = 0;
    Xint weaponDropID;
    Xint EquipDropGroupID0;
    Xint EquipNum0;
    Xint EquipDropGroupID1;
    Xint EquipNum1;
    Xint MaterialDropID;
    Xint ScrollDropID;
};

} // namespace NuroGame
