/*
 * Steps worlds by hand and checks when component code runs: fixed steps, updates, coroutines,
 * delayed calls and application events. A routine runs until it awaits something, and the loop
 * resumes it once that wait is over. Waits and invokes follow scaled time unless they ask for real
 * time, so a time scale of 0 pauses them. Errors thrown from components and routines are logged,
 * and the frames go on.
 */
#include "host/loop/Application.h"
#include "host/loop/Routine.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "support/HostFixture.h"

using host::Object;

namespace {

class LoopTest : public nurotest::HostTest {};

// Counts the calls it gets and also serves as an owner for routines and invokes, which are tied to
// a component.
struct Counter : host::Component {
    int fixed = 0;
    int updates = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};

TEST_F(LoopTest, FixedStepsFollowTheAccumulatedScaledTime) {
    struct Case {
        double dt;
        int frames;
        float scale;
        int expectedFixed;
    };
    // 0.02 s steps: 10 frames of 1/60 s are 0.1666 s -> 8 steps; a stall is capped at 1/3 s -> 16 steps.
    const Case cases[] = {
        {1.0 / 60, 10, 1, 8}, {0.05, 4, 1, 10}, {1.0 / 60, 10, 0, 0}, {5.0, 1, 1, 16}, {0.01, 10, 0.5f, 2}};
    for (const auto &k : cases) {
        // Each case gets its own world, so no leftover fixed time or component comes over from the
        // case before. In the last case 10 * 0.01 * 0.5 is 0.05 s, which gives two steps and
        // leaves 0.01 s over.
        host::World world(std::make_unique<host::ManualClock>());
        auto *c = Object::Create("c")->AddComponent<Counter>();
        host::Time::SetTimeScale(k.scale);
        world.StepFrames(k.frames, k.dt);
        EXPECT_EQ(c->fixed, k.expectedFixed) << "dt " << k.dt << " x" << k.frames << " scale " << k.scale;
    }
}

TEST_F(LoopTest, ScaledWaitStopsWhilePausedRealWaitDoesNot) {
    auto *owner = Object::Create("o")->AddComponent<Counter>();
    bool scaledDone = false, realDone = false;
    // A coroutine lambda reaches its captures through the closure object, so the closure must
    // outlive the routine. That is why these lambdas are named locals and not temporaries.
    auto scaled = [&]() -> host::Routine {
        co_await host::WaitSeconds{1.0f};
        scaledDone = true;
    };
    auto real = [&]() -> host::Routine {
        co_await host::WaitRealSeconds{1.0f};
        realDone = true;
    };
    owner->StartRoutine(scaled());
    owner->StartRoutine(real());
    host::Time::SetTimeScale(0);
    // Two real seconds pass, but scaled time stands still, so only the real wait ends.
    StepSeconds(2.0);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    host::Time::SetTimeScale(1);
    // The paused time must not count: 0.9 s is short of the wait, and 0.2 s more brings it to 1.1
    // s.
    StepSeconds(0.9);
    EXPECT_FALSE(scaledDone);
    StepSeconds(0.2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(LoopTest, RoutinesRunInFrameOrderAndNest) {
    auto *owner = Object::Create("o")->AddComponent<Counter>();
    std::vector<std::string> trace;
    auto child = [&]() -> host::Routine {
        trace.push_back("child start");
        co_await host::NextFrame{};
        trace.push_back("child end");
    };
    auto parent = [&]() -> host::Routine {
        trace.push_back("parent start");
        // Awaiting another routine starts it at once and holds the parent back until the child has
        // ended.
        co_await child();
        trace.push_back("parent after child");
        co_await host::EndOfFrame{};
        trace.push_back("end of frame");
        co_await host::WaitFixed{};
        trace.push_back("fixed");
        // The condition reads the component's own counter, so this wait ends once enough updates
        // have run.
        host::WaitUntil tenUpdates{[&] { return owner->updates >= 10; }};
        co_await tenUpdates;
        trace.push_back("until");
    };
    owner->StartRoutine(parent());
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"})) << "a routine runs at once";
    // Twenty frames leave room for the ten updates as well as for the fixed step before them.
    StepFrames(20);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child",
                                               "end of frame", "fixed", "until"}));
}

TEST_F(LoopTest, RoutinesStopWithTheirComponent) {
    Object *o = Object::Create("o");
    auto *owner = o->AddComponent<Counter>();
    int ticks = 0;
    auto forever = [&]() -> host::Routine {
        while (true) {
            ++ticks;
            co_await host::NextFrame{};
        }
    };
    owner->StartRoutine(forever());
    StepFrames(3);
    // One tick comes from the start itself and three from the frames.
    EXPECT_EQ(ticks, 4);
    // Switching the object off ends its routines, and switching it on again does not bring them
    // back.
    o->SetActive(false);
    o->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(ticks, 4) << "deactivation stopped the routine for good";
    // The new start makes the fifth tick. Destroy takes effect later than the call, so the frame
    // in progress still gives the sixth.
    owner->StartRoutine(forever());
    Object::Destroy(o);
    StepFrames(3);
    EXPECT_EQ(ticks, 6) << "one more tick in the frame of the Destroy call, none after";

    // A throwing routine is logged and ends.
    auto *other = Object::Create("p")->AddComponent<Counter>();
    auto bad = []() -> host::Routine {
        // The await moves the throw into a later frame, so it reaches the loop and not the caller
        // of StartRoutine.
        co_await host::NextFrame{};
        throw std::runtime_error("boom in routine");
    };
    other->StartRoutine(bad());
    StepFrames(2);
    EXPECT_TRUE(log.HasError("boom in routine"));
}

TEST_F(LoopTest, InvokesRunOnScaledTimeAndCancel) {
    auto *c = Object::Create("o")->AddComponent<Counter>();
    int once = 0, repeat = 0;
    c->Invoke("once", 0.5f, [&] { ++once; });
    c->InvokeRepeating("tick", 0.0f, 0.5f, [&] { ++repeat; });
    EXPECT_TRUE(c->IsInvoking("tick"));
    // The extra hundredth makes sure that the call due at 1.0 falls inside the stepped time.
    StepSeconds(1.01);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 3); // at 0, 0.5 and 1.0
    // A paused scale holds the repeating call back without cancelling it.
    host::Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(repeat, 3);
    host::Time::SetTimeScale(1);
    // Calls are cancelled by the name they were registered under.
    c->CancelInvoke("tick");
    EXPECT_FALSE(c->IsInvoking("tick"));
    // Time runs at normal scale again here, so the unchanged count is due to the cancel and not to
    // the pause.
    StepSeconds(1);
    EXPECT_EQ(repeat, 3);
}

TEST_F(LoopTest, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    struct Bad : host::Component {
        void Update() override { throw std::runtime_error("update failed"); }
    };
    Object::Create("bad")->AddComponent<Bad>();
    auto *good = Object::Create("good")->AddComponent<Counter>();
    StepFrames(2);
    // Both frames must reach this component, although the other one throws in each of them.
    EXPECT_EQ(good->updates, 2);
    EXPECT_TRUE(log.HasError("update failed"));
}

TEST_F(LoopTest, ApplicationEventsReachActiveComponents) {
    struct Listener : host::Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto *l = Object::Create("l")->AddComponent<Listener>();
    Step();
    World().SendApplicationPause(true);
    World().SendApplicationFocus(false);
    World().SendApplicationPause(false);
    World().SendApplicationQuit();
    // The events arrive in the order they were sent, and each carries its flag.
    EXPECT_EQ(l->seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
}

// Chinese needs more than the language code: the region TW or the script Hant selects the
// traditional form. The separator may be an underscore or a hyphen, the encoding suffix is
// optional, and the "C" locale falls back to English.
TEST(Application, LanguageFromLocale) {
    EXPECT_EQ(host::Application::LanguageFromLocale("zh_CN.UTF-8"), "ChineseSimplified");
    EXPECT_EQ(host::Application::LanguageFromLocale("zh_TW.UTF-8"), "ChineseTraditional");
    EXPECT_EQ(host::Application::LanguageFromLocale("zh-Hant"), "ChineseTraditional");
    EXPECT_EQ(host::Application::LanguageFromLocale("en_US.UTF-8"), "English");
    EXPECT_EQ(host::Application::LanguageFromLocale("C.UTF-8"), "English");
    EXPECT_EQ(host::Application::LanguageFromLocale("ja_JP"), "Japanese");
}

} // namespace
