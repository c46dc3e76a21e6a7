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

// A character's line of talk (FRAME_ID_TALKFRAME, [id, TipsNPCData id]).
class TalkFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Text> text;
    host::Ref<host::Button> close;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
