/*
 * Replays recorded pointer and text events from a small line format. Parse turns text into events
 * ordered by frame, and Start reads a file whose events are then delivered as the world steps. The
 * click test runs the whole path: file, replay, input, event system, canvas and button. Input,
 * event system, replay and screen size are static, so the fixture clears or restores them.
 */
#include "host/input/InputReplay.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "support/HostFixture.h"

#include <fstream>

namespace {

class InputReplayTest : public nurotest::HostTest {
protected:
    InputReplayTest() {
        host::Input::Clear();
        host::EventSystem::Start(World());
    }
    ~InputReplayTest() override {
        host::InputReplay::Stop();
        host::EventSystem::Stop();
        host::Input::Clear();
        // The click test changes the screen size, which would otherwise carry over into later
        // tests.
        host::Screen::SetSize(750, 1334);
    }
};

TEST_F(InputReplayTest, ParsesEventsAndReportsBadLines) {
    auto events = host::InputReplay::Parse("# a tap and a name\n"
                                           "12 up 0 10 20\n"
                                           "10 down 0 375.5 1200\n"
                                           "11 text 勇者 01\n"
                                           "13 swipe 0 1 2\n"
                                           "14 down 0 5\n"
                                           "\n");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].frame, 10); // sorted by frame
    EXPECT_EQ(events[0].pointer.phase, host::PointerPhase::Down);
    EXPECT_EQ(events[0].pointer.position, (host::Vec2{375.5f, 1200}));
    EXPECT_TRUE(events[1].isText);
    // The text runs to the end of the line, so the space inside it survives.
    EXPECT_EQ(events[1].text, "勇者 01");
    EXPECT_TRUE(log.HasError("line 5"));
    EXPECT_TRUE(log.HasError("line 6"));
}

TEST_F(InputReplayTest, ReplayedTapClicksAButtonAtItsDesignPlaceOnAWiderScreen) {
    host::Screen::SetSize(1080, 1920);
    host::Object *canvas = host::Object::Create("Canvas");
    canvas->AddComponent<host::RectTransform>();
    canvas->AddComponent<host::Canvas>();
    canvas->AddComponent<host::CanvasScaler>();
    // A button in the design's top-left corner: x 0..100, y 0..100 from the top.
    host::Object *b = host::Object::Create("ok", canvas);
    auto *rt = b->AddComponent<host::RectTransform>();
    // Anchor and pivot both sit at the top left, so the button's corner coincides with the canvas
    // corner.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({100, 100});
    b->AddComponent<host::Image>();
    int clicks = 0;
    b->AddComponent<host::Button>()->AddListener([&] { ++clicks; });
    auto file = dataDir.Path() / "tap.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Start reads it. The first tap drifts from 50 to 52 and stays on the button; the second, at
    // 300, lies outside 0..100.
    std::ofstream(file) << "2 down 0 50 50\n3 up 0 52 50\n6 down 0 300 50\n7 up 0 300 50\n";
    ASSERT_TRUE(host::InputReplay::Start(World(), file.string()));
    // After three steps the release of frame 3 has not been played yet, and a press alone is no
    // click.
    StepFrames(3);
    EXPECT_EQ(clicks, 0);
    // Five more steps cover both releases, and the count stays at one because the second tap
    // missed.
    StepFrames(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(host::InputReplay::Start(World(), (dataDir.Path() / "missing.txt").string()));
    EXPECT_TRUE(log.HasError("cannot read"));
}

} // namespace
