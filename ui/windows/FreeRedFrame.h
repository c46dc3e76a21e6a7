#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

namespace host {
class Button;
class Object;
class Text;
} // namespace host

namespace NuroGame {

// A free red stone for each use of the day's allowance, daily counter 12 (FRAME_ID_FREE_RED_FRAME, [id]).
class FreeRedFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> getbtn;
    host::Ref<host::Button> close;
    host::Ref<host::Text> rewardtext;
    host::Ref<host::Object> gettext;
    host::Ref<host::Object> tomorrowtext;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void OnGet();
    void OnUpdateNotice(NoticeID id, Args *args);
};

} // namespace NuroGame
