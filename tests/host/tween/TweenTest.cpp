/*
 * Checks the easing curves on their own and then the tween engine on a stepped clock. Most tests
 * create objects, start tweens through the static Tween calls with chained settings, advance time
 * with Step, StepFrames or StepSeconds, and read back transforms, captured locals or the fixture's
 * log. Callbacks write into test locals by reference, so the steps that fire them belong inside
 * the same test body. Readings taken in mid-flight allow a wide tolerance for where a frame
 * happens to fall, while end values are compared tightly.
 */
#include "host/tween/Tween.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "host/tween/Easing.h"
#include "support/HostFixture.h"

#include <cmath>
#include <string>
#include <vector>

using host::Ease;
using host::Object;
using host::Tween;
using host::Vec3;

namespace {

class TweenTest : public nurotest::HostTest {};

// Compares axis by axis, so a failure names the component; the line it reports is the one in this
// helper, not in the calling test.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndMatchesKnownMidpoints) {
    struct Case {
        Ease ease;
        float mid; // value at t = 0.5
    };
    // The midpoints follow from the curves: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it
    // as 1 - 0.25 = 0.75. The Back curves leave the 0 to 1 range on purpose, so a result must not
    // be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.29289f},
        {Ease::OutSine, 0.70711f}, {Ease::InOutSine, 0.5f},  {Ease::InExpo, 0.03125f}, {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},   {Ease::InBack, -0.0877f}, {Ease::OutBack, 1.0877f}, {Ease::InOutBack, 0.5f}};
    for (const auto &c : cases) {
        EXPECT_NEAR(host::Easing::Evaluate(c.ease, 0), 0, 1e-5f) << int(c.ease);
        EXPECT_NEAR(host::Easing::Evaluate(c.ease, 1), 1, 1e-5f) << int(c.ease);
        EXPECT_NEAR(host::Easing::Evaluate(c.ease, 0.5f), c.mid, 1e-3f) << int(c.ease);
    }
    EXPECT_EQ(host::Easing::FromName("InOutCubic"), Ease::InOutCubic);
    // An unknown name falls back to OutQuad instead of failing.
    EXPECT_EQ(host::Easing::FromName("no such"), Ease::OutQuad);
}

TEST_F(TweenTest, EachKindReachesItsEndValueAndCompletesOnce) {
    auto *parent = Object::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    auto *a = Object::Create("a", parent);
    a->GetTransform().SetLocalPosition({1, 1, 0});
    auto *b = Object::Create("b", parent);
    auto *c = Object::Create("c");
    c->GetTransform().SetLocalRotation(350);
    auto *d = Object::Create("d");
    float value = -1;
    std::vector<std::string> done;

    Tween::MoveTo(a, {0, 5, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done.push_back("move"); });
    // A relative move: b starts at local zero, so it ends at (2, -2, 0). At 0.25 s it is half as
    // long as the others, which puts "by" first in the completion order.
    Tween::LocalMoveBy(b, {2, -2, 0}, 0.25f).OnComplete([&] { done.push_back("by"); });
    Tween::LocalRotateTo(c, 10, 0.5f).SetEase(Ease::InOutCubic).OnComplete([&] { done.push_back("rot"); });
    Tween::ScaleTo(d, {2, 3, 1}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { done.push_back("scale"); });
    Tween::Value(0, 100, 0.5f, [&](float v) { value = v; }).OnComplete([&] { done.push_back("value"); });

    // This lands halfway through the 0.5 s tweens; the next step runs 0.25 s past their end, so
    // frame rounding cannot leave one unfinished.
    StepSeconds(0.25);
    // Linear halfway, measured from the world start (10+1, 1) towards (0, 5).
    EXPECT_NEAR(a->GetTransform().Position().x, 5.5f, 0.4f);
    StepSeconds(0.5);
    ExpectNear(a->GetTransform().Position(), {0, 5, 0});
    ExpectNear(b->GetTransform().LocalPosition(), {2, -2, 0});
    // The short way round: 350 -> 370, never back through 180.
    EXPECT_NEAR(std::fmod(c->GetTransform().LocalRotation() + 360, 360.0f), 10, 1e-3f);
    ExpectNear(d->GetTransform().LocalScale(), {2, 3, 1});
    EXPECT_FLOAT_EQ(value, 100);
    // The four tweens of equal length complete in the order they were started.
    EXPECT_EQ(done, (std::vector<std::string>{"by", "move", "rot", "scale", "value"}));
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    // Further frames would expose a completion that fires twice.
    StepFrames(10);
    EXPECT_EQ(done.size(), 5u);
}

TEST_F(TweenTest, RotationNeverSwingsTheLongWay) {
    auto *c = Object::Create("c");
    c->GetTransform().SetLocalRotation(350);
    std::vector<float> seen;
    // Records the raw angle on each update. The range checked below runs on past 360, so a reading
    // wrapped to 5 in place of 365 would fail just as a swing through 180 would.
    Tween::LocalRotateTo(c, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(c->GetTransform().LocalRotation());
    });
    StepSeconds(1.1);
    // Without a sample the loop below would pass without checking anything.
    ASSERT_FALSE(seen.empty());
    for (float r : seen)
        EXPECT_TRUE(r >= 349.9f && r <= 370.1f) << r;
}

TEST_F(TweenTest, ScaledTweenHoldsWhilePausedRealTimeTweenRuns) {
    auto *scaled = Object::Create("scaled");
    auto *real = Object::Create("real");
    bool scaledDone = false, realDone = false;
    Tween::LocalMoveTo(scaled, {1, 0, 0}, 0.5f).OnComplete([&] { scaledDone = true; });
    Tween::LocalMoveTo(real, {1, 0, 0}, 0.5f).SetUpdate(true).OnComplete([&] { realDone = true; });
    // The scale changes after both tweens have started, so it has to act on running tweens; only
    // the one with SetUpdate(true) ignores it.
    host::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    ExpectNear(scaled->GetTransform().LocalPosition(), {0, 0, 0});
    host::Time::SetTimeScale(1);
    // None of the scaled tween's 0.5 s was used up during the pause, so it needs this whole step
    // to finish.
    StepSeconds(0.6);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TweenTest, DelayStartsFromTheValueAtTheEndOfTheDelay) {
    auto *o = Object::Create("o");
    Tween::LocalMoveTo(o, {4, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    StepSeconds(0.3);
    o->GetTransform().SetLocalPosition({2, 0, 0}); // moved by someone else while the tween waits
    StepSeconds(0.1);
    ExpectNear(o->GetTransform().LocalPosition(), {2, 0, 0});
    // Now at 0.75 s, the tween has run 0.25 s of its 0.5 s: 2 + (4 - 2) * 0.5 = 3. Had it kept the
    // position from its creation, it would be at 2.
    StepSeconds(0.35);
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 3, 0.15f);
    StepSeconds(0.3);
    ExpectNear(o->GetTransform().LocalPosition(), {4, 0, 0});
}

TEST_F(TweenTest, LoopsRunTheirCountAndCompleteAfterTheLast) {
    auto *o = Object::Create("o");
    int completes = 0;
    float peak = 0;
    Tween::LocalMoveTo(o, {1, 0, 0}, 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(2, host::LoopType::Yoyo)
        .OnUpdate([&] { peak = std::max(peak, o->GetTransform().LocalPosition().x); })
        .OnComplete([&] { ++completes; });
    // Each loop lasts 0.2 s, so at 0.3 s the second is under way and nothing has completed; at 0.5
    // s both are over, with one completion for the pair.
    StepSeconds(0.3);
    EXPECT_EQ(completes, 0);
    StepSeconds(0.2);
    EXPECT_EQ(completes, 1);
    EXPECT_GT(peak, 0.9f);
    ExpectNear(o->GetTransform().LocalPosition(), {0, 0, 0}); // a yoyo pair ends where it began
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    auto *a = Object::Create("a");
    auto *b = Object::Create("b");
    int aDone = 0, bDone = 0;
    float bValue = 0;
    Tween::LocalMoveTo(a, {5, 0, 0}, 1).OnComplete([&] { ++aDone; });
    Tween::ScaleTo(a, {3, 3, 3}, 1).OnComplete([&] { ++aDone; });
    // A value tween moves no object, so b is passed as its target purely to let Kill find it.
    Tween::Value(
        0, 1, 1, [&](float v) { bValue = v; }, b)
        .OnComplete([&] { ++bDone; });
    StepSeconds(0.2);
    Vec3 heldAt = a->GetTransform().LocalPosition();

    // Kill returns how many tweens it ended. Without the second argument they stop where they are
    // and their completions never run.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    // With true, the end value and the completion are both delivered before Kill returns, as no
    // step comes between this call and the checks.
    EXPECT_EQ(Tween::Kill(b, true), 1);
    EXPECT_FLOAT_EQ(bValue, 1);
    EXPECT_EQ(bDone, 1);
    // Long enough for the killed tweens to have finished, had any still been running.
    StepSeconds(1.5);
    EXPECT_EQ(aDone, 0);
    ExpectNear(a->GetTransform().LocalPosition(), heldAt);
    EXPECT_EQ(bDone, 1);

    // Completing a tween that has not started yet (still in its delay) still lands on the end value.
    auto *c = Object::Create("c");
    Tween::LocalMoveBy(c, {1, 1, 0}, 1).SetDelay(5);
    EXPECT_EQ(Tween::Kill(c, true), 1);
    ExpectNear(c->GetTransform().LocalPosition(), {1, 1, 0});
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenQuietly) {
    auto *o = Object::Create("o");
    bool done = false;
    Tween::MoveTo(o, {1, 1, 0}, 0.5f).OnComplete([&] { done = true; });
    // One frame lets the tween get going before its target disappears.
    Step();
    Object::DestroyImmediate(o);
    StepSeconds(1);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(TweenTest, CompletionMayChainANewTweenAndAThrowingCallbackIsLogged) {
    auto *o = Object::Create("o");
    bool second = false;
    // The callback starts a tween while a completion is being handled and then throws. The new
    // tween has to survive that, and the exception has to end up in the log instead of escaping
    // from StepSeconds.
    Tween::LocalMoveTo(o, {1, 0, 0}, 0.1f).OnComplete([&] {
        Tween::LocalMoveTo(o, {2, 0, 0}, 0.1f).OnComplete([&] { second = true; });
        throw std::runtime_error("faulty callback");
    });
    StepSeconds(0.5);
    EXPECT_TRUE(second);
    ExpectNear(o->GetTransform().LocalPosition(), {2, 0, 0});
    EXPECT_TRUE(log.HasError("faulty callback"));
}

TEST_F(TweenTest, ZeroDurationLandsOnTheNextFrame) {
    auto *o = Object::Create("o");
    bool done = false;
    Tween::LocalMoveTo(o, {3, 0, 0}, 0).OnComplete([&] { done = true; });
    // With no duration there is no progress to measure, so a single step must both set the end
    // value and complete.
    Step();
    EXPECT_TRUE(done);
    ExpectNear(o->GetTransform().LocalPosition(), {3, 0, 0});
}

} // namespace
