/*
 * Exercises a registry that creates modules on first request, each on an object below one
 * persistent root, and two modules reached through it: fixed-step callbacks and a pause count.
 * Probe modules write their lifecycle callbacks into an event list, so tests can compare the order
 * of creation, Init and teardown. The fixture must set the global list pointer before a probe is
 * made and clear it before the list dies. Several tests step the frame loop because a destroyed
 * object may linger until the frame ends.
 */
#include "base/registry/RootModule.h"
#include "base/registry/CallbackModule.h"
#include "base/registry/FixedUpdateBehaviour.h"
#include "base/registry/PauseCountModule.h"
#include "core/resources/CacheModule.h"
#include "core/storage/StorageModule.h"
#include "host/loop/Time.h"
#include "host/scene/World.h"
#include "support/HostFixture.h"

using namespace NuroGame;
using host::Object;

namespace {

// Global because the registry creates the probes itself, leaving no place to hand them a list;
// while it is null, events are dropped.
std::vector<std::string> *g_events = nullptr;
void Note(const std::string &e) {
    if (g_events)
        g_events->push_back(e);
}

class ProbeModule : public host::Component, public BaseModule {
public:
    int inits = 0;
    // Starts as true so that a false reading proves Awake ran and found no entry.
    bool inTableAtAwake = true;
    ProbeModule *selfInInit = nullptr;
    void Awake() override {
        Note("Awake");
        inTableAtAwake = RootModule::Instance()->HasModule<ProbeModule>();
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Init() override {
        Note("Init");
        ++inits;
        selfInInit = RootModule::Instance()->GetModule<ProbeModule>();
    }
};

class LeafModule : public host::Component, public BaseModule {
public:
    void Init() override { Note("Leaf.Init"); }
};

// Asks for another module inside Init: that one is made on the spot.
class OuterModule : public host::Component, public BaseModule {
public:
    void Init() override {
        Note("Outer.Init");
        RootModule::Instance()->GetModule<LeafModule>();
        Note("Outer.Init done");
    }
};

// Asks for modules from its teardown callbacks, as a mode switch closing its stage does.
class AskingOnTeardownModule : public host::Component, public BaseModule {
public:
    // The address 1 is a marker that is never dereferenced: a null reading later proves that the
    // callback ran. The fields are static so they can be read after the component is gone.
    static inline RootModule *seenOnDisable = reinterpret_cast<RootModule *>(1);
    static inline LeafModule *leafOnDestroy = reinterpret_cast<LeafModule *>(1);
    void Init() override {}
    void OnDisable() override { seenOnDisable = RootModule::Instance(); }
    void OnDestroy() override {
        RootModule *root = RootModule::Instance();
        leafOnDestroy = root ? root->GetModule<LeafModule>() : nullptr;
    }
};

class RegistryTest : public nurotest::HostTest {
protected:
    RegistryTest() {
        g_events = &events;
        RootModule::LoginData.clear();
    }
    // The list is destroyed right after this body, before the base destructor runs, so a callback
    // fired from then on must find null.
    ~RegistryTest() override { g_events = nullptr; }
    std::vector<std::string> events;
};

using V = std::vector<std::string>;

TEST_F(RegistryTest, ModuleIsMadeOnceUnderThePersistentRoot) {
    RootModule *root = RootModule::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetObject()->Name(), "RootModule");
    EXPECT_EQ(root->GetObject()->GetScene(), &World().PersistentScene());

    ProbeModule *a = root->GetModule<ProbeModule>();
    ProbeModule *b = root->GetModule<ProbeModule>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->GetObject()->Name(), "ProbeModule");
    EXPECT_EQ(a->GetObject()->Parent(), root->GetObject());
    // Creation and enable callbacks first, then the table entry, then Init, where asking for itself
    // answers itself.
    EXPECT_EQ(events, (V{"Awake", "OnEnable", "Init"}));
    EXPECT_FALSE(a->inTableAtAwake);
    EXPECT_EQ(a->selfInInit, a);
    EXPECT_EQ(root->GetObject()->ChildCount(), 1u);
}

TEST_F(RegistryTest, InitAskingForOtherModulesCreatesThemDepthFirst) {
    RootModule::Instance()->GetModule<OuterModule>();
    // Leaf.Init sits between the two Outer lines because the inner request runs to its end before
    // GetModule returns to the outer Init.
    EXPECT_EQ(events, (V{"Outer.Init", "Leaf.Init", "Outer.Init done"}));
    EXPECT_NE(RootModule::Instance()->GetObject()->Find("LeafModule"), nullptr);
}

TEST_F(RegistryTest, DestroyInstanceTearsDownAndTheNextRequestStartsAfresh) {
    RootModule *first = RootModule::Instance();
    ProbeModule *old = first->GetModule<ProbeModule>();
    // The plain pointer dangles after teardown; the reference instead reads as false once its
    // target is destroyed.
    host::Ref<ProbeModule> oldRef(old);
    RootModule::LoginData = "{\"account\":1}";
    events.clear();

    RootModule::DestroyInstance();
    EXPECT_EQ(events, (V{"OnDisable", "OnDestroy"}));
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(RootModule::LoginData, "");
    EXPECT_EQ(World().FindObject("RootModule"), nullptr);

    // Set after the teardown, as the account switch does: it survives until someone clears it.
    RootModule::LoginData = "{\"account\":2}";
    ProbeModule *fresh = RootModule::Instance()->GetModule<ProbeModule>();
    EXPECT_TRUE(fresh);
    EXPECT_EQ(fresh->inits, 1);
    EXPECT_EQ(RootModule::LoginData, "{\"account\":2}");
}

TEST_F(RegistryTest, TeardownCallbacksFindNoRegistryAndMakeNoSecondOne) {
    RootModule::Instance()->GetModule<AskingOnTeardownModule>();
    RootModule::DestroyInstance();
    EXPECT_EQ(AskingOnTeardownModule::seenOnDisable, nullptr);
    EXPECT_EQ(AskingOnTeardownModule::leafOnDestroy, nullptr);
    // A frame passes before the count, so a registry created by a teardown callback would still
    // show up, while roots already being destroyed are left out.
    Step();
    int registries = 0;
    for (Object *root : World().AllRoots())
        if (root->Name() == "RootModule" && !root->IsDestroying())
            ++registries;
    EXPECT_EQ(registries, 0);
    // The next request after the teardown starts a fresh registry as usual.
    EXPECT_NE(RootModule::Instance(), nullptr);
}

TEST(RegistryWithoutWorldTest, ModulesWithoutARegistryReadAsAbsent) {
    // This test uses no fixture and expects no world; the assert stops it if one is still current,
    // as the null checks would then prove nothing.
    ASSERT_EQ(host::World::Current(), nullptr);
    EXPECT_EQ(CallbackModule::Instance(), nullptr);
    EXPECT_EQ(PauseCountModule::Instance(), nullptr);
    EXPECT_EQ(CacheModule::Instance(), nullptr);
    EXPECT_EQ(StorageModule::Instance(), nullptr);
}

TEST_F(RegistryTest, DestroyedRegistryReadsAsAbsentAndALeftoverIsNotReused) {
    RootModule *first = RootModule::Instance();
    Object *firstObject = first->GetObject();
    host::Ref<Object> firstRef(firstObject);
    // Destroying the object by hand (a stray Destroy) makes the registry absent at once.
    Object::Destroy(firstObject);
    RootModule *second = RootModule::Instance();
    // The first registry is still allocated until the frame ends, so differing addresses really
    // mean a new one.
    EXPECT_NE(second, first);
    Step(); // the leftover goes at the end of the frame
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(RootModule::Instance(), second);

    // A leftover object of that name from elsewhere never becomes the registry.
    RootModule::DestroyInstance();
    Object *stray = Object::Create("RootModule");
    host::Ref<Object> strayRef(stray);
    RootModule *third = RootModule::Instance();
    EXPECT_NE(third->GetObject(), stray);
    Step();
    // Asking for the registry also gets rid of the stray object, which is gone once the frame has
    // ended.
    EXPECT_FALSE(strayRef);
}

TEST_F(RegistryTest, FixedStepCallbacksRunOncePerStepAndTheRunnerComesAndGoes) {
    struct Counter {
        int n = 0;
        void Tick() { ++n; }
    } a, b;
    CallbackModule *cb = CallbackModule::Instance();
    Action tickA = Action::Of<&Counter::Tick>(&a);
    cb->RegisteFixedUpdateCallback(tickA);
    cb->RegisteFixedUpdateCallback(Action::Of<&Counter::Tick>(&a)); // equal: kept once
    cb->RegisteFixedUpdateCallback(Action::Of<&Counter::Tick>(&b));
    ASSERT_NE(cb->GetObject()->GetComponent<FixedUpdateBehaviour>(), nullptr);
    EXPECT_EQ(cb->GetObject()->GetComponent<FixedUpdateBehaviour>()->callbacks.size(), 2u);

    Step(0.02);
    Step(0.02);
    // Two steps give 2; had the equal action been stored twice, a would stand at 4.
    EXPECT_EQ(a.n, 2);
    EXPECT_EQ(b.n, 2);

    cb->UnRegisteFixedUpdateCallback(tickA);
    // b is still registered, so the runner component stays; it goes with the last action.
    EXPECT_NE(cb->GetObject()->GetComponent<FixedUpdateBehaviour>(), nullptr);
    cb->UnRegisteFixedUpdateCallback(Action::Of<&Counter::Tick>(&b));
    EXPECT_EQ(cb->GetObject()->GetComponent<FixedUpdateBehaviour>(), nullptr);
    // No such error so far, which ties the one below to removing an action that is no longer
    // there.
    EXPECT_FALSE(log.HasError("未发现callback"));

    cb->UnRegisteFixedUpdateCallback(tickA);
    EXPECT_TRUE(log.HasError("未发现callback"));

    cb->RegisteFixedUpdateCallback(tickA);
    EXPECT_NE(cb->GetObject()->GetComponent<FixedUpdateBehaviour>(), nullptr);
    Step(0.02);
    EXPECT_EQ(a.n, 3);
}

TEST_F(RegistryTest, ActionRemovingItselfDuringTheStepDestroysTheRunnerSafely) {
    struct Once {
        int n = 0;
        void Tick() {
            ++n;
            // Empties the list from inside the runner's own step, which also takes the runner
            // away; the second step must find nothing to call, leaving n at 1.
            CallbackModule::Instance()->UnRegisteFixedUpdateCallback(Action::Of<&Once::Tick>(this));
        }
    } once;
    CallbackModule::Instance()->RegisteFixedUpdateCallback(Action::Of<&Once::Tick>(&once));
    Step(0.02);
    Step(0.02);
    EXPECT_EQ(once.n, 1);
    EXPECT_EQ(CallbackModule::Instance()->GetObject()->GetComponent<FixedUpdateBehaviour>(), nullptr);
}

TEST_F(RegistryTest, PauseCountDrivesTheTimeScale) {
    PauseCountModule *pause = PauseCountModule::Instance();
    pause->SetPauseCount(2);
    EXPECT_EQ(host::Time::TimeScale(), 0.0f);
    pause->SetPauseCount(1);
    // The count is set, not added to: going from 2 to 1 still pauses, and time runs again once it
    // reaches 0.
    EXPECT_EQ(host::Time::TimeScale(), 0.0f);
    double before = host::Time::CurrentTime();
    StepFrames(3);
    // Exact comparison works because a scale of 0 adds nothing to the clock.
    EXPECT_EQ(host::Time::CurrentTime(), before);
    pause->SetPauseCount(0);
    EXPECT_EQ(host::Time::TimeScale(), 1.0f);
    EXPECT_EQ(pause->PauseCount(), 0u);
}

} // namespace
