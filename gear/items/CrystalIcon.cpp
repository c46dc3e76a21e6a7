/*
 * Load finds the two text widgets and SetIcon fills them through Item::Text: an amount of 5 puts
 * the coloured local name in Name and the inline icon followed by "+5" in Num, whose colour is
 * left alone.
 */
#include "gear/items/CrystalIcon.h"

#include "gear/items/Item.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void CrystalIcon::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    Name = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "Name"));
    Num = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "Num"));
}

void CrystalIcon::SetIcon(const ItemObj &item) {
    Item::Text(item, Name.Get(), true, {Item::TextName});
    Item::Text(item, Num.Get(), false, {Item::TextIcon, "+", Item::TextValue});
}

NURO_COMPONENT(CrystalIcon);

} // namespace NuroGame
