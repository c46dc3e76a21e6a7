/*
 * Shows one of two notices, picked by the payload, and announces its own end. InitWithObjects
 * keeps the source it reads through SourceOf, fills the text from the matching module and wires
 * the close button. OnDestroy later broadcasts that same source, so it must stay unchanged while
 * the window is open.
 */
#include "modes/title/HomeNoticeBoardLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/StringConfig.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/live/NoticeModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"

namespace NuroGame {

HomeNoticeBoardLogic::SourcesType HomeNoticeBoardLogic::SourceOf(const Args *args, size_t index) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a payload
    // boxed as an int falls through to the line below. A missing element ends as 0, which is
    // NoticeModule.
    if (args && index < args->size())
        if (auto *source = std::any_cast<SourcesType>(&(*args)[index]))
            return *source;
    return static_cast<SourcesType>(ArgsTool::Get<int>(args, index, 0));
}

void HomeNoticeBoardLogic::Load(const nlohmann::json &props) {
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "close"));
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(GetObject(), props, "text"));
}

void HomeNoticeBoardLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    inited = true;
    sourcesType = SourceOf(args, 1);
    if (host::Button *button = close.Get()) {
        // Cleared first, so a second call does not leave two close actions on the button.
        button->RemoveAllListeners();
        button->AddListener([id] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id}); });
    }
    if (sourcesType == SourcesType::NoticeModule) {
        NoticeModule *notices = NoticeModule::Instance();
        auto notice = notices ? notices->GetNotice() : nullptr;
        // The flag and the record are both needed; if either is missing, the window shows the
        // "none" text instead.
        if (notices && notices->HasHomeNotice() && notice)
            FrameParts::SetPlain(text.Get(), notice->Title + "\n" + notice->Text);
        else
            FrameParts::SetKey(text.Get(), StringConfig::NoticeBoardNone);
        if (ServerLogModule *log = ServerLogModule::Instance())
            log->PushRecord(std::vector<int>{1, 4});
    } else {
        VersionModule *version = VersionModule::Instance();
        FrameParts::SetPlain(text.Get(), version ? version->Notice : std::string());
    }
}

void HomeNoticeBoardLogic::OnDestroy() {
    // A window that never opened has nothing to report.
    if (inited)
        NoticeUI::Broadcast(NoticeID::HOMENOTICE_CLOSED, Args{sourcesType});
}

NURO_COMPONENT(HomeNoticeBoardLogic);

} // namespace NuroGame
