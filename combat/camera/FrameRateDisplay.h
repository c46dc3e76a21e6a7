#pragma once

namespace NuroGame {

// What the battle camera asks of the frame-rate overlay on its fps object: start both clocks, count a
// logic frame during the frame's updates, and a camera frame after the camera has moved. The overlay
// component (FPS) implements it; without one the camera only shows and hides the object.
class FrameRateDisplay {
public:
    virtual ~FrameRateDisplay() = default;
    virtual void Init() = 0;
    virtual void LogicUpdate() = 0;
    virtual void CameraUpdate() = 0;
};

} // namespace NuroGame
