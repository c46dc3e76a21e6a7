#pragma once
#include "host/codec/DateTime.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class Text;
}

namespace NuroGame {

// The frame-rate overlay: the camera follower counts logic and camera frames into it, and every 7th frame it
// shows the averages since the last refresh and the target frame rate.
class FPS : public host::Component {
public:
    host::Ref<host::Text> fpstext;
    host::Ref<host::Text> camerafpstext;
    host::Ref<host::Text> designtext;
    host::DateTime logictime;
    host::DateTime cameratime;
    int count = 0;
    int logiccount = 0;
    int cameracount = 0;
    host::TimeSpan logicspan;
    host::TimeSpan cameraspan;

    void Init();
    void LogicUpdate();
    void CameraUpdate();

    void Update() override;
    void Load(const nlohmann::json &props) override;

    // Frames per second over the span, two decimals; "0.00" when no frame was counted.
    static std::string RateText(host::TimeSpan span, int frames);
};

} // namespace NuroGame
