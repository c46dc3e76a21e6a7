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

// The tower wave banner (FRAME_ID_TOWER_TITLETIPS): [id, title, subtitle] as finished texts, one second.
class TitletipsTowerLogic : public host::Component, public iFrameLogic {
public:
    static constexpr float ShowSeconds = 1.0f;

    host::Ref<host::Text> subtitle;
    host::Ref<host::Text> title;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    host::Routine CloseSelf(float delay);
};

} // namespace NuroGame
