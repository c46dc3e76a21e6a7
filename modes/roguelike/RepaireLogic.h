#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The window at the god statue of the god room (FRAME_ID_GODREPAIRE): its one button closes it and asks the
// statue to cast, which ends the run as passed.
class RepaireLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> next;
    host::Ref<host::Text> nextbtntext; // the template's own text
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    void OnNext();
};

} // namespace NuroGame
