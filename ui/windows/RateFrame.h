#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
}

namespace NuroGame {

// Asks the player to rate the game: "rate" opens the channel's store page (shown only when the channel has
// one), "close" closes.
class RateFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> rate;
    host::Ref<host::Button> close;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
