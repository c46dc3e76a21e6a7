#pragma once
#include "host/widgets/RectTransform.h"

namespace NuroGame {

// The one-axis changes the adapters make: a new height or anchored y, the other axis kept. A missing part is
// skipped.
class RectSizes {
public:
    static void SetHeight(host::RectTransform *rt, float height) {
        if (rt)
            rt->SetSize({rt->Size().x, height});
    }
    static void SetAnchoredY(host::RectTransform *rt, float y) {
        if (rt)
            rt->SetAnchoredPosition({rt->AnchoredPosition().x, y});
    }
    static void SetAnchored(host::RectTransform *rt, host::Vec2 p) {
        if (rt)
            rt->SetAnchoredPosition(p);
    }
};

} // namespace NuroGame
