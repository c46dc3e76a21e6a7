#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace NuroGame {

class ThumbmapItem;

// The minimap of a roguelike floor (FRAME_ID_THUMBMAP) [id, the floor's rooms, the current room's key]:
// opened anew for every room, so it is never updated while open.
class Thumbmap : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> itemroot;
    host::Ref<ThumbmapItem> template_;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
};

} // namespace NuroGame
