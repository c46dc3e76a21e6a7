#pragma once
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

namespace NuroGame {

// On the room template "Room": the two parents the room fills.
//     { "type": "RoomLoader", "unitsobjlayer": "Units", "unitsuilayer": "UnitsUI" }
class RoomLoader : public host::Component {
public:
    static constexpr const char *TemplatePath = "Prefabs/Room";

    host::Ref<host::Object> unitsobjlayer; // hero, enemies, map objects, reward chests
    host::Ref<host::Object> unitsuilayer;  // every creature's overhead UI

    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
