#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// A won run unlocked a new highest difficulty star (FRAME_ID_TIPSMAXSTAR_FRAME): the row of stars now open.
class TipsMaxStarFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> close;
    host::Ref<host::Text> text;
    host::Ref<host::Object> starcontent;
    host::Ref<host::Object> staritemtemp;
    int frameID = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    // The colour of star number n (from 1): yellow, red from the seventh, magenta from the eleventh.
    static host::Color StarColor(int n);
};

} // namespace NuroGame
