/*
 * Places the guide finger and its tip in the overlay, driven by GUIDE_TIP_UPDATE. Awake derives
 * the two limit lines from the parent's rect, hides the tip and subscribes; OnDestroy
 * unsubscribes. Each notice replaces curFinger, which HideTip reads later to decide whether the
 * tip may stay.
 */
#include "gear/guide/GuideRoot.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

namespace NuroGame {

host::Ref<GuideRoot> GuideRoot::Instance;

namespace {

// Accepts a plain pointer, as GuideTag sends it, or a Ref; anything else counts as no finger.
host::Object *FingerArg(const Args *args) {
    if (!args || args->empty())
        return nullptr;
    const std::any &a = (*args)[0];
    if (auto *p = std::any_cast<host::Object *>(&a))
        return *p;
    if (auto *r = std::any_cast<host::Ref<host::Object>>(&a))
        return r->Get();
    return nullptr;
}

} // namespace

void GuideRoot::Awake() {
    Instance = this;
    host::Object *self = GetObject();
    if (host::Object *parent = self->Parent())
        if (auto *rt = parent->GetComponent<host::RectTransform>()) {
            const host::Vec2 size = rt->Size();
            // A 720 x 1280 parent gives buttomLine 200 - 640 = -440 and rightLine 360 - 150 = 210.
            buttomLine = 200 - size.y / 2;
            rightLine = size.x / 2 - 150;
        }
    if (host::Object *t = self->Find("tip")) {
        tip = t;
        t->SetActive(false);
        tipText = t->GetComponentInChildren<host::Text>(true);
    }
    NoticeUI::RegisterNotice(NoticeID::GUIDE_TIP_UPDATE, NoticeCall::Of<&GuideRoot::OnTipUpdate>(this));
}

void GuideRoot::OnDestroy() {
    NoticeUI::UnRegisterNotice(NoticeID::GUIDE_TIP_UPDATE, NoticeCall::Of<&GuideRoot::OnTipUpdate>(this));
}

void GuideRoot::HideTip() {
    if (tip)
        tip->SetActive(curFinger && curFinger->ActiveSelf());
}

void GuideRoot::OnTipUpdate(NoticeID, Args *args) {
    host::Object *finger = FingerArg(args);
    curFinger = finger;
    if (tipText)
        tipText->SetText(ArgsTool::Get<std::string>(args, 1));
    if (!finger || !finger->ActiveSelf()) {
        if (tip)
            tip->SetActive(false);
        return;
    }
    if (tip)
        tip->SetActive(true);
    // Must come before the position is read: both lines are in this layer's coordinates.
    finger->SetParent(GetObject(), true);
    host::Transform &ft = finger->GetTransform();
    const host::Vec3 local = ft.LocalPosition();
    if (local.x > rightLine) {
        host::Vec3 s = ft.LocalScale();
        s.x = -s.x;
        ft.SetLocalScale(s);
    }
    if (tip) {
        // With buttomLine -440, a finger at y -500 puts the tip at -350, one at y 0 puts it at
        // -150.
        const float y = local.y < buttomLine ? local.y + 150 : local.y - 150;
        tip->GetTransform().SetLocalPosition({0, y, tip->GetTransform().LocalPosition().z});
    }
}

NURO_COMPONENT(GuideRoot);

} // namespace NuroGame
