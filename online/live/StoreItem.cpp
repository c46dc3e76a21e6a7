/*
 * Draws one store row and turns taps on it into callbacks. Init stores the row id and the two
 * callbacks, then Refresh derives everything visible from the table row and the player's current
 * state. The watched notices run Refresh again while the item is enabled. A tap on the background
 * reports the selection, and a tap on the buy button goes through the lock first; the purchase
 * itself is left to the callback.
 */
#include "online/live/StoreItem.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/economy/PPModule.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeLeftCountModule.h"
#include "gear/economy/MainBoxModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/widgets/ButtonFastLock.h"
#include "online/account/TolvekAccountModule.h"
#include "online/live/StoreModule.h"
#include "tables/rows/economy/StoreData.h"

namespace NuroGame {
namespace {

// OnEnable and OnDisable both walk this list, so a notice added here is registered and
// unregistered together.
constexpr NoticeID Watched[] = {NoticeID::TimeLeftCountEat, NoticeID::MAINBOX_LEVELUP, NoticeID::FIRST_RECHARGE_UPDATE,
                                NoticeID::PPMAX_LEVELUP};

// Switches the label on as well as setting it, because Refresh hides both price labels before
// choosing one.
void Show(host::Text *text, const std::string &value) {
    if (!text)
        return;
    text->GetObject()->SetActive(true);
    FrameParts::SetPlain(text, value);
}

} // namespace

void StoreItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    icon = FrameParts::Find<host::Image>(root, props, "icon");
    namelabel = FrameParts::Find<host::Text>(root, props, "namelabel");
    bgbtn = FrameParts::Find<host::Button>(root, props, "bgbtn");
    buybtn = FrameParts::Find<host::Button>(root, props, "buybtn");
    // Uses the "buybtn" key on purpose: the lock is a second component on the buy button's object,
    // so it needs no key of its own.
    buylock = FrameParts::Find<ButtonFastLock>(root, props, "buybtn");
    admark = FrameParts::FindObject(root, props, "admark");
    coinprice = FrameParts::Find<host::Text>(root, props, "coinprice");
    moneyprice = FrameParts::Find<host::Text>(root, props, "moneyprice");
    tag = FrameParts::Find<host::Image>(root, props, "tag");
    tagtext = FrameParts::Find<host::Text>(root, props, "tagtext");
    dailycount = FrameParts::Find<host::Text>(root, props, "dailycount");
}

void StoreItem::OnEnable() {
    for (NoticeID id : Watched)
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&StoreItem::OnChanged>(this));
}

void StoreItem::OnDisable() {
    for (NoticeID id : Watched)
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&StoreItem::OnChanged>(this));
}

void StoreItem::OnChanged(NoticeID, Args *) {
    // index is 0 until Init runs, and a notice can arrive between enabling and Init.
    if (index > 0)
        Refresh();
}

// Swaps in the following row if this one is pay_PPMAX1 and the cap level is above 1. At level 2,
// row 7 would yield row 8, so the pair must be adjacent in the table. If the following row is
// missing, the row's own data is returned; an unknown row gives null.
std::shared_ptr<const StoreData> StoreItem::OfferOf(int row) {
    std::shared_ptr<const StoreData> data = StoreData::GetData(row);
    DataModule *profile = DataModule::Instance();
    if (data && StoreModule::IsPPMaxRow(*data) && data->QuickPayItemName == "pay_PPMAX1" && profile &&
        profile->PPMaxLevel() > 1) {
        if (auto next = StoreData::GetData(row + 1))
            return next;
    }
    return data;
}

// Looks the price up by ItemID once GoodsInfoInited is set. Before that, or for a product not
// listed, it builds the text from the table, so a Cost of 6 gives "¥6".
std::string StoreItem::MoneyPrice(const StoreData &data) {
    TolvekAccountModule *account = TolvekAccountModule::Instance();
    if (account && account->GoodsInfoInited) {
        auto it = account->GoodsInfoData.find(data.ItemID);
        if (it != account->GoodsInfoData.end())
            return it->second;
    }
    return "¥" + std::to_string(data.Cost.Value());
}

// Meant to run once per widget: listeners are added without clearing earlier ones, so a second
// call would make each tap fire twice. The listeners read index at the tap and go through a Ref,
// as the item may be gone by then.
void StoreItem::Init(int row, std::function<void(int)> selectAction, std::function<void(int)> buyAction) {
    index = row;
    select = std::move(selectAction);
    buy = std::move(buyAction);
    host::Ref<StoreItem> self(this);
    if (bgbtn)
        bgbtn->AddListener([self] {
            if (StoreItem *item = self.Get(); item && item->select)
                item->select(item->index);
        });
    if (buybtn)
        buybtn->AddListener([self] {
            if (StoreItem *item = self.Get())
                item->OnBuy();
        });
    Refresh();
}

void StoreItem::OnBuy() {
    ButtonFastLock *lock = buylock.Get();
    if (lock && lock->IsLock()) {
        DebugTool::Log("Lock");
        return;
    }
    // Locked before the callback runs, so a second tap that follows at once is turned away above.
    if (lock)
        lock->SetIsLock(true);
    if (buy)
        buy(index);
}

// Keeps two rows apart: own is the row this widget stands for and decides the price kind, tag and
// daily count, while data is the offer on show and supplies the title and the PP cap's price. They
// differ only for a raised PP cap.
void StoreItem::Refresh() {
    std::shared_ptr<const StoreData> own = StoreData::GetData(index);
    DataModule *profile = DataModule::Instance();
    if (!own || !profile)
        return;
    std::shared_ptr<const StoreData> data = own;
    // All three price widgets are hidden first, so the branch taken below does not have to undo
    // what an earlier refresh showed.
    if (admark)
        admark->SetActive(false);
    if (coinprice)
        coinprice->GetObject()->SetActive(false);
    if (moneyprice)
        moneyprice->GetObject()->SetActive(false);

    std::string iconPath = own->Icon;
    // The box and PP cap rows are recognised before CostType is looked at, because their price
    // depends on the player's progress. The letter in front of a coin price tells the currency:
    // "d" for diamonds, "c" for gold, so 50 diamonds become "d50". The box upgrade takes its cost
    // from MainBoxModule, not from the table.
    if (StoreModule::IsMainBoxRow(*own)) {
        MainBoxModule *mainBox = MainBoxModule::Instance();
        if (mainBox && mainBox->CanLevelUp())
            Show(coinprice.Get(), "d" + std::to_string(mainBox->LevelUpCost()));
        else
            Show(moneyprice.Get(), LocalModule::Local("box_level_max"));
    } else if (StoreModule::IsPPMaxRow(*own)) {
        // The pair's second row is sold through the first one's widget.
        if (own->QuickPayItemName == "pay_PPMAX2") {
            GetObject()->SetActive(false);
            return;
        }
        if (profile->PPMaxLevel() > 1) {
            data = OfferOf(index);
            iconPath = "Images/ui/store/cat_food_bow_XXXL";
        }
        PPModule *pp = PPModule::Instance();
        Show(moneyprice.Get(), pp && pp->CanMaxUp() ? MoneyPrice(*data) : LocalModule::Local("box_level_max"));
    } else if (own->CostType == StoreModule::AD_TAG) {
        if (admark)
            admark->SetActive(true);
    } else if (own->CostType == StoreModule::MONEY_TAG) {
        Show(moneyprice.Get(), MoneyPrice(*own));
    } else if (own->CostType == StoreModule::GOLD_TAG || own->CostType == StoreModule::DIAMOND_TAG) {
        Show(coinprice.Get(), (own->CostType == StoreModule::GOLD_TAG ? "c" : "d") + std::to_string(own->Cost.Value()));
    }
    if (icon) {
        icon->SetSprite(iconPath);
        icon->SetNativeSize();
    }
    FrameParts::SetKey(namelabel.Get(), data->Title);

    if (tag) {
        // The first-purchase tag wins over the row's own tag and lasts until this row's bought
        // count leaves 0. After that the row's tag returns, or the corner is hidden if it has
        // none.
        bool first = own->FirstRechargeEffect.Value() && profile->GetBoughtCount(index) == 0;
        if (first) {
            tag->GetObject()->SetActive(true);
            tag->SetSprite("Images/ui/store/st_free_bg");
            FrameParts::SetKey(tagtext.Get(), "first_charge_text");
        } else if (own->Tag.empty()) {
            tag->GetObject()->SetActive(false);
        } else {
            tag->GetObject()->SetActive(true);
            tag->SetSprite(own->Tag);
            FrameParts::SetKey(tagtext.Get(), own->TagText);
        }
    }
    if (dailycount) {
        int key = own->DailyMaxKey.Value();
        TimeLeftCountModule *counts = TimeLeftCountModule::Instance();
        // A key of 0 or less means the row has no daily counter, so the label is hidden. Otherwise
        // 3 left fills the "left{0}today" text, and 0 or below shows "today_none".
        if (key <= 0 || !counts) {
            dailycount->GetObject()->SetActive(false);
        } else {
            int left = counts->GetCount(key);
            Show(dailycount.Get(),
                 left <= 0 ? LocalModule::Local("today_none") : host::Format(LocalModule::Local("left{0}today"), left));
        }
    }
}

NURO_COMPONENT(StoreItem);

} // namespace NuroGame
