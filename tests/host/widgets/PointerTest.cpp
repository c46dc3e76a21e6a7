/*
 * Drives the widgets with simulated fingers and checks who hears about it and how a scroll view
 * moves. Press, MoveTo and Release take a pointer id and a screen position, and the tests look at
 * the results after a Step. The pointer tests compare an ordered log that recorder components
 * write through one shared pointer; the scroll tests read the content's position, the velocity and
 * counters raised by listeners.
 */
#include "WidgetFixture.h"

#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/ScrollRect.h"

#include <string>
#include <vector>

using host::Object;
using host::PointerEvent;
using host::Vec2;

namespace {

// Points at the running fixture's event list, or is null when no PointerTest exists. Recorders are
// created through AddComponent and get no reference to the fixture, so they reach the list through
// this.
std::vector<std::string> *g_log = nullptr;

// Writes "name:event:pointer" for everything it is told.
class Recorder : public host::Component,
                 public host::PointerDownHandler,
                 public host::PointerUpHandler,
                 public host::PointerClickHandler,
                 public host::BeginDragHandler,
                 public host::DragHandler,
                 public host::EndDragHandler {
public:
    void Note(const char *what, const PointerEvent &e) {
        // A recorder told of something while no fixture is listening drops the event.
        if (g_log)
            g_log->push_back(GetObject()->Name() + ":" + what + ":" + std::to_string(e.pointerId));
    }
    void OnPointerDown(const PointerEvent &e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent &e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent &e) override { Note("click", e); }
    void OnBeginDrag(const PointerEvent &e) override { Note("begin", e); }
    void OnDrag(const PointerEvent &e) override { Note("drag", e); }
    void OnEndDrag(const PointerEvent &e) override { Note("end", e); }
};

class PointerTest : public widgettest::WidgetTest {
protected:
    // The members are already built when this body runs, so the address is that of a live vector.
    // The destructor clears it before the vector and the base fixture go away.
    PointerTest() { g_log = &events; }
    ~PointerTest() override { g_log = nullptr; }
    // A raycast target at a design position (canvas centre origin) with a recorder.
    Object *Target(const std::string &name, Object *parent, Vec2 pos, Vec2 size, bool record = true) {
        Object *o = AddRect(name, parent, pos, size);
        o->AddComponent<host::Image>();
        if (record)
            o->AddComponent<Recorder>();
        return o;
    }
    // Half of the 750 x 1334 design screen is 375, 667, so this holds only while the canvas is at
    // scale 1.
    static Vec2 Screen(Vec2 canvasPos) { return {375 + canvasPos.x, 667 + canvasPos.y}; }
    // Hands over the log and leaves it empty, so the next check sees only what came after this
    // one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};
using V = std::vector<std::string>;

TEST_F(PointerTest, PressGoesToTheTopmostTargetAndBubblesToItsHandler) {
    Target("below", nullptr, {0, 0}, {200, 200});
    Object *above = Target("above", nullptr, {50, 0}, {200, 200});
    // A label image without handlers: its press bubbles to "above".
    Target("label", above, {0, 0}, {50, 50}, false);
    // See-through layers: not a raycast target, and a group that lets pointers pass.
    Object *glass = Target("glass", nullptr, {0, 0}, {400, 400});
    glass->GetComponent<host::Image>()->raycastTarget = false;
    Object *ghost = Target("ghost", nullptr, {0, 0}, {400, 400});
    ghost->AddComponent<host::CanvasGroup>()->blocksRaycasts = false;

    // This point lies on all five rects. The two see-through layers are skipped, the label has no
    // handler, and "above" gets the press. Moving 2 pixels before the release still counts as a
    // click.
    Press(0, Screen({50, 0}));
    Release(0, Screen({52, 0}));
    Step();
    EXPECT_EQ(Take(), (V{"above:down:0", "above:up:0", "above:click:0"}));
    // "above" covers x from -50 to 150, so at -90 only "below" is left under the see-through
    // layers.
    Press(0, Screen({-90, 0}));
    Release(0, Screen({-90, 0}));
    Step();
    EXPECT_EQ(Take(), (V{"below:down:0", "below:up:0", "below:click:0"}));
    // Released over something else: up to the pressed one, no click.
    Press(0, Screen({-90, 0}));
    Release(0, Screen({100, 0}));
    Step();
    EXPECT_EQ(Take(), (V{"below:down:0", "below:up:0"}));
}

TEST_F(PointerTest, EachPointerDragsItsOwnTarget) {
    Target("left", nullptr, {-200, 0}, {200, 200});
    Target("right", nullptr, {200, 0}, {200, 200});
    Press(0, Screen({-200, 0}));
    Press(1, Screen({200, 0}));
    Step();
    MoveTo(0, Screen({-200, 30}));
    MoveTo(1, Screen({200, -30}));
    Step();
    // A move of 30 pixels is enough to start a drag, and the same frame reports both the begin and
    // the first drag. Events stay grouped by pointer, in the order the moves were made.
    EXPECT_EQ(Take(),
              (V{"left:down:0", "right:down:1", "left:begin:0", "left:drag:0", "right:begin:1", "right:drag:1"}));
    // The first finger lifts over the other target; the second keeps dragging its own.
    Release(0, Screen({200, 0}));
    MoveTo(1, Screen({200, -60}));
    Release(1, Screen({200, -60}));
    Step();
    // Up comes before the end of the drag, and no click follows a drag. Pointer 0 is reported to
    // "left" although it lifted over "right".
    EXPECT_EQ(Take(), (V{"left:up:0", "left:end:0", "right:drag:1", "right:up:1", "right:end:1"}));
}

class ScrollTest : public widgettest::WidgetTest {
protected:
    // A 300 x 300 vertical view over a 300 x 900 column, its top at the view's top.
    ScrollTest() {
        Object *view = AddRect("view", nullptr, {0, 0}, {300, 300});
        view->AddComponent<host::Image>();
        scroll = view->AddComponent<host::ScrollRect>();
        Object *c = host::Object::Create("content", view);
        content = c->AddComponent<host::RectTransform>();
        // With anchors and pivot at the top centre, the anchored y is the distance scrolled: 0
        // shows the top of the column, and 900 - 300 = 600 shows its bottom.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({300, 900});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        button = AddRect("item", c, {0, 350}, {200, 80}); // 100 below the content's top
        button->AddComponent<host::Image>();
        clicks = 0;
        button->AddComponent<host::Button>()->AddListener([this] { ++clicks; });
        scroll->AddValueChangedListener([this](Vec2 v) {
            lastValue = v;
            ++changes;
        });
    }
    // Drags pointer 0 from the view's centre by dy screen pixels over n frames, then lifts it.
    void Swipe(float dy, int n, bool release = true) {
        // The view's top is at 667 + 150 = 817 and the item's centre lies 100 below it, at 717.
        // Starting here makes each swipe also a press on a button.
        Vec2 p{375, 717}; // on the item
        Press(0, p);
        Step();
        for (int i = 1; i <= n; ++i) {
            // Positions are counted from the start, not added up, so the last move lands exactly
            // on dy. A frame after each move spreads the drag over n frames.
            MoveTo(0, {p.x, p.y + dy * i / n});
            Step();
        }
        // Without a release the finger stays down, which lets a test look at the content in
        // mid-drag; the test must then lift pointer 0 itself.
        if (release) {
            Release(0, {p.x, p.y + dy});
            Step();
        }
    }
    host::ScrollRect *scroll = nullptr;
    host::RectTransform *content = nullptr;
    Object *button = nullptr;
    int clicks = 0;
    int changes = 0;
    // Starts outside the 0 to 1 range of a normalized position, so a listener that never ran
    // cannot pass for a real value.
    Vec2 lastValue{-1, -1};
};

TEST_F(ScrollTest, DragMovesTheContentAndInertiaCarriesItOnAfterRelease) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    Swipe(200, 10);
    float atRelease = content->AnchoredPosition().y;
    // The finger moved 200, and the content must have followed for more than 190 of it.
    EXPECT_GT(atRelease, 190);
    EXPECT_GT(scroll->velocity.y, 0);
    StepFrames(30);
    float later = content->AnchoredPosition().y;
    EXPECT_GT(later, atRelease + 20);
    StepSeconds(5);
    // Compared exactly: inertia has to come to a full stop, not just fade to a tiny speed.
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_EQ(clicks, 0); // the press started on the item, but the drag took it
    float rest = content->AnchoredPosition().y;
    EXPECT_LE(rest, 600.01f); // inside the bounds: 900 - 300
    EXPECT_GT(changes, 0);
    // The normalized position is 1 at the top and 0 at the bottom, so a rest at 450 would give 1 -
    // 450 / 600 = 0.25. The last value the listener got must match where the content stopped.
    EXPECT_NEAR(lastValue.y, 1 - rest / 600, 1e-3f);
}

TEST_F(ScrollTest, OverscrollStretchesThenSpringsBack) {
    Swipe(-150, 6, false);
    float stretched = content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -150); // the rubber band gives less than the finger moved
    // Lifts at the point where the swipe ended, so the release adds no movement of its own.
    Release(0, {375, 717 - 150});
    Step();
    StepSeconds(1.5);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollTest, TapOnAnItemStillClicksAndNormalizedPositionSetsContent) {
    Vec2 item{375, 717};
    // Press and release at one point within a single frame: with no drag to take the press over,
    // the button inside the scroll view gets its click.
    Press(0, item);
    Release(0, item);
    Step();
    EXPECT_EQ(clicks, 1);
    scroll->SetVerticalNormalizedPosition(0);
    // Read without a Step, so the setter has to move the content at once. 0 is the bottom, at 600,
    // and 0.5 is half of that.
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3f);
}

} // namespace
