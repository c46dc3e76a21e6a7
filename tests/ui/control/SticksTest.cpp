#include "base/bus/NoticeUI.h"
#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "support/HostFixture.h"
#include "ui/control/ControlAction.h"
#include "ui/control/Nurodynamicstick.h"
#include "ui/control/Nurostick.h"

#include <cmath>
#include <vector>

using namespace NuroGame;
using host::Object;
using host::Vec2;

namespace {

// A 750 x 1334 screen canvas (world = screen pixels), pointer routing on, and a record of every HANDLE_CONTROL.
class StickTest : public nurotest::HostTest {
protected:
    StickTest() {
        host::Screen::SetSize(750, 1334);
        host::Input::Clear();
        host::EventSystem::Start(World());
        canvas = Object::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::CanvasScaler>();
        NoticeUI::RegisterNotice(NoticeID::HANDLE_CONTROL, Recorder());
    }
    ~StickTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::HANDLE_CONTROL, Recorder());
        host::EventSystem::Stop();
        host::Input::Clear();
    }
    NoticeCall Recorder() {
        static const char key = 0;
        return NoticeCall::Bind(this, &key, [this](NoticeID, Args *args) {
            actions.push_back(static_cast<ControlAction>(ArgsTool::Get<int>(args, 0, -1)));
        });
    }
    Object *Rect(const char *name, Object *parent, Vec2 pos, Vec2 size) {
        Object *o = Object::Create(name, parent);
        auto *rt = o->AddComponent<host::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return o;
    }
    static host::RectTransform *RT(Object *o) { return o->GetComponent<host::RectTransform>(); }
    static Vec2 WorldPos(Object *o) { return o->GetTransform().Position().XY(); }
    void Press(int id, Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Down, id, at); }
    void Move(int id, Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Move, id, at); }
    void Release(int id, Vec2 at) { host::Input::InjectPointer(host::PointerPhase::Up, id, at); }
    std::vector<ControlAction> Take() { return std::exchange(actions, {}); }

    // A fixed stick with its base at the screen centre (375, 667) and a 320-wide touch area around it.
    Nurostick *FixedStick(float radius = 100) {
        area = Rect("stickarea", canvas, {0, 0}, {320, 320});
        area->AddComponent<host::Image>();
        base = Rect("bg", area, {0, 0}, {240, 240});
        knob = Rect("stick", base, {0, 0}, {110, 110});
        auto *s = area->AddComponent<Nurostick>();
        s->bg = RT(base);
        s->stick = RT(knob);
        s->radius = radius;
        return s;
    }

    Object *canvas = nullptr;
    Object *area = nullptr;
    Object *base = nullptr;
    Object *knob = nullptr;
    std::vector<ControlAction> actions;
};

using A = std::vector<ControlAction>;
const Vec2 kCentre{375, 667};

void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST_F(StickTest, FixedStickFollowsTheFingerWithinTheRadiusAndReturnsOnRelease) {
    Nurostick *s = FixedStick();
    Step();
    ExpectNear(s->GetPos(), {0, 0});
    EXPECT_EQ(s->_pointerId, -10);

    // A press exactly on the centre starts steering with no direction yet.
    Press(3, kCentre);
    Step();
    EXPECT_EQ(Take(), (A{ControlAction::Begin}));
    EXPECT_TRUE(s->IsControlling());
    EXPECT_EQ(s->_pointerId, 3);
    ExpectNear(s->GetPos(), {0, 0});

    // Within the event system's drag threshold the knob does not move: the stick's dead zone.
    Move(3, kCentre + Vec2{6, 0});
    Step();
    ExpectNear(s->GetPos(), {0, 0});

    // Twice the radius away: clamped to length 1 in the drag's direction.
    Move(3, kCentre + Vec2{-120, 160});
    Step();
    ExpectNear(s->GetPos(), {-0.6f, 0.8f});
    ExpectNear(WorldPos(knob), kCentre + Vec2{-60, 80});
    EXPECT_TRUE(Take().empty()); // drags announce nothing

    Release(3, kCentre + Vec2{-120, 160});
    Step();
    EXPECT_EQ(Take(), (A{ControlAction::End}));
    EXPECT_FALSE(s->IsControlling());
    ExpectNear(s->GetPos(), {0, 0});
    ExpectNear(WorldPos(knob), kCentre);
    EXPECT_EQ(s->_pointerId, 3); // the recorded id stays after a release
}

TEST_F(StickTest, DragOffsetsGiveTheirFractionOfTheRadius) {
    struct Case {
        Vec2 offset;
        Vec2 pos;
    };
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}},       {{0, -100}, {0, -1}},  {{-30, 40}, {-0.3f, 0.4f}},
        {{300, 400}, {0.6f, 0.8f}}, {{0, 99}, {0, 0.99f}}, {{-1000, 0}, {-1, 0}},
    };
    Nurostick *s = FixedStick();
    Step();
    Press(1, kCentre + Vec2{0, -130}); // lands off-centre: the knob jumps there (clamped)
    Step();
    ExpectNear(s->GetPos(), {0, -1});
    for (const Case &c : cases) {
        Move(1, kCentre + c.offset);
        Step();
        ExpectNear(s->GetPos(), c.pos);
        EXPECT_LE(s->GetPos().Length(), 1.0f + 1e-5f);
    }
}

TEST_F(StickTest, SecondFingerTakesTheStickOverAndOnlyItsReleaseEndsSteering) {
    Nurostick *s = FixedStick();
    Step();
    Press(1, kCentre + Vec2{20, 0});
    Step();
    Press(2, kCentre + Vec2{0, 30});
    Step();
    EXPECT_EQ(Take(), (A{ControlAction::Begin, ControlAction::Begin}));
    EXPECT_EQ(s->_pointerId, 2);
    ExpectNear(s->GetPos(), {0, 0.3f});

    // The first finger no longer steers.
    Move(1, kCentre + Vec2{90, 0});
    Step();
    ExpectNear(s->GetPos(), {0, 0.3f});

    // Its release sends no End and leaves the knob; the stick still follows the second finger.
    Release(1, kCentre + Vec2{90, 0});
    Step();
    EXPECT_TRUE(Take().empty());
    ExpectNear(s->GetPos(), {0, 0.3f});
    Move(2, kCentre + Vec2{0, -70});
    Step();
    ExpectNear(s->GetPos(), {0, -0.7f});

    Release(2, kCentre + Vec2{0, -70});
    Step();
    EXPECT_EQ(Take(), (A{ControlAction::End}));
    ExpectNear(s->GetPos(), {0, 0});
}

TEST_F(StickTest, TouchesOutsideTheStickAreaAreNotItsBusiness) {
    Nurostick *s = FixedStick();
    Step();
    Press(0, {40, 40});
    Move(0, {200, 200});
    Release(0, {200, 200});
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(s->IsControlling());
    EXPECT_EQ(s->_pointerId, -10);
}

TEST_F(StickTest, FloatingStickAppearsUnderTheFingerAndHidesAtItsHomePoint) {
    // Touch area: the lower half of the screen; home point 120 below its centre.
    Object *touch = Rect("dynamic", canvas, {0, -333.5f}, {750, 667});
    touch->SetActive(false); // wakes with its fields filled, as from a template
    touch->AddComponent<host::Image>();
    Object *home = Rect("home", touch, {0, -120}, {10, 10});
    base = Rect("bg", touch, {0, -120}, {240, 240});
    knob = Rect("stick", touch, {0, -120}, {110, 110});
    auto *s = touch->AddComponent<Nurodynamicstick>();
    s->rect = RT(home);
    s->bg = RT(base);
    s->stick = RT(knob);
    s->radius = 80;
    touch->SetActive(true);
    Step();
    EXPECT_FALSE(base->ActiveSelf());
    EXPECT_FALSE(knob->ActiveSelf());
    const Vec2 homePoint = WorldPos(home);

    const Vec2 landing{200, 300};
    Press(4, landing);
    Step();
    EXPECT_EQ(Take(), (A{ControlAction::Begin}));
    EXPECT_TRUE(base->ActiveSelf());
    EXPECT_TRUE(knob->ActiveSelf());
    ExpectNear(WorldPos(base), landing);
    ExpectNear(s->GetPos(), {0, 0});

    // The centre is where the finger landed, not the home point.
    Move(4, landing + Vec2{0, 40});
    Step();
    ExpectNear(s->GetPos(), {0, 0.5f});
    Move(4, landing + Vec2{300, 0});
    Step();
    ExpectNear(s->GetPos(), {1, 0});
    ExpectNear(WorldPos(base), landing);

    // Another finger lifting elsewhere changes nothing.
    Press(5, {600, 100});
    Step();
    Take();
    Release(4, landing + Vec2{300, 0}); // pointer 4 is no longer the recorded one
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(base->ActiveSelf());

    Release(5, {600, 100});
    Step();
    EXPECT_EQ(Take(), (A{ControlAction::End}));
    EXPECT_FALSE(base->ActiveSelf());
    EXPECT_FALSE(knob->ActiveSelf());
    ExpectNear(WorldPos(base), homePoint);
    ExpectNear(WorldPos(knob), homePoint);
    ExpectNear(s->GetPos(), {0, 0});
}

TEST_F(StickTest, StickTemplatesWireTheirParts) {
    // The floating stick's touch area is the lower half; the fixed one lies above it in drawing order.
    Object *floating = host::Templates::Instantiate("Prefabs/Control/Nurodynamicstick", canvas);
    Object *fixed = host::Templates::Instantiate("Prefabs/Control/Nurostick", canvas);
    ASSERT_NE(fixed, nullptr);
    ASSERT_NE(floating, nullptr);
    Step();
    auto *s = fixed->GetComponent<Nurostick>();
    auto *d = floating->GetComponent<Nurodynamicstick>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(s->stick && s->bg);
    ASSERT_TRUE(d->stick && d->bg && d->rect);
    EXPECT_GT(s->radius, 0);
    EXPECT_FALSE(d->bg->GetObject()->ActiveSelf());
    EXPECT_FALSE(d->stick->GetObject()->ActiveSelf());

    // The fixed stick sits at the centre of the screen here; pull its knob down past the radius.
    const Vec2 c = WorldPos(s->bg->GetObject());
    Press(1, c);
    Move(1, c + Vec2{0, -3 * s->radius});
    Step();
    ExpectNear(s->GetPos(), {0, -1});
}

} // namespace
