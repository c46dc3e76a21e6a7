/*
 * Draws a floor's rooms as copies of one template cell, filling each copy through
 * ThumbmapItem::InitItem and placing it by the room's key. Without a template or a room map in the
 * arguments nothing is drawn.
 */
#include "world/map/Thumbmap.h"

#include "core/tools/FrameTools.h"
#include "host/scene/ComponentFactory.h"
#include "kit/frame/FrameParts.h"
#include "modes/rooms/RoguelikeRoomObj.h"
#include "world/map/ThumbmapItem.h"

namespace NuroGame {

void Thumbmap::Load(const nlohmann::json &props) {
    itemroot = host::Ref<host::Object>(FrameParts::FindObject(GetObject(), props, "itemroot"));
    template_ = host::Ref<ThumbmapItem>(FrameParts::Find<ThumbmapItem>(GetObject(), props, "template"));
}

void Thumbmap::InitWithObjects(int, Args *args) {
    ThumbmapItem *temp = template_.Get();
    if (!temp)
        return;
    // The template stays hidden so that it doesn't show as an extra cell; the copies are switched
    // on one by one below.
    temp->GetObject()->SetActive(false);
    auto rooms = ArgsTool::Get<std::shared_ptr<RoguelikeRoomMap>>(args, 1);
    const char current = ArgsTool::Get<char>(args, 2, '0');
    if (!rooms)
        return;
    // Without an itemroot the copies become siblings of the template.
    host::Object *root = itemroot.Get() ? itemroot.Get() : temp->GetObject()->Parent();
    for (const auto &[key, room] : *rooms) {
        temp->InitItem(room, key == current);
        host::Object *copy = FrameTools::CopyObject(root, temp->GetObject());
        if (!copy)
            continue;
        if (auto *cell = copy->GetComponent<ThumbmapItem>())
            cell->InitItem(room, key == current);
        copy->SetActive(true);
        copy->GetTransform().SetLocalPosition(ThumbmapItem::CellPosition(key));
    }
}

NURO_COMPONENT(Thumbmap);

} // namespace NuroGame
