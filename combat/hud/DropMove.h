#pragma once
#include "core/items/ItemObj.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <vector>

namespace NuroGame {

// The fly-in of granted items over a creature: one item after another, each as a copy of the hidden
// template child, then the whole display removes itself.
class DropMove : public host::Component {
public:
    static constexpr const char *TemplatePath = "Prefabs/DropMove";

    host::Ref<host::Object> template_;

    // What a grant calls after handing the items to the item module: a DropMove beside the overhead UI (under
    // its parent, at its local position) showing the list. Null when there is no overhead UI or no template.
    static DropMove *Show(host::Object *headUI, const std::vector<ItemObj> &items);
    static DropMove *Show(host::Object *headUI, const ItemObjList &items);

    void CreateDrop(std::vector<ItemObj> items);

    void Load(const nlohmann::json &props) override;

private:
    host::Routine FlyIn(std::vector<ItemObj> items);
};

} // namespace NuroGame
