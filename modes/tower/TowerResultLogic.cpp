/*
 * Binds the result window's widgets, fills them from one climb's record and leads the player home
 * when it is closed. Load finds the widgets named in the template's props. InitWithObjects then
 * stores a new best before any text is set, asks the server for the rank and fills the figures,
 * gear and materials. The rank arrives later through OnRankReply, which starts the bar animation.
 * ShowMaterials counts scroll materials in scrollCount, and OnClose turns that count into the
 * delay before the frame closes.
 */
#include "modes/tower/TowerResultLogic.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/fight/FightModule.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/ItemObjTools.h"
#include "gear/scrolls/ScrollModule.h"
#include "gear/weapons/MaterialIcon.h"
#include "gear/weapons/WeaponDesc.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/codec/TimeSpan.h"
#include "host/scene/ComponentFactory.h"
#include "host/tween/Tween.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "modes/logic/LogicModule.h"
#include "online/live/TopNModule.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"

namespace NuroGame {

namespace {

// Takes 64 bits so that the score and the int counters share one format, with grouped thousands
// and no decimals.
std::string N0(int64_t value) {
    return host::Format("{0:N0}", value);
}

} // namespace

// Both limits are inclusive: a value of 1000 passes and 1001 fails. One value over the limit is
// enough to reject the snapshot.
bool CheckScore::IsOK(const TowerResultLogic::TowerResultData &, const Status &status) {
    return status.Weapon_ATK <= MaxWeaponValue && status.Weapon_HP <= MaxWeaponValue;
}

void TowerResultLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "title", title);
    TemplateRefs::Read(root, props, "historyhighscore", historyhighscore);
    TemplateRefs::Read(root, props, "scoretext", scoretext);
    TemplateRefs::Read(root, props, "ranktext", ranktext);
    TemplateRefs::Read(root, props, "slider", slider);
    // A name that finds no object leaves the reference empty, and InitWithObjects tests it before
    // switching the object on or off.
    if (host::Object *o = TemplateRefs::FindObject(root, props, "rankobj"))
        rankobj = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "waitrankobj"))
        waitrankobj = o;
    // The list is positional: entry i fills values[i], surplus entries are ignored, and an
    // unusable entry leaves its own slot empty without shifting the others. The order must match
    // the one in ShowValues.
    if (auto it = props.find("values"); it != props.end() && it->is_array())
        for (size_t i = 0; i < values.size() && i < it->size(); ++i)
            if ((*it)[i].is_string())
                if (host::Object *o = root->Find((*it)[i].get<std::string>()))
                    values[i] = o->GetComponent<host::Text>();
    TemplateRefs::Read(root, props, "bgImage", bgImage);
    TemplateRefs::Read(root, props, "close", close);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creature_node"))
        creature_node = o;
    TemplateRefs::Read(root, props, "weapon_desc", weapon_desc);
    // Read like the values list, but here the position is also the equipment slot number that
    // ShowGear asks the profile for.
    if (auto it = props.find("equips"); it != props.end() && it->is_array())
        for (size_t i = 0; i < equips.size() && i < it->size(); ++i)
            if ((*it)[i].is_string())
                if (host::Object *o = root->Find((*it)[i].get<std::string>()))
                    equips[i] = o->GetComponent<EquipIcon>();
    if (host::Object *o = TemplateRefs::FindObject(root, props, "materialroot"))
        materialroot = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "itemtemp"))
        itemtemp = o;
}

// Only a strictly higher score counts, so repeating the old best of 5000 changes nothing. Without
// the profile or the ranking module nothing is stored or logged.
void TowerResultLogic::KeepBest(const TowerResultData &data) {
    DataModule *profile = DataModule::Instance();
    TopNModule *top = TopNModule::Instance();
    if (!profile || !top || data.score <= profile->HistoryHS())
        return;
    TowerRunValues run;
    run.Seconds = data.seconds;
    run.KillNum = data.kills;
    run.Floor = data.floor;
    run.Pass = data.passnum;
    run.MaxDPS = data.maxdps;
    run.Comb = data.maxcomb;
    const Status status = top->GetStatus(run);
    if (CheckScore::IsOK(data, status)) {
        // Score and snapshot are written together, so the stored status belongs to the run that
        // set the stored score. A rejected run writes neither, and the earlier best stays.
        profile->SetHistoryHS(data.score);
        // The profile value takes the plain JSON: the profile itself puts it into Base64, the board's form.
        profile->SetStatus(status.ToJson());
        return;
    }
    DebugTool::LogError("CheatTower:" + status.ToJson());
    if (ServerLogModule *log = ServerLogModule::Instance())
        log->PushError("CheatTower:" + status.ToJson());
}

void TowerResultLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    record = ArgsTool::GetRecord<TowerResultData>(args, 1);
    // A missing record becomes one with all zeros, so the code below and ShowValues can
    // dereference record without a test.
    if (!record)
        record = std::make_shared<TowerResultData>();
    const int theme = ArgsTool::Get<int>(args, 2, 0);
    // Has to come before the history line is set, because that line reads HistoryHS and should
    // already show a best made in this climb.
    KeepBest(*record);

    FrameParts::SetKey(title.Get(), record->passed ? "level_complete" : "level_over");
    DataModule *profile = DataModule::Instance();
    // Without a profile the climb's own score stands in for the best.
    FrameParts::SetPlain(historyhighscore.Get(), host::Format(LocalModule::Local("history_high_score:{0}"),
                                                              profile ? profile->HistoryHS() : record->score));
    FrameParts::SetPlain(scoretext.Get(), N0(record->score));

    // The rank area starts in its waiting state, and OnRankReply swaps the two objects.
    if (host::Object *o = rankobj.Get())
        o->SetActive(false);
    if (host::Object *o = waitrankobj.Get())
        o->SetActive(true);
    if (ServerModule *server = ServerModule::Instance()) {
        // The reply may come after the window is gone, so the callback holds a Ref and looks the
        // window up again instead of keeping a plain pointer.
        host::Ref<TowerResultLogic> self(this);
        server->GetScoreRank(record->score, [self](bool ok, const nlohmann::json &reply) {
            if (TowerResultLogic *window = self.Get())
                window->OnRankReply(ok, reply);
        });
    }

    ShowValues();
    // An unknown theme keeps the template's background. The native size is taken after the sprite
    // is set because it depends on that sprite.
    if (auto row = ZZZ_ThemeData::GetData(theme); row && bgImage) {
        bgImage->SetSprite(row->ResultBG);
        bgImage->SetNativeSize();
    }
    ShowGear();
    ShowMaterials();
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void TowerResultLogic::ShowValues() {
    const TowerResultData &r = *record;
    FrameParts::SetPlain(values[0].Get(), FrameTools::ShortTime(host::TimeSpan::FromSeconds(r.seconds)));
    FrameParts::SetPlain(values[1].Get(), N0(r.kills));
    // Floor 12 ended on wave 3 reads "12-3".
    FrameParts::SetPlain(values[2].Get(), std::to_string(r.floor) + "-" + std::to_string(r.passnum));
    FrameParts::SetPlain(values[3].Get(), N0(r.maxdps));
    FrameParts::SetPlain(values[4].Get(), N0(r.maxcomb));
}

// The reply's content decides, not the success flag: the waiting object goes away on whatever
// reply comes, but without a numeric "percent" the text and the bar stay as they were.
void TowerResultLogic::OnRankReply(bool, const nlohmann::json &reply) {
    if (host::Object *o = rankobj.Get())
        o->SetActive(true);
    if (host::Object *o = waitrankobj.Get())
        o->SetActive(false);
    if (!reply.is_object() || !reply.contains("percent") || !reply["percent"].is_number())
        return;
    const int percent = reply["percent"].get<int>();
    FrameParts::SetPlain(ranktext.Get(), host::Format(LocalModule::Local("over{0}%player"), percent));
    // The fill runs from 0 to 1, so 85 percent becomes a target of 0.85.
    StartRoutine(AnimateBar(static_cast<float>(percent) / 100.0f));
}

// Only starts the tween and ends at once; the tween then calls OnValueUpdate by itself for
// RankBarSeconds. The co_return is what makes this a routine, since nothing is awaited.
host::Routine TowerResultLogic::AnimateBar(float target) {
    host::Ref<TowerResultLogic> self(this);
    host::Tween::Value(
        0, target, RankBarSeconds,
        [self](float v) {
            if (TowerResultLogic *window = self.Get())
                window->OnValueUpdate(v);
        },
        GetObject())
        .SetEase(host::Ease::InOutCubic);
    co_return;
}

void TowerResultLogic::OnValueUpdate(float value) {
    barValue = value;
    if (host::Image *bar = slider.Get())
        bar->SetFillAmount(value);
}

void TowerResultLogic::ShowGear() {
    HerosModule *heroes = HerosModule::Instance();
    // Hero 0 is used for the figure when there is no hero module, while the weapon panel is then
    // left alone.
    const int hero = heroes ? heroes->GetCurrentHero() : 0;
    ToolsInGame::CreateCreatureFigure(hero, creature_node.Get());
    if (WeaponDesc *desc = weapon_desc.Get(); desc && heroes)
        desc->ShowWeapon(heroes->GetHeroWeaponID(hero));
    DataModule *profile = DataModule::Instance();
    for (size_t i = 0; i < equips.size(); ++i)
        if (EquipIcon *icon = equips[i].Get(); icon && profile)
            icon->SetIcon(profile->GetEquipSlot(static_cast<int>(i)), static_cast<int>(i), false);
}

void TowerResultLogic::ShowMaterials() {
    FightModule *fight = FightModule::Instance();
    host::Object *root = materialroot.Get();
    host::Object *temp = itemtemp.Get();
    // The sample cell is hidden before the early return below, so it stays out of sight even when
    // there is nothing to list.
    if (temp)
        temp->SetActive(false);
    if (!fight || !root || !temp)
        return;
    ItemObjList materials = ItemObjTools::SplitItems(&fight->GetPickupItemList(), {103});
    ItemObjTools::CombineDuplicate(materials, true, true);
    ItemObjTools::Sort(materials, true);
    ScrollModule *scrolls = ScrollModule::Instance();
    for (const ItemObjPtr &item : materials) {
        if (!item)
            continue;
        host::Object *slot = Tools::AddObject(root, temp);
        if (!slot)
            continue;
        // The copy comes from the hidden template, so it has to be switched on.
        slot->SetActive(true);
        if (MaterialIcon *icon = slot->GetComponentInChildren<MaterialIcon>(true))
            icon->Init(item->itemID, item->itemValue);
        // Counts list entries, not amounts: a stack of five scroll materials adds one. Each
        // counted entry lengthens the closing delay by PerScroll.
        if (scrolls && scrolls->Material2Energy(item->itemID) > 0)
            ++scrollCount;
    }
}

void TowerResultLogic::OnClose() {
    // The button is locked first, so a second press during the delay cannot start a second routine
    // and enter the home process twice.
    if (host::Button *b = close.Get())
        b->SetInteractable(false);
    // With four scroll entries the wait is 1.5 + 4 * 0.3 = 2.7 seconds.
    StartRoutine(CloseLater(CloseDelay + PerScroll * static_cast<float>(scrollCount)));
}

// Waits in real seconds, so game time does not set the delay. The frame is told to close before
// the move home begins.
host::Routine TowerResultLogic::CloseLater(float seconds) {
    co_await host::WaitRealSeconds{seconds};
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(ProcessType::Normal, HomePortal);
}

NURO_COMPONENT(TowerResultLogic);

} // namespace NuroGame
