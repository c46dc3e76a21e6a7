#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <array>

namespace host {
class Button;
class Object;
class Transform;
} // namespace host

namespace NuroGame {

class FPS;

// The room camera: eases towards the hero every frame, snaps next to it when a room starts, fixes the frame
// rate, and carries the developer's frame-rate overlay and configuration button. Rooms steer it through the
// two static calls, so none of them needs to find the camera.
class FollowTarget : public host::Component {
public:
    static constexpr float Depth = -10.0f;
    static constexpr float Blend = 0.15f; // of the remaining distance, per rendered frame

    static host::Ref<host::Object> playerTransform; // the followed object
    static host::Ref<FollowTarget> self;            // the camera made last
    static host::Vec3 offset;                       // only the depth part is ever non-zero
    static bool showfps;                            // the developer's choice, kept across rooms

    host::Ref<host::Object> fps;    // the frame-rate overlay's object
    host::Ref<host::Button> config; // opens the configuration-values window
    static constexpr std::array<host::Vec3, 5> dirs{host::Vec3{0, 0, 0}, host::Vec3{1, 0, 0}, host::Vec3{0, 1, 0},
                                                    host::Vec3{-1, 0, 0}, host::Vec3{0, -1, 0}};

    // Follow this transform; the camera keeps only its depth offset from it.
    static void GlobalSetTarget(host::Transform *target);
    // Snap beside the target at once, one unit towards the door the hero came through (0: centred).
    static void GlobalSetDir(int dir);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void Load(const nlohmann::json &props) override;

    void OnShowFps(NoticeID id, Args *args);
    void OnShowCfg(NoticeID id, Args *args);

private:
    FPS *Display() const;
    int configListener_ = 0;
};

} // namespace NuroGame
