#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <cstdint>

namespace host {
class Armature;
class Text;
} // namespace host

namespace NuroGame {

// The waiting window (FRAME_ID_IAP_LOADING_FRAME): covers the screen while the channel SDK works and closes
// on BUY_WAIT_END or after its time-out in real time. [id] waits 30 s with the spinner and the template's
// text; [id, seconds, text key, spinner] says otherwise.
class LoadingLogic : public host::Component, public iFrameLogic {
public:
    static constexpr float DefaultDelay = 30.0f;

    host::Ref<host::Armature> spinnerArmature;
    host::Ref<host::Text> text;
    int frameID = 0;
    // The running time-out routine, 0 when none.
    uint64_t timeout = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    // BUY_WAIT_END, and the time-out: stops the time-out and closes the window.
    void CloseSelf(NoticeID id, Args *args);

    void OnEnable() override;
    void OnDisable() override;

private:
    host::Routine TimeOut(float seconds);
};

} // namespace NuroGame
