/*
 * Runs the room camera through real host frames: a camera object is built from inline JSON, a
 * hero's transform is handed to FollowTarget through its static setters, and stepped frames move
 * the camera. The target and the overlay choice are static and outlast a camera, so the fixture's
 * constructor resets them before each test. Overlay and button are toggled by notices over
 * NoticeUI, and the button's click is read back from a file-level list that a registered handler
 * fills.
 */
#include "combat/camera/FollowTarget.h"
#include "base/bus/NoticeUI.h"
#include "combat/camera/FPS.h"
#include "core/tools/Tools.h"
#include "host/loop/Application.h"
#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/Button.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

using namespace NuroGame;
using host::Vec3;

namespace {

// Frame ids heard through ADD_FRAME, in order. It is global because the handler is a free function
// with no fixture to write to, so the fixture has to empty it for each test.
std::vector<int> g_opened;
void OnAddFrame(NoticeID, Args *args) {
    g_opened.push_back(ArgsTool::Get<int>(args, 0, -1));
}

class FollowTargetTest : public nurotest::HostTest {
protected:
    FollowTargetTest() {
        FollowTarget::showfps = false;
        FollowTarget::playerTransform = nullptr;
        g_opened.clear();
        NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&OnAddFrame>());
    }
    // Must name the same notice and function as the constructor, or the handler would stay
    // registered into later tests.
    ~FollowTargetTest() override { NoticeUI::UnRegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&OnAddFrame>()); }

    // The room camera as a room template would hold it: overlay and button as children.
    FollowTarget *Camera(Vec3 at = {0, 0, -10}, bool counting = false) {
        auto node = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
            "name": "Main Camera",
            "components": [ { "type": "FollowTarget", "fps": "FPS", "config": "Config" } ],
            "children": [ { "name": "FPS" },
                          { "name": "Config", "components": [ { "type": "Button" } ] } ] })"));
        // Adds the counting component on request; otherwise the overlay is a bare child object.
        // The nested braces build an array holding one object, [{"type": "FPS"}].
        if (counting)
            (*node)["children"][0]["components"] = nlohmann::json::array({{{"type", "FPS"}}});
        host::Object *o = host::Templates::InstantiateJson(node, nullptr, false);
        // Placed before a frame is stepped, so the first easing starts from here.
        o->GetTransform().SetPosition(at);
        return o->GetComponent<FollowTarget>();
    }
    host::Object *Hero(Vec3 at) {
        host::Object *h = host::Object::Create("hero");
        h->GetTransform().SetPosition(at);
        return h;
    }
    static Vec3 Pos(FollowTarget *c) { return c->GetTransform().Position(); }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(FollowTargetTest, EasesFifteenPercentOfTheWayEachFrameEvenWhilePaused) {
    FollowTarget *cam = Camera();
    EXPECT_EQ(FollowTarget::self.Get(), cam);
    host::Object *hero = Hero({10, 0, 0});
    FollowTarget::GlobalSetTarget(&hero->GetTransform());
    ExpectNear(FollowTarget::offset, {0, 0, -10}); // only the depth is kept
    Step();
    // 0 + (10 - 0) * 0.15 = 1.5, then 1.5 + (10 - 1.5) * 0.15 = 2.775.
    ExpectNear(Pos(cam), {1.5f, 0, -10});
    Step();
    ExpectNear(Pos(cam), {2.775f, 0, -10});
    // The time scale does not enter, and the frame's length does not either.
    host::Time::SetTimeScale(0);
    Step(0.25);
    ExpectNear(Pos(cam), {2.775f + (10 - 2.775f) * 0.15f, 0, -10});
    host::Time::SetTimeScale(1);
    // Each frame leaves 0.85 of the gap, so after 200 frames what remains is far below the
    // tolerance.
    StepFrames(200);
    ExpectNear(Pos(cam), {10, 0, -10});
}

TEST_F(FollowTargetTest, DepthSettlesAtMinusTenWhateverTheStart) {
    FollowTarget *cam = Camera({0, 0, -4});
    host::Object *hero = Hero({0, 0, 0});
    FollowTarget::GlobalSetTarget(&hero->GetTransform());
    Step();
    // The depth eases at the same rate as x and y: -1.5 - 3.4 = -4.9 after one frame.
    EXPECT_NEAR(Pos(cam).z, -10 * 0.15f + -4 * 0.85f, 1e-4f);
    StepFrames(200);
    EXPECT_NEAR(Pos(cam).z, -10, 1e-3f);
}

TEST_F(FollowTargetTest, WithoutATargetTheCameraStays) {
    FollowTarget *cam = Camera({3, 4, -10});
    StepFrames(10);
    ExpectNear(Pos(cam), {3, 4, -10});
    FollowTarget::GlobalSetDir(2); // no target: nothing
    ExpectNear(Pos(cam), {3, 4, -10});
    // A followed hero that is destroyed counts as no target.
    host::Object *hero = Hero({9, 9, 0});
    FollowTarget::GlobalSetTarget(&hero->GetTransform());
    // Destroyed before a frame is stepped, so a camera that still followed it would drift towards
    // (9, 9) in the steps below.
    host::Object::DestroyImmediate(hero);
    StepFrames(3);
    ExpectNear(Pos(cam), {3, 4, -10});
}

TEST_F(FollowTargetTest, SetDirSnapsBesideTheHeroTowardsTheDoorSide) {
    struct Case {
        int dir;
        Vec3 expect;
    };
    // With the hero at (5, 5), 0 centres on it and 1 to 4 shift the camera one unit right, up,
    // left and down: 2 gives (5, 6).
    for (Case c : {Case{0, {5, 5, -10}}, Case{1, {6, 5, -10}}, Case{2, {5, 6, -10}}, Case{3, {4, 5, -10}},
                   Case{4, {5, 4, -10}}}) {
        FollowTarget *cam = Camera({0, 0, -10});
        host::Object *hero = Hero({5, 5, 0});
        FollowTarget::GlobalSetTarget(&hero->GetTransform());
        // No frame is stepped before the check, so the move has to happen inside this call and not
        // by easing.
        FollowTarget::GlobalSetDir(c.dir);
        ExpectNear(Pos(cam), c.expect);
        FollowTarget::GlobalSetDir(7); // outside 0-4: stays
        ExpectNear(Pos(cam), c.expect);
        host::Object::DestroyImmediate(cam->GetObject());
        host::Object::DestroyImmediate(hero);
    }
}

TEST_F(FollowTargetTest, FrameRateOverlayAndConfigButton) {
    // Values other than the expected 60 and 0, so the checks below prove that the camera sets
    // both.
    host::Application::SetTargetFrameRate(30);
    host::Application::SetVSyncCount(1);
    FollowTarget *cam = Camera();
    EXPECT_EQ(host::Application::TargetFrameRate(), 60);
    EXPECT_EQ(host::Application::VSyncCount(), 0);
    host::Object *fps = cam->GetObject()->Find("FPS");
    host::Object *config = cam->GetObject()->Find("Config");
    EXPECT_FALSE(fps->ActiveSelf());

    NoticeUI::Broadcast(NoticeID::SHOWFPS);
    EXPECT_TRUE(fps->ActiveSelf());
    EXPECT_TRUE(FollowTarget::showfps);
    NoticeUI::Broadcast(NoticeID::SHOWFPS);
    EXPECT_FALSE(fps->ActiveSelf());

    // The choice survives into the next room's camera.
    NoticeUI::Broadcast(NoticeID::SHOWFPS);
    host::Object::DestroyImmediate(cam->GetObject());
    FollowTarget *next = Camera();
    EXPECT_TRUE(next->GetObject()->Find("FPS")->ActiveSelf());
    // The old pointer went with the destroyed camera and must be fetched again.
    config = next->GetObject()->Find("Config");

    EXPECT_TRUE(config->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::SHOWCFG);
    EXPECT_FALSE(config->ActiveSelf());
    NoticeUI::Broadcast(NoticeID::SHOWCFG);
    EXPECT_TRUE(config->ActiveSelf());
    config->GetComponent<host::Button>()->Click();
    // Comparing the whole list also proves that the toggles above opened no frame.
    EXPECT_EQ(g_opened, (std::vector<int>{Tools::FRAME_ID_CONFIG_VALUE}));
}

TEST_F(FollowTargetTest, OverlayCountsOneLogicAndOneCameraFramePerFrame) {
    FollowTarget *cam = Camera({0, 0, -10}, true);
    host::Object *fps = cam->GetObject()->Find("FPS");
    auto *display = fps->GetComponent<FPS>();
    ASSERT_NE(display, nullptr);
    EXPECT_NE(display->logictime.Ticks(), 0) << "the camera starts the overlay's clocks";
    StepFrames(4);
    EXPECT_EQ(display->logiccount, 4);
    EXPECT_EQ(display->cameracount, 4);
    // The overlay starts hidden, so four frames were counted hidden and two more are counted
    // shown: 4 + 2 = 6.
    NoticeUI::Broadcast(NoticeID::SHOWFPS); // shown or hidden, the counts go on
    StepFrames(2);
    EXPECT_EQ(display->cameracount, 6);
}

} // namespace
