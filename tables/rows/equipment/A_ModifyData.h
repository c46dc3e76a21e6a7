#pragma once
#include "tables/framework/TableRow.h"
#include <vector>

namespace NuroGame {

// An edit of an attribute list, named by the entries of A_EquipData.UpLvArray and A_EquipData.UpStarArray. Key
// ModifyID: the edit id.
struct A_ModifyData : TableRow<A_ModifyData, int> {
    int ModifyID = 0;
    std::vector<Xint> IndexArray;
    std::vector<Xint> AttributeIDArray;
};

} // namespace NuroGame
