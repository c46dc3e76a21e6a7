#pragma once
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace NuroGame {

class ItemBar;
class ValueIcon;

// One icon slot that shows an item with the drawing of its type: a weapon, a piece of equipment, a material
// or a scroll by its id, any other type as an amount.
class Itemicon : public host::Component {
public:
    host::Ref<ItemBar> equipicon;
    host::Ref<ItemBar> weaponicon;
    host::Ref<ItemBar> materialicon;
    host::Ref<ItemBar> scrollicon;
    host::Ref<ValueIcon> valueicon;

    void SetIcon(const ItemObj &item);
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
