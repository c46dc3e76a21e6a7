/*
 * Builds spawn entries from a roster row or from plain values for one creature. Either way the
 * buff ids are copied into a new list, so the entry does not depend on its source.
 */
#include "tables/rows/creatures/EnimyStruct.h"

#include "tables/rows/creatures/ZZZ_EnimyData.h"

namespace NuroGame {

EnimyStruct::EnimyStruct(const ZZZ_EnimyData &row)
    : creatureID(row.CreatureID), physiqueIndex(row.PhysicsID), lv(row.Level), num(row.Num), birthIndex(row.birthIndex),
      btname(row.BtName), headname(row.HeadName) {
    // An empty array leaves the pointer null, the form that means no starting buffs.
    if (!row.BuffArray.empty()) {
        auto buffs = std::make_shared<std::vector<int>>();
        buffs->reserve(row.BuffArray.size());
        for (const Xint &b : row.BuffArray)
            buffs->push_back(b);
        buffIDArray = std::move(buffs);
    }
}

EnimyStruct::EnimyStruct(int creatureID, int physiqueIndex, int lv, std::string btname,
                         const std::vector<int> *buffIDArray)
    : creatureID(creatureID), physiqueIndex(physiqueIndex), lv(lv), num(1), birthIndex(0), btname(std::move(btname)) {
    // A list that is given but empty still makes a non-null, empty copy.
    if (buffIDArray)
        this->buffIDArray = std::make_shared<const std::vector<int>>(*buffIDArray);
}

} // namespace NuroGame
