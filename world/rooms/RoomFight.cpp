/*
 * Runs a room's fight wave by wave. The setters store waves and drops, load_bigdata creates the
 * creatures ahead of time and hides them, and the ACTIVE_ROOM notice starts the first wave. Each
 * EnimyDead notice lowers the live count; at zero fightIndex moves on, and TestEnimyAndProcess
 * either shows the next wave or broadcasts that the room is clear. The setters must therefore run
 * before load_bigdata. A HeroDead notice leads, after a delay, to a revive, give-up or result
 * notice.
 */
#include "world/rooms/RoomFight.h"

#include "combat/bullets/BulletPool.h"
#include "combat/creature/Creature.h"
#include "combat/enemies/BirthHex.h"
#include "core/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/registry/DebugTool.h"
#include "core/resources/templatePoolModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Templates.h"
#include "host/tmx/TmxMap.h"
#include "host/tmx/TmxRect.h"
#include "modes/logic/LogicModule.h"
#include "modes/stages/LevelModule.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {

namespace {

// OnEnable and OnDisable both walk this list, so a notice added here is registered and
// unregistered together.
constexpr NoticeID kFightNotices[] = {NoticeID::EnterMapID, NoticeID::CHANGE_HERO, NoticeID::ACTIVE_ROOM,
                                      NoticeID::EnimyDead, NoticeID::HeroDead};

bool InLevelMode() {
    return LogicModule::Instance()->PType() == ProcessType::Level;
}

} // namespace

void RoomFight::SetEnimies(int num, const EnimyWaves &waves) {
    enimies = waves;
    allnum = num;
}

void RoomFight::SetDrops(const std::map<int, ItemObjList> &dropsBySpawn) {
    drops = dropsBySpawn;
}

void RoomFight::SetBossDrops(const ItemObjList &list) {
    bossdrops = list;
}

void RoomFight::load_bigdata() {
    if (enimies) {
        for (const auto &wave : *enimies) {
            std::vector<host::Ref<Creature>> created;
            const bool complete = PreloadPassEnimy(wave, created);
            // Stored even when incomplete, so that an index into enimiesobj matches the same wave
            // in enimies; the first failure stops the loading of later waves.
            enimiesobj.push_back(std::move(created));
            if (!complete)
                break;
        }
        StartRoutine(HideAfter(0.01f));
    }
    BulletPool::Instance()->ClearUnused();
    templatePoolModule::Instance()->ClearTooMuch();
}

// Creates one wave at its birth rectangles and returns false at the first missing rectangle or
// failed creation, leaving in created what was made so far. A null map counts as a missing
// rectangle.
bool RoomFight::PreloadPassEnimy(const std::vector<EnimyStruct> &wave, std::vector<host::Ref<Creature>> &created) {
    host::TmxMap *m = map.Get();
    for (const EnimyStruct &entry : wave) {
        host::TmxRect *birth = m ? m->FindRect("event/birth" + std::to_string(entry.birthIndex)) : nullptr;
        if (!birth) {
            DebugTool::LogError("enimy找不到出生点" + std::to_string(entry.birthIndex));
            return false;
        }
        for (int i = 0; i < entry.num; ++i) {
            host::Vec2 p = birth->RandomPoint();
            Creature *enemy = ToolsInGame::CreateCreature(Group::Enimy, entry, unitsobjlayer.Get(), unitsuilayer.Get(),
                                                          m, {p.x, p.y, 0});
            if (!enemy)
                return false;
            enemy->DropList.clear();
            // Drops are keyed by spawn number, which runs on across entries and waves: entries
            // with num 2 and 1 use three consecutive keys. The lookup comes before the increment,
            // so the first creature uses the starting value.
            if (drops)
                if (auto it = drops->find(cameout_num); it != drops->end())
                    for (const ItemObjPtr &item : it->second)
                        if (item)
                            enemy->DropList.push_back(item);
            // Each boss gets the whole boss list on top of the drops for its own spawn number.
            if (enemy->creatureType == CreatureType::BOSS && bossdrops)
                for (const ItemObjPtr &item : *bossdrops)
                    if (item)
                        enemy->DropList.push_back(item);
            ++cameout_num;
            created.emplace_back(enemy);
            enemy->BeforeEnter();
        }
    }
    return true;
}

host::Routine RoomFight::HideAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    // The references are resolved only after the wait, so creatures destroyed meanwhile are
    // skipped.
    for (auto &wave : enimiesobj)
        for (auto &enemy : wave)
            if (Creature *c = enemy.Get())
                c->ShowCreature(false);
}

// Starts the fight once; hasactived makes repeated ACTIVE_ROOM notices harmless, and a room
// without waves ignores them.
void RoomFight::OnActiveRoom() {
    if (!enimies || enimies->empty() || hasactived)
        return;
    TestEnimyAndProcess();
    hasactived = true;
    StartRoutine(FrameTools::DelayCallback(1.0f, [] {
        // Tested again because the mode may have changed during the one-second delay.
        if (!InLevelMode())
            return;
        ServerLogModule::Instance()->PushRecord(std::vector<int>{2, 4});
        ToolsInGame::TryTutorial(TutorialIDEnum::Attack);
    }));
    if (InLevelMode())
        ServerLogModule::Instance()->PushFirstRecord(3, "[2-3]", {2, 3});
}

// Shows the wave at fightIndex, or announces the room as clear when that wave is empty or past the
// end. With two filled waves, indexes 0 and 1 start fights and index 2 reaches the broadcasts.
void RoomFight::TestEnimyAndProcess() {
    if (enimies && fightIndex < static_cast<int>(enimies->size()) && !(*enimies)[fightIndex].empty()) {
        if (fightIndex < static_cast<int>(enimiesobj.size()))
            StartRoutine(FrameDelayShowEnimy(fightIndex));
        return;
    }
    NoticeUI::Broadcast(NoticeID::SAFE_OR_NOT, Args{true});
    NoticeUI::Broadcast(NoticeID::TOWER_SAFE);
    NoticeUI::Broadcast(NoticeID::CLEAR_ROOM);
}

host::Routine RoomFight::FrameDelayShowEnimy(int wave) {
    NoticeUI::Broadcast(NoticeID::TOWER_START_PASS, Args{wave});
    NoticeUI::Broadcast(NoticeID::SAFE_OR_NOT, Args{false});
    NoticeUI::Broadcast(NoticeID::TOWER_BATTLE);
    // A copy: the list may grow while the routine waits between enemies.
    std::vector<host::Ref<Creature>> enemies = enimiesobj[wave];
    for (host::Ref<Creature> &ref : enemies) {
        Creature *enemy = ref.Get();
        if (!enemy)
            continue;
        // The mark is art only: a room without it lets the enemy enter all the same.
        if (host::Templates::Exists(BirthHex::TemplatePath)) {
            if (host::Object *mark = templatePoolModule::Instance()->Spawn(true, BirthHex::TemplatePath)) {
                mark->GetTransform().SetPosition(enemy->GetTransform().Position());
                if (auto *hex = mark->GetComponent<BirthHex>())
                    hex->Play();
            }
        }
        // Copied now so that the delayed callback needs nothing from the room itself.
        const bool strengthen = can_star_strengh;
        // The callback holds its own copy of the reference and resolves it again a second later,
        // since the creature may be gone by then. Strengthening comes after EnterGame and before
        // the creature is shown.
        StartRoutine(FrameTools::DelayCallback(1.0f, [ref, strengthen] {
            Creature *c = ref.Get();
            if (!c)
                return;
            c->EnterGame();
            if (strengthen)
                c->StrenghtenEnimy(LevelModule::Instance()->LevelStar());
            c->ShowCreature(true);
            c->EnimyBirth();
        }));
        // Counted when the entrance is scheduled, not when the enemy appears a second later.
        ++enimy_num;
        for (int i = 0; i < FramesBetweenEnemies; ++i)
            co_await host::NextFrame{};
    }
}

// Only the death that brings the count to exactly zero advances the wave: with three enemies
// counted, the first two deaths leave 2 and 1 and return early.
void RoomFight::OnEnimyDead() {
    --enimy_num;
    if (enimy_num != 0)
        return;
    if (InLevelMode())
        ServerLogModule::Instance()->PushFirstRecord(3, "[2-5]", {2, 5});
    ++fightIndex;
    TestEnimyAndProcess();
}

host::Routine RoomFight::HeroDeadAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    LogicModule *logic = LogicModule::Instance();
    // Remaining revives take priority in every mode. Without them, Roguelike and Tower broadcast
    // the give-up notice, and other modes open the result frame.
    if (logic->ReliveTime() > 0) {
        ServerLogModule::Instance()->PushRecord(
            std::vector<int>{9, 2, DataModule::Instance()->LevelStar(), logic->ReliveTime()});
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RELIVE});
    } else if (logic->PType() == ProcessType::Roguelike || logic->PType() == ProcessType::Tower) {
        NoticeUI::Broadcast(NoticeID::SETTING_GIVEUP);
    } else {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RESULT, false, 0});
    }
}

void RoomFight::OnEventHandler(int noticeID, Args *args) {
    // The base class sees every notice first; EnterMapID and CHANGE_HERO have no case below, so it
    // alone handles them.
    RoomBase::OnEventHandler(noticeID, args);
    switch (static_cast<NoticeID>(noticeID)) {
    case NoticeID::ACTIVE_ROOM:
        OnActiveRoom();
        break;
    case NoticeID::EnimyDead:
        OnEnimyDead();
        break;
    case NoticeID::HeroDead:
        StartRoutine(HeroDeadAfter(1.0f));
        break;
    default:
        break;
    }
}

void RoomFight::OnEnable() {
    for (NoticeID id : kFightNotices)
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&RoomBase::OnNotice>(this));
}

void RoomFight::OnDisable() {
    for (NoticeID id : kFightNotices)
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&RoomBase::OnNotice>(this));
}

NURO_COMPONENT(RoomFight);

} // namespace NuroGame
