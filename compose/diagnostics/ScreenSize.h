#pragma once
#include "host/scene/Component.h"
#include "host/scene/Math.h"

#include <string>

namespace NuroGame {

// Hands the screen's ratio to the design size to the developer log every frame (a log that writes nothing in
// shipped builds).
class ScreenSize : public host::Component {
public:
    host::Transform *root = nullptr;
    host::Vec2 DesignSize{750, 1334};

    static std::string Line(int width, int height, host::Vec2 design);

    void Awake() override;
    void Update() override;
};

} // namespace NuroGame
