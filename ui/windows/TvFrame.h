#pragma once
#include "base/bus/Args.h"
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

// Watch a rewarded video for a few diamonds, a few times a day (FRAME_ID_TV, [id]); the day's allowance is
// daily counter 5.
class TvFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Text> number;
    host::Ref<host::Text> btntext;
    host::Ref<host::Button> btnactive;
    host::Ref<host::Button> close;
    host::Ref<host::Object> Adnode;
    host::Ref<host::Object> Banadnode;
    int frameID = 0;

    // Diamonds a watched video brings, both ends possible.
    static constexpr int MinDiamond = 2;
    static constexpr int MaxDiamond = 10;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void UpdateUI();
    void OnWatch();
    // A watched video: the diamonds, their reveal, the grant and one use of the day's allowance.
    void OnVideoDone(bool success);
};

} // namespace NuroGame
