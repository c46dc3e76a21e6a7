#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
}

namespace NuroGame {

// A still information window (opened by window id from map data); its one control closes it.
class ConnectFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> close;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
