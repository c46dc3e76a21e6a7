#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace NuroGame {

// The channel's announcement.
struct NoticeStruct {
    std::string Title;
    std::string Text;
};

// Keeps the announcement the start-up chain fetched, for the title scene's window and the notice board.
class NoticeModule : public host::Component, public BaseModule {
public:
    static NoticeModule *Instance();
    void Init() override {}

    // Takes the reply of the announcement request; false when it has no `data` object.
    bool SetData(const nlohmann::json &reply);
    bool HasHomeNotice() const { return hasnotice; }
    // Null before the first reply.
    std::shared_ptr<const NoticeStruct> GetNotice() const { return noticeStruct; }

private:
    std::shared_ptr<NoticeStruct> noticeStruct;
    bool hasnotice = false;
};

} // namespace NuroGame
