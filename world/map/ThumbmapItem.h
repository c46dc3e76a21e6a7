#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "modes/rooms/RoguelikeRoomObj.h"

#include <array>

namespace host {
class Image;
} // namespace host

namespace NuroGame {

// One room cell of the minimap: its background (the current room's own), its type icon unless its content is
// spent, and its roads through doors 1 to 4.
class ThumbmapItem : public host::Component {
public:
    host::Ref<host::Image> back;
    host::Ref<host::Image> backindex;
    host::Ref<host::Image> front;
    std::array<host::Ref<host::Object>, 4> roads;
    RoguelikeRoomPtr data;

    void Load(const nlohmann::json &props) override;
    void InitItem(const RoguelikeRoomPtr &room, bool current);
    void HandleDataChanged();

    static std::string IconOf(RoomType type);
    // The cell of a key from 'a', four to a row, 40 apart around the centre.
    static host::Vec3 CellPosition(char key);
};

} // namespace NuroGame
