/*
 * Keeps the index on the item whose world x is nearest the focus mark, over a list handed to Init.
 * SetPosX and OnValueChanged are the two ways in, from code and from the scroll view; both update
 * m_scrollX and recompute the index.
 */
#include "kit/widgets/NuroSelectScroll.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NuroGame {

void NuroSelectScroll::Init(const std::vector<host::Transform *> &items) {
    FindDelegate();
    itemtransforms.clear();
    // A null item still takes a slot, so indices match the owner's list; later loops skip it.
    for (host::Transform *t : items)
        itemtransforms.emplace_back(t ? t->GetObject() : nullptr);
}

float NuroSelectScroll::MinX() {
    // A viewport of 400 and content of 1000 give a range from -800 here to -200 in MaxX.
    return ViewportWidth() / 2 - ContentWidth();
}
float NuroSelectScroll::MaxX() {
    return -ViewportWidth() / 2;
}

void NuroSelectScroll::SetPosX(float value) {
    const float lo = MinX(), hi = MaxX();
    // Content narrower than the viewport puts MinX above MaxX, and clamp needs its bounds in
    // order.
    value = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
    if (value == m_scrollX)
        return;
    m_scrollX = value;
    // The share is 0 at MaxX and 1 at MinX: in a range of -800 to -200, -350 gives 1 - 450 / 600 =
    // 0.25. OnValueChanged turns 0.25 back into -350.
    if (scrollrect && hi != lo)
        scrollrect->SetHorizontalNormalizedPosition(1 - std::abs(value - lo) / std::abs(hi - lo));
    RecalculateIndex();
}

void NuroSelectScroll::OnValueChanged(float x) {
    m_scrollX = MaxX() + (MinX() - MaxX()) * x;
    RecalculateIndex();
}

float NuroSelectScroll::GetIndexX(int index) {
    if (index < 0 || index >= ItemCount() || !focus || !itemtransforms[index])
        return 0;
    return focus->GetTransform().LocalPosition().x - itemtransforms[index]->GetTransform().LocalPosition().x;
}

void NuroSelectScroll::RecalculateIndex() {
    if (!focus)
        return;
    const float fx = focus->GetTransform().Position().x;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < ItemCount(); ++i) {
        if (!itemtransforms[i])
            continue;
        // Strictly nearer only, so on a tie the lower index stays.
        float d = std::abs(itemtransforms[i]->GetTransform().Position().x - fx);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // With no live item in the list, the index is left as it was.
    if (best >= 0)
        SetIndex(best);
}

NURO_COMPONENT(NuroSelectScroll);

} // namespace NuroGame
