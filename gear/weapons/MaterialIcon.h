#pragma once
#include "gear/items/TableIcon.h"
#include "host/widgets/Button.h"
#include "tables/rows/economy/MaterialData.h"

#include <functional>

namespace NuroGame {

// A forge material's picture with "x" and the count held.
class MaterialIcon : public TableIcon<MaterialData, Item::Material> {};

struct MaterialStruct;

// A cell of a grid of material stacks: the stack's icon, the new mark, and a tap's action. How an empty cell
// looks is the grid's own.
class MaterialCell : public host::Component {
public:
    host::Ref<MaterialIcon> desc;
    host::Ref<host::Button> button;
    host::Ref<host::Object> newobj;
    int materialID = 0;

    void Init(const MaterialStruct &material, std::function<void()> action);
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
