#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Armature;
class Button;
class Image;
} // namespace host

namespace NuroGame {

class ItemList;

// The older one-page reward window (FRAME_ID_BOX) [id, quality, list]: the chest opens and the bundle is
// listed under it at once; close leaves. Kept for content that still names it.
class BoxLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Armature> bg;
    host::Ref<host::Armature> effect;
    host::Ref<host::Image> box;
    host::Ref<ItemList> weaponslayout;
    host::Ref<host::Button> close;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnClose();
};

} // namespace NuroGame
