#pragma once
#include "base/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Text;
}

namespace NuroGame {

// The room title banner (FRAME_ID_TITLETIPS): [id, ZZZ_TitleData row] gives the texts and how long it shows,
// in game time, before it closes itself.
class TitletipsLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> subtitle;
    host::Ref<host::Text> title;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    // Waits delay seconds of game time (a pause holds it), then FRAME_CLOSE [frameID].
    host::Routine CloseSelf(float delay);
};

} // namespace NuroGame
