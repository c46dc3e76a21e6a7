#pragma once
#include "base/registry/BaseModule.h"
#include "core/cost/CostReason.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"

#include <string>

namespace NuroGame {

// Turns drop groups into reward lists and grants reward lists. Holds nothing: a grant's effects live in
// the profile and in the hero, bag, scroll and equipment modules.
class ItemModule : public host::Component, public BaseModule {
public:
    static ItemModule *Instance();
    void Init() override;

    // A fresh roll of the group (amounts, weapons, equipment, materials, scroll, in that order). Weapon
    // entries are registered with the weapon module at once, even when the list is only shown. A group
    // missing from either group table, or a missing weapon or material draw row, gives an empty list (the
    // table logs the miss). A weapon level of 0 or less means the stage progress's drop weapon level, and level 1 while
    // there is none.
    static ItemObjList GetDrops(int dropGroupId, int weaponLevel);
    // Grants every element in list order; the reason reaches only the diamond and gold changes. Types the
    // game does not know are skipped. A null list grants nothing.
    static void GetDropItems(const ItemObjList *list, CostReason reason);
    static void GetDropItems(const ItemObjList &list, CostReason reason) { GetDropItems(&list, reason); }
    // "diamond" gives (0, 0, amount); any other kind none.
    static ItemObjPtr StoreGot(const std::string &kind, int amount);

private:
    static void GrantOne(const ItemObj &item, CostReason reason);
    static void AddCardDays(bool monthly, int days);
};

} // namespace NuroGame
