#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
class Image;
} // namespace host

namespace NuroGame {

struct ItemObj;

// One item of the drop fly-in: its icon plays the "start" animation, fades over the second half of it and
// then the copy removes itself.
class DropMove_flow : public host::Component {
public:
    host::Ref<host::Armature> armaturecomponent;
    host::Ref<host::Image> image;

    // Draws and announces the item (BATTLEEVENT_GETITEM) and answers how long "start" lasts.
    float Play(const ItemObj &item);

    void Load(const nlohmann::json &props) override;

private:
    host::Routine FadeAndRemove(float duration);
};

} // namespace NuroGame
