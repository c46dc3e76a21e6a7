/*
 * Builds the store window and handles selecting and buying in it. InitWithObjects copies a tab and
 * a page for each page shown, fills the page with StoreItem rows and gives them callbacks that
 * lead back to Select and Buy. Pages are all built up front, and switching tabs just changes which
 * one is active. Select remembers the row in index, which RefreshBoard uses for the description
 * board, also when a first-recharge notice arrives later. Buying waits for an answer from the
 * server before StoreModule is asked to act.
 */
#include "online/live/StoreLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "online/live/StoreItem.h"
#include "online/live/StoreModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/economy/StoreData.h"
#include "tables/rows/economy/StorePageData.h"

#include <algorithm>
#include <vector>

namespace NuroGame {

void StorePage::Load(const nlohmann::json &props) {
    content = FrameParts::FindObject(GetObject(), props, "content");
}

void StoreLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    closebtn = FrameParts::Find<host::Button>(root, props, "closebtn");
    tabs = FrameParts::FindObject(root, props, "tabs");
    tabtemp = FrameParts::FindObject(root, props, "tabtemp");
    pageroot = FrameParts::FindObject(root, props, "pageroot");
    pagetemp = FrameParts::FindObject(root, props, "pagetemp");
    itemtemp = FrameParts::FindObject(root, props, "itemtemp");
    board = FrameParts::FindObject(root, props, "board");
    boardtitle = FrameParts::Find<host::Text>(root, props, "boardtitle");
    boarddesc = FrameParts::Find<host::Text>(root, props, "boarddesc");
    boardicon = FrameParts::Find<host::Image>(root, props, "boardicon");
    selector = FrameParts::FindObject(root, props, "selector");
}

void StoreLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::FIRST_RECHARGE_UPDATE, NoticeCall::Of<&StoreLogic::OnFirstRecharge>(this));
}

void StoreLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::FIRST_RECHARGE_UPDATE, NoticeCall::Of<&StoreLogic::OnFirstRecharge>(this));
}

// Redraws the board alone; the rows listen for the same notice themselves.
void StoreLogic::OnFirstRecharge(NoticeID, Args *) {
    RefreshBoard();
}

// Builds the window in one pass and is meant to run once per instance, since tabs, pages and
// listeners are added without removing earlier ones. Any container or template missing ends it
// after the close button is wired and the templates are hidden.
void StoreLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    StoreModule *store = StoreModule::Instance();
    host::Ref<StoreLogic> self(this);
    if (closebtn)
        closebtn->AddListener([self] {
            if (StoreLogic *logic = self.Get())
                NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{logic->frameID});
        });
    // Done before the early return below, so templates, board and marker do not show even if the
    // window cannot be filled.
    for (auto &hidden : {tabtemp, pagetemp, itemtemp, board, selector})
        if (hidden)
            hidden->SetActive(false);
    if (!store || !tabs || !tabtemp || !pageroot || !pagetemp || !itemtemp)
        return;

    // Argument 1 may name a single page: [id, 2] builds page 2 alone. With no such argument, or a
    // negative one, the window gets all pages of the store module in the order of its Items().
    int wanted = ArgsTool::Count(args) >= 2 ? ArgsTool::Get<int>(args, 1, -1) : -1;
    std::vector<int> shown;
    if (wanted >= 0)
        shown.push_back(wanted);
    else
        for (const auto &[page, rows] : store->Items())
            shown.push_back(page);

    // Both callbacks hold a Ref to the window, so a tap that outlives it does nothing. The same
    // pair is handed to all rows, and each passes its own row id.
    auto select = [self](int row) {
        if (StoreLogic *logic = self.Get())
            logic->Select(row);
    };
    auto buy = [self](int row) {
        if (StoreLogic *logic = self.Get())
            logic->Buy(row);
    };
    for (int page : shown) {
        host::Object *tab = FrameTools::CopyObject(tabs.Get(), tabtemp.Get());
        if (tab) {
            tab->SetName("StoreTab" + std::to_string(page));
            tab->SetActive(true);
            auto pageRow = StorePageData::GetData(page);
            host::Object *iconObject = tab->Find("Icon");
            if (host::Image *image = iconObject ? iconObject->GetComponent<host::Image>() : nullptr; image && pageRow)
                image->SetSprite(pageRow->Icon);
            if (host::Button *button = tab->GetComponent<host::Button>())
                button->AddListener([self, page] {
                    if (StoreLogic *logic = self.Get())
                        logic->ShowPage(page);
                });
        }
        host::Object *pageObject = FrameTools::CopyObject(pageroot.Get(), pagetemp.Get());
        if (!pageObject)
            continue;
        pageObject->SetName("StorePage" + std::to_string(page));
        // Registered before the rows are filled in, so ShowPage can also switch to a page that
        // ends up empty.
        pages[page] = pageObject;
        StorePage *storePage = pageObject->GetComponent<StorePage>();
        // Rows go into the page's content object if it has one, otherwise straight into the page.
        host::Object *content = storePage && storePage->content ? storePage->content.Get() : pageObject;
        // The page may come from the window's arguments and be unknown to the store; its tab and
        // empty page then remain, without rows.
        auto rows = store->Items().find(page);
        if (rows == store->Items().end())
            continue;
        for (int row : rows->second) {
            auto data = StoreData::GetData(row);
            // Rows paid for by watching an ad are left out of this window, as are ids without
            // table data.
            if (!data || data->CostType == StoreModule::AD_TAG)
                continue;
            host::Object *itemObject = FrameTools::CopyObject(content, itemtemp.Get());
            if (!itemObject)
                continue;
            // Select finds the row again by this name, so the prefix must stay the same in both
            // places.
            itemObject->SetName("StoreRow" + std::to_string(row));
            itemObject->SetActive(true);
            if (StoreItem *item = itemObject->GetComponent<StoreItem>()) {
                // Names of their own, so a tap finds each row's buttons.
                if (item->buybtn)
                    item->buybtn->GetObject()->SetName("StoreBuy" + std::to_string(row));
                if (item->bgbtn)
                    item->bgbtn->GetObject()->SetName("StoreSelect" + std::to_string(row));
                item->Init(row, select, buy);
            }
        }
    }
    // Leaves the first page active and switches the others off, which matters to Select: it
    // searches the active page.
    if (!shown.empty())
        ShowPage(shown.front());
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->Event("store");
}

// Sets each page on or off, so at most one is visible; a number with no page hides them all.
void StoreLogic::ShowPage(int page) {
    for (auto &[key, object] : pages)
        if (object)
            object->SetActive(key == page);
}

// Updates index first because RefreshBoard reads it. The marker is moved afterwards, and if the
// row's item or background cannot be found on the active page it stays where it was while the
// board has already changed.
void StoreLogic::Select(int row) {
    index = row;
    RefreshBoard();
    auto page =
        std::find_if(pages.begin(), pages.end(), [](const auto &p) { return p.second && p.second->ActiveSelf(); });
    host::Object *rowObject = page != pages.end() ? page->second->FindDeep("StoreRow" + std::to_string(row)) : nullptr;
    StoreItem *item = rowObject ? rowObject->GetComponent<StoreItem>() : nullptr;
    if (!selector || !item || !item->bgbtn)
        return;
    // The marker sits under the row's background, at its centre.
    selector->SetActive(true);
    // There is one marker for the whole window, so it is moved from row to row. Anchors and
    // position are reset after the move, as they are relative to the new parent.
    selector->SetParent(item->bgbtn->GetObject(), false);
    if (auto *rect = selector->GetComponent<host::RectTransform>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    selector->SetAsFirstSibling();
}

void StoreLogic::RefreshBoard() {
    // index is 0 until a row has been selected, so a first-recharge notice before that leaves the
    // board hidden and logs nothing.
    if (index <= 0)
        return;
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushRecord("[10-1]", {10, 1, index});
    // Uses the same substitution as the row's widget, so board and row agree on the title once the
    // PP cap has been raised.
    auto data = StoreItem::OfferOf(index);
    DataModule *profile = DataModule::Instance();
    if (!data || !profile)
        return;
    if (board)
        board->SetActive(true);
    FrameParts::SetKey(boardtitle.Get(), data->Title);
    // BanAdDesc wins whenever it is filled. Next comes the first-recharge text, if the offer has
    // that effect and the selected row's bought count is 0; otherwise the plain description is
    // used.
    const std::string &desc = !data->BanAdDesc.empty() ? data->BanAdDesc
                              : data->FirstRechargeEffect.Value() && profile->GetBoughtCount(index) == 0
                                  ? data->FirstRechargeDescription
                                  : data->Description;
    FrameParts::SetKey(boarddesc.Get(), desc);
    if (boardicon) {
        boardicon->SetSprite(data->Icon);
        boardicon->SetNativeSize();
    }
}

void StoreLogic::Buy(int row) {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    // The time itself is not used: a successful answer shows that the server can be reached, and a
    // failed one shows a tip and buys nothing. The callback captures just the row id, so the
    // purchase goes ahead even if the window closes while waiting.
    server->GetServerTime([row](bool ok, const nlohmann::json &) {
        if (!ok) {
            Tools::ShowTipsFrame("tips", "Network_Needed");
            return;
        }
        if (StoreModule *store = StoreModule::Instance())
            store->BuyItem(row);
    });
}

NURO_COMPONENT(StorePage);
NURO_COMPONENT(StoreLogic);

} // namespace NuroGame
