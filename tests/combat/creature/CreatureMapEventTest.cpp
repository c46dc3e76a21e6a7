#include "CreatureFixture.h"

#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/Tools.h"
#include "host/physics/BoxCollider2D.h"
#include "host/tmx/TmxRect.h"
#include "modes/logic/LogicModule.h"
#include "modes/roguelike/ProcessRoguelike.h"
#include "tables/rows/roguelike/Roguelike_RandomTaskID.h"

#include <functional>

using namespace creaturefix;

namespace {

// The hero and the triggers of a room map: named rectangles with a box collider on the "event" layer, which
// the hero's hit box reaches.
class CreatureMapEventTest : public CreatureTest {
protected:
    static void SetUpTestSuite() {
        CreatureTest::SetUpTestSuite();
        static bool written = false;
        if (written)
            return;
        written = true;
        // Task level 1 draws from 101 and 102 (the 0 ends the pool); level 2 is reached at 5 points.
        auto row = [](int level, int pass, std::vector<int> tasks) {
            Roguelike_RandomTaskID r;
            r.randomMapID = level;
            r.Pass = pass;
            for (int t : tasks)
                r.taskIDArray.emplace_back(t);
            return r;
        };
        softfix::WriteTable(root->Path(), "Roguelike_RandomTaskID",
                            Roguelike_RandomTaskID::Encode({row(1, 5, {101, 102, 0, 103}), row(2, 9, {201})}));
    }
    CreatureMapEventTest() {
        host::Physics::SetLayers(
            {"Default", "hero_hitbox", "enimy_hitbox", "hero_bullet", "enimy_bullet", "wall", "move", "event"});
        host::Physics::SetCollisionTable({{"hero_hitbox", "enimy_bullet"},
                                          {"enimy_hitbox", "hero_bullet"},
                                          {"hero_hitbox", "event"},
                                          {"enimy_hitbox", "event"}});
        for (NoticeID id : {NoticeID::EnterRoomIndex, NoticeID::EnterMapID, NoticeID::ACTIVE_ROOM,
                            NoticeID::FINISH_ROOM, NoticeID::ADD_FRAME})
            logs[id] = Listen(id);
    }
    // A trigger of the map at (x, 0), one unit square; without a name it carries no map object.
    host::BoxCollider2D *Trigger(const std::string &name, const std::string &type, float x, bool mapObject = true) {
        host::Object *o = host::Object::Create(name, room);
        o->SetLayer(host::Physics::NameToLayer("event"));
        o->GetTransform().SetLocalPosition({x, 0, 0});
        if (mapObject) {
            auto *rect = o->AddComponent<host::TmxRect>();
            rect->name = name;
            rect->type = type;
        }
        auto *box = o->AddComponent<host::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetTrigger(true);
        return box;
    }
    Creature *StartedHero() {
        Creature *hero = SpawnHero({-5, 0});
        Step(0.02);
        return hero;
    }
    static void MoveTo(Creature *c, float x) { c->GetTransform().SetLocalPosition({x, 0, 0}); }
    // The ints of every notice of that id heard so far.
    std::vector<std::vector<int>> Ints(NoticeID id) {
        std::vector<std::vector<int>> out;
        for (const Args &args : logs[id]->heard) {
            std::vector<int> ints;
            for (size_t i = 0; i < args.size(); ++i)
                if (const int *v = std::any_cast<int>(&args[i]))
                    ints.push_back(*v);
            out.push_back(ints);
        }
        return out;
    }
    size_t Count(NoticeID id) { return logs[id]->Count(); }
    size_t Total() {
        size_t total = 0;
        for (auto &[id, l] : logs)
            total += l->Count();
        return total;
    }

    std::map<NoticeID, NoticeLog *> logs;
};

TEST_F(CreatureMapEventTest, EachTriggerNameSendsItsNotice) {
    Creature *hero = StartedHero();
    LevelModule::Instance()->SetCurrentRoom(2);
    struct Case {
        const char *name;
        const char *type;
        NoticeID id;
        std::vector<int> args; // empty: nothing at all is sent
    };
    const Case cases[] = {
        {"enterRoom", "4", NoticeID::EnterRoomIndex, {4}},
        {"enterRoom", "", NoticeID::EnterRoomIndex, {3}}, // the current room plus one
        {"enterRoom", "two", NoticeID::EnterRoomIndex, {3}},
        {"enterMap", "12", NoticeID::EnterMapID, {12}},
        {"enterMap", "", NoticeID::EnterMapID, {0}},
        {"StageMoney", "", NoticeID::ADD_FRAME, {Tools::FRAME_ID_SELECT_MONEY}},
        {"StageExp", "", NoticeID::ADD_FRAME, {Tools::FRAME_ID_SELECT_EXP}},
        {"StageTower", "", NoticeID::ADD_FRAME, {Tools::FRAME_ID_SELECT_TOWER}},
        {"finish_room3", "", NoticeID::FINISH_ROOM, {3}},
        {"finish_room", "", NoticeID::FINISH_ROOM, {0}},
        {"finish_room12", "7", NoticeID::FINISH_ROOM, {12}}, // the door is in the name, not the type
        {"finish_roomA", "", NoticeID::FINISH_ROOM, {}},
        {"Finish_room1", "", NoticeID::FINISH_ROOM, {}}, // names compare exactly
        {"birth0", "", NoticeID::ADD_FRAME, {}},
        {"Portal", "", NoticeID::ADD_FRAME, {}},
        {"tutorial", "x", NoticeID::ADD_FRAME, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " [" + c.type + "]");
        const size_t before = Total();
        const size_t beforeOfId = Count(c.id);
        hero->OnMapEvent(c.name, c.type, nullptr);
        StepSeconds(0.5); // the tutorial's wait
        if (c.args.empty()) {
            EXPECT_EQ(Total(), before);
            continue;
        }
        ASSERT_EQ(Count(c.id), beforeOfId + 1);
        EXPECT_EQ(Ints(c.id).back(), c.args);
        EXPECT_EQ(Total(), before + 1);
    }
}

TEST_F(CreatureMapEventTest, WalkingIntoTheActivationTriggerActivatesTheRoomOnceHalfASecondLater) {
    Creature *hero = StartedHero();
    host::BoxCollider2D *active = Trigger("activeRoom", "", 0);
    Step(0.02);
    EXPECT_EQ(Count(NoticeID::ACTIVE_ROOM), 0u);
    MoveTo(hero, 0);
    Step(0.02);
    EXPECT_FALSE(active->Enabled()) << "the trigger works once";
    StepSeconds(0.4);
    EXPECT_EQ(Count(NoticeID::ACTIVE_ROOM), 0u);
    StepSeconds(0.15);
    EXPECT_EQ(Count(NoticeID::ACTIVE_ROOM), 1u);
    EXPECT_TRUE(logs[NoticeID::ACTIVE_ROOM]->heard.back().empty());

    // Out and in again: nothing more.
    MoveTo(hero, -5);
    StepSeconds(0.1);
    MoveTo(hero, 0);
    StepSeconds(1.0);
    EXPECT_EQ(Count(NoticeID::ACTIVE_ROOM), 1u);
}

TEST_F(CreatureMapEventTest, AHeroFastEnoughToCrossAThinTriggerInOneStepStillEntersItOnce) {
    Creature *hero = StartedHero();
    Trigger("finish_room4", "", 0);
    host::Object *thin = Trigger("finish_room7", "", 6)->GetObject();
    thin->GetTransform().SetLocalScale({0.1f, 1, 1}); // a tenth of a unit across
    MoveTo(hero, 4.9f); // put there, not walked: crossing the first trigger on the way counts nothing
    Step(0.02);
    EXPECT_EQ(Count(NoticeID::FINISH_ROOM), 0u);

    // Two units a step, from one side of the thin trigger to the other: no contact at either end.
    hero->Rigid()->SetLinearDamping(0);
    hero->Rigid()->SetVelocity({100, 0});
    Step(0.02);
    Step(0.02);
    hero->Rigid()->SetVelocity({0, 0});
    Step(0.02);
    EXPECT_GT(hero->GetTransform().Position().x, 8.0f);
    EXPECT_EQ(Ints(NoticeID::FINISH_ROOM), (std::vector<std::vector<int>>{{7}}));

    // Standing in a trigger counts once; walking out of it at the same speed counts nothing more.
    MoveTo(hero, 0);
    StepSeconds(0.1);
    hero->Rigid()->SetVelocity({-100, 0});
    Step(0.02);
    Step(0.02);
    hero->Rigid()->SetVelocity({0, 0});
    StepSeconds(0.1);
    EXPECT_LT(hero->GetTransform().Position().x, -2.0f);
    EXPECT_EQ(Ints(NoticeID::FINISH_ROOM), (std::vector<std::vector<int>>{{7}, {4}}));
}

TEST_F(CreatureMapEventTest, OnlyTheHeroAndOnlyMapObjectsCount) {
    Trigger("finish_room2", "", 0);
    Trigger("finish_room5", "", 4, false); // a plain collider: no map object
    Creature *enemy = Spawn(EnemyID, Group::Enimy, {0, 0});
    enemy->EnterGame();
    StepSeconds(0.1);
    EXPECT_EQ(Count(NoticeID::FINISH_ROOM), 0u) << "an enemy walks through doors";

    Creature *hero = StartedHero();
    MoveTo(hero, 4);
    StepSeconds(0.1);
    EXPECT_EQ(Count(NoticeID::FINISH_ROOM), 0u);
    MoveTo(hero, 0);
    StepSeconds(0.1);
    EXPECT_EQ(Ints(NoticeID::FINISH_ROOM), (std::vector<std::vector<int>>{{2}}));
}

TEST_F(CreatureMapEventTest, TheWorldMapTriggerIsLockedForTwoSecondsAndRaisesTheTaskLevel) {
    Creature *hero = StartedHero();
    DataModule &data = *DataModule::Instance();
    data.SetTaskLevel(1);
    data.SetTaskScore(4);
    hero->OnMapEvent("select_level", "", nullptr);
    hero->OnMapEvent("select_level", "", nullptr);
    ASSERT_EQ(Count(NoticeID::ADD_FRAME), 1u) << "walking through twice opens the map once";
    const Args first = logs[NoticeID::ADD_FRAME]->heard.back();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(ArgsTool::Get<int>(&first, 0), Tools::FRAME_ID_WORLDMAP);
    const int task = ArgsTool::Get<int>(&first, 1);
    EXPECT_TRUE(task == 101 || task == 102) << task;
    EXPECT_EQ(ArgsTool::Get<int>(&first, 2, -1), 0);
    EXPECT_TRUE(ArgsTool::Get<bool>(&first, 3, false));
    EXPECT_EQ(data.TaskLevel(), 1);

    // Two seconds of game time later it answers again; at the pass mark the level rises first.
    StepSeconds(1.9);
    hero->OnMapEvent("select_level", "", nullptr);
    EXPECT_EQ(Count(NoticeID::ADD_FRAME), 1u);
    StepSeconds(0.2);
    data.SetTaskScore(5);
    hero->OnMapEvent("select_level", "", nullptr);
    ASSERT_EQ(Count(NoticeID::ADD_FRAME), 2u);
    const Args second = logs[NoticeID::ADD_FRAME]->heard.back();
    EXPECT_EQ(ArgsTool::Get<int>(&second, 1), 201);
    EXPECT_EQ(data.TaskLevel(), 2);
    EXPECT_EQ(data.TaskScore(), 0);

    // The last level has no next one: the score stays.
    StepSeconds(2.1);
    data.SetTaskScore(50);
    hero->OnMapEvent("select_level", "", nullptr);
    EXPECT_EQ(data.TaskLevel(), 2);
    EXPECT_EQ(data.TaskScore(), 50);

    // The walk's end on the map enters the roguelike with the task drawn (the room, and the hero with it, go).
    ProcessRoguelike::WorldMapWalked(ArgsTool::Get<int>(&second, 1));
    ASSERT_TRUE(LogicModule::Instance());
    EXPECT_EQ(LogicModule::Instance()->PType(), ProcessType::Roguelike);
    EXPECT_EQ(LogicModule::Instance()->Value(), 201);
}

TEST_F(CreatureMapEventTest, ATutorialTriggerOpensItsPageOnceAfterAMoment) {
    Creature *hero = StartedHero();
    hero->OnMapEvent("tutorial", "6", nullptr);
    StepSeconds(0.25);
    EXPECT_EQ(Count(NoticeID::ADD_FRAME), 0u);
    StepSeconds(0.1);
    EXPECT_EQ(Ints(NoticeID::ADD_FRAME), (std::vector<std::vector<int>>{{Tools::FRAME_ID_TUTORIAL, 6}}));
    hero->OnMapEvent("tutorial", "6", nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(Count(NoticeID::ADD_FRAME), 1u) << "each page once";
}

TEST(CreatureMapEventText, TypeTextsAndDoorNumbers) {
    EXPECT_EQ(Creature::ParseTypeInt("7"), 7);
    EXPECT_EQ(Creature::ParseTypeInt(" -3 "), -3);
    EXPECT_EQ(Creature::ParseTypeInt("+12"), 12);
    EXPECT_FALSE(Creature::ParseTypeInt(""));
    EXPECT_FALSE(Creature::ParseTypeInt("  "));
    EXPECT_FALSE(Creature::ParseTypeInt("1a"));
    EXPECT_FALSE(Creature::ParseTypeInt("99999999999"));
    EXPECT_EQ(Creature::FinishRoomDoor("finish_room"), 0);
    EXPECT_EQ(Creature::FinishRoomDoor("finish_room04"), 4);
    EXPECT_FALSE(Creature::FinishRoomDoor("finish_room-1"));
    EXPECT_FALSE(Creature::FinishRoomDoor("finish_roo"));
}

} // namespace
