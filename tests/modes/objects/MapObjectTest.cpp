/*
 * Builds npcs, doors, stairs and plain map objects by key from the test tables, and checks how
 * they load and how they answer the hero and the game's notices. A test makes an object through
 * the factory, steps the world so that its art and delays can act, then moves a walker or
 * broadcasts a notice and reads colliders, animations and recorded notices. The steps matter: an
 * npc's circles are off until its art has sized them, and a MapNode is deaf at first. The tests
 * share the tables under root and the static door switch, which the fixture puts back after each
 * of them.
 */
#include "ObjectTables.h"
#include "core/tools/ToolsInGame.h"
#include "host/armature/Armature.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/tmx/TmxDepthSorter.h"
#include "host/tmx/TmxMap.h"
#include "modes/objects/MapNode.h"
#include "modes/objects/NPC_Door.h"
#include "modes/objects/NPC_New.h"
#include "modes/objects/NPC_Roguelike_Door.h"
#include "modes/objects/NPC_Roguelike_NextFloor.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/npc/NPCData.h"
#include "world/WorldFixture.h"

using namespace NuroGame;
using nurotest::NoticeLog;

namespace {

// The fixture opens no profile store, unlike those of the chests and the home city. A test here
// that needs saved data has to set one up itself.
class MapObjectTest : public nurotest::WorldTest {
protected:
    static void SetUpTestSuite() {
        MakeRoot();
        nurotest::WriteObjectTables(root->Path());
    }
    static void TearDownTestSuite() { DropRoot(); }
    // The switch is static and outlives the doors. A test that stopped halfway with it on would
    // otherwise leave the doors of every later test passable.
    ~MapObjectTest() override { NPC_Door::defaultopen = false; }

    // Gives the bare object, or null for a row that can't be made. Several tests read a component
    // from it at once, which is sound only for keys known to be in the tables.
    host::Object *Make(const std::string &key) { return ToolsInGame::CreateNPCNEW(key, parent, nullptr); }

    // A body with a trigger circle on the hero's hit box layer (or another), standing at p.
    host::Object *Walker(const std::string &layer, host::Vec2 p) {
        host::Object *o = host::Object::Create("walker");
        o->SetLayer(host::Physics::NameToLayer(layer));
        o->AddComponent<host::Rigidbody2D>()->SetBodyType(host::BodyType::Kinematic);
        auto *c = o->AddComponent<host::CircleCollider2D>();
        c->SetRadius(0.1f);
        c->SetTrigger(true);
        o->GetTransform().SetPosition(p);
        return o;
    }

    // Everything a test makes hangs under this one object, so destroying it removes the whole room
    // in one go.
    host::Object *parent = host::Object::Create("units");
};

// The keeper's row is the reference for the other tests: its window is 17 and its extra data 7,
// the pair that its notices carry.
TEST_F(MapObjectTest, AnNpcRowLoadsItsArmatureFrameIdExtraLayersAndName) {
    host::Object *o = Make("keeper");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Name(), "keeper");
    EXPECT_EQ(o->Parent(), parent);
    auto *npc = o->GetComponent<NPC_New>();
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->Loaded());
    EXPECT_EQ(npc->active_frameID, 17);
    EXPECT_EQ(npc->extra_data, 7);
    ASSERT_NE(npc->Armature(), nullptr);
    EXPECT_EQ(npc->Armature()->ArmatureName(), "keeper");
    EXPECT_EQ(npc->Armature()->LastAnimationName(), "normal");
    EXPECT_EQ(npc->collision->GetObject()->Layer(), host::Physics::NameToLayer("wall"));
    EXPECT_EQ(npc->active->GetObject()->Layer(), host::Physics::NameToLayer("event"));
    ASSERT_NE(o->GetComponent<MapNode>(), nullptr);

    // Slot 0 is empty in the row; slot 1 carries the flag, an armature row built from its path as it stands.
    host::Object *slot0 = npc->Armature()->GetSlotDisplay("slot0");
    // The slots are looked up on the armature, not on the npc, because what a row puts into them
    // has to move with the art.
    host::Object *slot1 = npc->Armature()->GetSlotDisplay("slot1");
    ASSERT_TRUE(slot0 && slot1);
    EXPECT_EQ(slot0->ChildCount(), 0u);
    ASSERT_EQ(slot1->ChildCount(), 1u);
    auto *flag = slot1->Child(0)->GetComponent<host::Armature>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->DataPath(), "Armatures/test/flag");
    EXPECT_EQ(flag->ArmatureName(), "flag");
    // Objects placed in a slot get a MapNode as well, just like those made directly by the
    // factory.
    EXPECT_NE(slot1->Child(0)->GetComponent<MapNode>(), nullptr);
}

TEST_F(MapObjectTest, AnObjectSortsItsDepthAgainstTheRoomsMap) {
    host::Object *mapObject = host::Object::Create("map");
    auto *map = mapObject->AddComponent<host::TmxMap>();
    host::Object *o = ToolsInGame::CreateNPCNEW("keeper", parent, map);
    ASSERT_NE(o, nullptr);
    auto *sorter = o->GetComponent<host::TmxDepthSorter>();
    ASSERT_NE(sorter, nullptr);
    EXPECT_TRUE(sorter->Enabled());
    EXPECT_EQ(sorter->AttachedMap(), mapObject);
    EXPECT_EQ(sorter->layer, host::TmxDepthSorter::StandingLayer);
}

TEST_F(MapObjectTest, OnlyTheFirstSizeEventSizesAndEnablesTheCircles) {
    auto *npc = Make("keeper")->GetComponent<NPC_New>();
    auto *block = dynamic_cast<host::CircleCollider2D *>(npc->collision.Get());
    auto *range = dynamic_cast<host::CircleCollider2D *>(npc->active.Get());
    ASSERT_TRUE(block && range);
    EXPECT_FALSE(block->Enabled()); // the template keeps them off until the art sizes them
    // The art's size events come with this first frame, and they both set the radii and switch the
    // circles on.
    Step();
    EXPECT_TRUE(npc->inited);
    EXPECT_FLOAT_EQ(block->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(range->Radius(), 0.8f);
    EXPECT_TRUE(block->Enabled() && range->Enabled());

    // The value stands in the ints and in the floats, so the event would be noticed whichever the
    // npc read. Taken as hundredths it would mean a radius of 3. The npc ignores it because inited
    // is already set.
    host::ArmatureEvent again;
    again.name = "collision_size";
    again.ints = {300};
    again.floats = {300.0f};
    npc->event_listener_delegate(host::ArmatureEvent::FrameEvent, again);
    EXPECT_FLOAT_EQ(block->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(range->Radius(), 0.8f);
}

// Spaces around a number are allowed, but anything else beside it makes the result 0: "7a" doesn't
// give 7, nor "2.5" give 2. An extra value of 0 can therefore also mean a text that couldn't be
// read.
TEST_F(MapObjectTest, ExtraDataReadsOnlyWholeNumbers) {
    const std::pair<const char *, int> cases[] = {{"", 0},    {"7", 7},  {"-3", -3}, {" 12 ", 12},
                                                  {"abc", 0}, {"7a", 0}, {"2.5", 0}};
    for (auto &[text, want] : cases)
        EXPECT_EQ(NPC_New::ParseExtra(text), want) << '"' << text << '"';
    EXPECT_EQ(Make("shy")->GetComponent<NPC_New>()->extra_data, 0);
    // The name is the last part of the path without its extension.
    EXPECT_EQ(NPC_New::ArmatureNameOf("Armatures/npc/door.json"), "door");
}

TEST_F(MapObjectTest, TheHeroHitboxEnteringAndLeavingTheRangeSendsInAndOut) {
    NoticeLog notices;
    notices.Watch(NoticeID::NPC_IN);
    notices.Watch(NoticeID::NPC_OUT);
    auto *npc = Make("keeper")->GetComponent<NPC_New>();
    npc->GetObject()->GetTransform().SetPosition({5, 5});
    // The stranger stands right on the npc, where distance can't be the reason for the silence.
    // Only its layer sets it apart from the hero.
    host::Object *stranger = Walker("enimy_hitbox", {5, 5});
    host::Object *hero = Walker("hero_hitbox", {20, 20});
    StepFrames(3);
    EXPECT_TRUE(notices.entries.empty()) << "a collider on another layer sends nothing";

    // At 0.3 from the npc the hero is well inside the 0.8 range, and the three frames let the
    // physics report the contact.
    hero->GetTransform().SetPosition({5.3f, 5});
    StepFrames(3);
    EXPECT_EQ(notices.Ints(NoticeID::NPC_IN), (std::vector<std::vector<int>>{{17, 7}}));
    EXPECT_EQ(npc->Armature()->LastAnimationName(), "start");

    hero->GetTransform().SetPosition({20, 20});
    StepFrames(3);
    EXPECT_EQ(notices.Ints(NoticeID::NPC_OUT), (std::vector<std::vector<int>>{{17, 7}}));
    EXPECT_EQ(npc->Armature()->LastAnimationName(), "normal");
    // The only NPC_IN is still the one from walking up, so leaving did not offer the action again.
    EXPECT_EQ(notices.Count(NoticeID::NPC_IN), 1u);
    (void)stranger;
}

TEST_F(MapObjectTest, MapNodeShowsAndHidesOnItsNoticesAfterATenthOfASecond) {
    host::Object *o = Make("shy");
    ASSERT_NE(o, nullptr);
    // The object starts inactive and still has to hear the notice that shows it, so the node's
    // listening must not depend on the object being active.
    EXPECT_FALSE(o->ActiveSelf());
    auto *node = o->GetComponent<MapNode>();
    EXPECT_EQ(node->showEventID, static_cast<int>(NoticeID::CLEAR_ROOM));
    EXPECT_EQ(node->hideEventID, static_cast<int>(NoticeID::ACTIVE_ROOM));

    // At 0.05 seconds the notice falls inside the delay and is lost, not kept for later. The next
    // step brings the total to 0.15, past the tenth of a second, and the same notice then works.
    StepSeconds(0.05);
    NoticeUI::Broadcast(NoticeID::CLEAR_ROOM);
    EXPECT_FALSE(o->ActiveSelf()) << "too early to hear";

    StepSeconds(0.1);
    NoticeUI::Broadcast(NoticeID::CLEAR_ROOM);
    EXPECT_TRUE(o->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM);
    EXPECT_FALSE(o->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::CLEAR_ROOM);
    EXPECT_TRUE(o->ActiveSelf());

    host::Object::DestroyImmediate(o);
    // The node must take its handlers away when it is destroyed, or the next broadcast would call
    // into a dead object.
    EXPECT_EQ(NoticeUI::HandlerCount(NoticeID::CLEAR_ROOM), 0u);
}

TEST_F(MapObjectTest, RowsThatCannotBeMadeGiveNothingAndSayWhy) {
    EXPECT_EQ(Make("no_such_key"), nullptr);
    EXPECT_TRUE(log.HasError("NPCData"));

    // Here the key has a row, but one of a kind that the factory makes nothing from.
    EXPECT_EQ(Make("video"), nullptr);

    // An npc object whose art is missing stays unloaded and never offers its action.
    host::Object *o = Make("nodata");
    ASSERT_NE(o, nullptr);
    auto *npc = o->GetComponent<NPC_New>();
    EXPECT_TRUE(log.HasError("未发现Armatures/test/missing_Data"));
    EXPECT_TRUE(log.HasError("无法载入Armatures/test/missing_Data"));
    // The object exists although its art doesn't, so a caller can't take a non-null result as
    // proof that the npc is usable. Loaded() tells the two apart.
    EXPECT_FALSE(npc->Loaded());
    EXPECT_EQ(npc->active_frameID, 0);
    EXPECT_EQ(npc->extra_data, 0);

    // The flag's row describes an armature and not an npc, so loading it through an npc reports an
    // error.
    npc->LoadWithKey("flag", nullptr);
    EXPECT_TRUE(log.HasError("npc ERROR key:flag"));

    // A template row fills its named child slots.
    host::Object *plain = Make("plain");
    ASSERT_NE(plain, nullptr);
    // The template has no armature, so its slots are ordinary children found by name.
    ASSERT_EQ(plain->Find("slot0")->ChildCount(), 1u);
    EXPECT_EQ(plain->Find("slot0")->Child(0)->Name(), "keeper");
}

// The two doors differ only in how their template leaves them, and each must take its collider and
// animation from that before any notice arrives.
TEST_F(MapObjectTest, DoorsOpenOnDoorEventAndStartAsTheirTemplateLeavesThem) {
    auto *door = Make("door")->GetComponent<NPC_Door>();
    auto *opened = Make("door_open")->GetComponent<NPC_Door>();
    ASSERT_TRUE(door && opened);
    EXPECT_FALSE(door->open);
    EXPECT_TRUE(door->collision->Enabled());
    EXPECT_EQ(door->Armature()->LastAnimationName(), "normal");
    EXPECT_TRUE(opened->open);
    EXPECT_FALSE(opened->collision->Enabled());
    EXPECT_EQ(opened->Armature()->LastAnimationName(), "start");

    NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{true});
    EXPECT_TRUE(door->open);
    EXPECT_FALSE(door->collision->Enabled());
    EXPECT_EQ(door->Armature()->LastAnimationName(), "start");

    // The door that started open closes as well. Its template decides only the starting state and
    // does not hold it open.
    NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{false});
    EXPECT_TRUE(door->collision->Enabled());
    EXPECT_TRUE(opened->collision->Enabled());
    EXPECT_EQ(opened->Armature()->LastAnimationName(), "normal");
}

// Two doors are needed for this test. If each door that hears the notice flipped the shared
// switch, the second would undo the first and it would end where it began.
TEST_F(MapObjectTest, TheDeveloperSwitchFlipsOncePerNoticeForEveryDoor) {
    auto *a = Make("door")->GetComponent<NPC_Door>();
    auto *b = Make("door")->GetComponent<NPC_Door>();
    NoticeUI::Broadcast(NoticeID::GM_DOOR_EVENT, Args{0});
    EXPECT_TRUE(NPC_Door::defaultopen);
    EXPECT_FALSE(a->collision->Enabled());
    EXPECT_FALSE(b->collision->Enabled());
    // The switch makes the door passable without touching its own state, so the door can go back
    // to that state when the switch is turned off.
    EXPECT_FALSE(a->open);

    // While the switch is on a closing notice leaves the door passable.
    NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{false});
    EXPECT_FALSE(a->collision->Enabled());
    EXPECT_EQ(a->Armature()->LastAnimationName(), "start");

    // Set by hand to get one open and one closed door. Turning the switch off then restores each
    // collider from its own flag: the first blocks again and the second stays passable.
    b->open = true;
    NoticeUI::Broadcast(NoticeID::GM_DOOR_EVENT, Args{0});
    EXPECT_FALSE(NPC_Door::defaultopen);
    EXPECT_TRUE(a->collision->Enabled());
    EXPECT_FALSE(b->collision->Enabled()) << "an open door stays open";
}

TEST_F(MapObjectTest, RoguelikeDoorsTurnIntoWallsOrOpenWhenPassed) {
    auto *across = Make("rdoor3")->GetComponent<NPC_Roguelike_Door>();
    auto *along = Make("rdoor2")->GetComponent<NPC_Roguelike_Door>();
    ASSERT_TRUE(across && along);
    EXPECT_EQ(across->Direction(), 3);
    EXPECT_EQ(along->Direction(), 2);
    // The doors do not hear the stage doors' notice.
    NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{true});
    EXPECT_TRUE(across->collision->Enabled());

    auto *box = dynamic_cast<host::BoxCollider2D *>(across->collision.Get());
    // The values are copied before InitDoor, which changes the box in place.
    const host::Vec2 size = box->Size(), offset = box->Offset();
    // The first argument turns the door into a wall: its art is hidden and a wall object is added
    // as a child.
    across->InitDoor(true, 4);
    EXPECT_FALSE(across->Armature()->GetObject()->ActiveSelf());
    // The wall is accepted under either name, with or without the suffix of a cloned object.
    host::Object *wall = across->GetObject()->Find("wall2(Clone)");
    if (!wall)
        wall = across->GetObject()->Find("wall2");
    ASSERT_NE(wall, nullptr);
    host::Vec3 p = wall->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 1.8f);
    EXPECT_FLOAT_EQ(p.z, 0.045f);
    // On this door, of direction 3, the box is turned by a quarter: width and height change
    // places, and so do the two parts of the offset. The door of direction 2 below keeps its
    // width.
    EXPECT_FLOAT_EQ(box->Size().x, size.y);
    EXPECT_FLOAT_EQ(box->Size().y, size.x);
    EXPECT_FLOAT_EQ(box->Offset().x, offset.y);
    EXPECT_FLOAT_EQ(box->Offset().y, offset.x);
    across->UpdateDoor(true);
    // After it has become a wall the door still accepts UpdateDoor but ignores it, so a room can
    // send the call to all its doors alike.
    EXPECT_TRUE(across->collision->Enabled()) << "a wall never opens";

    auto *alongBox = dynamic_cast<host::BoxCollider2D *>(along->collision.Get());
    const host::Vec2 alongSize = alongBox->Size();
    along->InitDoor(false, 4);
    EXPECT_TRUE(along->Armature()->GetObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(alongBox->Size().x, alongSize.x);
    along->UpdateDoor(true);
    EXPECT_FALSE(along->collision->Enabled());
    EXPECT_EQ(along->Armature()->LastAnimationName(), "start");
    along->UpdateDoor(false);
    EXPECT_TRUE(along->collision->Enabled());
    EXPECT_EQ(along->Armature()->LastAnimationName(), "normal");
}

// The control panel keeps one action: the stairs beside a door (or any two ranges that overlap) must not
// leave the hero on the stairs without their button once it steps out of the door's range.
TEST_F(MapObjectTest, LeavingOneOfTwoRangesGivesTheOtherItsActionBack) {
    NoticeLog notices;
    notices.Watch(NoticeID::NPC_IN);
    notices.Watch(NoticeID::NPC_OUT);
    auto *stairs = Make("rstairs")->GetComponent<NPC_Roguelike_NextFloor>();
    auto *door = Make("rdoor2")->GetComponent<NPC_Roguelike_Door>();
    ASSERT_TRUE(stairs && door);
    // The stairs stand at y 5 and the door at 6.1. At y 4.5 the hero is 0.5 from the stairs and
    // 1.6 from the door, in the stairs' range alone. At 5.9 it is 0.9 from the stairs and 0.2 from
    // the door, inside both.
    stairs->GetObject()->GetTransform().SetPosition({5, 5});
    door->GetObject()->GetTransform().SetPosition({5, 6.1f});
    stairs->UpdateState(true);
    host::Object *hero = Walker("hero_hitbox", {5, 4.5f});
    StepFrames(3);
    EXPECT_TRUE(notices.entries.empty()) << "locked stairs have no range";
    stairs->UpdateState(false);
    // The hero doesn't move here. Switching a range on around a body that already stands in it
    // must count as entering.
    StepFrames(3);
    ASSERT_EQ(notices.Ints(NoticeID::NPC_IN), (std::vector<std::vector<int>>{{43, 0}})) << "opened around the hero";

    hero->GetTransform().SetPosition({5, 5.9f});
    StepFrames(3);
    ASSERT_EQ(notices.entries.back().id, NoticeID::NPC_IN);
    // The door's notice carries its direction, 2, as the second number, where the stairs send 0.
    EXPECT_EQ(ArgsTool::Get<int>(&notices.entries.back().args, 1, -1), 2) << "the door speaks last";
    hero->GetTransform().SetPosition({5, 4.5f});
    StepFrames(3);
    ASSERT_EQ(notices.entries.back().id, NoticeID::NPC_IN) << "out of the door, still on the stairs";
    EXPECT_EQ(ArgsTool::Get<int>(&notices.entries.back().args, 0, -1), 43);
    // Remembered so that the check further down can show that new notices came in and the last
    // entry isn't an old one.
    const size_t heard = notices.entries.size();

    // Leaving the stairs as well ends with their NPC_OUT; a room that goes says nothing more.
    hero->GetTransform().SetPosition({5, 5.9f});
    StepFrames(3);
    hero->GetTransform().SetPosition({20, 20});
    StepFrames(3);
    ASSERT_EQ(notices.entries.back().id, NoticeID::NPC_OUT);
    EXPECT_EQ(ArgsTool::Get<int>(&notices.entries.back().args, 0, -1), 43);
    EXPECT_GT(notices.entries.size(), heard);
    // Puts the hero back into both ranges, so that both vanish around it when the room goes.
    // Neither may then hand the action to the other.
    hero->GetTransform().SetPosition({5, 5.9f});
    StepFrames(3);
    const size_t before = notices.Count(NoticeID::NPC_IN);
    // The removal isn't immediate, so the frames after it give a leaving range the time in which
    // it could wrongly speak up.
    host::Object::Destroy(parent);
    StepFrames(3);
    EXPECT_EQ(notices.Count(NoticeID::NPC_IN), before) << "nothing of a room that went speaks up";
}

} // namespace
