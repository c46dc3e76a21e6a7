#include "gear/guide/GuideTag.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/FrameTools.h"
#include "gear/guide/GuideModule.h"
#include "gear/guide/GuideRoot.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/widgets/Button.h"
#include "kit/layout/TemplateRefs.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

void GuideTag::UpdateUI() {
    GuideModule *guide = GuideModule::Instance();
    if (!guide)
        return;
    if (guide->IsPrepared(guideID)) {
        if (!finger && fingerroot) {
            note = guide->Note(guideID);
            host::Object *made = FrameTools::CreateTemplate(fingerroot.Get(), guide->Template(guideID));
            if (!made)
                return; // the missing template is logged by CreateTemplate
            host::Transform &t = made->GetTransform();
            t.SetLocalPosition({0, 0, 0});
            t.SetLocalScale({1, 1, t.LocalScale().z});
            finger = made;
            StartRoutine(SetParent());
        }
    } else if (finger) {
        host::Object::DestroyImmediate(finger.Get());
        finger.Reset();
        NoticeUI::Broadcast(NoticeID::GUIDE_TIP_UPDATE, Args{static_cast<host::Object *>(nullptr), note});
    }
}

void GuideTag::OnClick() {
    GuideModule *guide = GuideModule::Instance();
    if (guide && guide->IsPrepared(guideID))
        guide->Active(guideID);
}

host::Routine GuideTag::SetParent() {
    co_await host::WaitSeconds{setParentTime};
    // Named, not a temporary: g++ 12 can free a non-trivial temporary inside co_await twice.
    host::WaitUntil shown{[this] { return button && button->GetObject()->ActiveInHierarchy(); }};
    co_await shown;
    NoticeUI::Broadcast(NoticeID::GUIDE_TIP_UPDATE, Args{finger.Get(), note});
}

void GuideTag::Start() {
    if (button) {
        listenedButton_ = button;
        listener_ = button->AddListener([this] { OnClick(); });
    }
}

void GuideTag::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::GUIDE_UPDATE, NoticeCall::Of<&GuideTag::OnGuideUpdate>(this));
    if (finger)
        finger->SetActive(true);
    UpdateUI();
}

void GuideTag::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::GUIDE_UPDATE, NoticeCall::Of<&GuideTag::OnGuideUpdate>(this));
    if (finger) {
        finger->SetActive(false);
        // With no overlay on screen there is no tip to hide.
        if (GuideRoot *root = GuideRoot::Instance.Get())
            root->HideTip();
    }
}

void GuideTag::OnDestroy() {
    if (listenedButton_)
        listenedButton_->RemoveListener(listener_);
    // A handed-over finger lives under the overlay, not under its window: it goes with its tag, or every
    // visit to a guided window would leave a hidden finger behind.
    if (finger && !finger->IsDestroying())
        host::Object::Destroy(finger.Get());
}

void GuideTag::OnGuideUpdate(NoticeID, Args *) {
    UpdateUI();
}

void GuideTag::Load(const nlohmann::json &props) {
    if (auto it = props.find("guideID"); it != props.end() && it->is_number_integer())
        guideID = it->get<int>();
    if (auto it = props.find("setParentTime"); it != props.end() && it->is_number())
        setParentTime = it->get<float>();
    if (host::Object *o = TemplateRefs::FindObject(GetObject(), props, "fingerroot"))
        fingerroot = o;
    TemplateRefs::Read(GetObject(), props, "button", button);
}

NURO_COMPONENT(GuideTag);

} // namespace NuroGame
