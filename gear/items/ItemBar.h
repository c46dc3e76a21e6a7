#pragma once
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

// One row of an item list: the item's icon and its amount (or name) beside it.
class ItemBar : public host::Component {
public:
    host::Ref<host::Text> text;
    host::Ref<host::Image> icon;

    // posID picks the picture variant of amount items (0 the list icon).
    void SetItem(const ItemObj &item, int posID);
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
