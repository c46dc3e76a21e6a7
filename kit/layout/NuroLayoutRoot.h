#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// On the design canvas object: per-axis factors of the screen against the design rect, re-checked every frame
// and announced with NOTICE_LAYOUT_CHANGED whenever the screen size changes.
class NuroLayoutRoot : public host::Component {
public:
    static float ScaleX;
    static float ScaleY;
    static float DesignW;
    static float DesignH;

    float screenw = 0;
    float screenh = 0;

    static void ResetStatics();

    void Awake() override;
    void Update() override;

private:
    void UpdateScale();
};

} // namespace NuroGame
