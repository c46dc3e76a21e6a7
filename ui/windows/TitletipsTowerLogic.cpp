/*
 * Fills a banner's two labels from its opening arguments and starts a routine that broadcasts the
 * close notice for its own frame id one second later.
 */
#include "ui/windows/TitletipsTowerLogic.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void TitletipsTowerLogic::Load(const nlohmann::json &props) {
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "title"));
    subtitle = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "subtitle"));
}

void TitletipsTowerLogic::InitWithObjects(int id, Args *args) {
    // Stored before the routine starts, because CloseSelf reads frameID only when its wait is
    // over.
    frameID = id;
    StartRoutine(CloseSelf(ShowSeconds));
    FrameParts::SetKey(title.Get(), ArgsTool::Get<std::string>(args, 1));
    FrameParts::SetKey(subtitle.Get(), ArgsTool::Get<std::string>(args, 2));
}

host::Routine TitletipsTowerLogic::CloseSelf(float delay) {
    co_await host::WaitSeconds{delay};
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(TitletipsTowerLogic);

} // namespace NuroGame
