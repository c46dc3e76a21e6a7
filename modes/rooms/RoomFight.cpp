/*
 * Runs a room's fight in waves: the enemies of all waves are created ahead and hidden, then let in
 * wave by wave once the room is activated. The setters must have supplied waves and drops before
 * load_bigdata runs, since that is where they are read. From then on notices drive it: ACTIVE_ROOM
 * shows the first wave, and the EnimyDead that empties the field moves fightIndex on, until no
 * wave is left and the room is announced clear. The hero's death and reward chests are handled
 * beside this loop. fightIndex picks the same wave in enimies (the plan) and enimiesobj (the
 * creatures), so the two lists must stay in step.
 */
#include "modes/rooms/RoomFight.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/bullets/BulletPool.h"
#include "combat/creature/Creature.h"
#include "combat/enemies/BirthHex.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/resources/templatePoolModule.h"
#include "core/time/TimerModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Templates.h"
#include "host/tmx/TmxMap.h"
#include "host/tmx/TmxRect.h"
#include "modes/daily/TimerLogic_StageMoney.h"
#include "modes/logic/LogicModule.h"
#include "online/startup/ServerLogModule.h"

// The reward chest's component comes with the map objects; until it is part of the build a chest is placed
// but not loaded.
#if __has_include("modes/objects/NPC_Box.h")
#include "modes/objects/NPC_Box.h"
#endif

namespace NuroGame {

namespace {

// OnEnable and OnDisable both walk this list, so each registration has its matching removal.
// EnterMapID and CHANGE_HERO have no case in RoomFight::OnEventHandler; they reach only the
// RoomBase handler it calls first.
constexpr NoticeID kFightNotices[] = {NoticeID::EnterMapID, NoticeID::CHANGE_HERO, NoticeID::ACTIVE_ROOM,
                                      NoticeID::EnimyDead,  NoticeID::HeroDead,    NoticeID::SHOW_BOX};

bool InLevelMode() {
    return LogicModule::Instance()->PType() == ProcessType::Level;
}

} // namespace

void RoomFight::SetEnimies(int num, const EnimyWaves &waves) {
    enimies = waves;
    allnum = num;
    // The waves are made a moment after the room starts: what they read is read meanwhile, first of all.
    for (const auto &wave : waves)
        for (const EnimyStruct &entry : wave)
            ToolsInGame::PrefetchCreature(entry.creatureID, host::Sprite::Wanted::Next);
}

// The key is the running spawn number over all waves (cameout_num), not a creature or wave id.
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
            // Pushed even when the wave came out short, so that the index here stays the wave's
            // index in enimies. After a short wave no later one is created.
            enimiesobj.push_back(std::move(created));
            if (!complete)
                break;
        }
        StartRoutine(HideAfter(0.01f));
    }
    BulletPool::Instance()->ClearUnused();
    templatePoolModule::Instance()->ClearTooMuch();
}

// Creates one wave and appends each enemy to created, which keeps those already made when a
// missing birth point or a failed creation returns false. An entry with num 3 gives three enemies,
// each at its own random point of the same birth rectangle. They only get BeforeEnter here;
// EnterGame follows when their wave is shown.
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
            // cameout_num is not reset between waves: after a first wave of 3, the second wave's
            // first enemy looks up a key 3 higher than the very first enemy did. It never goes
            // back, so a key serves one enemy and its items can be handed over without copying.
            if (drops)
                if (auto it = drops->find(cameout_num); it != drops->end())
                    for (const ItemObjPtr &item : it->second)
                        if (item)
                            enemy->DropList.push_back(item);
            if (enemy->creatureType == CreatureType::BOSS && bossdrops)
                // Each boss its own copies: one kill's record is not another's.
                for (const ItemObjPtr &item : *bossdrops)
                    if (item)
                        enemy->DropList.push_back(std::make_shared<ItemObj>(*item));
            ++cameout_num;
            created.emplace_back(enemy);
            enemy->BeforeEnter();
        }
    }
    return true;
}

// Covers every preloaded wave; ShowCreature(true) in FrameDelayShowEnimy undoes it for one enemy
// at a time. The references are checked after the wait because a creature may be gone by then.
host::Routine RoomFight::HideAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    for (auto &wave : enimiesobj)
        for (auto &enemy : wave)
            if (Creature *c = enemy.Get())
                c->ShowCreature(false);
}

// Works once per room, guarded by hasactived. A room without waves returns before that and sends
// none of the clear notices.
void RoomFight::OnActiveRoom() {
    if (!enimies || enimies->empty() || hasactived)
        return;
    TestEnimyAndProcess();
    hasactived = true;
    if (InLevelMode())
        ToolsInGame::PrefetchTutorial(TutorialIDEnum::Attack);
    // The mode is asked again inside the callback, as it may have changed during the second of
    // waiting.
    StartRoutine(FrameTools::DelayCallback(1.0f, [] {
        if (!InLevelMode())
            return;
        ServerLogModule::Instance()->PushRecord(std::vector<int>{2, 4});
        ToolsInGame::TryTutorial(TutorialIDEnum::Attack);
    }));
    if (InLevelMode())
        ServerLogModule::Instance()->PushFirstRecord(3, "[2-3]", {2, 3});
}

// Either starts the wave at fightIndex or declares the room clear. An empty wave counts as the
// end, just like running past the last one.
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

// The caller has checked that wave is a valid index of enimiesobj. Enemies are marked one after
// another, some frames apart, and each enters one second after its own mark, so the stagger
// carries over to their entrances.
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
        // The mark is art only: a room without it lets the enemy enter all the same. It stands on the ground,
        // in the world layer where the run parks its marks.
        if (host::Templates::Exists(BirthHex::TemplatePath)) {
            if (host::Object *mark = templatePoolModule::Instance()->Spawn(false, BirthHex::TemplatePath)) {
                mark->GetTransform().SetPosition(enemy->GetTransform().Position());
                if (auto *hex = mark->GetComponent<BirthHex>())
                    hex->Play();
            }
        }
        const bool strengthen = can_star_strengh;
        // Captured by value: when this runs, the loop has moved on to another enemy or the routine
        // has ended.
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
        // Counted when marked, not when entered, so enemies still waiting out their second already
        // hold the wave open.
        ++enimy_num;
        for (int i = 0; i < FramesBetweenEnemies; ++i)
            co_await host::NextFrame{};
    }
}

// Each notice takes one off without asking who died, so it must come only from enemies counted in
// FrameDelayShowEnimy. With three counted, the deaths give 2, 1, 0, and only the third starts the
// next wave or clears the room.
void RoomFight::OnEnimyDead() {
    --enimy_num;
    if (enimy_num != 0)
        return;
    if (InLevelMode())
        ServerLogModule::Instance()->PushFirstRecord(3, "[2-5]", {2, 5});
    ++fightIndex;
    TestEnimyAndProcess();
}

// Revives left are read after the wait and come first in any mode. Without them, Roguelike and
// Tower go to SETTING_GIVEUP, and the other modes open the result frame.
host::Routine RoomFight::HeroDeadAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    LogicModule *logic = LogicModule::Instance();
    if (logic->ReliveTime() > 0) {
        ServerLogModule::Instance()->PushRecord(
            std::vector<int>{9, 2, DataModule::Instance()->LevelStar(), logic->ReliveTime()});
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RELIVE});
    } else if (logic->PType() == ProcessType::Roguelike || logic->PType() == ProcessType::Tower) {
        NoticeUI::Broadcast(NoticeID::SETTING_GIVEUP);
    } else {
        // A gold stage lost this way must not be completed by its countdown afterwards.
        if (logic->PType() == ProcessType::Money)
            if (TimerModule *timers = TimerModule::Instance();
                timers && timers->HasKey(TimerLogic_StageMoney::TimerName))
                timers->RemoveTime(TimerLogic_StageMoney::TimerName);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RESULT, false, 0});
    }
}

void RoomFight::OnShowBox(Args *args) {
    host::TmxMap *m = map.Get();
    if (!m || !m->GetObject()->Find("boxes"))
        return;
    // Raised before the point is looked up, so a chest that cannot be placed still uses up its
    // number and the next notice tries the following point. A map without a "boxes" node leaves
    // the number alone.
    ++box_num;
    const std::string point = "boxes/box" + std::to_string(box_num);
    host::TmxRect *rect = m->FindRect(point);
    if (!rect) {
        DebugTool::LogError("RoomFight: 没有宝箱点 " + point);
        return;
    }
    // The chest's look and behaviour are its template's; a build without it leaves the reward in the list.
    if (!host::Templates::Exists(BoxTemplate)) {
        DebugTool::LogError("RoomFight: 没有宝箱模板 " + std::string(BoxTemplate));
        return;
    }
    host::Object *chest = FrameTools::CreateTemplate(unitsobjlayer.Get(), BoxTemplate);
    if (!chest)
        return;
    const host::Vec2 p = rect->RoomPoint();
    chest->GetTransform().SetLocalPosition({p.x, p.y, 0});
#if __has_include("modes/objects/NPC_Box.h")
    if (auto *box = chest->GetComponent<NPC_Box>()) {
        box->LoadBox(ArgsTool::Get<int>(args, 0, 0), m, box_num);
        // The pointer form of any_cast yields null instead of throwing when the argument holds
        // another type; the chest then gets an empty list.
        const ItemObjList *drops = ArgsTool::Has(args, 1) ? std::any_cast<ItemObjList>(&(*args)[1]) : nullptr;
        box->SetDropList(drops ? *drops : ItemObjList{});
    }
#else
    (void)args;
#endif
}

void RoomFight::OnEventHandler(int noticeID, Args *args) {
    RoomBase::OnEventHandler(noticeID, args);
    switch (static_cast<NoticeID>(noticeID)) {
    case NoticeID::ACTIVE_ROOM:
        OnActiveRoom();
        break;
    case NoticeID::EnimyDead:
        OnEnimyDead();
        break;
    case NoticeID::HeroDead:
        StartRoutine(HeroDeadAfter(HeroDeadDelay));
        break;
    case NoticeID::SHOW_BOX:
        OnShowBox(args);
        break;
    default:
        break;
    }
}

void RoomFight::OnEnable() {
    // OnNotice is a RoomBase method, but it calls the virtual OnEventHandler, so the notices
    // arrive in this class's override.
    for (NoticeID id : kFightNotices)
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&RoomBase::OnNotice>(this));
}

void RoomFight::OnDisable() {
    for (NoticeID id : kFightNotices)
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&RoomBase::OnNotice>(this));
}

NURO_COMPONENT(RoomFight);

} // namespace NuroGame
