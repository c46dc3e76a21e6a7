/*
 * Measures the screen against the design rect and tells the layouts when the result changes. Awake
 * takes the design size from its own rect, and Update compares the screen with the size last
 * measured.
 */
#include "kit/layout/NuroLayoutRoot.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"

namespace NuroGame {

float NuroLayoutRoot::ScaleX = 1;
float NuroLayoutRoot::ScaleY = 1;
float NuroLayoutRoot::DesignW = 750;
float NuroLayoutRoot::DesignH = 1334;

void NuroLayoutRoot::ResetStatics() {
    ScaleX = 1;
    ScaleY = 1;
    DesignW = 750;
    DesignH = 1334;
}

void NuroLayoutRoot::Awake() {
    if (auto *rt = GetObject()->GetComponent<host::RectTransform>()) {
        host::Vec2 size = rt->Size();
        if (size.x > 0 && size.y > 0) {
            DesignW = size.x;
            DesignH = size.y;
        } else {
            DebugTool::LogError("NuroLayoutRoot 尺寸无效");
        }
    } else {
        DebugTool::LogError("NuroLayoutRoot 没有 RectTransform");
    }
    // Runs after an error too, dividing by the design size already in the statics.
    UpdateScale();
}

void NuroLayoutRoot::Update() {
    if (static_cast<float>(host::Screen::Width()) != screenw || static_cast<float>(host::Screen::Height()) != screenh)
        UpdateScale();
}

void NuroLayoutRoot::UpdateScale() {
    // Remembering the size keeps Update quiet until the next change. The factors must be set
    // before the broadcast, because NuroLayout reads them when it refits.
    screenw = static_cast<float>(host::Screen::Width());
    screenh = static_cast<float>(host::Screen::Height());
    ScaleX = screenw / DesignW;
    ScaleY = screenh / DesignH;
    NoticeUI::Broadcast(NoticeID::NOTICE_LAYOUT_CHANGED);
}

NURO_COMPONENT(NuroLayoutRoot);

} // namespace NuroGame
