#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class RectTransform;
}

namespace NuroGame {

// On the root of the window canvas: one factor so that the design width fills the screen width, and the
// canvas size in design units for everything that places itself by it. The statics are computed once, when
// the root is created; a later resize leaves them (the per-axis factors of NuroLayoutRoot follow resizes).
class NuroScaleRoot : public host::Component {
public:
    host::Ref<host::RectTransform> recttransform;
    bool IgnoreTopStatus = false;

    static bool inited;
    static float Width;
    static float TopStatusHeight;
    static float Height;
    static float scale;
    static float Xscale;
    static float Yscale;

    // Back to the neutral values before any root was made (tests switch screens between cases).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
