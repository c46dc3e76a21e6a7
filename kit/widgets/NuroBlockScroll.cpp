/*
 * Fills a scroll row with copies of a template item and tracks which of them lies under the focus
 * mark. Init must run first, since the index and offset methods work on the list it builds. A move
 * made by code enters through SetPosX and one made by the scroll view through OnValueChanged; both
 * store the offset in m_scrollX and then recompute the index.
 */
#include "kit/widgets/NuroBlockScroll.h"

#include "core/tools/FrameTools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "kit/layout/TemplateRefs.h"
#include "kit/widgets/BSBlockItem.h"

#include <algorithm>
#include <cmath>

namespace NuroGame {

void NuroBlockScroll::Init() {
    FindDelegate();
    if (!template_)
        return;
    host::Object *templateObject = template_->GetObject();
    templateObject->SetActive(false);
    host::RectTransform *content = Content();
    host::Object *parent = content ? content->GetObject() : templateObject->Parent();
    // The bound is inclusive: a MaxShowIndex of 4 asks for five items, numbered 0 to 4.
    for (int i = 0; i <= MaxShowIndex(); ++i) {
        host::Object *copy = FrameTools::CopyObject(parent, templateObject);
        if (!copy)
            continue;
        copy->SetLayerRecursive(parent ? parent->Layer() : copy->Layer());
        copy->SetActive(true);
        auto *item = copy->GetComponent<BSBlockItem>();
        if (!item)
            continue;
        item->Init(i);
        items.emplace_back(item);
        if (!copy->GetComponent<host::LayoutElement>())
            copy->AddComponent<host::LayoutElement>();
    }
}

void NuroBlockScroll::SetPosX(float value) {
    const float width = ScrollableWidth();
    // Offsets run from -width to 0: content 1000 in a viewport of 400 leaves 600, so -700 becomes
    // -600. Content narrower than the viewport would give a positive lower bound; the inner min
    // turns it into 0 and the row stays put.
    value = std::clamp(value, std::min(-width, 0.0f), 0.0f);
    if (value == m_scrollX)
        return;
    m_scrollX = value;
    if (scrollrect && width > 0)
        scrollrect->SetHorizontalNormalizedPosition(std::abs(value) / width);
    RecalculateIndex();
}

void NuroBlockScroll::OnValueChanged(float x) {
    // The inverse of the share set in SetPosX: 0.25 of a width of 600 gives -150.
    m_scrollX = -x * ScrollableWidth();
    RecalculateIndex();
}

float NuroBlockScroll::GetIndexX(int index) {
    host::RectTransform *view = Viewport();
    if (index < 0 || index >= ItemCount() || !focus || !view || !items[index])
        return 0;
    // With a viewport of 400, the mark and the view at the same x and the item at local x 500, the
    // offset is 200 - 500 = -300.
    return ViewportWidth() / 2 + focus->GetTransform().Position().x - view->GetTransform().Position().x -
           items[index]->GetTransform().LocalPosition().x;
}

void NuroBlockScroll::RecalculateIndex() {
    host::RectTransform *content = Content();
    if (!focus || !content)
        return;
    // The mark's rect, centred on its world position, seen from the content.
    host::Rect r = focus->GetRect();
    host::Vec3 fw = focus->GetTransform().Position();
    host::Vec3 centre = content->GetTransform().InverseTransformPoint(fw);
    const float halfW = r.width / 2, halfH = r.height / 2;
    // Edges count as inside. When no item lies in the rectangle, as between two items, the index
    // keeps its last value.
    for (int i = 0; i < ItemCount(); ++i) {
        if (!items[i])
            continue;
        host::Vec3 p = items[i]->GetTransform().LocalPosition();
        if (p.x >= centre.x - halfW && p.x <= centre.x + halfW && p.y >= centre.y - halfH && p.y <= centre.y + halfH &&
            i != Index)
            SetIndex(i);
    }
}

void NuroBlockScroll::Load(const nlohmann::json &props) {
    SnapScroll::Load(props);
    TemplateRefs::Read(GetObject(), props, "template", template_);
}

NURO_COMPONENT(NuroBlockScroll);

} // namespace NuroGame
