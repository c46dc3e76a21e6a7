/*
 * Places the top bar from the screen's aspect ratio, once NuroScaleRoot has measured the canvas.
 */
#include "kit/layout/TopbarRectAdapter.h"

#include "base/registry/DebugTool.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroScaleRoot.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void TopbarRectAdapter::Start() {
    if (!NuroScaleRoot::inited) {
        DebugTool::LogError("Uninited ScaleRoot");
        return;
    }
    if (!topbar)
        return;
    const host::Vec3 own = GetTransform().LocalPosition();
    // Half the canvas height at a fixed width of 750: an 1125 x 2436 screen gives 812. The casts
    // avoid integer division.
    const float halfHeight =
        static_cast<float>(host::Screen::Height()) / static_cast<float>(host::Screen::Width()) * 750.0f * 0.5f;
    // x and z come from this component's own transform, not from the bar's.
    topbar->GetTransform().SetLocalPosition({own.x, halfHeight - NuroScaleRoot::TopStatusHeight, own.z});
}

void TopbarRectAdapter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "topbar", topbar);
}

NURO_COMPONENT(TopbarRectAdapter);

} // namespace NuroGame
