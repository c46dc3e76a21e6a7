// The chests: the stage's reward chest on its shipped template and art, and the room chests that only show
// what their room says.
#include "ObjectTables.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/render/DrawList.h"
#include "host/store/KeyValueStore.h"
#include "host/tmx/TmxDepthSorter.h"
#include "host/tmx/TmxMap.h"
#include "host/widgets/Text.h"
#include "modes/objects/NPC_Box.h"
#include "modes/objects/NPC_Roguelike_Box.h"
#include "modes/objects/NPC_Tower_Prebox.h"
#include "world/WorldFixture.h"

#include <map>

using namespace NuroGame;
using nurotest::NoticeLog;

namespace {

using Ints = std::vector<std::vector<int>>;

// Each chest test runs on the tables and art that the suite writes once under root, with a profile
// store of its own on dataDir. A test makes its chests with LoadBox, steps the world until the
// art's events have set them up, then moves a hero or broadcasts a notice and reads the results.
class ChestTest : public nurotest::WorldTest {
protected:
    // The tables have to be under root before a test makes its first object, because chests and
    // rooms are built from them by key.
    static void SetUpTestSuite() {
        MakeRoot();
        nurotest::WriteObjectTables(root->Path());
    }
    static void TearDownTestSuite() { DropRoot(); }

    // The store is opened before the test body first asks DataModule for anything, so the gold
    // that a chest grants goes to this directory.
    ChestTest() { host::KeyValueStore::Default().Open(dataDir.Str()); }
    // The modules are destroyed while the store they worked on is still open. Switching to the
    // in-memory store first would swap it under live modules.
    ~ChestTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }

    // A stage chest as the fight room makes it: the template at a point, LoadBox, then the reward.
    NPC_Box *Chest(int quality, int index, host::Vec2 at, const ItemObjList *reward) {
        host::Object *o = FrameTools::CreateTemplate(parent, "Prefabs/box");
        EXPECT_NE(o, nullptr);
        o->GetTransform().SetPosition(at);
        auto *box = o->GetComponent<NPC_Box>();
        box->LoadBox(quality, nullptr, index);
        // Without a reward the drop list stays unset, and such a chest rolls its own content when
        // it is opened.
        if (reward)
            box->SetDropList(*reward);
        return box;
    }
    host::Object *Hero(host::Vec2 p) {
        host::Object *o = host::Object::Create("hero");
        o->SetLayer(host::Physics::NameToLayer("hero_hitbox"));
        o->AddComponent<host::Rigidbody2D>()->SetBodyType(host::BodyType::Kinematic);
        auto *c = o->AddComponent<host::CircleCollider2D>();
        c->SetRadius(0.1f);
        c->SetTrigger(true);
        o->GetTransform().SetPosition(p);
        return o;
    }
    // Builds an art event by hand, so a test can send a listener exactly the ints and floats it
    // wants without playing an animation.
    static host::ArmatureEvent Event(const std::string &name, std::vector<int> ints, std::vector<float> floats) {
        host::ArmatureEvent e;
        e.name = name;
        e.ints = std::move(ints);
        e.floats = std::move(floats);
        return e;
    }

    // This initializer runs after WorldTest's constructor and before the body of this class's own,
    // so the parent exists before a test makes a chest.
    host::Object *parent = host::Object::Create("units");
};

// Chests a and b share number 1 and differ in quality, while the third has number 2. One OPEN_BOX
// for number 1 must therefore open exactly the first two.
TEST_F(ChestTest, AStageChestRisesOffersItsActionAndOpensOnceForItsNumber) {
    NoticeLog notices;
    notices.Watch(NoticeID::NPC_IN);
    notices.Watch(NoticeID::NPC_OUT);
    notices.Watch(NoticeID::ADD_FRAME);
    const ItemObjList reward{MakeItem(1, 0, 30)};
    NPC_Box *a = Chest(2, 1, {5, 5}, &reward);
    NPC_Box *b = Chest(0, 1, {15, 5}, nullptr);
    NPC_Box *other = Chest(4, 2, {25, 5}, &reward);
    ASSERT_TRUE(a->armature && b->armature && other->armature);
    EXPECT_EQ(a->armature->ArmatureName(), "weaponbox2");
    EXPECT_EQ(a->armature->LastAnimationName(), "birth");
    EXPECT_EQ(a->collision->GetObject()->Layer(), host::Physics::NameToLayer("wall"));
    EXPECT_EQ(a->active->GetObject()->Layer(), host::Physics::NameToLayer("event"));
    // This is long enough for "birth" to end and "normal" to begin. By then the art's events have
    // set the window number and both radii that are checked next.
    StepSeconds(0.6);
    EXPECT_EQ(a->armature->LastAnimationName(), "normal");
    EXPECT_EQ(a->active_frameID, 9) << "the art names the chest's window";
    EXPECT_FLOAT_EQ(a->collision->Radius(), 0.3f);
    EXPECT_FLOAT_EQ(a->active->Radius(), 0.8f);
    EXPECT_TRUE(a->collision->Enabled() && a->active->Enabled());

    // The hero stands 0.4 from the first chest, inside its 0.8 action range, and the other chests
    // are at least 9.6 away, so a single NPC_IN is expected. It carries the window, 9, and the
    // chest's number, 1.
    host::Object *hero = Hero({5.4f, 5});
    StepFrames(3);
    EXPECT_EQ(notices.Ints(NoticeID::NPC_IN), (Ints{{9, 1}}));
    EXPECT_EQ(a->armature->LastAnimationName(), "start");

    // Gold is compared as a difference, so the check doesn't depend on what a fresh profile starts
    // with.
    const int gold = DataModule::Instance()->Gold();
    NoticeUI::Broadcast(NoticeID::OPEN_BOX, Args{1});
    // Both chests of number 1 open; the one with a reward reveals and grants it, the other rolls weapons of its
    // quality for the current stage (none here: no stage is being played).
    std::map<int, ItemObjList> reveals; // by quality
    // Each ADD_FRAME of an opening carries 68, the chest's quality and its item list. Keying by
    // quality keeps the two reveals apart whatever order the chests answer in, since their
    // qualities are 2 and 0.
    for (const auto &e : notices.entries)
        if (e.id == NoticeID::ADD_FRAME) {
            EXPECT_EQ(ArgsTool::Get<int>(&e.args, 0), 68);
            reveals[ArgsTool::Get<int>(&e.args, 1)] = ArgsTool::Get<ItemObjList>(&e.args, 2);
        }
    // This has to stop the test when it fails: operator[] on the map adds an empty list for a
    // missing quality, and the checks below would then index into nothing.
    ASSERT_EQ(reveals.size(), 2u);
    ASSERT_EQ(reveals[2].size(), 1u);
    EXPECT_EQ(*reveals[2][0], (ItemObj{1, 0, 30}));
    // The count is asked first, because reveals[0] alone would create the empty list it is meant
    // to find.
    EXPECT_TRUE(reveals.count(0) && reveals[0].empty());
    EXPECT_EQ(DataModule::Instance()->Gold(), gold + 30);
    EXPECT_TRUE(a->opened && b->opened);
    EXPECT_FALSE(other->opened);
    EXPECT_EQ(a->armature->LastAnimationName(), "after");
    EXPECT_EQ(other->armature->LastAnimationName(), "normal");

    NoticeUI::Broadcast(NoticeID::OPEN_BOX, Args{1});
    // The 2 is still the pair from the first opening. The second notice reaches both chests, but
    // their opened flags stop a further reveal or grant.
    EXPECT_EQ(notices.Count(NoticeID::ADD_FRAME), 2u) << "an opened chest gives nothing twice";
    EXPECT_EQ(DataModule::Instance()->Gold(), gold + 30);

    // Leaving still withdraws the button; coming back to an opened chest offers none.
    hero->GetTransform().SetPosition({40, 40});
    StepFrames(3);
    EXPECT_EQ(notices.Ints(NoticeID::NPC_OUT), (Ints{{9, 1}}));
    EXPECT_EQ(a->armature->LastAnimationName(), "after");
    hero->GetTransform().SetPosition({5.4f, 5});
    StepFrames(3);
    // The one NPC_IN is the first approach. The hero is back on the same spot, so only the opened
    // state can explain the silence.
    EXPECT_EQ(notices.Count(NoticeID::NPC_IN), 1u);
}

// The stage chest stands among the room's rocks and creatures: it sorts by where it stands on the room's map,
// the lower of two chests covering the one behind it, and without a map it keeps its own sorting.
TEST_F(ChestTest, AStageChestSortsItsDepthAgainstTheRoomsMap) {
    // A bare TmxMap with no layers or tiles is enough for the sorter to attach to.
    host::Object *mapObject = host::Object::Create("map");
    auto *map = mapObject->AddComponent<host::TmxMap>();
    // Places the chest before LoadBox hands it the map, and returns its depth sorter, which may be
    // null when the chest has no sorter.
    auto chestAt = [&](host::Vec2 at, host::TmxMap *on) {
        host::Object *o = FrameTools::CreateTemplate(parent, "Prefabs/box");
        o->GetTransform().SetPosition(at);
        o->GetComponent<NPC_Box>()->LoadBox(1, on, 1);
        return o->GetComponent<host::TmxDepthSorter>();
    };
    host::TmxDepthSorter *front = chestAt({5, 2}, map);
    host::TmxDepthSorter *back = chestAt({5, 8}, map);
    ASSERT_TRUE(front && back);
    EXPECT_TRUE(front->Enabled());
    EXPECT_EQ(front->AttachedMap(), mapObject);
    EXPECT_EQ(front->layer, host::TmxDepthSorter::StandingLayer);
    ASSERT_TRUE(front->Band() && back->Band());
    // The front chest stands at y 2 and the back one at y 8: the smaller y gets the larger depth.
    EXPECT_GT(front->Band()->depth, back->Band()->depth) << "the lower chest draws later, over the one behind";

    host::TmxDepthSorter *loose = chestAt({5, 5}, nullptr);
    // Both outcomes are accepted here, no sorter at all or a sorter that has no band.
    EXPECT_FALSE(loose && loose->Band()) << "a chest on no map sorts nothing";
}

// A stage chest obeys size events for as long as it lives, unlike the npcs that take only the
// first one.
TEST_F(ChestTest, EverySizeEventOfTheArtResizesAndTheWindowComesFromShowUi) {
    NPC_Box *box = Chest(1, 3, {5, 5}, nullptr);
    StepSeconds(0.6);
    struct Case {
        host::ArmatureEvent event;
        float block, range;
        bool blockOn, rangeOn;
        int frame;
    };
    // The rows build on each other: every event meets the state the one before it left, so their
    // order matters. Sizes come from the float in hundredths, so 120 gives a radius of 1.2 and 45
    // gives 0.45, and a size of 0 also switches the circle off. The window comes from the int of
    // show_ui, so the row with only a float keeps 68.
    const Case cases[] = {
        {Event("active_size", {}, {120}), 0.3f, 1.2f, true, true, 9},
        {Event("active_size", {}, {0}), 0.3f, 0.0f, true, false, 9},
        {Event("collision_size", {50}, {}), 0.3f, 0.0f, true, false, 9}, // no float: nothing
        {Event("collision_size", {}, {45}), 0.45f, 0.0f, true, false, 9},
        {Event("show_ui", {68}, {}), 0.45f, 0.0f, true, false, 68},
        {Event("show_ui", {}, {3}), 0.45f, 0.0f, true, false, 68},
        {Event("soundEvent", {1}, {1}), 0.45f, 0.0f, true, false, 68},
    };
    for (const Case &c : cases) {
        // Calling the listener directly applies one event at a time, with no world step in which
        // the art could send events of its own.
        box->event_listener_delegate(host::ArmatureEvent::FrameEvent, c.event);
        SCOPED_TRACE(c.event.name);
        EXPECT_FLOAT_EQ(box->collision->Radius(), c.block);
        EXPECT_FLOAT_EQ(box->active->Radius(), c.range);
        EXPECT_EQ(box->collision->Enabled(), c.blockOn);
        EXPECT_EQ(box->active->Enabled(), c.rangeOn);
        EXPECT_EQ(box->active_frameID, c.frame);
    }
}

// A quality that has no armature name must end in logged errors and a null armature, not in a
// crash. The name function gives an empty string for -1 and "weaponbox4" for 4.
TEST_F(ChestTest, AQualityWithoutArtLeavesTheChestInert) {
    NPC_Box *box = Chest(5, 1, {5, 5}, nullptr);
    EXPECT_TRUE(log.HasError("Box armature_name.Length == 0 quality5"));
    EXPECT_TRUE(log.HasError("无法载入"));
    EXPECT_FALSE(box->armature);
    EXPECT_EQ(NPC_Box::ArmatureNameFor(-1), "");
    EXPECT_EQ(NPC_Box::ArmatureNameFor(4), "weaponbox4");
}

TEST_F(ChestTest, RoomChestsShowOnlyWhatTheirRoomSays) {
    auto *chest = ToolsInGame::CreateNPCNEW("rbox", parent, nullptr)->GetComponent<NPC_Roguelike_Box>();
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->active->Enabled()) << "off until the room decides";
    struct Case {
        bool islock, opened;
        bool shown, blocking, action;
        const char *animation;
    };
    // The order also tests the changes between states: the third row leaves the chest shown and
    // blocking, and the last has to hide it again. An opened chest still blocks the way but no
    // longer offers its action.
    const Case cases[] = {
        {true, true, false, false, false, "lock"}, // lock wins over opened
        {false, false, true, true, true, "normal2"},
        {false, true, true, true, false, "after"},
        {true, false, false, false, false, "lock"},
    };
    for (const Case &c : cases) {
        chest->UpdateState(c.islock, c.opened);
        // The two flags print as digits, so a failure in the first row is traced as "11".
        SCOPED_TRACE(std::to_string(c.islock) + std::to_string(c.opened));
        EXPECT_EQ(chest->Armature()->GetObject()->ActiveSelf(), c.shown);
        EXPECT_EQ(chest->collision->Enabled(), c.blocking);
        EXPECT_EQ(chest->active->Enabled(), c.action);
        EXPECT_EQ(chest->Armature()->LastAnimationName(), c.animation);
    }
    // The art's size events change nothing: the template's circles stand.
    chest->event_listener_delegate(host::ArmatureEvent::FrameEvent, Event("collision_size", {300}, {300}));
    // A stage chest would turn 300 into a radius of 3, so an unchanged 0.8 shows that the event
    // was ignored. The cast is needed because active is held as a more general collider type.
    EXPECT_FLOAT_EQ(dynamic_cast<host::CircleCollider2D *>(chest->active.Get())->Radius(), 0.8f);

    // An opened chest shown again plays its opening from the start, once.
    chest->UpdateState(false, true);
    // The "after" animation must have run out first. Otherwise a chest that was still playing
    // would look the same as one that had started again.
    StepSeconds(1);
    EXPECT_FALSE(chest->Armature()->IsPlaying());
    chest->UpdateState(false, true);
    EXPECT_TRUE(chest->Armature()->IsPlaying());
    // No frame passes between the call and this check, so a restarted animation still stands at
    // time zero.
    EXPECT_FLOAT_EQ(chest->Armature()->CurrentTime(), 0);
}

TEST_F(ChestTest, TheTowersBeginChestCarriesItsLabel) {
    auto *chest = ToolsInGame::CreateNPCNEW("tbox", parent, nullptr)->GetComponent<NPC_Tower_Prebox>();
    ASSERT_TRUE(chest && chest->text);
    // Going through NPC_New asks at run time whether the object is also an NPC_Roguelike_Box. It
    // isn't: the two chest types only share NPC_New, so code that looks for room chests by type
    // won't find this one.
    EXPECT_EQ(dynamic_cast<NPC_Roguelike_Box *>(static_cast<NPC_New *>(chest)), nullptr);
    chest->UpdateState(false, false);
    chest->SetText("Chest for floors 1-4");
    EXPECT_EQ(chest->text->GetText(), "Chest for floors 1-4");
    EXPECT_TRUE(chest->active->Enabled());
    EXPECT_EQ(chest->active_frameID, 94);
}

} // namespace
