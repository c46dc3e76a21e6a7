#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <vector>

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// A run's end reached the next task level (FRAME_ID_TIPSMAXLEVEL_FRAME) [id, next level]: how many floors
// its tasks have, and the picture of levels 2 to 4.
class TipsMaxLevelFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> close;
    host::Ref<host::Text> text;
    std::vector<host::Ref<host::Object>> objs;
    int frameID = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
};

} // namespace NuroGame
