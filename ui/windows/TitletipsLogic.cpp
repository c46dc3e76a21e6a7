/*
 * Shows a title and subtitle from a table row and closes itself when the row's time is up.
 * InitWithObjects starts the closing routine before it fills the texts, so every opened banner has
 * its end scheduled.
 */
#include "ui/windows/TitletipsLogic.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/maps/ZZZ_TitleData.h"

namespace NuroGame {

void TitletipsLogic::Load(const nlohmann::json &props) {
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "title"));
    subtitle = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "subtitle"));
}

void TitletipsLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    std::shared_ptr<const ZZZ_TitleData> row = ZZZ_TitleData::GetData(ArgsTool::Get<int>(args, 1, 0));
    // Without its row the banner still goes away on its own.
    StartRoutine(CloseSelf(row ? static_cast<float>(row->during) : 0.0f));
    if (!row)
        return;
    FrameParts::SetKey(title.Get(), row->title);
    FrameParts::SetKey(subtitle.Get(), row->subtitle);
}

// Zero or negative delays wait for the next frame instead, so the close notice is not sent from
// inside InitWithObjects, while the banner is still being set up.
host::Routine TitletipsLogic::CloseSelf(float delay) {
    if (delay > 0)
        co_await host::WaitSeconds{delay};
    else
        co_await host::NextFrame{};
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(TitletipsLogic);

} // namespace NuroGame
