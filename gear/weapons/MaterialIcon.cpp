/*
 * Fills one grid cell from a material stack: Load binds the cell's parts, and Init then draws the
 * icon with its count and passes on the tap action.
 */
#include "gear/weapons/MaterialIcon.h"

#include "gear/weapons/BagModule.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void MaterialCell::Load(const nlohmann::json &props) {
    GearUI::Bind(desc, GetObject(), props, "desc");
    GearUI::Bind(button, GetObject(), props, "button");
    GearUI::Bind(newobj, GetObject(), props, "newobj");
}

void MaterialCell::Init(const MaterialStruct &material, std::function<void()> action) {
    materialID = material.materialID;
    // Shown explicitly, so a cell whose icon was hidden before displays it again.
    GearUI::Show(desc, true);
    if (MaterialIcon *icon = desc.Get())
        icon->Init(material.materialID, material.value);
    BagModule *bag = BagModule::Instance();
    GearUI::Show(newobj, bag && bag->IsMaterialNew(material.materialID));
    GearUI::OnlyAction(button.Get(), std::move(action));
}

NURO_COMPONENT(MaterialIcon);

} // namespace NuroGame
