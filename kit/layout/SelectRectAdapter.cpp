/*
 * Fits the selection window to the canvas and lays out its parts around a list whose height
 * follows UIScale. It depends on NuroScaleRoot having measured the canvas first.
 */
#include "kit/layout/SelectRectAdapter.h"

#include "base/registry/DebugTool.h"
#include "core/tools/FrameTools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroScaleRoot.h"
#include "kit/layout/RectSizes.h"
#include "kit/layout/TemplateRefs.h"

namespace NuroGame {

void SelectRectAdapter::Update() {
    // Until then Width and Height hold only their neutral values, so nothing is placed and the
    // error is logged on each update.
    if (!NuroScaleRoot::inited) {
        DebugTool::LogError("Uninited ScaleRoot");
        return;
    }
    if (auto *own = GetObject()->GetComponent<host::RectTransform>())
        own->SetSize({NuroScaleRoot::Width, NuroScaleRoot::Height});
    // The list grows with the screen width; the frame around it, its title and its scrollbar follow.
    const float list = 380.0f * FrameTools::UIScale();
    // With a UIScale of 1 the list is 380 high, the frame 950 and the scrollbar 795, and the title
    // and back sit at 870.
    RectSizes::SetHeight(bgframe.Get(), list + 570);
    RectSizes::SetAnchoredY(title.Get(), list + 490);
    RectSizes::SetAnchoredY(back.Get(), list + 490);
    RectSizes::SetHeight(tableview.Get(), list);
    RectSizes::SetHeight(scrollbar.Get(), list + 415);
}

void SelectRectAdapter::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "bgframe", bgframe);
    TemplateRefs::Read(GetObject(), props, "title", title);
    TemplateRefs::Read(GetObject(), props, "back", back);
    TemplateRefs::Read(GetObject(), props, "tableview", tableview);
    TemplateRefs::Read(GetObject(), props, "scrollbar", scrollbar);
}

NURO_COMPONENT(SelectRectAdapter);

} // namespace NuroGame
