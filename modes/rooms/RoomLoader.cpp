/*
 * Resolves the room template's two parent objects from the component's properties; a property that
 * finds no object leaves the reference already held in place.
 */
#include "modes/rooms/RoomLoader.h"

#include "host/scene/ComponentFactory.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void RoomLoader::Load(const nlohmann::json &props) {
    if (host::Object *o = TemplateRefs::FindObject(GetObject(), props, "unitsobjlayer"))
        unitsobjlayer = o;
    if (host::Object *o = TemplateRefs::FindObject(GetObject(), props, "unitsuilayer"))
        unitsuilayer = o;
}

NURO_COMPONENT(RoomLoader);

} // namespace NuroGame
