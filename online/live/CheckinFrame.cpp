/*
 * Builds the check-in window as one row per day and keeps the rows in step with what has been
 * claimed. CheckinFrame copies a hidden template for each table row and gives the copy its index
 * and the one shared detail text. Each row then works alone: its claim button goes through
 * CheckinModule, its info button fills the detail text, and CHECKIN_UPDATE makes it redraw through
 * Refresh.
 */
#include "online/live/CheckinFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/StringConfig.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/live/CheckinModule.h"
#include "tables/rows/economy/A_CheckinData.h"

namespace NuroGame {

void CheckinItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    desc = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "desc"));
    icon = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "icon"));
    getbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "getbtn"));
    getbtntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "getbtntext"));
    infobtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "infobtn"));
    gotmark = host::Ref<host::Object>(FrameParts::FindObject(root, props, "gotmark"));
}

void CheckinItem::Set(int index, host::Text *detail) {
    index_ = index;
    // The text belongs to the window and is shared by its rows, so the last info button pressed
    // decides what it shows.
    detail_ = host::Ref<host::Text>(detail);
    // Without a table row the texts and the icon keep the template's content, while the buttons
    // are still wired.
    std::shared_ptr<const A_CheckinData> row = A_CheckinData::GetData(index);
    if (row) {
        FrameParts::SetKey(title.Get(), row->Title);
        FrameParts::SetKey(desc.Get(), row->Desc);
        if (host::Image *image = icon.Get()) {
            image->SetSprite(row->Icon);
            image->SetNativeSize();
        }
    }
    if (host::Button *button = getbtn.Get()) {
        button->RemoveAllListeners();
        // Clickable in every state: the claim itself refuses a day that is not due.
        button->AddListener([index] {
            if (CheckinModule *checkin = CheckinModule::Instance())
                checkin->GetReward(index);
        });
    }
    if (host::Button *button = infobtn.Get()) {
        button->RemoveAllListeners();
        // The listener reads index_ and detail_ at the tap, not now, so it needs the row itself
        // and first checks that it still exists.
        host::Ref<CheckinItem> self(this);
        button->AddListener([self] {
            CheckinItem *item = self.Get();
            if (!item)
                return;
            if (auto info = A_CheckinData::GetData(item->index_))
                FrameParts::SetKey(item->detail_.Get(), info->Info);
        });
    }
    // Draws the first state; later ones come with the notice.
    Refresh();
}

void CheckinItem::Refresh() {
    CheckinModule *checkin = CheckinModule::Instance();
    // A negative index names no day, so such a row is left as it is.
    if (!checkin || index_ < 0)
        return;
    const bool reached = checkin->IsReached(index_);
    // Asked only for a day that has been reached. That leaves three states: not ready and claimed
    // are both grey, and only a day that is reached and unclaimed is lit.
    const bool claimed = reached && checkin->IsClaimed(index_);
    const char *text = !reached  ? StringConfig::CheckinNotReady
                       : claimed ? StringConfig::CheckinGot
                                 : StringConfig::CheckinGet;
    if (host::Button *button = getbtn.Get())
        FrameTools::SetGray(button->GetObject(), !reached || claimed);
    FrameParts::SetKey(getbtntext.Get(), text);
    if (host::Object *mark = gotmark.Get())
        mark->SetActive(claimed);
}

void CheckinItem::OnCheckinUpdate(NoticeID, Args *) {
    Refresh();
}

void CheckinItem::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CHECKIN_UPDATE, NoticeCall::Of<&CheckinItem::OnCheckinUpdate>(this));
}

void CheckinItem::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::CHECKIN_UPDATE, NoticeCall::Of<&CheckinItem::OnCheckinUpdate>(this));
}

void CheckinFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    detail = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "detail"));
    content = host::Ref<host::Object>(FrameParts::FindObject(root, props, "content"));
    itemtemp = host::Ref<CheckinItem>(FrameParts::Find<CheckinItem>(root, props, "itemtemp"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
}

void CheckinFrame::InitWithObjects(int frameID, Args *) {
    if (host::Button *button = close.Get()) {
        button->RemoveAllListeners();
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    }
    CheckinItem *temp = itemtemp.Get();
    if (!temp || !content.Get())
        return;
    // The template only serves as a source: it is hidden here, and its copies are switched on one
    // by one below.
    temp->GetObject()->SetActive(false);
    const int rows = CheckinModule::RowCount();
    for (int i = 0; i < rows; ++i) {
        host::Object *copy = Tools::AddObject(content.Get(), temp->GetObject());
        CheckinItem *item = copy ? copy->GetComponent<CheckinItem>() : nullptr;
        if (!item)
            continue;
        // Names count from 1 and table indexes from 0, so index 0 becomes day1.
        copy->SetName("day" + std::to_string(i + 1));
        copy->SetActive(true);
        item->Set(i, detail.Get());
    }
}

NURO_COMPONENT(CheckinItem);
NURO_COMPONENT(CheckinFrame);

} // namespace NuroGame
