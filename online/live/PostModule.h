#pragma once
#include "base/registry/BaseModule.h"
#include "core/profile/MailStruct.h"
#include "host/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace NuroGame {

enum class MailState { NotRead = 0, Read = 1, Hide = 2 };

// The mailbox's data: the channel's shared mail and the player's own, fetched from the server, their
// per-player states in the profile, and the claims. A list is kept only once a reply of its kind arrived.
class PostModule : public host::Component, public BaseModule {
public:
    static PostModule *Instance();
    void Init() override {}

    // Fetches both lists at once; each reply replaces its stored copy and its kept list.
    void RequireMails();

    // The kept list of that kind; empty before its first reply.
    const std::vector<MailStruct> &GetMails(bool isPublic) const;
    bool HasKept(bool isPublic) const { return (isPublic ? publicmails : privatemails).has_value(); }
    int MailNum(bool isPublic) const;
    // The kept mail at index, or nullptr.
    const MailStruct *GetMail(bool isPublic, int index) const;
    int GetMailState(bool isPublic, const std::string &mailId) const;
    void SetMailState(bool isPublic, const std::string &mailId, int state);

    // A mail's minimum version against the running app.
    static bool AllowAttchment(const MailStruct &mail);

    // Claims every unread mail whose attachment is allowed, own mail first; one grant and one reveal.
    void CollectAll();
    // Every read mail becomes hidden.
    void RemoveRead();
    bool HaveNotRead() const;

private:
    void OnList(bool isPublic, bool ok, const nlohmann::json &reply);

    std::optional<std::vector<MailStruct>> publicmails;
    std::optional<std::vector<MailStruct>> privatemails;
};

} // namespace NuroGame
