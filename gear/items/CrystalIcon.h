#pragma once
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Text;
}

namespace NuroGame {

// A small item line: the item's name in its colour, and its inline icon with "+" and the amount.
class CrystalIcon : public host::Component {
public:
    host::Ref<host::Text> Name;
    host::Ref<host::Text> Num;

    void SetIcon(const ItemObj &item);
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
