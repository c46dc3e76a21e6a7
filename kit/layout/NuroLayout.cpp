/*
 * Turns the screen factors of NuroLayoutRoot into a size or a local scale for one element. Awake
 * does the first fit, and a NOTICE_LAYOUT_CHANGED received while the component is enabled runs Fit
 * again. Fit takes its pair from Factors, which hands the two rules with aspect limits on to
 * FullFit.
 */
#include "kit/layout/NuroLayout.h"

#include "base/bus/NoticeUI.h"
#include "host/codec/Format.h"
#include "host/log/Log.h"
#include "host/render/Props.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/NuroLayoutRoot.h"
#include "kit/layout/NuroScaleRoot.h"

#include <algorithm>

namespace NuroGame {

void NuroLayout::Awake() {
    if (layoutType == LayoutType::Rect) {
        rect = GetObject()->GetComponent<host::RectTransform>();
        // Taken before the first Fit, which overwrites the rect's size. Later fits multiply this
        // stored size, so factors do not pile up.
        if (rect)
            origensize = rect->Size();
    }
    Fit();
}

void NuroLayout::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::NOTICE_LAYOUT_CHANGED, NoticeCall::Of<&NuroLayout::OnLayoutChanged>(this));
}

void NuroLayout::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::NOTICE_LAYOUT_CHANGED, NoticeCall::Of<&NuroLayout::OnLayoutChanged>(this));
}

void NuroLayout::OnLayoutChanged(NoticeID, Args *) {
    Fit();
}

std::pair<float, float> NuroLayout::Factors() const {
    const float sx = NuroLayoutRoot::ScaleX, sy = NuroLayoutRoot::ScaleY;
    switch (layoutEnum) {
    case LayoutEnum::RelayWidth:
        return {sx, sx};
    case LayoutEnum::RelayHeight:
        return {sy, sy};
    case LayoutEnum::FullUnlock:
        return FullFit(false);
    case LayoutEnum::FullLock:
        return FullFit(true);
    case LayoutEnum::FullAbsolute:
        return {sx, sy};
    case LayoutEnum::RateShowall:
        // The smaller factor keeps the whole design on screen; the larger one, below, leaves no
        // gap but may overflow.
        return {std::min(sx, sy), std::min(sx, sy)};
    case LayoutEnum::RateCover:
        return {std::max(sx, sy), std::max(sx, sy)};
    }
    return {1, 1};
}

std::pair<float, float> NuroLayout::FullFit(bool locked) const {
    const float sw = static_cast<float>(host::Screen::Width()), sh = static_cast<float>(host::Screen::Height());
    host::Log::Info("Screen(" + host::FormatNumber(sw) + "," + host::FormatNumber(sh) + ")" +
                    host::FormatNumber(sh / sw));
    const float sx = NuroLayoutRoot::ScaleX, sy = NuroLayoutRoot::ScaleY;
    const float designRatio = NuroLayoutRoot::DesignW / NuroLayoutRoot::DesignH;
    // a is the screen's height-to-width ratio relative to the design's; g and m put maxrect and
    // minrect on the same scale. With the defaults and a 750 x 1334 design, g is about 1.124 and m
    // about 0.75.
    const float a = sy / sx;
    const float g = maxrect.y / maxrect.x * designRatio;
    float x, y;
    if (a > g) {
        // Taller than the tallest allowed aspect: the height stops at the limit.
        x = sx;
        // On a 750 x 1800 screen a is about 1.35, so y stops at 1.124, a height of 1500.
        y = g * sx;
    } else {
        const float m = minrect.y / minrect.x * designRatio;
        if (a < m) {
            host::Log::Info(host::FormatNumber(a) + "<min");
            // On a 1000 x 1000 screen a is about 0.56, so x becomes 1 and the width stops at 750.
            x = sy / m;
        } else {
            x = sx;
        }
        y = sy;
    }
    if (locked)
        x = y = std::max(x, y);
    return {x, y};
}

void NuroLayout::Fit() {
    auto [x, y] = Factors();
    const float s = NuroScaleRoot::scale;
    host::Transform &t = GetTransform();
    if (layoutType == LayoutType::Rect) {
        // Here the size carries the factors, and the local scale only cancels the canvas scale.
        if (rect)
            rect->SetSize({x * origensize.x, y * origensize.y});
        t.SetLocalScale({1 / s, 1 / s, 1 / s});
    } else {
        t.SetLocalScale({x / s, y / s, 1 / s});
    }
}

void NuroLayout::Load(const nlohmann::json &props) {
    int e = static_cast<int>(layoutEnum), ty = static_cast<int>(layoutType);
    host::Props::Read(props, "layoutEnum", e);
    host::Props::Read(props, "layoutType", ty);
    // Out-of-range rules fit as (1, 1), as the switch's fall-through does.
    layoutEnum = static_cast<LayoutEnum>(e);
    layoutType = ty == 1 ? LayoutType::Rect : LayoutType::Scale;
    host::Props::Read(props, "minrect", minrect);
    host::Props::Read(props, "maxrect", maxrect);
}

NURO_COMPONENT(NuroLayout);

} // namespace NuroGame
