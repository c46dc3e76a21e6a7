/*
 * Drives the scroll list with its rows, the detail board and the push result window. A click on a
 * row broadcasts SELECT_SCROLL, the board shows that scroll and offers the push, and AfterPush
 * announces the outcome with UPDATE_SCROLL before opening the result window, which can retry. The
 * views hold no pointers to each other; they pass scroll ids through notices and read state and
 * energy again from the modules. State 1 is treated as short of energy, 2 as ready to push and 3
 * as pushed, while 0 is greyed out in the list.
 */
#include "modes/scrolls/ScrollWindows.h"

#include "base/bus/NoticeUI.h"
#include "core/audio/AudioModule.h"
#include "core/config/ConfigInGame.h"
#include "core/cost/CostTool.h"
#include "core/items/ItemObj.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/guide/GuideModule.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/items/GearUI.h"
#include "gear/items/Item.h"
#include "gear/scrolls/ScrollModule.h"
#include "gear/weapons/MaterialIcon.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/server/ServerModule.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"

#include <algorithm>

namespace NuroGame {

namespace {

constexpr host::Color kRed{1.0f, 0.3f, 0.3f, 1.0f};
constexpr int kScrollGuide = 301;

int State(int scrollId) {
    ScrollModule *scrolls = ScrollModule::Instance();
    return scrolls ? scrolls->GetScrollState(scrollId) : 0;
}

int Energy(int scrollId) {
    DataModule *data = DataModule::Instance();
    return data ? data->GetScrollEnergy(scrollId) : 0;
}

void SetColour(host::Text *text, host::Color colour) {
    if (text)
        text->color = colour;
}

// Stored energy over the full amount, such as 3/10; the stored part is printed as it is, with no
// cap applied here.
std::string Charge(int scrollId, const Roguelike_ScrollData &row) {
    return std::to_string(Energy(scrollId)) + "/" + std::to_string(row.FullEnergy.Value());
}

// Moves the value from 0 to 1 once; a value that is already set, whatever it is, stays untouched.
void SetFlag(GuideConditionType type) {
    GuideModule *guide = GuideModule::Instance();
    if (guide && guide->GetDictValue(type) == 0)
        guide->ChangeDictValue(type, 1);
}

void Analytics(const std::string &key) {
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->Event(key);
}

// The server's clock stands between the player and a push, so a push is never made offline.
void WithServerTime(std::function<void()> then) {
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    // Only the ok flag counts, not the returned data. The closure owns `then`, so the action
    // survives until the reply arrives, however late.
    server->GetServerTime([then = std::move(then)](bool ok, const nlohmann::json &) {
        if (!ok) {
            Tools::ShowTipsFrame("tips", "Network_Needed");
            return;
        }
        then();
    });
}

// What a push from either window does with its outcome; a failed retry leaves the flag of the first failure.
void AfterPush(int scrollId, int attempt, bool success, bool fromBoard) {
    if (success)
        SetFlag(GuideConditionType::SCROLL_UPDATE_SUCCESS);
    else if (fromBoard)
        SetFlag(GuideConditionType::SCROLL_UPDATE_FAIL);
    Analytics(success ? AnalyticsModule::CombineSuccess : AnalyticsModule::CombineFail);
    // The refresh for rows and board is sent first; the result window is then opened with the
    // scroll, success and attempt in entries 1 to 3, where its InitWithObjects reads them.
    NoticeUI::Broadcast(NoticeID::UPDATE_SCROLL, Args{scrollId});
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_SCROLL_PUSHFINISH, scrollId, success, attempt});
}

// Sort weight by state, higher first: ready to push, then still charging, then already pushed,
// then anything else.
int Priority(int state) {
    switch (state) {
    case 2:
        return 3;
    case 1:
        return 2;
    case 3:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// ---- row

void ScrollItem::Load(const nlohmann::json &props) {
    host::Object *o = GetObject();
    GearUI::Bind(btn, o, props, "btn");
    GearUI::Bind(bgimage, o, props, "bgimage");
    GearUI::Bind(icon, o, props, "icon");
    GearUI::Bind(numtext, o, props, "numtext");
    GearUI::Bind(title, o, props, "title");
    GearUI::Bind(info, o, props, "info");
    GearUI::Bind(finishtag, o, props, "finishtag");
}

// Every enabled row refreshes on any scroll's update, because UpdateUI ignores the notice's
// arguments and reads its own id.
void ScrollItem::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::UPDATE_SCROLL, NoticeCall::Of<&ScrollItem::UpdateUI>(this));
}

void ScrollItem::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::UPDATE_SCROLL, NoticeCall::Of<&ScrollItem::UpdateUI>(this));
}

// Sets the parts that depend on the table row alone and leaves the changing ones to UpdateUI. An
// id without a table row leaves the cell's look untouched.
void ScrollItem::Init(int scrollId) {
    scrollID = scrollId;
    std::shared_ptr<const Roguelike_ScrollData> row = Roguelike_ScrollData::GetData(scrollId);
    if (!row)
        return;
    GearUI::Sprite(icon.Get(), row->icon);
    GearUI::Sprite(bgimage.Get(), "Images/ui/item/scroll_bg" + std::to_string(row->Quality.Value()));
    GearUI::Key(info.Get(), row->info);
    GearUI::OnlyAction(btn.Get(), [scrollId] { NoticeUI::Broadcast(NoticeID::SELECT_SCROLL, Args{scrollId}); });
    UpdateUI();
}

void ScrollItem::UpdateUI(NoticeID, Args *) {
    std::shared_ptr<const Roguelike_ScrollData> row = Roguelike_ScrollData::GetData(scrollID);
    if (!row)
        return;
    const int state = State(scrollID);
    // Only charging and ready scrolls show a count. With 3 of 10 energy in state 1 the row reads a
    // red 3/10; in states 0 and 3 the count is hidden, with a grey background for 0 and the finish
    // tag for 3.
    const bool counted = state == 1 || state == 2;
    GearUI::Show(numtext, counted);
    GearUI::Plain(numtext.Get(), counted ? Charge(scrollID, *row) : "-");
    SetColour(numtext.Get(), state == 1 ? kRed : host::Color::White());
    GearUI::Show(finishtag, state == 3);
    GearUI::Key(title.Get(), row->Name);
    FrameTools::SetImageGray(bgimage.Get(), state == 0);
}

void ScrollItem::AddGuideTag() {
    if (host::Button *b = btn.Get())
        GearUI::AddGuide(b->GetObject(), b, kScrollGuide);
}

// ---- detail board

void SelectedInfoBoard_Scroll::Load(const nlohmann::json &props) {
    host::Object *o = GetObject();
    GearUI::Bind(root, o, props, "root");
    GearUI::Bind(scrollicon, o, props, "scrollicon");
    GearUI::Bind(energymaterialicon, o, props, "energymaterialicon");
    GearUI::Bind(title, o, props, "title");
    GearUI::Bind(info, o, props, "info");
    GearUI::Bind(numtext, o, props, "numtext");
    GearUI::Bind(btntext, o, props, "btntext");
    GearUI::Bind(btn, o, props, "btn");
}

void SelectedInfoBoard_Scroll::Awake() {
    GearUI::Show(root, false);
}

// Both notices share one handler, as both carry a scroll id in entry 0.
void SelectedInfoBoard_Scroll::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::SELECT_SCROLL, NoticeCall::Of<&SelectedInfoBoard_Scroll::OnHandleSelect>(this));
    NoticeUI::RegisterNotice(NoticeID::UPDATE_SCROLL, NoticeCall::Of<&SelectedInfoBoard_Scroll::OnHandleSelect>(this));
}

void SelectedInfoBoard_Scroll::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::SELECT_SCROLL,
                               NoticeCall::Of<&SelectedInfoBoard_Scroll::OnHandleSelect>(this));
    NoticeUI::UnRegisterNotice(NoticeID::UPDATE_SCROLL,
                               NoticeCall::Of<&SelectedInfoBoard_Scroll::OnHandleSelect>(this));
}

// An update notice for another scroll moves the board to that scroll; a notice without an id keeps
// the current one and just redraws.
void SelectedInfoBoard_Scroll::OnHandleSelect(NoticeID, Args *args) {
    GearUI::Show(root, true);
    scrollID = ArgsTool::Get<int>(args, 0, scrollID);
    UpdateUI();
}

void SelectedInfoBoard_Scroll::UpdateUI() {
    std::shared_ptr<const Roguelike_ScrollData> row = Roguelike_ScrollData::GetData(scrollID);
    if (!row)
        return;
    GearUI::Sprite(scrollicon.Get(), row->icon);
    if (MaterialIcon *m = energymaterialicon.Get())
        m->Init(row->EnergyMaterialID.Value(), 1);
    GearUI::Key(info.Get(), row->info);
    host::Button *button = btn.Get();
    // Cleared on every redraw: otherwise each redraw in state 2 would add another Push, and one
    // click would push several times.
    if (button)
        button->RemoveAllListeners();
    const int state = State(scrollID);
    GearUI::Show(energymaterialicon, state != 3);
    GearUI::Plain(numtext.Get(), state == 3 ? "-" : Charge(scrollID, *row));
    SetColour(numtext.Get(), state == 1 ? kRed : host::Color::White());
    if (state == 3)
        GearUI::Plain(title.Get(), LocalModule::Local(row->Name) + LocalModule::Local(row->DropRangeInfo));
    else
        GearUI::Key(title.Get(), row->Name);
    // Only state 2 makes the button usable and gives it a listener; state 0 shares the not_enough
    // caption with state 1.
    GearUI::SetUsable(button, state == 2);
    if (state == 2 && button)
        button->AddListener([this] { Push(); });
    GearUI::Key(btntext.Get(), state == 2 ? "break" : state == 3 ? "break_already" : "not_enough");
}

// The id is copied before the request, so selecting another scroll while the server answers does
// not change which one is pushed. Attempt 1 marks the first try, and the last argument makes a
// failure set the guide flag.
void SelectedInfoBoard_Scroll::Push() {
    const int scroll = scrollID;
    WithServerTime([scroll] {
        if (ScrollModule *scrolls = ScrollModule::Instance())
            scrolls->ScrollPush(scroll, 1, [scroll](bool success) { AfterPush(scroll, 1, success, true); });
    });
}

// ---- list window

std::vector<int> ScrollLogic::SortedScrolls() {
    // Orders by weight from high to low, then by id from low to high. Scrolls 1 to 5 in states 3,
    // 1, 2, 2 and 0 weigh 1, 2, 3, 3 and 0 and come out as 3, 4, 2, 1, 5.
    std::vector<int> ids = Roguelike_ScrollData::GetKeys();
    std::vector<std::pair<int, int>> keyed;
    for (int id : ids)
        keyed.emplace_back(Priority(State(id)), id);
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<int> out;
    for (const auto &k : keyed)
        out.push_back(k.second);
    return out;
}

void ScrollLogic::Load(const nlohmann::json &props) {
    host::Object *o = GetObject();
    GearUI::Bind(heronode, o, props, "heronode");
    GearUI::Bind(close, o, props, "close");
    GearUI::Bind(itemroot, o, props, "itemroot");
    GearUI::Bind(itemtemp, o, props, "itemtemp");
    GearUI::Bind(empty, o, props, "empty");
}

void ScrollLogic::InitWithObjects(int frameID, Args *) {
    ScrollItem *temp = itemtemp.Get();
    GearUI::Show(temp, false);
    HeroShortDesc::Create(heronode.Get());
    GearUI::OnClick(close.Get(), [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    std::vector<int> scrolls = SortedScrolls();
    items_.clear();
    for (int id : scrolls) {
        if (!temp)
            break;
        host::Object *copy = GearUI::AddCell(itemroot.Get(), temp->GetObject());
        ScrollItem *item = copy ? copy->GetComponent<ScrollItem>() : nullptr;
        if (!item)
            continue;
        // Each row by its scroll, so it can be found by name.
        copy->SetName("scroll" + std::to_string(id));
        item->Init(id);
        // Ready scrolls sort first, so the guide tag lands on the topmost one; setting
        // firstGuideID stops later rows from taking it too.
        if (firstGuideID < 0 && State(id) == 2) {
            item->AddGuideTag();
            firstGuideID = id;
        }
        items_.emplace_back(item);
    }
    GearUI::Show(empty, scrolls.empty());
}

// ---- push result window

void ScrollPushfinishLogic::Load(const nlohmann::json &props) {
    host::Object *o = GetObject();
    GearUI::Bind(successnodes, o, props, "successnodes");
    GearUI::Bind(failnodes, o, props, "failnodes");
    GearUI::Bind(title, o, props, "title");
    GearUI::Bind(infosuccess, o, props, "infosuccess");
    GearUI::Bind(droptips, o, props, "droptips");
    GearUI::Bind(costdiamondtext, o, props, "costdiamondtext");
    GearUI::Bind(tryagaininfo, o, props, "tryagaininfo");
    GearUI::Bind(repushbtn_ad, o, props, "repushbtn_ad");
    GearUI::Bind(repushbtn_diamond, o, props, "repushbtn_diamond");
    GearUI::Bind(okbtn, o, props, "okbtn");
    GearUI::Bind(closeeffect, o, props, "closeeffect");
    GearUI::Bind(iconimage, o, props, "iconimage");
    GearUI::Bind(effecticonimage, o, props, "effecticonimage");
    GearUI::Bind(effect, o, props, "effect");
}

void ScrollPushfinishLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    scrollID = ArgsTool::Get<int>(args, 1, 0);
    success = ArgsTool::Get<bool>(args, 2, false);
    attempt = ArgsTool::Get<int>(args, 3, 1);
    const int next = attempt + 1;
    GearUI::Show(successnodes, success);
    GearUI::Show(failnodes, !success);
    std::shared_ptr<const Roguelike_ScrollData> row = Roguelike_ScrollData::GetData(scrollID);
    if (row) {
        // The material the scroll unlocks supplies the title and description, and on success also
        // the icon; a failure, or a scroll whose material has no table row, shows the scroll's own
        // icon.
        std::shared_ptr<const MaterialData> material = MaterialData::GetData(row->UnlockMaterialID.Value());
        if (material) {
            GearUI::Key(title.Get(), material->Name);
            GearUI::Key(infosuccess.Get(), material->info);
        }
        if (host::Image *image = iconimage.Get()) {
            image->SetSprite(success && material ? material->icon : row->icon);
            image->SetNativeSize();
        }
        GearUI::Sprite(effecticonimage.Get(), row->icon);
        GearUI::Plain(droptips.Get(),
                      host::Format(LocalModule::Local("get_faqiu_info:{0}"), LocalModule::Local(row->DropRangeInfo)));
    }
    GearUI::Plain(costdiamondtext.Get(), CostTool::CostString(ConfigInGame::RepushCostID));
    ScrollModule *scrolls = ScrollModule::Instance();
    // The chance shown is for the coming try: after attempt 1 fails, it is that of attempt 2.
    // Without the module it reads as zero.
    float chance = scrolls ? scrolls->GetPushPercent(scrollID, next) : 0.0f;
    GearUI::Plain(tryagaininfo.Get(), host::Format(LocalModule::Local("one_more{0:P0}"), chance));
    GearUI::Show(repushbtn_diamond, !success);
    GearUI::Show(repushbtn_ad, false);
    GearUI::OnClick(closeeffect.Get(), [this] { StopEffect(); });
    // A press during the effect only ends the effect; the same button acts on the next press. The
    // retry buttons below follow the same rule, which keeps a hasty tap from paying or closing
    // before the result is seen.
    GearUI::OnClick(okbtn.Get(), [this] {
        if (!SkipEffect())
            NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    });
    GearUI::OnClick(repushbtn_diamond.Get(), [this] {
        if (!SkipEffect())
            OnRepushDiamond();
    });
    GearUI::OnClick(repushbtn_ad.Get(), [this] {
        if (!SkipEffect())
            OnRepushAd();
    });
    host::Armature *a = effect.Get();
    if (a) {
        a->AddListener(host::ArmatureEvent::Complete, [this](const host::ArmatureEvent &) { EffectDone(); });
        a->GetObject()->SetActive(true);
    }
    GearUI::Show(closeeffect, true);
    // Without its animation the result shows at once.
    if (!a || !a->Play("start", 1))
        EffectDone();
}

// True means the press was used up by stopping the effect, and the caller must do nothing more. An
// absent, hidden or finished animation returns false.
bool ScrollPushfinishLogic::SkipEffect() {
    host::Armature *a = effect.Get();
    if (!a || !a->GetObject()->ActiveInHierarchy() || !a->IsPlaying())
        return false;
    StopEffect();
    return true;
}

void ScrollPushfinishLogic::StopEffect() {
    if (host::Armature *a = effect.Get())
        a->Stop();
    EffectDone();
}

// Reached from the completion event, from a skip, or at once when nothing plays. Hiding twice
// changes nothing, and effectDone_ limits the sound to one play.
void ScrollPushfinishLogic::EffectDone() {
    GearUI::Show(effect, false);
    GearUI::Show(closeeffect, false);
    if (effectDone_)
        return;
    effectDone_ = true;
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_Custom(success ? "make_weapon_success" : "make_weapon_fail");
}

// The window may be closed while the server answers, so it is held by Ref and checked before
// anything is paid.
void ScrollPushfinishLogic::OnRepushDiamond() {
    host::Ref<ScrollPushfinishLogic> self(this);
    WithServerTime([self] {
        ScrollPushfinishLogic *window = self.Get();
        if (!window)
            return;
        std::string tip;
        // Affordability is tested before payment; on a shortfall the tip filled by this call is
        // shown, and neither payment nor push follows.
        if (!CostTool::CostCanAfford(ConfigInGame::RepushCostID, tip)) {
            Tools::ShowTipsFrame("tips", tip);
            return;
        }
        CostTool::PayCost(ConfigInGame::RepushCostID, CostReason::PP);
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->EventWithData("RepushDiamond", 30, true, true, true, true, true, true);
        window->Repush();
    });
}

void ScrollPushfinishLogic::OnRepushAd() {
    AdModule *ads = AdModule::Instance();
    if (!ads)
        return;
    host::Ref<ScrollPushfinishLogic> self(this);
    ads->ShowRewardBasedVideo(AdModule::AdReason::Remake, [self](AdModule::AdReason, bool ok) {
        ScrollPushfinishLogic *window = self.Get();
        // Needs both a successful video and a window that still exists; otherwise the scroll gets
        // no new energy and no push.
        if (!ok || !window)
            return;
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->EventWithData("RepushAD", 1, true, true, true, true, true, true);
        window->Repush();
    });
}

// Retries under the next number: attempt 1 leads to 2, and the new result window then shows the
// chance of attempt 3. The values are copied to locals, so the outcome callback still works after
// this window is closed.
void ScrollPushfinishLogic::Repush() {
    const int scroll = scrollID;
    const int next = attempt + 1;
    std::shared_ptr<const Roguelike_ScrollData> row = Roguelike_ScrollData::GetData(scroll);
    ScrollModule *scrolls = ScrollModule::Instance();
    if (!row || !scrolls)
        return;
    // Grants the scroll's full energy in its own material before pushing, so the retry does not
    // depend on what the earlier attempt left.
    scrolls->ToEnergy(row->EnergyMaterialID.Value(), row->FullEnergy.Value());
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    scrolls->ScrollPush(scroll, next, [scroll, next](bool ok) { AfterPush(scroll, next, ok, false); });
}

NURO_COMPONENT(ScrollItem);
NURO_COMPONENT(SelectedInfoBoard_Scroll);
NURO_COMPONENT(ScrollLogic);
NURO_COMPONENT(ScrollPushfinishLogic);

} // namespace NuroGame
