#include "modes/roguelike/ToGodLogic.h"

#include "core/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/frame/FrameParts.h"

namespace NuroGame {

void ToGodLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    next = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "next"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    nextbtntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "nextbtntext"));
}

void ToGodLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    if (host::Button *b = next.Get())
        b->AddListener([this] { OnNext(); });
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void ToGodLogic::OnNext() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    NoticeUI::Broadcast(NoticeID::FINISH_ROOM, Args{0});
}

void ToGodLogic::OnClose() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(ToGodLogic);

} // namespace NuroGame
