#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

namespace host {
class Button;
}

// A prompt that leads to another window (FRAME_ID_EASTEREGG_FRAME_1, [id, next window id]).
class EasterEggTipsLogic1 : public host::Component, public NuroGame::iFrameLogic {
public:
    host::Ref<host::Button> okbtn;
    host::Ref<host::Button> closebtn;

    void InitWithObjects(int frameID, NuroGame::Args *args) override;
    void Load(const nlohmann::json &props) override;
};
