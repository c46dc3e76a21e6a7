/*
 * Holds the mailbox in two places: the profile stores the lists and the state of each mail, while
 * this module keeps the lists parsed from the latest replies. RequireMails starts two requests
 * whose replies both end in OnList, which saves the text and refreshes the kept copy. CollectAll
 * walks the profile's lists but checks versions on the kept copy, so mail of a kind not yet
 * fetched is not collected. State changes go to the profile and are announced with EMAIL_UPDATE.
 */
#include "online/live/PostModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "combat/creature/HeroGrant.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"
#include "online/live/VersionText.h"
#include "online/server/ServerModule.h"

namespace NuroGame {
namespace {

// GetMails returns a reference, so a list not yet fetched needs an empty object that outlives the
// call.
const std::vector<MailStruct> kNoMails;

} // namespace

PostModule *PostModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<PostModule>() : nullptr;
}

void PostModule::RequireMails() {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    // A reply may come after this module is gone, so each callback tests the Ref before it calls
    // OnList.
    host::Ref<PostModule> self(this);
    server->GetPublicPost([self](bool ok, const nlohmann::json &reply) {
        if (self)
            self->OnList(true, ok, reply);
    });
    server->GetValue("maillist", [self](bool ok, const nlohmann::json &reply) {
        if (self)
            self->OnList(false, ok, reply);
    });
}

void PostModule::OnList(bool isPublic, bool ok, const nlohmann::json &reply) {
    // A failed or malformed reply changes nothing: the stored text and the kept list stay, and no
    // notice goes out.
    if (!ok || !reply.is_object() || !reply.contains("value"))
        return;
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    const nlohmann::json &value = reply["value"];
    // The value is the list itself; an older server that sends it as text is taken as it is.
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    // Stored first and then read back through DataModule, so the kept list and the profile come
    // from the same text and share their positions.
    data->SetData(DataModule::ComposeKey(isPublic ? DataKey::maillist0 : DataKey::maillist), text);
    (isPublic ? publicmails : privatemails) = data->GetMailList(isPublic);
    NoticeUI::Broadcast(NoticeID::EMAIL_UPDATE);
}

const std::vector<MailStruct> &PostModule::GetMails(bool isPublic) const {
    const auto &kept = isPublic ? publicmails : privatemails;
    return kept ? *kept : kNoMails;
}

int PostModule::MailNum(bool isPublic) const {
    return static_cast<int>(GetMails(isPublic).size());
}

const MailStruct *PostModule::GetMail(bool isPublic, int index) const {
    const auto &list = GetMails(isPublic);
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    // Points into the kept vector, so it is valid only until the next reply of this kind replaces
    // the list.
    return &list[static_cast<size_t>(index)];
}

int PostModule::GetMailState(bool isPublic, const std::string &mailId) const {
    DataModule *data = DataModule::Instance();
    // The fallback 0 equals NotRead, so without a profile a mail counts as unread.
    return data ? data->GetMailState(isPublic, mailId) : 0;
}

void PostModule::SetMailState(bool isPublic, const std::string &mailId, int state) {
    if (DataModule *data = DataModule::Instance())
        data->SetMailState(isPublic, mailId, state);
    NoticeUI::Broadcast(NoticeID::EMAIL_UPDATE);
}

bool PostModule::AllowAttchment(const MailStruct &mail) {
    std::string required = mail.ExtraEntry("minversion").value_or("");
    if (required.empty())
        return true;
    // Only a lower app version is refused: with minversion 1.2.0, an app at 1.1.0 fails and one at
    // 1.2.0 passes.
    return !VersionText::IsLower(ConfigModule::AppVersion(), required);
}

void PostModule::CollectAll() {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    ItemObjList combined;
    for (bool isPublic : {false, true}) {
        // A local copy, so the references to its mails hold while SetMailState broadcasts and
        // listeners run.
        std::vector<MailStruct> mails = data->GetMailList(isPublic);
        for (size_t i = 0; i < mails.size(); ++i) {
            const MailStruct &mail = mails[i];
            std::string id = mail.MailId();
            if (GetMailState(isPublic, id) != static_cast<int>(MailState::NotRead))
                continue;
            // The attachment check reads the kept copy, which is what the mailbox showed.
            const MailStruct *kept = GetMail(isPublic, static_cast<int>(i));
            if (!kept || !AllowAttchment(*kept))
                continue;
            // Marked before the roll, so a listener reacting to this notice already finds the mail
            // read. Mails without a drop are marked too.
            SetMailState(isPublic, id, static_cast<int>(MailState::Read));
            if (mail.dropid > 0) {
                ItemObjList items = ItemModule::GetDrops(mail.dropid, -1);
                // Entries are appended without merging: mails dropping 2 and 3 items give one
                // grant of 5 entries.
                combined.insert(combined.end(), items.begin(), items.end());
            }
        }
    }
    if (!combined.empty()) {
        HeroGrant::Grant(combined, CostReason::Dr);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 1, combined});
    }
    NoticeUI::Broadcast(NoticeID::EMAIL_UPDATE);
}

void PostModule::RemoveRead() {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    for (bool isPublic : {false, true}) {
        for (const MailStruct &mail : data->GetMailList(isPublic)) {
            std::string id = mail.MailId();
            // Writes through DataModule and not through SetMailState, which would broadcast for
            // each mail. Hidden mails stay in the list, so the positions of the others do not
            // shift.
            if (data->GetMailState(isPublic, id) == static_cast<int>(MailState::Read))
                data->SetMailState(isPublic, id, static_cast<int>(MailState::Hide));
        }
    }
    NoticeUI::Broadcast(NoticeID::EMAIL_UPDATE);
}

// Reads the profile's lists, so stored mail counts even before a reply arrives. Mail that needs a
// newer app counts as well, so this can stay true after CollectAll.
bool PostModule::HaveNotRead() const {
    DataModule *data = DataModule::Instance();
    if (!data)
        return false;
    for (bool isPublic : {false, true}) {
        for (const MailStruct &mail : data->GetMailList(isPublic)) {
            if (data->GetMailState(isPublic, mail.MailId()) == static_cast<int>(MailState::NotRead))
                return true;
        }
    }
    return false;
}

} // namespace NuroGame
