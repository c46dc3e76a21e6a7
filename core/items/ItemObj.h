#pragma once
#include "base/values/XvalueTraits.h"
#include "host/codec/nrbf/NrbfTraits.h"
#include "host/reflect/Reflect.h"

#include <memory>
#include <vector>

namespace NuroGame {

// One reward: an item type, the object id (0 for amount types) and the amount. Reward lists share these
// records by pointer, so a window that changes an entry changes it for everyone holding the list.
struct ItemObj {
    int itemType = 0;
    int itemID = 0;
    int itemValue = 0;

    ItemObj() = default;
    ItemObj(int type, int id, int value) : itemType(type), itemID(id), itemValue(value) {}
    bool operator==(const ItemObj &) const = default;
};

NURO_REFLECT(ItemObj, "ItemObj", kGameLibrary, itemType, itemID, itemValue)

using ItemObjPtr = std::shared_ptr<ItemObj>;
// The reward list every source produces and every grant takes.
using ItemObjList = std::vector<ItemObjPtr>;

inline ItemObjPtr MakeItem(int type, int id, int value) {
    return std::make_shared<ItemObj>(type, id, value);
}

// Saved lists hold the records by value (List<ItemObj> in the stream); these convert both ways. A null
// entry is left out of the stored list.
host::nrbf::List<ItemObj> ToStoredItems(const ItemObjList &list);
ItemObjList FromStoredItems(const std::vector<ItemObj> &stored);

} // namespace NuroGame
