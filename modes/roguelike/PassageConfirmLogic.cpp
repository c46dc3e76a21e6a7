/*
 * Runs a two-button confirmation window that acts through notices alone. InitWithObjects stores
 * the frame id, calls OnShown and then wires the buttons to OnNext and OnClose.
 */
#include "modes/roguelike/PassageConfirmLogic.h"

#include "base/bus/NoticeUI.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void PassageConfirmLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    next = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "next"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    nextbtntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "nextbtntext"));
}

void PassageConfirmLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    OnShown();
    if (host::Button *b = next.Get())
        b->AddListener([this] { OnNext(); });
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void PassageConfirmLogic::OnNext() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    NoticeUI::Broadcast(NoticeID::FINISH_ROOM, Args{0});
    // The hook runs after both notices, so an override works on a window already told to close and
    // a room already told to finish.
    OnGoneOn();
}

void PassageConfirmLogic::OnClose() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

} // namespace NuroGame
