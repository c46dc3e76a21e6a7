/*
 * Prepares the tower's entry window and starts the climb from it. InitWithObjects works out the
 * first floor, shows its boss, drops and the player's bests, and fixes the entry terms through
 * Ladder; a later server reply may replace the rank. The start button leads through OnStart, which
 * may first ask for a name, to Continue, which pays, enters the tower, closes the window and
 * counts the entry. The terms shown and the terms charged are both taken from the stored entry.
 */
#include "modes/tower/SelectTowerLogic.h"

#include "base/bus/NoticeUI.h"
#include "combat/enemies/EnimyModule.h"
#include "core/cost/CostTool.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeLeftCountModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "modes/logic/LogicModule.h"
#include "online/live/MonthlyModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/server/ServerModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/stages/ZZZ_StageTower.h"

#include <algorithm>

namespace NuroGame {

namespace {

std::string Grouped(int64_t value) {
    return host::Format("{0:N0}", value);
}

} // namespace

// Terms for the next entry, given how many are used. Without the card: 0 used is free, 1 used
// costs cost ID 8, 2 used cost ID 9, and from 3 on entry is refused. With the card, 0 and 1 used
// are free; 2 used is stepped down to 1 and so meets cost ID 8, 3 used meets cost ID 9, and 4 used
// is refused.
SelectTowerLogic::Entry SelectTowerLogic::Ladder(int used, bool card) {
    const std::string go = LocalModule::Local("go");
    if (used <= 0)
        return {true, 0, go + LocalModule::Local("tower_free"), "EnterTowerFree", 0};
    if (card) {
        // The card's free entry comes second; the paid ones move one step later.
        if (used == 1)
            return {true, 0, go + LocalModule::Local("monthvip_get_1"), "EnterTowerVIP", 0};
        --used;
    }
    if (used == 1)
        return {true, 8, go, "EnterTower100", 100};
    if (used == 2)
        return {true, 9, go, "EnterTower200", 200};
    return {false, 0, LocalModule::Local("no_time_left"), "", 0};
}

// Starts a fixed distance below the best floor but never under floor 1, so a new player begins at
// the bottom.
int SelectTowerLogic::StartFloor(int topTower) {
    return std::max(1, topTower - FloorsBelowBest);
}

void SelectTowerLogic::Load(const nlohmann::json &props) {
    StagePickLogic::Load(props);
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "bossinfo0", bossinfo0);
    TemplateRefs::Read(root, props, "bossinfo1", bossinfo1);
    TemplateRefs::Read(root, props, "bossinfo2", bossinfo2);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "boss_index"))
        boss_index = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "drop_item_content"))
        drop_item_content = o;
    TemplateRefs::Read(root, props, "drop_item_temp", drop_item_temp);
    TemplateRefs::Read(root, props, "floorName", floorName);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creature_index"))
        creature_index = o;
    TemplateRefs::Read(root, props, "bestrank", bestrank);
    TemplateRefs::Read(root, props, "bestscore", bestscore);
    TemplateRefs::Read(root, props, "bestfloor", bestfloor);
    TemplateRefs::Read(root, props, "infotext", infotext);
    TemplateRefs::Read(root, props, "startbtntext", startbtntext);
    TemplateRefs::Read(root, props, "startbtntext2", startbtntext2);
}

void SelectTowerLogic::InitWithObjects(int id, Args *) {
    DataModule *data = DataModule::Instance();
    const int top = data ? data->TopTower() : 0;
    startFloor = StartFloor(top);
    auto row = ZZZ_StageTower::GetData(startFloor);
    const int day = ToolsInGame::DayIndex();
    // The day indexes the pictures, so it has to lie inside the array; otherwise the background
    // stays as the template has it.
    if (row && bg && day >= 0 && day < static_cast<int>(row->BossBgArray.size()))
        bg->SetSprite(row->BossBgArray[day]);

    if (row) {
        EnimyModule *enimies = EnimyModule::Instance();
        std::optional<EnimyWaves> roster = enimies ? enimies->GetEnimies(row->BossTag) : std::nullopt;
        // Tested from the outside in, since the roster, its waves and its first wave may each be
        // empty. The boss shown is the first enemy of the first wave.
        if (roster && !roster->empty() && !roster->front().empty()) {
            const EnimyStruct &boss = roster->front().front();
            FrameParts::SetPlain(bossinfo0.Get(), host::Format(LocalModule::Local("Lv.{0}"), boss.lv));
            // Resolved once and used for the name, the slogan and the figure, so that all three
            // belong to the same creature.
            const int creature =
                ToolsInGame::TestCreatureIDRandom(ToolsInGame::TestCreatureIDDay(boss.creatureID, day));
            auto bossRow = CreatureData::GetData(creature);
            FrameParts::SetPlain(bossinfo1.Get(),
                                 host::Format(LocalModule::Local("today_Boss:{0}"),
                                              LocalModule::Local(bossRow ? bossRow->Name : std::string())));
            FrameParts::SetKey(bossinfo2.Get(), bossRow ? bossRow->Slogan : std::string());
            MakeFigure(creature, boss_index.Get());
        }
        std::vector<int> types;
        for (const Xint &type : row->ItemIDArray)
            types.push_back(type);
        ShowDrops(drop_item_content.Get(), drop_item_temp.Get(), ItemDrops(types));
        FrameParts::SetKey(floorName.Get(), row->StageName);
    }
    // Hidden even when there was no row to show drops for. The copies stay visible, because
    // ShowDrops switches each one on by itself.
    if (host::Button *temp = drop_item_temp.Get())
        temp->GetObject()->SetActive(false);
    InitPick(id);
    HerosModule *heroes = HerosModule::Instance();
    MakeFigure(heroes ? heroes->GetCurrentHero() : 0, creature_index.Get());

    // A rank below 1 means none is known yet and shows as a dash, until OnHighestRank may bring
    // one.
    const int rank = data ? data->HighRank() : 0;
    FrameParts::SetPlain(bestrank.Get(), rank >= 1 ? Grouped(rank) : std::string("-"));
    FrameParts::SetPlain(bestscore.Get(), Grouped(data ? data->HistoryHS() : 0));
    FrameParts::SetPlain(bestfloor.Get(), std::to_string(top));

    TimeLeftCountModule *counts = TimeLeftCountModule::Instance();
    MonthlyModule *monthly = MonthlyModule::Instance();
    entry = Ladder(counts ? counts->UsedCount(TowerCounter) : 0, monthly && monthly->VipLeft() > 0);
    if (host::Button *b = start.Get())
        b->AddListener([this] { OnStart(); });
    FrameParts::SetPlain(startbtntext.Get(), entry.label);
    if (host::Text *price = startbtntext2.Get()) {
        // The price appears only for a paid entry that is still allowed; free and refused entries
        // carry cost ID 0 and hide it.
        price->GetObject()->SetActive(entry.allowed && entry.costID > 0);
        if (entry.costID > 0)
            FrameParts::SetPlain(price, CostTool::CostString(entry.costID));
    }
    // Grey is only the look of the button: it keeps its listener, and the refusal itself happens
    // in Continue.
    if (host::Button *b = start.Get())
        FrameTools::SetImageGray(b->GetObject()->GetComponent<host::Image>(), !entry.allowed);

    if (ServerModule *server = ServerModule::Instance()) {
        // The reply may come after the window has closed, so the callback holds a reference and
        // checks it instead of capturing this.
        host::Ref<SelectTowerLogic> self(this);
        server->GetScoreHighestRank([self](bool ok, const nlohmann::json &reply) {
            if (SelectTowerLogic *window = self.Get())
                window->OnHighestRank(ok, reply);
        });
    }
}

void SelectTowerLogic::OnHighestRank(bool, const nlohmann::json &reply) {
    // The tests run in this order because contains needs an object and the key must exist before
    // its type is read. A reply that fails, or a rank of 0 or less, leaves the text already shown.
    if (!reply.is_object() || !reply.contains("rank") || !reply["rank"].is_number_integer())
        return;
    const int64_t rank = reply["rank"].get<int64_t>();
    if (rank > 0)
        FrameParts::SetPlain(bestrank.Get(), Grouped(rank));
}

void SelectTowerLogic::OnStart() {
    DataModule *data = DataModule::Instance();
    if (data && data->NickName().empty()) {
        host::Ref<SelectTowerLogic> self(this);
        // Typed as std::function on purpose: the payload is boxed in std::any, which gives a value
        // back only under its exact type, and a bare lambda would have a type of its own.
        std::function<void()> then = [self] {
            if (SelectTowerLogic *window = self.Get())
                window->Continue();
        };
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_INPUTNAME, then});
        return;
    }
    Continue();
}

// Reached straight from the button or later from the name window, so the entry is tested here and
// not in OnStart. The payment comes before entering, and a player who cannot afford it gets a tip
// and keeps the window open.
void SelectTowerLogic::Continue() {
    if (!entry.allowed)
        return;
    if (entry.costID > 0) {
        std::string tip;
        if (!CostTool::CostCanAfford(entry.costID, tip)) {
            Tools::ShowTipsFrame("tips", tip);
            return;
        }
        CostTool::PayCost(entry.costID, CostReason::Tw);
    }
    // Copied to locals because closing the frame may destroy this window; after the broadcast only
    // these copies are used, no members.
    const int id = frameID;
    const Entry chosen = entry;
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(ProcessType::Tower, startFloor);
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id});
    // Uses the same counter that InitWithObjects reads for Ladder, and is reached only after any
    // payment has gone through.
    if (TimeLeftCountModule *counts = TimeLeftCountModule::Instance())
        counts->Eat(TowerCounter);
    if (AnalyticsModule *analytics = AnalyticsModule::Instance())
        analytics->EventWithData(chosen.event, chosen.value, true, true, true, true, true, true);
}

NURO_COMPONENT(SelectTowerLogic);
NURO_COMPONENT(SelectTowerItem);

} // namespace NuroGame
