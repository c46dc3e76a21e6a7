/*
 * Exercises armature playback, posing, slot handling, data loading and drawing against a small
 * JSON armature written to a temporary resource folder. The fixture puts that folder in front of
 * the resource roots, so a test builds its armature by path just as a game would. Time then moves
 * in one of two ways: StepSeconds and Step run the host loop, time scale included, while Advance
 * drives a single armature by an exact amount. Listeners append to a shared event log whose order
 * is compared with the expected sequence. Resource roots, caches and hooks are static, so they are
 * reset around each test, and a second fixture adds a headless renderer for reading pixels back.
 */
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/armature/ArmatureHooks.h"
#include "host/loop/Time.h"
#include "host/render/Camera.h"
#include "host/render/Render.h"
#include "host/render/Sprite.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "support/HostFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>
#include <vector>

using host::Armature;
using host::ArmatureData;
using host::ArmatureEvent;
using host::ArmatureHooks;
using host::Object;

namespace {

// A small armature: a body with two pictures and a hand on a turned arm bone; "once" carries frame events at
// its start, middle and end, "loop" one tick per loop.
const char *kTestData = R"({
  "name": "tester",
  "images": { "a": { "width": 100, "height": 50 }, "b": { "width": 10, "height": 10 }, "c": {} },
  "armatures": [
    { "name": "hero",
      "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "transform": { "x": 100, "rotation": 90 } } ],
      "slots": [
        { "name": "body", "parent": "root", "displays": [ { "image": "a" }, { "image": "b" } ] },
        { "name": "hand", "parent": "arm", "displays": [ { "name": "hand_d", "type": "empty",
            "transform": { "y": -50, "scaleX": 0.3, "scaleY": 0.4 } } ] },
        { "name": "fx", "displays": [ { "type": "armature", "armature": "spark" } ] }
      ],
      "animations": [
        { "name": "once", "duration": 1.0,
          "slots": { "body": [ { "time": 0, "x": 0, "rotation": 0 }, { "time": 0.5, "displayIndex": 1, "tween": true },
                               { "time": 1, "x": 100, "rotation": 30, "color": [1, 0, 0, 1] } ] },
          "events": [ { "time": 1.0, "name": "e1" }, { "time": 0, "name": "e0", "ints": [1, 2], "floats": [0.5] },
                      { "time": 0.5, "name": "soundEvent" } ] },
        { "name": "loop", "duration": 0.5, "playTimes": 0, "events": [ { "time": 0.25, "name": "tick" } ] },
        { "name": "twice", "duration": 0.3, "playTimes": 2, "events": [ { "time": 0.0, "name": "begin" } ] }
      ] },
    { "name": "spark", "slots": [ { "name": "s", "displays": [ { "image": "c" } ] } ],
      "animations": [ { "name": "idle", "duration": 0.2, "playTimes": 0 } ] }
  ]
})";

// Owns the static state these tests touch: what the constructor sets up or a test installs, the
// destructor puts back, so tests can run in any order.
class ArmatureTest : public nurotest::HostTest {
protected:
    // The existing roots stay in the list behind the temporary one. Files written by a test are
    // found first, while a path no test writes, such as the documented example, can still be
    // resolved.
    ArmatureTest() {
        Write("Armatures/test_Data.json", kTestData);
        auto roots = host::Resources::Roots();
        roots.insert(roots.begin(), dataDir.Path() / "res");
        host::Resources::SetRoots(roots);
        // Tests share the path "Armatures/test_Data", so data cached by an earlier test must be
        // dropped before this one builds from its own file.
        ArmatureData::ClearCache();
    }
    // The hook and the sound listeners can hold references to locals of the test body, which are
    // already gone here. They have to be removed before anything plays in a later test.
    ~ArmatureTest() override {
        host::Resources::ResetRoots();
        ArmatureData::ClearCache();
        host::Templates::ClearCache();
        ArmatureHooks::SetAnimationStartHook(nullptr);
        ArmatureHooks::ClearSoundEventListeners();
    }
    // Takes a path relative to the temporary res folder and creates the folders it needs. The
    // stream is a temporary, so the file is flushed and closed by the time this returns and can be
    // loaded at once.
    void Write(const std::string &path, const std::string &text) {
        auto full = dataDir.Path() / "res" / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }
    Armature *Hero(Object *parent = nullptr) { return Armature::Build("Armatures/test_Data", "hero", parent); }

    // Records every event of the armature as "type:name".
    std::vector<std::string> Record(Armature *a) {
        // One listener per event type appends to the events member, which is where tests read the
        // result. Nothing is cleared here: a test checking a second play empties events itself,
        // and recording the same armature twice would log each event twice.
        for (const char *type :
             {ArmatureEvent::Start, ArmatureEvent::LoopComplete, ArmatureEvent::Complete, ArmatureEvent::FrameEvent})
            a->AddListener(type, [this](const ArmatureEvent &e) { events.push_back(e.type + ":" + e.name); });
        return {};
    }
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, OncePlayRaisesStartFrameEventsInTimeOrderThenCompleteAndCallsTheStartHook) {
    std::vector<std::string> hook;
    // Installed before the build, because the child armature in "fx" already starts playing during
    // Hero().
    ArmatureHooks::SetAnimationStartHook(
        [&](const std::string &data, const std::string &anim) { hook.push_back(data + "/" + anim); });
    std::vector<ArmatureEvent> sounds;
    ArmatureHooks::AddSoundEventListener([&](const ArmatureEvent &e) { sounds.push_back(e); });
    Armature *a = Hero();
    ASSERT_NE(a, nullptr);
    // The child armature in slot "fx" starts its own animation as it is built.
    EXPECT_EQ(hook, (std::vector<std::string>{"tester/idle"}));
    // Drops the child's entry so that the next check sees only what Play on the hero reports.
    hook.clear();
    Record(a);
    std::vector<int> ints;
    std::vector<float> floats;
    a->AddListener(ArmatureEvent::FrameEvent, [&](const ArmatureEvent &e) {
        if (e.name == "e0")
            ints = e.ints, floats = e.floats;
    });
    ASSERT_TRUE(a->Play("once", 1));
    EXPECT_EQ(hook, (std::vector<std::string>{"tester/once"}));
    EXPECT_TRUE(a->IsPlaying());
    // 0.4 s lies between the events at 0 and 0.5, so only the start and e0 may have been raised.
    StepSeconds(0.4);
    EXPECT_EQ(events, (std::vector<std::string>{"start:once", "frameEvent:e0"}));
    // Play time would now be 1.4 s, past the 1.0 s end. The data lists the events as 1.0, 0, 0.5,
    // yet they must come out by time, and e1, which sits exactly on the end, must still come
    // before complete.
    StepSeconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"start:once", "frameEvent:e0", "frameEvent:soundEvent", "frameEvent:e1",
                                                "complete:once"}));
    EXPECT_EQ(ints, (std::vector<int>{1, 2}));
    EXPECT_EQ(floats, (std::vector<float>{0.5f}));
    // Of the three frame events, only the one named "soundEvent" reaches the sound listeners.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].armatureName, "hero");
    EXPECT_EQ(sounds[0].animationName, "once");
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(a->IsCompleted());
    EXPECT_EQ(a->LastAnimationName(), "once");
    // A finished play stays finished: another full duration must leave the log at its five
    // entries.
    StepSeconds(1.0);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(ArmatureTest, LoopedPlayRepeatsItsEventsEveryLoopAndNeverCompletes) {
    Armature *a = Hero();
    Record(a);
    a->Play("loop", 0);
    // 0.5 s loops: in 1.3 s the tick at 0.25 comes three times and two loops end.
    for (int i = 0; i < 13; ++i)
        a->Advance(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"start:loop", "frameEvent:tick", "loopComplete:loop", "frameEvent:tick",
                                                "loopComplete:loop", "frameEvent:tick"}));
    EXPECT_TRUE(a->IsPlaying());
    // Counts finished loops: 1.3 s holds two whole loops of 0.5 s, with 0.3 s left over, which is
    // just past the third tick.
    EXPECT_EQ(a->CurrentLoop(), 2);

    // A given count: the time-0 event opens each loop, complete follows the last one.
    events.clear();
    // With no count passed, the data's playTimes of 2 applies. The first 0.35 s step crosses the
    // loop end at 0.3 and opens loop two, raising "begin" again; the second reaches 0.7 s, past
    // the end at 0.6. The last loop raises complete instead of loopComplete.
    a->Play("twice");
    a->Advance(0.35f);
    a->Advance(0.35f);
    EXPECT_EQ(events, (std::vector<std::string>{"start:twice", "frameEvent:begin", "loopComplete:twice",
                                                "frameEvent:begin", "complete:twice"}));
    // One long step across several loops still raises every event in order.
    events.clear();
    // The explicit count overrides the data's endless playTimes of 0. Three loops last 1.5 s, so
    // the 2.0 s step ends the play and the remaining 0.5 s raises nothing.
    a->Play("loop", 3);
    a->Advance(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start:loop", "frameEvent:tick", "loopComplete:loop", "frameEvent:tick",
                                                "loopComplete:loop", "frameEvent:tick", "complete:loop"}));
}

TEST_F(ArmatureTest, TimeScaleZeroHoldsTheArmatureUnlessItIgnoresTheTimeScale) {
    Armature *scaled = Hero();
    Armature *real = Hero();
    real->SetIgnoreTimeScale(true);
    bool scaledDone = false, realDone = false;
    scaled->AddListener(ArmatureEvent::Complete, [&](const ArmatureEvent &) { scaledDone = true; });
    real->AddListener(ArmatureEvent::Complete, [&](const ArmatureEvent &) { realDone = true; });
    scaled->Play("once");
    real->Play("once");
    // Both armatures are already playing when the clock stops, so the only difference between them
    // is the ignore flag.
    host::Time::SetTimeScale(0);
    StepSeconds(1.5);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    EXPECT_FLOAT_EQ(scaled->CurrentTime(), 0);
    host::Time::SetTimeScale(1);
    // The held armature has its whole 1.0 s still to play, since no time was gathered while the
    // scale was 0.
    StepSeconds(1.1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(ArmatureTest, ListenerThatReplaysStartsTheNewPlayCleanly) {
    Armature *a = Hero();
    Record(a);
    int completes = 0;
    a->AddListener(ArmatureEvent::Complete, [&](const ArmatureEvent &e) {
        if (++completes == 1)
            e.armature->Play("loop", 0);
    });
    // Added after Record's listeners, so e0 is logged before this one restarts the animation.
    a->AddListener(ArmatureEvent::FrameEvent, [&](const ArmatureEvent &e) {
        if (e.name == "e0")
            e.armature->Play("once"); // restarting from inside an event ends this advance
    });
    a->Play("once");
    a->Advance(0.1f); // e0 fires and restarts "once"; nothing after it in this step
    // The restart's own start event is absent here: it is raised by the next Advance, not from
    // within Play.
    EXPECT_EQ(events, (std::vector<std::string>{"start:once", "frameEvent:e0"}));
    events.clear();
    // The restarted play begins at time 0 again and so raises start and e0 once more, before the
    // listener restarts it a second time.
    a->Advance(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"start:once", "frameEvent:e0"}));
}

TEST_F(ArmatureTest, PoseFollowsKeyframesBonesAndFlip) {
    auto *parent = Object::Create("p");
    Armature *a = Hero(parent);
    EXPECT_EQ(a->GetObject()->Parent(), parent);
    auto *body = a->GetSlot("body");
    auto *hand = a->GetSlot("hand");
    ASSERT_TRUE(body && hand);
    EXPECT_EQ(a->GetSlot("nope"), nullptr);

    // The hand hangs on a bone 100 px to the right turned 90 degrees (clockwise, y down): its display sits
    // 50 px "up" the bone, which after the turn is 0.5 units to the right of the bone in world units.
    host::Vec3 handWorld = hand->DisplayObject()->GetTransform().Position();
    EXPECT_NEAR(handWorld.x, 1.5f, 1e-4f);
    EXPECT_NEAR(handWorld.y, 0, 1e-4f);
    EXPECT_EQ(hand->DisplayName(), "hand_d");
    EXPECT_FLOAT_EQ(hand->DisplayTransform().scaleX, 0.3f);
    EXPECT_FLOAT_EQ(hand->DisplayTransform().y, -50);

    // The middle keyframe gives no x, so x tweens straight from 0 at time 0 to 100 at time 1. A
    // quarter of the way is 25 px, or 0.25 units. The picture index does not blend and stays 0
    // until the keyframe at 0.5.
    a->GotoAndStop("once", 0.25f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_NEAR(body->SlotObject()->GetTransform().LocalPosition().x, 0.25f, 1e-4f);
    EXPECT_EQ(body->DisplayIndex(), 0);
    a->GotoAndStop("once", 0.75f);
    EXPECT_EQ(body->DisplayIndex(), 1);
    EXPECT_EQ(body->ImageName(), "b");
    EXPECT_NEAR(body->SlotObject()->GetTransform().LocalPosition().x, 0.75f, 1e-4f);
    // Three quarters of 30 degrees is 22.5; the sign turns because the host's rotation runs
    // counter-clockwise.
    EXPECT_NEAR(body->SlotObject()->GetTransform().LocalRotation(), -22.5f, 1e-3f); // clockwise in the data
    // The colour is named only at the end: it tweens from the setup white.
    EXPECT_NEAR(body->AnimatedColor().g, 0.25f, 1e-4f);

    // The flip must show in the held pose at once, without an Advance. It mirrors x and reverses
    // the rotation, and it reaches the hand through its bone.
    a->SetFlipX(true);
    EXPECT_NEAR(body->SlotObject()->GetTransform().LocalPosition().x, -0.75f, 1e-4f);
    EXPECT_NEAR(body->SlotObject()->GetTransform().LocalRotation(), 22.5f, 1e-3f);
    EXPECT_NEAR(hand->DisplayObject()->GetTransform().Position().x, -1.5f, 1e-4f);

    // Going to the first frame and holding: nothing raised, the pose at time 0.
    Record(a);
    // With no time given, the pose is taken at 0. The 1.5 s that follow exceed the animation's
    // length, so a play still running would have left events in the log.
    a->GotoAndStop("once");
    StepSeconds(1.5);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(body->SlotObject()->GetTransform().LocalPosition().x, 0, 1e-4f);
}

TEST_F(ArmatureTest, SlotsSwapImagesHangChildArmaturesAndCarryObjects) {
    Armature *a = Hero();
    auto *body = a->GetSlot("body");
    // Image "c" is not among the slot's own displays and has no size in the data, yet it is
    // accepted because the images table names it. A name outside that table is refused and logged.
    EXPECT_TRUE(body->SetDisplayImage("c"));
    EXPECT_EQ(body->ImageName(), "c");
    EXPECT_FALSE(body->SetDisplayImage("missing"));
    EXPECT_TRUE(log.HasError("no image missing"));

    // The data's child armature runs on its own from the build.
    auto *fx = a->GetSlot("fx");
    Armature *spark = fx->DisplayObject()->GetComponentInChildren<Armature>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->ParentSlot(), fx);
    EXPECT_TRUE(spark->IsPlaying());
    EXPECT_EQ(spark->LastAnimationName(), "idle");

    // An armature hung by code moves under the slot; hanging another destroys the first.
    Armature *first = Armature::Build("Armatures/test_Data", "spark", nullptr);
    // The reference turns false once the object is destroyed, which lets the test ask about it
    // without touching the raw pointer "first" after its object is gone.
    host::Ref<Object> firstObject(first->GetObject());
    a->GetSlot("hand")->SetChildArmature(first);
    EXPECT_EQ(first->GetObject()->Parent(), a->GetSlot("hand")->DisplayObject());
    Armature *second = Armature::Build("Armatures/test_Data", "spark", nullptr);
    a->GetSlot("hand")->SetChildArmature(second);
    // One step passes before the check, so the replaced child's destruction has taken effect by
    // then.
    Step();
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(a->GetSlot("hand")->ChildArmature(), second);

    // An object under a slot's display follows the animation.
    auto *carried = Object::Create("carried", body->DisplayObject());
    // Body ends at x = 100 px, and the carried object has no offset of its own, so its world x is
    // 1 unit.
    a->GotoAndStop("once", 1.0f);
    EXPECT_NEAR(carried->GetTransform().Position().x, 1.0f, 1e-4f);

    // Tint and grey per slot, and the armature's tint on top.
    body->SetTint({0.5f, 1, 1, 1});
    a->SetTint({1, 1, 1, 0.5f});
    host::Color c = body->DrawColor(); // animated red at the end of "once"
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // Set on the armature but read through the slot, which shows that grey passes down to it.
    a->SetGrey(true);
    EXPECT_TRUE(body->Grey());
}

TEST_F(ArmatureTest, AnimationListingAndUnknownNames) {
    Armature *a = Hero();
    // Names come back in the order the data lists them, not sorted.
    EXPECT_EQ(a->AnimationNames(), (std::vector<std::string>{"once", "loop", "twice"}));
    EXPECT_TRUE(a->HasAnimation("loop"));
    EXPECT_FALSE(a->HasAnimation("fly"));
    EXPECT_FLOAT_EQ(a->AnimationDuration("twice"), 0.3f);
    // An unknown name yields a duration of 0, while playing it returns false, logs an error and
    // leaves the armature stopped.
    EXPECT_FLOAT_EQ(a->AnimationDuration("fly"), 0);
    EXPECT_FALSE(a->Play("fly"));
    EXPECT_TRUE(log.HasError("no animation fly"));
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->DataName(), "tester");
    EXPECT_EQ(a->ArmatureName(), "hero");
    a->Play("loop");
    // Advancing after Stop must not resume the play, and the name of the last animation outlives
    // it.
    a->Stop();
    a->Advance(1);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->LastAnimationName(), "loop");
}

TEST_F(ArmatureTest, DamagedOrMissingDataGivesNoArmatureAndAnError) {
    // Pairs a damaged text with a fragment that the error message must contain, so a text refused
    // for another reason still fails the test.
    struct Case {
        const char *text;
        const char *why;
    };
    // These rules hold while parsing: a bone's parent must be listed before it, slots and
    // animations may refer only to known bones and slots, a duration may not be negative, and a
    // child armature must exist in the same data.
    const Case cases[] = {
        {"{ not json", "parse"},
        {R"({"armatures": []})", "no armatures"},
        {R"({"armatures": [{"name": "x", "bones": [{"name": "b", "parent": "nope"}]}]})", "not listed before"},
        {R"({"armatures": [{"name": "x", "slots": [{"name": "s", "parent": "nope"}]}]})", "unknown bone"},
        {R"({"armatures": [{"name": "x", "animations": [{"name": "a", "slots": {"s": []}}]}]})", "unknown slot"},
        {R"({"armatures": [{"name": "x", "animations": [{"name": "a", "duration": -1}]}]})", "negative"},
        {R"({"armatures": [{"name": "x", "slots": [{"name": "s", "color": "#12"}]}]})", "colour"},
        {R"({"armatures": [{"name": "x", "slots": [{"name": "s", "displays": [{"type": "armature",
            "armature": "y"}]}]}]})",
         "unknown armature"},
        {R"({"armatures": [{"name": "x", "bones": [{"name": "b", "transform": {"x": "far"}}]}]})", "not a number"},
    };
    for (const auto &c : cases) {
        std::string error;
        // Parse works on the text alone and hands its message back through error, which is fresh
        // for each case.
        EXPECT_EQ(ArmatureData::Parse(c.text, "t", error), nullptr) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }

    // Valid JSON of the wrong shape: the failure comes from reading the armatures, not from the
    // JSON syntax.
    Write("Armatures/bad_Data.json", "{ \"armatures\": 3 }");
    EXPECT_EQ(Armature::Build("Armatures/bad_Data", "x", nullptr), nullptr);
    EXPECT_EQ(Armature::Build("Armatures/bad_Data", "x", nullptr), nullptr);
    // The count covers both builds above, so the second one must not log again. It has to be
    // checked before the lookups below add errors of their own.
    EXPECT_EQ(log.errors.size(), 1u); // the damaged file is reported once
    EXPECT_EQ(Armature::Build("Armatures/none_Data", "x", nullptr), nullptr);
    EXPECT_TRUE(log.HasError("not found: Armatures/none_Data"));
    // Here the file loads properly and only the armature name is unknown, which has its own
    // message.
    EXPECT_EQ(Armature::Build("Armatures/test_Data", "ghost", nullptr), nullptr);
    EXPECT_TRUE(log.HasError("no armature ghost"));
}

TEST_F(ArmatureTest, TemplateBuildsAndStartsItsArmature) {
    Write("Templates/fx.json", R"({"name": "fx", "components": [
        {"type": "Armature", "data": "Armatures/test_Data", "armature": "hero", "animation": "loop",
         "ignoreTimeScale": true, "flipX": true}]})");
    Object *o = host::Templates::Instantiate("Templates/fx", nullptr);
    ASSERT_NE(o, nullptr);
    auto *a = o->GetComponent<Armature>();
    ASSERT_NE(a, nullptr);
    // The flags are already in place after instantiation, whereas playing is checked only after a
    // step has run.
    EXPECT_TRUE(a->FlipX());
    EXPECT_TRUE(a->IgnoreTimeScale());
    Step();
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->LastAnimationName(), "loop");
}

TEST_F(ArmatureTest, TheDocumentedExampleBuildsWithEveryFeature) {
    // No test writes this file; it is found through the roots kept behind the temporary one.
    Armature *a = Armature::Build("Armatures/example/example_Data", "example", nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->DataName(), "example");
    std::vector<std::string> names;
    a->AddListener(ArmatureEvent::FrameEvent, [&](const ArmatureEvent &e) { names.push_back(e.name); });
    a->Play("attack1");
    StepSeconds(1);
    // The same event name may occur twice in one animation, and both occurrences are raised in
    // their places.
    EXPECT_EQ(names, (std::vector<std::string>{"soundEvent", "collision_size", "zorder", "active_size", "show_ui",
                                               "change_value", "collision_size"}));
    EXPECT_NE(a->GetSlot("slot_fx")->DisplayObject()->GetComponentInChildren<Armature>(), nullptr);
    EXPECT_TRUE(a->GetSlot("slot_weapon")->SetDisplayImage("02"));
    EXPECT_FLOAT_EQ(a->GetSlot("move_box")->DisplayTransform().scaleX, 0.35f);
    // Unreadable parts of the example would show up here as logged errors.
    EXPECT_TRUE(log.errors.empty());
}

} // namespace

namespace {

// Headless drawing of an armature under a camera where one world unit is 100 window pixels.
class ArmatureDrawTest : public ArmatureTest {
protected:
    // Runs after the base constructor, so the resource roots are already set. The result of
    // starting the renderer is stored for the test body to assert, since a fatal assertion cannot
    // be used in a constructor. LastFramePixel relies on keepLastFrame.
    ArmatureDrawTest() {
        host::Sprite::ClearCache();
        host::RenderOptions o;
        o.headless = true;
        o.keepLastFrame = true;
        started = host::Render::Start(World(), o);
        host::Render::SetClearColor(host::Color{0, 0, 0, 1});
        auto *c = Object::Create("Main Camera")->AddComponent<host::Camera>();
        // Half the view height in world units: 6.67 units at 100 pixels each put the world origin
        // at pixel row 667.
        c->orthographicSize = 6.67f;
        c->backgroundColor = host::Color{0, 0, 0, 1};
    }
    // Runs before the base destructor, so rendering has stopped before the sprite, data and
    // template caches are emptied.
    ~ArmatureDrawTest() override {
        host::Render::Stop();
        host::Sprite::ClearCache();
    }
    bool started = false;
};

TEST_F(ArmatureDrawTest, SlotsDrawPicturesOrBoxesInTheirOrderWithTheirTint) {
    ASSERT_TRUE(started);
    // A white picture file for "under"; none for "over", which draws as a box on top of it.
    auto png = dataDir.Path() / "res" / "Pics";
    std::filesystem::create_directories(png);
    // The file is only 8 by 8 pixels, but the data declares 100 by 100. The pixel checks therefore
    // also show that the declared size decides how large it is drawn.
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, (png / "white.png").string().c_str());
    SDL_FreeSurface(s);
    // "over" is listed first but has the higher order, so drawing in list order would hide it
    // beneath the picture. "ghost" names a path with no file behind it.
    Write("Armatures/draw_Data.json", R"({"images": {
        "white": {"path": "Pics/white", "width": 100, "height": 100},
        "ghost": {"path": "Pics/ghost", "width": 40, "height": 40}},
      "armatures": [{"name": "d", "slots": [
        {"name": "over", "order": 5, "displays": [{"image": "ghost"}]},
        {"name": "under", "order": 1, "color": [1, 0, 0, 1], "displays": [{"image": "white"}]}]}]})");
    Armature *a = Armature::Build("Armatures/draw_Data", "d", nullptr);
    ASSERT_NE(a, nullptr);
    // A frame has to be drawn before any pixel can be read.
    Step();
    host::Color centre = host::Render::LastFramePixel(375, 667);
    // 40 pixels from the centre is outside the box, which reaches 20, and inside the picture,
    // which reaches 50. The later probe at 60 is outside both and must show the black background.
    host::Color edge = host::Render::LastFramePixel(375 + 40, 667);
    EXPECT_NEAR(edge.r, 1, 0.02f); // the red-tinted white picture around the box
    EXPECT_NEAR(edge.g, 0, 0.02f);
    // The picture is pure red, so green or blue at the centre can come only from the box.
    EXPECT_GT(centre.g + centre.b, 0.3f); // the box, drawn over it
    EXPECT_NEAR(host::Render::LastFramePixel(375 + 60, 667).r, 0, 0.02f);

    // Index -1 shows no display, leaving only the picture to be measured.
    a->GetSlot("over")->SetDisplayIndex(-1);
    a->GetSlot("under")->SetTint({1, 1, 1, 0.5f});
    a->SetFlipX(true);
    // One unit moves the picture 100 pixels to the right. The flip mirrors the pose about the
    // armature and leaves the armature's own position alone.
    a->GetTransform().SetPosition({1, 0, 0});
    Step();
    centre = host::Render::LastFramePixel(375 + 100, 667);
    // Red 1 at alpha 0.5 over black gives 0.5. The old centre is now 100 pixels from the picture's
    // middle, beyond its 50 pixel reach, and must be black again.
    EXPECT_NEAR(centre.r, 0.5f, 0.03f);
    EXPECT_NEAR(centre.g, 0, 0.02f);
    EXPECT_NEAR(host::Render::LastFramePixel(375, 667).r, 0, 0.02f);
}

} // namespace
