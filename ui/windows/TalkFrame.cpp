/*
 * Fills a talk window from one table row and lets the close button dismiss it. Load binds the
 * parts and InitWithObjects does the rest.
 */
#include "ui/windows/TalkFrame.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/windows/TipsNPCData.h"

namespace NuroGame {

void TalkFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
}

// An id without a row leaves both texts as they were, but the close button is still wired.
void TalkFrame::InitWithObjects(int id, Args *args) {
    frameID = id;
    if (auto row = TipsNPCData::GetData(ArgsTool::Get<int>(args, 1, 0))) {
        FrameParts::SetKey(title.Get(), row->Name);
        FrameParts::SetKey(text.Get(), row->Talk);
    }
    if (host::Button *b = close.Get()) {
        // Cleared first, so a repeated call leaves one listener with the current id.
        b->RemoveAllListeners();
        b->AddListener([id] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id}); });
    }
}

NURO_COMPONENT(TalkFrame);

} // namespace NuroGame
