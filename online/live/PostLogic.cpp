/*
 * Shows the mailbox and the detail of a single mail. PostLogic builds one PostItem row per visible
 * mail from the profile's lists and rebuilds them on EMAIL_UPDATE, which PostModule broadcasts
 * after replies and state changes. A tapped row opens PostDetailFrame with the public flag and the
 * list position, which it looks up in PostModule's kept lists. Its OK button claims the reward and
 * marks the mail read, and that notice in turn redraws an enabled mailbox. Load binds the widgets
 * of each component, so it has to run before they are filled.
 */
#include "online/live/PostLogic.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/HeroGrant.h"
#include "core/locale/StringConfig.h"
#include "core/profile/DataModule.h"
#include "core/profile/MailStruct.h"
#include "core/tools/Tools.h"
#include "gear/items/ItemModule.h"
#include "gear/items/Itemicon.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/live/PostModule.h"

namespace NuroGame {
namespace {

void Show(const host::Ref<host::Object> &o, bool shown) {
    if (host::Object *obj = o.Get())
        obj->SetActive(shown);
}

void CloseOn(host::Button *button, int frameID) {
    if (!button)
        return;
    // A frame initialised twice would otherwise broadcast its close once per added listener.
    button->RemoveAllListeners();
    button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
}

} // namespace

void PostItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    desc = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "desc"));
    reddot = host::Ref<host::Object>(FrameParts::FindObject(root, props, "reddot"));
    unreadlook = host::Ref<host::Object>(FrameParts::FindObject(root, props, "unreadlook"));
    readlook = host::Ref<host::Object>(FrameParts::FindObject(root, props, "readlook"));
    host::Button *b = FrameParts::Find<host::Button>(root, props, "button");
    // The row itself is the button unless the template names another.
    button = host::Ref<host::Button>(b ? b : root->GetComponent<host::Button>());
}

// The index must be the mail's position in the whole list, hidden mails included, because the
// detail frame finds the mail by position. A state other than NotRead gets the read look.
void PostItem::Set(bool isPublic, int index, const MailStruct &mail, int state) {
    FrameParts::SetPlain(title.Get(), mail.name);
    FrameParts::SetPlain(desc.Get(), mail.desc);
    const bool unread = state == static_cast<int>(MailState::NotRead);
    Show(reddot, unread);
    Show(unreadlook, unread);
    Show(readlook, !unread);
    if (host::Button *b = button.Get()) {
        b->RemoveAllListeners();
        // Captures just the flag and the index: the mail reference points into a local list of
        // Draw and is gone by the time of a tap.
        b->AddListener([isPublic, index] {
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_POST_DETAIL_FRAME, isPublic, index});
        });
    }
}

void PostLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    content = host::Ref<host::Object>(FrameParts::FindObject(root, props, "content"));
    itemtemp = host::Ref<PostItem>(FrameParts::Find<PostItem>(root, props, "itemtemp"));
    getall = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "getall"));
    removeread = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "removeread"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
}

void PostLogic::InitWithObjects(int frameID, Args *) {
    // The template only serves as the source of copies, so it stays hidden and Draw activates each
    // copy itself.
    if (PostItem *temp = itemtemp.Get())
        temp->GetObject()->SetActive(false);
    Draw();
    if (host::Button *b = getall.Get()) {
        b->RemoveAllListeners();
        b->AddListener([] {
            if (PostModule *post = PostModule::Instance())
                post->CollectAll();
        });
    }
    if (host::Button *b = removeread.Get()) {
        b->RemoveAllListeners();
        b->AddListener([] {
            if (PostModule *post = PostModule::Instance())
                post->RemoveRead();
        });
    }
    CloseOn(close.Get(), frameID);
    // The stored lists show at once; the replies redraw.
    if (PostModule *post = PostModule::Instance())
        post->RequireMails();
}

// Rebuilds the list from nothing. The old rows are destroyed before the early return, so a missing
// profile, template or content object leaves an empty list and not stale rows.
void PostLogic::Draw() {
    for (auto &row : rows_)
        if (host::Object *o = row.Get())
            host::Object::DestroyImmediate(o);
    rows_.clear();
    DataModule *data = DataModule::Instance();
    PostItem *temp = itemtemp.Get();
    if (!data || !temp || !content.Get())
        return;
    for (bool isPublic : {true, false}) {
        std::vector<MailStruct> mails = data->GetMailList(isPublic);
        for (size_t i = 0; i < mails.size(); ++i) {
            int state = data->GetMailState(isPublic, mails[i].MailId());
            if (state == static_cast<int>(MailState::Hide))
                continue;
            host::Object *copy = Tools::AddObject(content.Get(), temp->GetObject());
            PostItem *item = copy ? copy->GetComponent<PostItem>() : nullptr;
            if (!item)
                continue;
            // Names and indexes follow the list position and may have gaps: if the second of three
            // public mails is hidden, the rows are publicmail1 and publicmail3 with indexes 0 and
            // 2.
            copy->SetName(std::string(isPublic ? "publicmail" : "mail") + std::to_string(i + 1));
            copy->SetActive(true);
            item->Set(isPublic, static_cast<int>(i), mails[i], state);
            rows_.emplace_back(copy);
        }
    }
}

void PostLogic::OnMailUpdate(NoticeID, Args *) {
    Draw();
}

void PostLogic::OnEnable() {
    // Listens only while enabled. OnDisable names the same notice, method and object to take this
    // registration back.
    NoticeUI::RegisterNotice(NoticeID::EMAIL_UPDATE, NoticeCall::Of<&PostLogic::OnMailUpdate>(this));
}

void PostLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::EMAIL_UPDATE, NoticeCall::Of<&PostLogic::OnMailUpdate>(this));
}

void PostDetailFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    desc = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "desc"));
    rewardarea = host::Ref<host::Object>(FrameParts::FindObject(root, props, "rewardarea"));
    icontemp = host::Ref<Itemicon>(FrameParts::Find<Itemicon>(root, props, "icontemp"));
    gotmark = host::Ref<host::Object>(FrameParts::FindObject(root, props, "gotmark"));
    okbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "okbtn"));
    okbtntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "okbtntext"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
}

void PostDetailFrame::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    isPublic_ = ArgsTool::Get<bool>(args, 1, false);
    // The default of -1 makes GetMail return null, so a frame opened without an index shows the
    // text for a deleted mail.
    index_ = ArgsTool::Get<int>(args, 2, -1);
    CloseOn(close.Get(), frameID);
    if (Itemicon *temp = icontemp.Get())
        temp->GetObject()->SetActive(false);
    PostModule *post = PostModule::Instance();
    // This pointer leads into PostModule's kept list, which a later reply replaces. It is used
    // only within this call and not stored; OnOk looks the mail up again.
    const MailStruct *mail = post ? post->GetMail(isPublic_, index_) : nullptr;
    const bool reward = mail && mail->dropid > 0;
    // A non-null mail implies a non-null post, so the && also guards the call on post.
    const bool unread = mail && post->GetMailState(isPublic_, mail->MailId()) == static_cast<int>(MailState::NotRead);
    if (!mail) {
        FrameParts::SetPlain(title.Get(), "");
        FrameParts::SetKey(desc.Get(), StringConfig::PostHaveDelete);
    } else {
        FrameParts::SetPlain(title.Get(), mail->name);
        FrameParts::SetPlain(desc.Get(), mail->desc);
    }
    Show(rewardarea, reward);
    Show(gotmark, reward && !unread);
    // The claim text needs both a drop id and the unread state. A mail with dropid 0 gets the
    // plain text whether read or not, and a read reward mail gets the plain text together with the
    // claimed mark.
    FrameParts::SetKey(okbtntext.Get(), reward && unread ? StringConfig::PostButtonTextWithDropID
                                                         : StringConfig::PostButtonTextWithNoDropID);
    if (reward) {
        rewards_ = ItemModule::GetDrops(mail->dropid, -1);
        Itemicon *temp = icontemp.Get();
        for (const ItemObjPtr &item : rewards_) {
            host::Object *copy = temp && item ? Tools::AddObject(rewardarea.Get(), temp->GetObject()) : nullptr;
            Itemicon *icon = copy ? copy->GetComponent<Itemicon>() : nullptr;
            if (!icon)
                continue;
            copy->SetActive(true);
            icon->SetIcon(*item);
        }
    }
    if (host::Button *b = okbtn.Get()) {
        b->RemoveAllListeners();
        // The listener holds a Ref instead of a raw this and tests it on each tap, so a tap
        // without a live frame does nothing.
        host::Ref<PostDetailFrame> self(this);
        b->AddListener([self] {
            if (PostDetailFrame *frame = self.Get())
                frame->OnOk();
        });
    }
}

// A mail without a reward is just marked read, an unread one with a reward is claimed if its
// version check passes, and one already read is left as it is. The frame closes in each case, also
// when the mail is no longer in the kept list.
void PostDetailFrame::OnOk() {
    // Copied up front, so the closing broadcast needs no member after the grant and the notices
    // have run other code.
    const int id = frameID_;
    PostModule *post = PostModule::Instance();
    const MailStruct *mail = post ? post->GetMail(isPublic_, index_) : nullptr;
    if (mail) {
        const std::string mailId = mail->MailId();
        const int state = post->GetMailState(isPublic_, mailId);
        if (mail->dropid <= 0) {
            post->SetMailState(isPublic_, mailId, static_cast<int>(MailState::Read));
        } else if (state == static_cast<int>(MailState::NotRead)) {
            // A refused mail keeps its NotRead state, so it can still be claimed later from a
            // newer app.
            if (PostModule::AllowAttchment(*mail)) {
                ItemObjList granted = rewards_;
                HeroGrant::Grant(granted, CostReason::Dr);
                NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, 1, granted});
                // Marking the mail read is what stops a second claim: the next OnOk sees a state
                // other than NotRead and skips the grant.
                post->SetMailState(isPublic_, mailId, static_cast<int>(MailState::Read));
            } else {
                Tools::ShowTipsFrame(StringConfig::Tips_Title, StringConfig::Tips_Low_Version);
            }
        }
    }
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id});
}

NURO_COMPONENT(PostItem);
NURO_COMPONENT(PostLogic);
NURO_COMPONENT(PostDetailFrame);

} // namespace NuroGame
