/*
 * Converts reward lists between shared pointers and stored values, keeping their order; every
 * record is copied, so later changes on one side do not reach the other.
 */
#include "core/items/ItemObj.h"

namespace NuroGame {

host::nrbf::List<ItemObj> ToStoredItems(const ItemObjList &list) {
    host::nrbf::List<ItemObj> out;
    out.reserve(list.size());
    for (const ItemObjPtr &item : list) {
        if (item)
            out.push_back(*item);
    }
    return out;
}

ItemObjList FromStoredItems(const std::vector<ItemObj> &stored) {
    ItemObjList out;
    out.reserve(stored.size());
    for (const ItemObj &item : stored)
        out.push_back(std::make_shared<ItemObj>(item));
    return out;
}

} // namespace NuroGame
