/*
 * Fills one minimap cell from a room. InitItem stores the room and sets background, icon and
 * roads, then hands over to HandleDataChanged, which decides from the stored room whether the icon
 * still shows.
 */
#include "world/map/ThumbmapItem.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "kit/frame/FrameParts.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

void ThumbmapItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    back = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "back"));
    backindex = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "backindex"));
    front = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "front"));
    // The position in the list is the door index, so an entry that isn't a string leaves its slot
    // empty without moving the later ones; entries past the fourth are ignored.
    if (auto it = props.find("roads"); it != props.end() && it->is_array())
        for (size_t i = 0; i < it->size() && i < roads.size(); ++i)
            if ((*it)[i].is_string())
                roads[i] = host::Ref<host::Object>(root->Find((*it)[i].get<std::string>()));
}

std::string ThumbmapItem::IconOf(RoomType type) {
    return "Images/ui/thumbmap/type" + std::to_string(static_cast<int>(type));
}

// Key 'a' is cell 0 at (-60, -60); 'g' is cell 6, column 2 and row 1, at (20, -20); 'p' ends the
// grid at (60, 60).
host::Vec3 ThumbmapItem::CellPosition(char key) {
    const int cell = key - 'a';
    return {40.0f * (cell % 4) - 60, 40.0f * (cell / 4) - 60, 0};
}

void ThumbmapItem::InitItem(const RoguelikeRoomPtr &room, bool current) {
    data = room;
    if (!room)
        return;
    if (host::Image *b = back.Get())
        b->GetObject()->SetActive(!current && room->roomtype != RoomType::Final);
    if (host::Image *b = backindex.Get())
        b->GetObject()->SetActive(current);
    if (host::Image *f = front.Get()) {
        f->SetSprite(IconOf(room->roomtype));
        f->SetNativeSize();
    }
    // A road needs both an entry in nextrooms and a neighbour whose key isn't '0'.
    for (int k = 0; k < 4; ++k)
        if (host::Object *road = roads[static_cast<size_t>(k)].Get())
            road->SetActive(room->nextrooms.count(k) != 0 && room->Neighbour(k) != '0');
    HandleDataChanged();
}

void ThumbmapItem::HandleDataChanged() {
    host::Image *f = front.Get();
    if (!f || !data)
        return;
    // Room types not named here keep their icon whatever flags they carry.
    bool show = true;
    if (data->roomtype == RoomType::Little || data->roomtype == RoomType::Big)
        show = !data->Has("passed");
    else if (data->roomtype == RoomType::Box)
        show = !data->Has("opened");
    f->GetObject()->SetActive(show);
}

NURO_COMPONENT(ThumbmapItem);

} // namespace NuroGame
