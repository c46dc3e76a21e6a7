/*
 * Sizes its own rect from the statics of NuroScaleRoot and shifts it down by half the status
 * height.
 */
#include "kit/layout/FullScreenAdapter.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroScaleRoot.h"

namespace NuroGame {

void FullScreenAdapter::Apply() {
    auto *own = GetObject()->GetComponent<host::RectTransform>();
    if (!own)
        return;
    const float t = NuroScaleRoot::TopStatusHeight;
    own->SetSize({NuroScaleRoot::Width, LeaveTopNorch ? NuroScaleRoot::Height - t : NuroScaleRoot::Height});
    host::Vec3 p = GetTransform().LocalPosition();
    // Only x survives: y and z are rewritten on each call, so an offset set there elsewhere is
    // lost. A status height of 40 gives y = -0.2.
    GetTransform().SetLocalPosition({p.x, -t * 0.5f / 100.0f, 0});
}

void FullScreenAdapter::Load(const nlohmann::json &props) {
    host::Props::Read(props, "LeaveTopNorch", LeaveTopNorch);
}

NURO_COMPONENT(FullScreenAdapter);

} // namespace NuroGame
