/*
 * Places two template parts once, at Start, from the canvas size in NuroScaleRoot, which must be
 * initialised by then; otherwise both stay where the template put them. A part that Load left
 * unset is skipped.
 */
#include "kit/layout/ControlRectAdapter.h"

#include "base/registry/DebugTool.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroScaleRoot.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void ControlRectAdapter::Start() {
    if (!NuroScaleRoot::inited) {
        DebugTool::LogError("Uninited ScaleRoot");
        return;
    }
    const float w = NuroScaleRoot::Width, h = NuroScaleRoot::Height;
    if (control) {
        host::Vec3 p = control->GetTransform().LocalPosition();
        // Only y changes: a canvas height of 1000 puts it at -300 in the parent's space.
        control->GetTransform().SetLocalPosition({p.x, -0.3f * h, p.z});
    }
    // The fire area starts at the canvas's bottom-left corner.
    if (fireRect)
        fireRect->GetTransform().SetLocalPosition({-w / 2, -h / 2, 0});
}

void ControlRectAdapter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "control", control);
    TemplateRefs::Read(GetObject(), props, "fireRect", fireRect);
}

NURO_COMPONENT(ControlRectAdapter);

} // namespace NuroGame
