/*
 * Load finds the row's text and icon widgets, and SetItem passes both to Item::IconUI, which
 * chooses by item type how they are drawn; posID goes through unchanged as the slot.
 */
#include "gear/items/ItemBar.h"

#include "gear/items/Item.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void ItemBar::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    icon = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "icon"));
}

void ItemBar::SetItem(const ItemObj &item, int posID) {
    Item::IconUI(item, icon.Get(), text.Get(), posID);
}

NURO_COMPONENT(ItemBar);

} // namespace NuroGame
