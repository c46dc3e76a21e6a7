/*
 * Shows one item by switching on a single child widget out of five and passing the item to it.
 * Load must have bound the children before SetIcon is called; a child that was not found is passed
 * over when showing and hiding.
 */
#include "gear/items/Itemicon.h"

#include "gear/items/Item.h"
#include "gear/items/ItemBar.h"
#include "gear/items/ValueIcon.h"
#include "host/scene/ComponentFactory.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {
namespace {

void Show(host::Component *widget, bool shown) {
    if (widget)
        widget->GetObject()->SetActive(shown);
}

} // namespace

void Itemicon::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    equipicon = host::Ref<ItemBar>(FrameParts::Find<ItemBar>(root, props, "equipicon"));
    weaponicon = host::Ref<ItemBar>(FrameParts::Find<ItemBar>(root, props, "weaponicon"));
    materialicon = host::Ref<ItemBar>(FrameParts::Find<ItemBar>(root, props, "materialicon"));
    scrollicon = host::Ref<ItemBar>(FrameParts::Find<ItemBar>(root, props, "scrollicon"));
    valueicon = host::Ref<ValueIcon>(FrameParts::Find<ValueIcon>(root, props, "valueicon"));
}

void Itemicon::SetIcon(const ItemObj &item) {
    // All five are hidden first, so a slot reused for another type of item doesn't keep the
    // earlier drawing visible.
    Show(equipicon.Get(), false);
    Show(weaponicon.Get(), false);
    Show(materialicon.Get(), false);
    Show(scrollicon.Get(), false);
    Show(valueicon.Get(), false);
    // Chooses the child by type; a type outside these four leaves slot null and goes on to the
    // amount check.
    ItemBar *slot = item.itemType == Item::Weapon     ? weaponicon.Get()
                    : item.itemType == Item::Equip    ? equipicon.Get()
                    : item.itemType == Item::Material ? materialicon.Get()
                    : item.itemType == Item::Scroll   ? scrollicon.Get()
                                                      : nullptr;
    if (slot) {
        Show(slot, true);
        slot->SetItem(item, 0);
        return;
    }
    // A type that is neither drawn by id nor an amount type leaves the whole icon hidden.
    if (Item::NormalType(item.itemType) && valueicon.Get()) {
        Show(valueicon.Get(), true);
        valueicon.Get()->SetIcon(item.itemType, item.itemValue);
    }
}

NURO_COMPONENT(Itemicon);

} // namespace NuroGame
