#pragma once
#include "base/bus/Args.h"
#include "core/items/ItemObj.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// A won run's repair stone (FRAME_ID_TIPSSTONE_FRAME) [id, pass reward, star of the run]: closing grants the
// pass reward and shows it; the window goes once that reveal is taken.
class TipsStoneFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> close;
    host::Ref<host::Text> startext;
    host::Ref<host::Text> stonetext;
    ItemObjList reward;
    int frameID = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    void OnClose();

private:
    host::Routine CloseAfterReveal();
};

} // namespace NuroGame
