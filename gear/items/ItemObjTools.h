#pragma once
#include "core/items/ItemObj.h"

#include <map>
#include <vector>

namespace NuroGame {

// List helpers over reward lists: merge, sort, split over shares, scale, filter, pop.
class ItemObjTools {
public:
    // Amount items (with normal) and materials (with material) leave their places and come back merged at the
    // end, amounts first, each group in the order its keys were met walking from the back.
    static void CombineDuplicate(ItemObjList &list, bool normal, bool material);
    // By type (descending with bigfront), then scrolls and materials by table quality and id, weapons by
    // their record's quality. Not stable.
    static void Sort(ItemObjList &list, bool bigfront);
    // Object items go whole to a random share; amounts are divided, the remainder one each to the first
    // shares. A share that got nothing has no entry.
    static std::map<int, ItemObjList> Part(const ItemObjList &list, int num);
    // Diamonds, gold and talent experience times scale, rounded up, in place.
    static void ScaleGoldDiamondTalentExpDrops(ItemObjList &list, float scale);
    // The elements whose type is among types, in order, the same objects.
    static ItemObjList SplitItems(const ItemObjList *list, const std::vector<int> &types);
    // Removes every element of the type and returns a new item of the last one's kind with their total, leaving
    // the removed items as they were. (type, 0, 0) when there is none.
    static ItemObjPtr PopType(ItemObjList &list, int type);
};

} // namespace NuroGame
