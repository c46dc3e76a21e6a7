/*
 * Computes the canvas size and scale that the adapters read as statics. Awake measures, then Start
 * applies the result to the root itself.
 */
#include "kit/layout/NuroScaleRoot.h"

#include "base/registry/DebugTool.h"
#include "host/render/Props.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

bool NuroScaleRoot::inited = false;
float NuroScaleRoot::Width = 750;
float NuroScaleRoot::TopStatusHeight = 0;
float NuroScaleRoot::Height = 1334;
float NuroScaleRoot::scale = 1;
float NuroScaleRoot::Xscale = 1;
float NuroScaleRoot::Yscale = 1;

void NuroScaleRoot::ResetStatics() {
    inited = false;
    Width = 750;
    TopStatusHeight = 0;
    Height = 1334;
    scale = 1;
    Xscale = 1;
    Yscale = 1;
}

void NuroScaleRoot::Awake() {
    if (!recttransform)
        recttransform = GetObject()->GetComponent<host::RectTransform>();
    if (!recttransform) {
        DebugTool::LogError("NuroScaleRoot 没有 RectTransform");
        return;
    }
    host::Vec2 size = recttransform->Size();
    if (size.x <= 0 || size.y <= 0) {
        // A zero-sized root would divide by zero; keep the last good statics.
        DebugTool::LogError("NuroScaleRoot 尺寸无效");
        return;
    }
    const float sw = static_cast<float>(host::Screen::Width());
    const float sh = static_cast<float>(host::Screen::Height());
    // Must read the size before Start replaces it. An 1125 x 2436 screen over a 750 x 1334 root
    // gives scale 1.5 and Height 1624, while Yscale is about 1.83.
    Width = size.x;
    scale = sw / size.x;
    Height = sh / scale;
    // Set only after a valid measurement; SelectRectAdapter and TopbarRectAdapter refuse to place
    // anything before that.
    inited = true;
    Xscale = sw / size.x;
    Yscale = sh / size.y;
}

void NuroScaleRoot::Start() {
    // inited is shared by all roots, so it can be true from an earlier one; the statics applied
    // here are then that root's.
    if (!recttransform || !inited)
        return;
    recttransform->SetSize({Width, Height});
    recttransform->GetTransform().SetLocalScale({scale, scale, scale});
}

void NuroScaleRoot::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "recttransform", recttransform);
    host::Props::Read(props, "IgnoreTopStatus", IgnoreTopStatus);
}

NURO_COMPONENT(NuroScaleRoot);

} // namespace NuroGame
