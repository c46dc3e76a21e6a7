#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The in-game notice board (FRAME_ID_NOTICEBOARD, [id]): the channel's announcement again, and the button
// that asks the platform to join the game's chat group when the server configuration offers it.
class NoticeBoardLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> text;
    host::Ref<host::Button> close;
    host::Ref<host::Button> joinbtn;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
