/*
 * Shows a waiting window that ends in one of two ways, by notice or by time-out. InitWithObjects
 * starts the time-out routine, and OnEnable listens for the notice; both lead to CloseSelf, which
 * asks for the frame to be closed. The timeout field is shared by all of them and must be 0
 * whenever no routine is pending.
 */
#include "ui/windows/LoadingLogic.h"

#include "base/bus/NoticeUI.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void LoadingLogic::Load(const nlohmann::json &props) {
    spinnerArmature =
        host::Ref<host::Armature>(FrameParts::Find<host::Armature>(GetObject(), props, "spinnerArmature"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "text"));
}

void LoadingLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    float delay = DefaultDelay;
    bool spinner = true;
    // The options are taken all together or not at all: [id, 5, key] has a count of 3 and still
    // waits the default 30 seconds.
    if (ArgsTool::Count(args) > 3) {
        delay = ArgsTool::Get<float>(args, 1, DefaultDelay);
        FrameParts::SetKey(text.Get(), ArgsTool::Get<std::string>(args, 2));
        spinner = ArgsTool::Get<bool>(args, 3, true);
    }
    if (host::Armature *arm = spinnerArmature.Get()) {
        arm->Play("start", -1);
        arm->GetObject()->SetActive(spinner);
    }
    // A repeated call restarts the wait, so an earlier, shorter time-out cannot close the window
    // early.
    if (timeout)
        StopRoutine(timeout);
    timeout = StartRoutine(TimeOut(delay));
}

host::Routine LoadingLogic::TimeOut(float seconds) {
    co_await host::WaitRealSeconds{seconds};
    // Finished here: CloseSelf must not stop the routine that is calling it.
    timeout = 0;
    CloseSelf(NoticeID::NONE, nullptr);
}

void LoadingLogic::CloseSelf(NoticeID, Args *) {
    // Nonzero only when the notice arrives before the time-out; the routine itself clears the
    // field before calling.
    if (timeout) {
        StopRoutine(timeout);
        timeout = 0;
    }
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

void LoadingLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::BUY_WAIT_END, NoticeCall::Of<&LoadingLogic::CloseSelf>(this));
}

void LoadingLogic::OnDisable() {
    // The window can be disabled without CloseSelf having run, so a pending time-out is stopped
    // here as well.
    if (timeout) {
        StopRoutine(timeout);
        timeout = 0;
    }
    NoticeUI::UnRegisterNotice(NoticeID::BUY_WAIT_END, NoticeCall::Of<&LoadingLogic::CloseSelf>(this));
}

NURO_COMPONENT(LoadingLogic);

} // namespace NuroGame
