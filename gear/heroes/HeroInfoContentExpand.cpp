/*
 * Fits a text area's height to its contents: a routine begun at start waits a tenth of a second,
 * then adds up the layout elements found at any depth below the object.
 */
#include "gear/heroes/HeroInfoContentExpand.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/RectTransform.h"

namespace NuroGame {

namespace {

float Heights(host::Object *o) {
    float sum = 0;
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        host::Object *child = o->Child(i);
        // A layout element's children count on top of it: one of 100 holding one of 40 gives 140.
        if (child->GetComponent<host::LayoutElement>())
            if (auto *rt = child->GetComponent<host::RectTransform>())
                sum += rt->GetRect().height;
        sum += Heights(child);
    }
    return sum;
}

} // namespace

void HeroInfoContentExpand::Start() {
    StartRoutine(Later());
}

host::Routine HeroInfoContentExpand::Later() {
    co_await host::WaitRealSeconds(0.1f);
    Expand();
}

void HeroInfoContentExpand::Expand() {
    auto *rt = GetObject()->GetComponent<host::RectTransform>();
    if (!rt)
        return;
    rt->SetSizeDelta({rt->SizeDelta().x, Margin + Heights(GetObject())});
}

NURO_COMPONENT(HeroInfoContentExpand);

} // namespace NuroGame
