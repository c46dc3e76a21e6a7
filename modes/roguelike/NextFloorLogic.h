#pragma once
#include "core/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "ui/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The confirmation at the stairs of a roguelike boss room (FRAME_ID_NEXT_FLOOR_TIPS): going on leaves the room
// by door 0, to the next floor; closing leaves the player in the room, free to walk into the stairs again.
class NextFloorLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> next;
    host::Ref<host::Button> close;
    host::Ref<host::Text> nextbtntext; // the template's own text
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    void OnNext();
    void OnClose();
};

} // namespace NuroGame
