/*
 * Sets a numbered style on the text of the same object, at Awake from the loaded StyleID or
 * whenever Active is called. A missing text or a style that cannot be applied is logged.
 */
#include "kit/widgets/NuroTextStyle.h"

#include "base/registry/DebugTool.h"
#include "core/tools/FrameTools.h"
#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"

#include <string>

namespace NuroGame {

void NuroTextStyle::Active(int styleID) {
    StyleID = styleID;
    auto *text = GetObject()->GetComponent<host::Text>();
    if (!text) {
        DebugTool::LogError("NuroTextStyle 没有文本 " + std::to_string(styleID));
        return;
    }
    if (!FrameTools::ApplyTextStyle(text, styleID))
        DebugTool::LogError("没有这个文字样式 " + std::to_string(styleID));
}

void NuroTextStyle::Awake() {
    // A negative StyleID, the default, leaves the text as it is.
    if (StyleID >= 0)
        Active(StyleID);
}

void NuroTextStyle::Load(const nlohmann::json &props) {
    host::Props::Read(props, "StyleID", StyleID);
}

NURO_COMPONENT(NuroTextStyle);

} // namespace NuroGame
