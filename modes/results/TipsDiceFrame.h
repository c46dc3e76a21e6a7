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

// A won run's dice (FRAME_ID_TIPSDICE_FRAME) [id, dice count, star of the run]: taken as they are, or doubled
// by a rewarded video behind the double button.
class TipsDiceFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> getbtn;
    host::Ref<host::Button> twobtn;
    host::Ref<host::Text> startext;
    host::Ref<host::Text> dicenumtext;
    int dice = 0;
    int frameID = 0;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    void OnGet();
    void OnDouble();
};

} // namespace NuroGame
