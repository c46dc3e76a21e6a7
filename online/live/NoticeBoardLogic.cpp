/*
 * Fills the notice board when it is opened. Load binds the widgets named in the props and has to
 * come first, because InitWithObjects then wires the buttons, writes the text and reports an
 * analytics event. The announcement is read once at that point, so a later one shows only at the
 * next InitWithObjects.
 */
#include "online/live/NoticeBoardLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/config/ConfigModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/live/NoticeModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/NuroExtern.h"

namespace NuroGame {

void NoticeBoardLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    joinbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "joinbtn"));
}

void NoticeBoardLogic::InitWithObjects(int frameID, Args *) {
    if (host::Button *b = close.Get()) {
        // Cleared first, so that a second InitWithObjects on the same object does not stack
        // listeners and broadcast the close twice.
        b->RemoveAllListeners();
        b->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    }
    ConfigModule *config = ConfigModule::Instance();
    std::shared_ptr<OneKeyStruct> group = config ? config->OneKey() : nullptr;
    if (host::Button *b = joinbtn.Get()) {
        const bool show = group && group->Show;
        b->GetObject()->SetActive(show);
        b->RemoveAllListeners();
        // The listener keeps its own shared_ptr to the group, so the keys stay alive for a later
        // tap.
        if (show)
            b->AddListener([group] {
                NuroExtern::OneKeyGroup(group->QQGroupUin, group->QQGroupiOSKey, group->QQGroupAndroidKey);
            });
    }
    // Before any announcement reply was kept the board reads as one without title and text.
    NoticeModule *notices = NoticeModule::Instance();
    std::shared_ptr<const NoticeStruct> notice = notices ? notices->GetNotice() : nullptr;
    FrameParts::SetPlain(text.Get(), notice ? notice->Title + "\n" + notice->Text : std::string("\n"));
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->Event("noticeboard");
}

NURO_COMPONENT(NoticeBoardLogic);

} // namespace NuroGame
