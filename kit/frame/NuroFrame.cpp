#include "kit/frame/NuroFrame.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/PauseCountModule.h"
#include "core/audio/AudioModule.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RectTransform.h"
#include "kit/frame/iFrameCallback.h"
#include "kit/frame/iFrameLogic.h"
#include "tables/rows/windows/FrameTolvekData.h"

namespace NuroGame {

namespace {
template <class T> T *FindOnRoot(host::Object *window) {
    if (!window)
        return nullptr;
    for (auto &c : window->Components())
        if (auto *t = dynamic_cast<T *>(c.get()); t && !c->IsDestroying())
            return t;
    return nullptr;
}

void PlayWindowSound(host::Object *window, const char *reason) {
    AudioModule *audio = window ? AudioModule::Instance() : nullptr;
    if (audio)
        audio->Sound_UI(window->Name(), reason);
}
} // namespace

void NuroFrame::LoadWithMoveName(int frameID, host::Object *window, Args *objects) {
    frameID_ = frameID;
    window_ = host::Ref<host::Object>(window);
    std::shared_ptr<const FrameTolvekData> row = FrameTolvekData::GetData(frameID);
    if (row) {
        pauseGame_ = row->pause_game;
        keepTop_ = row->keep_top;
    }

    host::Object *holder = GetObject();
    if (row && !row->move_armaturefile.empty()) {
        host::Armature *move = ToolsInGame::CreateArmatureComponent(row->move_armaturefile + "_Data",
                                                                    row->move_armature, GetObject(), true);
        if (move) {
            framemove = host::Ref<host::Armature>(move);
            move->GetTransform().SetLocalScale({100, 100, 1});
            if (host::Object *slot = move->GetSlotDisplay("slot"))
                holder = slot;
            else
                DebugTool::LogError("窗口动画没有slot: " + row->move_armaturefile);
        }
    }
    // The window keeps its on-screen size as it moves into the slot; only its place is reset.
    if (window) {
        window->SetParent(holder, true);
        window->GetTransform().SetLocalPosition({0, 0, 0});
        FitToShell(window);
    }

    // Counted before the window's init, which may close it again at once.
    if (pauseGame_)
        CountPause();

    if (auto *logic = FindOnRoot<iFrameLogic>(window)) {
        logic->InitWithObjects(frameID_, objects);
        PlayWindowSound(window, "in");
    }

    if (host::Armature *move = framemove.Get()) {
        // Shells animate in real time, so a pausing window still slides in and out.
        move->SetIgnoreTimeScale(true);
        host::Ref<NuroFrame> self(this);
        move->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
            if (NuroFrame *frame = self.Get())
                frame->OnArmatureComplete(e.name);
        });
        move->AddListener(host::ArmatureEvent::Start, [self](const host::ArmatureEvent &e) {
            if (NuroFrame *frame = self.Get())
                frame->OnArmatureStart(e.name);
        });
    }
}

void NuroFrame::CountPause() {
    PauseCountModule *pause = PauseCountModule::Instance();
    if (!pause || pausedOn_.Get())
        return;
    pausedOn_ = host::Ref<PauseCountModule>(pause);
    pause->SetPauseCount(pause->PauseCount() + 1);
}

void NuroFrame::ReleasePause() {
    // Only the counter this shell raised: a registry made anew since then starts from zero.
    PauseCountModule *pause = pausedOn_.Get();
    pausedOn_ = {};
    if (pause && pause->PauseCount() > 0)
        pause->SetPauseCount(pause->PauseCount() - 1);
}

void NuroFrame::OnArmatureComplete(const std::string &animation) {
    if (animation != "in")
        return;
    if (auto *callback = FindOnRoot<iFrameCallback>(window_.Get()))
        callback->OnEnterFinish();
}

void NuroFrame::OnArmatureStart(const std::string &animation) {
    if (animation != "out")
        return;
    PlayWindowSound(window_.Get(), "out");
    if (auto *callback = FindOnRoot<iFrameCallback>(window_.Get()))
        callback->OnStartClose();
}

void NuroFrame::FitToShell(host::Object *window) {
    // The slot between shell and window has no rect, so a window stretched over the screen would measure
    // nothing: it gets the shell's (the manager's) size instead.
    auto *windowRect = window->GetComponent<host::RectTransform>();
    auto *shellRect = GetObject()->GetComponent<host::RectTransform>();
    if (!windowRect || !shellRect || windowRect->AnchorMin() == windowRect->AnchorMax())
        return;
    host::Vec2 size = shellRect->Size();
    host::Vec2 delta = windowRect->SizeDelta();
    windowRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    windowRect->SetSizeDelta({size.x + delta.x, size.y + delta.y});
    windowRect->SetAnchoredPosition({0, 0});
}

float NuroFrame::MoveIn() {
    host::Armature *move = framemove.Get();
    if (!move || !move->Play("in", 1))
        return 0;
    return move->AnimationDuration("in");
}

float NuroFrame::MoveOut() {
    host::Armature *move = framemove.Get();
    if (!move || !move->Play("out", 1))
        return 0;
    return move->AnimationDuration("out");
}

void NuroFrame::frame_close(NoticeID, Args *args) {
    if (!ArgsTool::Has(args, 0) || ArgsTool::Get<int>(args, 0, -1) != frameID_ || IsClosing)
        return;
    IsClosing = true;
    TakeNoInput();
    StartRoutine(CloseRoutine(MoveOut()));
    // The game resumes as the exit starts, not when the shell goes.
    ReleasePause();
}

void NuroFrame::TakeNoInput() {
    // A second tap during the exit animation would run a paying button again.
    host::Object *shell = GetObject();
    host::CanvasGroup *group = shell->GetComponent<host::CanvasGroup>();
    if (!group)
        group = shell->AddComponent<host::CanvasGroup>();
    group->interactable = false;
}

host::Routine NuroFrame::CloseRoutine(float seconds) {
    if (seconds > 0)
        co_await host::WaitRealSeconds{seconds};
    else
        co_await host::NextFrame{};
    NoticeUI::Broadcast(NoticeID::DEL_FRAME, Args{frameID_});
}

void NuroFrame::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::FRAME_CLOSE, NoticeCall::Of<&NuroFrame::frame_close>(this));
}

void NuroFrame::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::FRAME_CLOSE, NoticeCall::Of<&NuroFrame::frame_close>(this));
}

void NuroFrame::OnDestroy() {
    // A shell taken down by a scene change never played its close.
    ReleasePause();
}

void NuroFrame::Start() {
    // Built at the manager's canvas scale; the shell's own scale is the canvas's from its first frame on.
    GetTransform().SetLocalScale({1, 1, 1});
}

NURO_COMPONENT(NuroFrame);

} // namespace NuroGame
