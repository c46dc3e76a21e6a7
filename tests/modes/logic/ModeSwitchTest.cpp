/*
 * Drives LogicModule from one mode to the next and checks what a switch leaves behind: the live
 * controller, the loaded scene, the built room, the notices sent and the saved values. A switch
 * takes effect in two parts. EnterNext replaces the controller at once, while the scene and its
 * room arrive only when a frame is stepped, so the point where a test steps decides what it can
 * see. The later tests call a controller directly for enemy rosters and stage rewards, or check
 * what the saved run and the home city arrival reset.
 */
#include "ModeFixture.h"

#include "combat/creature/Creature.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "gear/economy/MainBoxModule.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "host/widgets/Canvas.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"
#include "kit/popup/PopNoticeModule.h"
#include "modes/daily/ProcessExp.h"
#include "modes/daily/ProcessMoney.h"
#include "modes/logic/ModeTools.h"
#include "modes/logic/ProcessNormal.h"
#include "modes/logic/ProcessOld.h"
#include "modes/results/ResultModule.h"
#include "modes/roguelike/ProcessRoguelike.h"
#include "modes/stages/ProcessLevel.h"
#include "modes/tower/ProcessTower.h"
#include "ui/topbar/Topbar.h"

using namespace modetest;

namespace {

class ModeSwitchTest : public ModeTest {
protected:
    std::string ActiveScene() { return World().Scenes().ActiveSceneName(); }
};

TEST_F(ModeSwitchTest, EnteringTheHomeCityBuildsItsRoomOnceTheFreshSceneIsActive) {
    // The last stage's records go when a mode opens.
    Fight().SetRecord("puppy", 4);
    // EnterNext is called here without the fixture's Enter, which would also step a frame; the
    // checks up to the next step see the mode already changed but no room yet.
    Logic().EnterNext(ProcessType::Normal, 0);
    EXPECT_EQ(Logic().PType(), ProcessType::Normal);
    EXPECT_EQ(Logic().Value(), 0);
    EXPECT_FALSE(Fight().HasRecord("puppy"));
    // Opening the mode clears the old records and then writes its own "start" record, so the
    // clearing has to come first.
    EXPECT_TRUE(Fight().HasRecord("start"));
    // The room comes with the scene, on a later frame.
    EXPECT_EQ(RoomsBuilt(), 0);
    Step();
    EXPECT_EQ(ActiveScene(), ProcessBase::RoomScene);
    // Fatal on purpose of order: the next check indexes the first entry, which does not exist if
    // no room was built.
    ASSERT_EQ(RoomsBuilt(), 1);
    // Theme, map and title from the room row; transition and birth point from the portal row.
    EXPECT_EQ(Inits()[0], (RoomInit{1, 11, 0, 0}));
    EXPECT_EQ(probe.Frames(), (std::vector<int>{Tools::FRAME_ID_Transform}));
    // Room row 1100 names transition 9 and portal row 0 names transition 1; the notice carries 1,
    // so the portal's value wins.
    EXPECT_EQ(ArgsTool::Get<int>(&probe.Of(NoticeID::ADD_FRAME)[0]->args, 1), 1);
    EXPECT_EQ(Logic().RoomID(), 1100);
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(FightRoom(), nullptr) << "the home city fights nothing";
    EXPECT_TRUE(Logged("[2-2-11]"));
}

TEST_F(ModeSwitchTest, TheRoomSceneCarriesTheWindowRootSoTheHomeCityOpensItsBarsAndArrivesBehindItsTransition) {
    Enter(ProcessType::Normal, 0);
    NuroFrameManager *manager = NuroFrameManager::GetShared();
    ASSERT_NE(manager, nullptr) << "the scene brings the window manager";
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(manager->GetObject()->GetScene(), Room()->GetObject()->GetScene());
    ASSERT_NE(manager->GetObject()->Parent(), nullptr);
    EXPECT_NE(manager->GetObject()->Parent()->GetComponent<host::Canvas>(), nullptr) << "on a screen canvas";
    // The transition window covers the build; the bars wait behind it.
    EXPECT_EQ(manager->FramesOf(Tools::FRAME_ID_Transform).size(), 1u);
    EXPECT_FALSE(manager->topbarframe);

    // Behind the cover the map is finished: the top bar (bound to the hero) and the control panel beneath
    // every other window, and the fight tips.
    for (int i = 0; i < 600 && !manager->topbarframe; ++i)
        Step();
    // The wait above gives up after 600 frames, so the two fatal null checks are what turn a bar
    // that never opened into a failure before it is dereferenced.
    NuroFrame *topbar = manager->topbarframe.Get();
    NuroFrame *bottom = manager->bottomframe.Get();
    ASSERT_NE(topbar, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(topbar->GetObject()->SiblingIndex(), 0);
    EXPECT_EQ(bottom->GetObject()->SiblingIndex(), 1);
    auto *bar = topbar->GetObject()->GetComponentInChildren<Topbar>(true);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(Room()->hero.Get(), nullptr);
    EXPECT_EQ(bar->Softdata(), Room()->hero->softdata);
    EXPECT_EQ(Creature::ViewControlCreature(), Room()->hero.Get());
    EXPECT_EQ(manager->FramesOf(Tools::FRAME_ID_FightTips).size(), 1u);
    EXPECT_FALSE(log.HasError("NuroFrameManager not ready"));
    EXPECT_FALSE(log.HasError("Uninited ScaleRoot")) << "the bars are placed on the scaled canvas";

    // The transition closes and the arrival runs: its pop-ups start a second later, the first-time tutorial
    // among them, and the tutorial window opens three seconds after its turn.
    for (int i = 0; i < 600 && !manager->FramesOf(Tools::FRAME_ID_Transform).empty(); ++i)
        Step();
    // The loop also ends when its 600 frames run out, so this check tells a closed transition from
    // a timeout.
    EXPECT_TRUE(manager->FramesOf(Tools::FRAME_ID_Transform).empty());
    // The pop-ups are already queued when the transition has closed, but the module starts
    // listening only after its one-second delay. The 1.1 seconds stepped next go just past that.
    EXPECT_GT(PopNoticeModule::Instance()->Count(), 0u);
    StepSeconds(1.1);
    EXPECT_TRUE(PopNoticeModule::Instance()->Listening());
    // Sends PopNext until the queue is empty, which brings the tutorial's turn. The limit of ten
    // keeps a queue that does not drain from looping forever; the window check at the end would
    // then fail.
    for (int i = 0; i < 10 && PopNoticeModule::Instance()->Count() > 0; ++i)
        NoticeUI::Broadcast(NoticeID::PopNext);
    StepSeconds(3.1);
    EXPECT_EQ(manager->FramesOf(Tools::FRAME_ID_TUTORIAL).size(), 1u);
}

// Portal 6 leads to room 1106, whose map entry 10050 is a pool and not a map. The room must be
// given a drawn map, 21 or 22, and never 10050 itself. Repeating the entry six times gives the
// draw several chances to go wrong.
TEST_F(ModeSwitchTest, APortalGivesItsOwnTransitionAndBirthPointAndARandomMapFromThePool) {
    for (int i = 0; i < 6; ++i) {
        Enter(ProcessType::Normal, 6);
        ASSERT_EQ(RoomsBuilt(), i + 1);
        const RoomInit &init = Inits().back();
        EXPECT_EQ(init.theme, 2);
        EXPECT_EQ(init.title, 5);
        EXPECT_EQ(init.birth, 6);
        EXPECT_TRUE(init.map == 21 || init.map == 22) << init.map;
        // The probe keeps the notices of all passes, so the last one belongs to this entry. The
        // pointer leads into the probe's growing vector and is good only until another notice is
        // heard, so it is used before the next Enter.
        const Heard *transition = probe.Of(NoticeID::ADD_FRAME).back();
        EXPECT_EQ(ArgsTool::Get<int>(&transition->args, 0), Tools::FRAME_ID_Transform);
        EXPECT_EQ(ArgsTool::Get<int>(&transition->args, 1), 3);
    }
    // Only the live controller hears the room notices.
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::FINISH_ROOM), 1u);
}

TEST_F(ModeSwitchTest, TheRandomMapPoolEndsAtTheFirstEmptyEntry) {
    // 10000 and 11 are returned as given. 10099 also comes back unchanged further down, but with
    // an error in the log, because the fixture has no pool row for it.
    EXPECT_EQ(ModeTools::TestMapIDRandom(10000), 10000);
    EXPECT_EQ(ModeTools::TestMapIDRandom(11), 11);
    // The pool row holds 21, 22, 0, 23, so 23 lies behind the empty entry and must never be drawn.
    // If all four entries were drawn evenly, twenty draws would miss both 0 and 23 only about once
    // in a million runs.
    for (int i = 0; i < 20; ++i) {
        int map = ModeTools::TestMapIDRandom(10050);
        EXPECT_TRUE(map == 21 || map == 22) << map;
    }
    EXPECT_EQ(ModeTools::TestMapIDRandom(10099), 10099);
    EXPECT_TRUE(log.HasError("10099"));
}

TEST_F(ModeSwitchTest, ReliveAllowanceIsSetByTheModeEntered) {
    EXPECT_EQ(Logic().ReliveTime(), 2); // absent key
    struct Case {
        ProcessType type;
        int expected;
    };
    const Case cases[] = {
        {ProcessType::Level, 2},  {ProcessType::Exp, 2}, {ProcessType::Tower, 0},     {ProcessType::Money, 1},
        {ProcessType::Normal, 1}, {ProcessType::Old, 1}, {ProcessType::Roguelike, 1},
    };
    for (const Case &c : cases) {
        // Starting from 1 shows which modes write the allowance: Level and Exp raise it to 2,
        // Tower drops it to 0, and the modes that expect 1 leave it as it was.
        Logic().SetReliveTime(1);
        Logic().EnterNext(c.type, 1);
        EXPECT_EQ(Logic().ReliveTime(), c.expected) << static_cast<int>(c.type);
        // The fallback of -1 matches no expected value, so a key that was never saved fails here
        // and cannot pass for a stored allowance.
        EXPECT_EQ(StorageModule::LoadInt(StorageKey::RoguelikeReliveTime, -1), c.expected);
    }
}

// Gives the case table a plain function pointer per controller type. A null pointer yields false,
// and a class derived from T would also be accepted.
template <class T> bool Is(ProcessBase *p) {
    return dynamic_cast<T *>(p) != nullptr;
}

TEST_F(ModeSwitchTest, EveryModeGetsItsOwnControllerAndTheOneBeforeStopsHearingTheRooms) {
    struct Case {
        ProcessType type;
        int value;
        bool (*is)(ProcessBase *);
        const char *scene;
    };
    // Each step leaves the mode before, also a mode for itself again.
    const Case cases[] = {
        {ProcessType::Normal, 0, Is<ProcessNormal>, ProcessBase::RoomScene},
        {ProcessType::Level, 1, Is<ProcessLevel>, ProcessBase::RoomScene},
        {ProcessType::Level, 7, Is<ProcessLevel>, ProcessBase::RoomScene},
        {ProcessType::Tower, 1, Is<ProcessTower>, ProcessBase::RoomScene},
        {ProcessType::Money, 1, Is<ProcessMoney>, ProcessBase::RoomScene},
        {ProcessType::Exp, 1, Is<ProcessExp>, ProcessBase::RoomScene},
        {ProcessType::Roguelike, 1, Is<ProcessRoguelike>, ProcessBase::RoomScene},
        {ProcessType::Old, 3, Is<ProcessOld>, ProcessBase::OldScene},
        {ProcessType::Normal, 0, Is<ProcessNormal>, ProcessBase::RoomScene},
    };
    // Holding the previous controller keeps it alive after the switch, so it can still be asked
    // whether it is subscribed. It also keeps its address in use, without which a new controller
    // could land on the same address and look like the old one.
    std::shared_ptr<ProcessBase> before;
    for (const Case &c : cases) {
        // Combines type and value into one number, so the two Level entries, with values 1 and 7,
        // can be told apart in a failure.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.value);
        Logic().EnterNext(c.type, c.value);
        ProcessBase *live = Logic().Process();
        ASSERT_NE(live, nullptr);
        EXPECT_TRUE(c.is(live));
        EXPECT_NE(live, before.get()) << "a fresh controller every time";
        EXPECT_EQ(Logic().PType(), c.type);
        EXPECT_EQ(Logic().Value(), c.value);
        if (before) {
            EXPECT_FALSE(before->Subscribed()) << "the controller before is closed";
        }
        // The legacy mode listens to no room; every other one is the only controller that does (the last fight
        // room, still standing until the scene goes, hears the activation too).
        const bool rooms = c.type != ProcessType::Old;
        // Checked before the frame is stepped: subscribing and unsubscribing belong to the switch
        // itself and do not wait for the scene. The table goes into the legacy mode and out again,
        // so the counts are seen falling to 0 and returning to 1.
        EXPECT_EQ(live->Subscribed(), rooms);
        for (NoticeID id : {NoticeID::CLEAR_ROOM, NoticeID::FINISH_ROOM, NoticeID::CLOSE_RESULT})
            EXPECT_EQ(NoticeUI::HandlerCount(id), rooms ? 1u : 0u) << static_cast<int>(id);
        Step();
        EXPECT_EQ(ActiveScene(), c.scene);
        before = live->shared_from_this();
    }
    EXPECT_FALSE(log.HasError("EnterNext"));
}

TEST_F(ModeSwitchTest, AModeWithoutAControllerKeepsTheLiveOne) {
    Enter(ProcessType::Normal, 0);
    ProcessBase *live = Logic().Process();
    // One named mode and two numbers outside the ones that have a controller. The value 3 passed
    // along differs from the current 0, so a switch that stored its arguments before finding no
    // controller would show up in Value().
    for (int type : {static_cast<int>(ProcessType::Tutorial), 8, -1}) {
        Logic().EnterNext(static_cast<ProcessType>(type), 3);
        EXPECT_EQ(Logic().Process(), live) << type;
        EXPECT_EQ(Logic().PType(), ProcessType::Normal);
        EXPECT_EQ(Logic().Value(), 0);
        EXPECT_TRUE(live->Subscribed());
    }
    EXPECT_TRUE(log.HasError("EnterNext"));
}

TEST_F(ModeSwitchTest, AfterLogoutTheNextModeOpensWithoutClosingTheClosedControllerAgain) {
    Enter(ProcessType::Normal, 0);
    // Keeps the closed controller alive past the next switch, so its state can be read and its
    // address compared with the new one.
    std::shared_ptr<ProcessBase> closed = Logic().Process()->shared_from_this();
    Logic().LogoutClose();
    EXPECT_FALSE(closed->Subscribed());
    EXPECT_EQ(Logic().PType(), ProcessType::Normal) << "logout leaves the mode as it was";
    Enter(ProcessType::Level, 1);
    EXPECT_NE(Logic().Process(), closed.get());
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::FINISH_ROOM), 1u);
    // The home city room and the first room of stage 1. A controller still listening after logout
    // could build another.
    EXPECT_EQ(RoomsBuilt(), 2);
    EXPECT_EQ(Logic().RoomID(), 10101);
}

TEST_F(ModeSwitchTest, ALeavingRoomReachesTheControllerWhetherItsDoorComesAsAWholeNumberAFloatOrNotAtAll) {
    for (Args args : {Args{3}, Args{}, Args{2.0f}}) {
        // Entering again restores room 1100 on each pass; otherwise the -1 left by the pass before
        // would satisfy the check without the notice doing anything.
        Enter(ProcessType::Normal, 0);
        ASSERT_EQ(Logic().RoomID(), 1100);
        Send(NoticeID::FINISH_ROOM, args);
        EXPECT_EQ(Logic().RoomID(), -1);
    }
    // Other notices reach no operation.
    Enter(ProcessType::Normal, 0);
    Send(NoticeID::BATTLE_OVER);
    EXPECT_EQ(Logic().RoomID(), 1100);
}

TEST_F(ModeSwitchTest, LeavingTheHomeCityByADoorOnlyForgetsTheRoom) {
    Enter(ProcessType::Normal, 0);
    Send(NoticeID::FINISH_ROOM, Args{1});
    Step();
    EXPECT_EQ(Logic().PType(), ProcessType::Normal);
    // The count stays at the one room from entering: a door notice in the home city neither
    // changes the mode nor builds a next room.
    EXPECT_EQ(RoomsBuilt(), 1);
    EXPECT_EQ(Logic().RoomID(), -1);
    EXPECT_TRUE(log.HasError("房间暂未初始化完成"));
}

TEST_F(ModeSwitchTest, WithoutAControllerRoomIDAndLogoutAreNeutral) {
    // With no controller the id is -1, the same answer as for a controller whose room has been
    // left; the logged error is what sets the two apart.
    EXPECT_EQ(Logic().RoomID(), -1);
    EXPECT_TRUE(log.HasError("Process == null"));
    Logic().LogoutClose();
    EXPECT_EQ(Logic().Process(), nullptr);
    // A mode without a controller changes nothing.
    Logic().EnterNext(ProcessType::Tutorial, 1);
    EXPECT_EQ(Logic().Process(), nullptr);
    EXPECT_TRUE(log.HasError("EnterNext"));
}

TEST_F(ModeSwitchTest, LogoutCloseStopsTheControllerHearingRoomsAndScenes) {
    Enter(ProcessType::Normal, 0);
    Logic().LogoutClose();
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::FINISH_ROOM), 0u);
    // Loads the room scene directly, with no mode switch. The closed controller must ignore its
    // activation, so the count stays at the one room built before logout.
    ProcessBase::LoadScene(ProcessBase::RoomScene);
    Step();
    EXPECT_EQ(RoomsBuilt(), 1);
}

TEST_F(ModeSwitchTest, TheLegacyModeLoadsTheOldSceneAndSubscribesToNothing) {
    // The room is set to 2 and a record is stored first, so the checks can show that the legacy
    // mode resets the room to 0 and yet leaves the fight records alone, unlike the home city.
    Level().SetCurrentRoom(2);
    Fight().SetRecord("puppy", 4);
    Enter(ProcessType::Old, 5);
    EXPECT_EQ(Level().CurrentLevel(), 5);
    EXPECT_EQ(Level().CurrentRoom(), 0);
    EXPECT_EQ(ActiveScene(), ProcessBase::OldScene);
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::FINISH_ROOM), 0u);
    EXPECT_EQ(Fight().GetRecord("puppy"), 4) << "no stage opened";
    EXPECT_EQ(RoomsBuilt(), 0);
}

TEST_F(ModeSwitchTest, PreparingEnemiesRewritesTheRosterCopy) {
    ProcessNormal process;
    EnimyWaves waves;
    // Fixed level 6 plus offset 2.
    EXPECT_EQ(process.PrepareEnimies(1001, 2, waves, 6, 0, false), 4);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0][0].lv, 8);
    EXPECT_EQ(waves[1][0].lv, 8);
    // The roster's own levels, and the module's roster untouched by the last call.
    EXPECT_EQ(process.PrepareEnimies(1001, 0, waves, -1, 0, false), 4);
    EXPECT_EQ(waves[0][0].lv, 4);
    EXPECT_EQ(waves[1][0].lv, 2);
    EXPECT_EQ(waves[0][0].creatureID, 2001);
    // Star 1 scales physique 1 by 1.5: 3 becomes 5; physique 2 by 1.0.
    EXPECT_EQ(process.PrepareEnimies(1001, 0, waves, -1, 0, true), 6);
    EXPECT_EQ(waves[0][0].num, 5);
    EXPECT_EQ(waves[1][0].num, 1);
    // No roster: no waves.
    EXPECT_EQ(process.PrepareEnimies(4242, 0, waves, -1, 0, false), 0);
    EXPECT_TRUE(waves.empty());
}

TEST_F(ModeSwitchTest, StageEndRewardPaysAmountsAtCompletionAndChestsTheRestAfterTheResult) {
    ProcessNormal process;
    // Mixes the kinds on purpose of order: type 1 pays gold, type 0 pays diamonds, 101 and 103
    // wait for the chest, and 4 belongs to neither. Each later list must keep the relative order
    // given here.
    process.finaldrops = std::make_shared<ItemObjList>(ItemObjList{
        MakeItem(1, 0, 30), MakeItem(101, 77, 1), MakeItem(0, 0, 2), MakeItem(103, 5001, 1), MakeItem(4, 0, 9)});
    process.CompleteStage();
    EXPECT_TRUE(Fight().HasRecord("finish"));
    EXPECT_EQ(Data().Gold(), 30);
    EXPECT_EQ(Data().Diamond(), 2);
    // The amounts join the run's pickups in list order.
    const ItemObjList &pickups = Fight().GetPickupItemList();
    ASSERT_EQ(pickups.size(), 2u);
    EXPECT_EQ(*pickups[0], ItemObj(1, 0, 30));
    EXPECT_EQ(*pickups[1], ItemObj(0, 0, 2));
    // The chest must not appear at completion; it is sent only by CloseResult.
    EXPECT_TRUE(probe.Of(NoticeID::SHOW_BOX).empty());

    process.CloseResult();
    auto boxes = probe.Of(NoticeID::SHOW_BOX);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&boxes[0]->args, 0), 1);
    auto chest = ArgsTool::Get<ItemObjList>(&boxes[0]->args, 1);
    ASSERT_EQ(chest.size(), 2u);
    EXPECT_EQ(*chest[0], ItemObj(101, 77, 1));
    EXPECT_EQ(*chest[1], ItemObj(103, 5001, 1));
    // Type 4 is handed out by neither step.
    EXPECT_EQ(Data().Gold(), 30);
}

TEST_F(ModeSwitchTest, ARewardWithoutWeaponsOrMaterialsSendsNoChest) {
    ProcessNormal amounts;
    amounts.finaldrops = std::make_shared<ItemObjList>(ItemObjList{MakeItem(1, 0, 5)});
    amounts.CompleteStage();
    amounts.CloseResult();
    // This controller never gets a reward list, so both steps must cope with its absence. The gold
    // of 5 and the single pickup below come from the first controller alone.
    ProcessNormal none;
    none.CompleteStage();
    none.CloseResult();
    EXPECT_TRUE(probe.Of(NoticeID::SHOW_BOX).empty());
    EXPECT_EQ(Data().Gold(), 5);
    EXPECT_EQ(Fight().GetPickupItemList().size(), 1u);
}

TEST_F(ModeSwitchTest, RemovingTheSavedRunDeletesItsKeysAndResetsTheRelives) {
    StorageModule::SaveInt(StorageKey::RoguelikeCurrentTaskID, 3);
    StorageModule::SaveInt(StorageKey::RoguelikeCurrentFloorIndex, 2);
    StorageModule::SaveInt(StorageKey::RoguelikeProcessValues, 1);
    // Setting the allowance also saves its key, so there is something to delete, and 0 differs
    // from the 2 that is read once the key is gone.
    Logic().SetReliveTime(0);
    MainBoxModule::Instance()->opened = true;
    MainBoxModule::Instance()->SaveMainBox();
    LogicModule::RemoveRoguelikeData();
    for (StorageKey key :
         {StorageKey::RoguelikeCurrentTaskID, StorageKey::RoguelikeCurrentFloorIndex,
          StorageKey::RoguelikeProcessValues, StorageKey::RoguelikeReliveTime, StorageKey::MainBoxOpened})
        EXPECT_FALSE(StorageModule::HasStruct(key)) << StorageModule::KeyName(key);
    EXPECT_EQ(Logic().ReliveTime(), 2);
    // Deleting the saved key is not enough: the chest module also holds the flag in memory, and
    // that has to be reset with it.
    EXPECT_FALSE(MainBoxModule::Instance()->IsOpend());
}

TEST_F(ModeSwitchTest, ArrivingInTheHomeCityPaysPendingRewardsAndResetsTheMainChest) {
    // The 25 gold stays pending under its tag until the arrival pays it out; the list must be
    // empty afterwards, or the next arrival could pay it again.
    ResultModule::Instance()->AddTagItemlist(46, ItemObjList{MakeItem(1, 0, 25)});
    MainBoxModule::Instance()->opened = true;
    MainBoxModule::Instance()->SaveMainBox();
    Enter(ProcessType::Normal, 0);
    ASSERT_NE(Room(), nullptr);
    // The arrival the room runs once the home map is in.
    Room()->OnLoadedMaincity();
    EXPECT_EQ(Data().Gold(), 25);
    EXPECT_TRUE(ResultModule::Instance()->Pending().empty());
    EXPECT_FALSE(MainBoxModule::Instance()->IsOpend());
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::MainBoxOpened));
}

} // namespace
