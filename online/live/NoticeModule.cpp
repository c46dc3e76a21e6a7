/*
 * Parses the announcement reply into a title and a text that are kept only as a pair. Each SetData
 * swaps in a new NoticeStruct, so a holder of the earlier pointer keeps the old text.
 */
#include "online/live/NoticeModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"

namespace NuroGame {

NoticeModule *NoticeModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<NoticeModule>() : nullptr;
}

bool NoticeModule::SetData(const nlohmann::json &reply) {
    // Replaced before the reply is checked, so even a malformed one leaves GetNotice non-null with
    // empty strings.
    noticeStruct = std::make_shared<NoticeStruct>();
    hasnotice = false;
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) {
        DebugTool::LogError("NoticeModule: 公告数据无法解析: " + (reply.is_discarded() ? std::string() : reply.dump()));
        return false;
    }
    const nlohmann::json &data = reply["data"];
    auto text = [&data](const char *name) {
        auto it = data.find(name);
        return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::string title = text("Title");
    std::string body = text("Text");
    // Half an announcement is none: the title alone is not kept either.
    if (!title.empty() && !body.empty()) {
        noticeStruct->Title = title;
        noticeStruct->Text = body;
        hasnotice = true;
    }
    // True means that the data object was there; whether an announcement exists is told by
    // HasHomeNotice.
    return true;
}

} // namespace NuroGame
