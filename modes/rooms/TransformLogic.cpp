/*
 * Runs the map-load transition as a five-step sequence driven by NextState. InitWithObjects reads
 * the arguments, builds the title card, listens to the front curtain and takes step 1; curtain
 * completions lead to steps 2, 4 and 5, and the WaitDuring routine leads to step 3. The state
 * counter is the only record of progress, so each trigger must call NextState exactly once.
 */
#include "modes/rooms/TransformLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/maps/ZZZ_TransformData.h"

#include <memory>

namespace NuroGame {

void TransformLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    if (host::Object *o = FrameParts::FindObject(root, props, "front"))
        front = o->GetComponent<host::Armature>();
    if (host::Object *o = FrameParts::FindObject(root, props, "back"))
        back = o->GetComponent<host::Armature>();
    content = FrameParts::FindObject(root, props, "content");
    armature_node = FrameParts::FindObject(root, props, "armature_node");
    title = FrameParts::Find<host::Text>(root, props, "title");
    subtitle = FrameParts::Find<host::Text>(root, props, "subtitle");
}

// any_cast on a pointer gives null for another type instead of throwing, so an entry of an
// unexpected type falls through to the empty action; a null shared pointer gives the same.
TransformLogic::Action TransformLogic::ActionAt(const Args *args, size_t index) {
    if (!args || index >= args->size())
        return nullptr;
    const std::any &a = (*args)[index];
    if (auto *f = std::any_cast<Action>(&a))
        return *f;
    if (auto *p = std::any_cast<std::shared_ptr<Action>>(&a))
        return *p ? **p : nullptr;
    return nullptr;
}

void TransformLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    // Entry 0 is the frame id, so the transition's own arguments start at 1.
    transformID = ArgsTool::Get<int>(args, 1, 0);
    middlecallback = ActionAt(args, 2);
    finalcallback = ActionAt(args, 3);
    // Hidden until step 1 has put the curtains in place, or the card could show uncovered.
    if (host::Object *c = content.Get())
        c->SetActive(false);
    if (auto row = ZZZ_TransformData::GetData(transformID)) {
        if (host::Armature *card = ToolsInGame::CreateArmatureComponent(row->armaturefile + "_Data", row->armature,
                                                                        armature_node.Get(), true)) {
            card->GetTransform().SetLocalScale({100, 100, 100});
            card->Play(row->actionname, 0);
        }
        FrameParts::SetKey(title.Get(), row->title);
        FrameParts::SetKey(subtitle.Get(), row->subtitle);
    }
    if (host::Armature *f = front.Get()) {
        // The listener has to be attached before NextState below starts the first animation; the
        // Ref lets a late event find the component gone.
        host::Ref<TransformLogic> self(this);
        frontListener_ = f->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
            if (e.name != "start" && e.name != "disappear")
                return;
            if (TransformLogic *t = self.Get())
                t->NextState();
        });
    }
    NextState();
}

void TransformLogic::NextState() {
    host::Armature *f = front.Get();
    host::Armature *b = back.Get();
    // The counter moves on before the step runs, so a NextState called from inside a step would
    // take the following one.
    switch (state++) {
    case 1:
        // Both curtains hold on the first frame of their opening, so the screen stays covered.
        if (f)
            f->GotoAndStop("disappear", 0);
        if (b)
            b->GotoAndStop("disappear", 0);
        if (host::Object *c = content.Get())
            c->SetActive(true);
        if (f)
            f->Play("disappear", 1);
        break;
    case 2: {
        auto row = ZZZ_TransformData::GetData(transformID);
        StartRoutine(WaitDuring(row ? static_cast<float>(row->during) : 0.0f));
        break;
    }
    case 3:
        // The middle action starts together with the front curtain's closing; the back curtain has
        // stood still on its covering frame since step 1.
        if (f)
            f->Play("start", 1);
        if (middlecallback)
            middlecallback();
        break;
    case 4:
        if (host::Object *c = content.Get())
            c->SetActive(false);
        if (f)
            f->Play("disappear", 1);
        if (b)
            b->Play("disappear", 1);
        break;
    case 5:
        if (DataModule *data = DataModule::Instance())
            data->PushEvent(REvent::transform, transformID);
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
        if (finalcallback)
            finalcallback();
        break;
    default:
        break;
    }
}

// With no time to wait it still yields for one frame, so step 3 never runs inside the call that
// started step 2.
host::Routine TransformLogic::WaitDuring(float seconds) {
    // The card stays for game time: a pause holds it on screen.
    if (seconds > 0)
        co_await host::WaitSeconds{seconds};
    else
        co_await host::NextFrame{};
    NextState();
}

void TransformLogic::OnDestroy() {
    if (host::Armature *f = front.Get(); f && frontListener_)
        f->RemoveListener(frontListener_);
    frontListener_ = 0;
}

NURO_COMPONENT(TransformLogic);

} // namespace NuroGame
