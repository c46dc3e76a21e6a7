#include "modes/roguelike/NextFloorLogic.h"

#include "core/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "online/startup/ServerLogModule.h"
#include "ui/frame/FrameParts.h"

namespace NuroGame {

void NextFloorLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    next = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "next"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    nextbtntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "nextbtntext"));
}

void NextFloorLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    ServerLogModule::Instance()->PushRecord(std::vector<int>{6, 7});
    if (host::Button *b = next.Get())
        b->AddListener([this] { OnNext(); });
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void NextFloorLogic::OnNext() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    NoticeUI::Broadcast(NoticeID::FINISH_ROOM, Args{0});
    ServerLogModule::Instance()->PushRecord(std::vector<int>{6, 8});
}

void NextFloorLogic::OnClose() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(NextFloorLogic);

} // namespace NuroGame
