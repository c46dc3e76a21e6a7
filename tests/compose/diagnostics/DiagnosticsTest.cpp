/*
 * Drives small on-screen helpers: a rect that takes its size from another within limits, a frame
 * rate overlay and labels that hide themselves. The components are built either in code, under an
 * inactive object that is switched on once its fields are set, or from a JSON template that names
 * their targets. Stepping the host then runs their per-frame work, and the tests read the
 * resulting sizes, texts and active flags. The overlay test pins the static device clock, which
 * the fixture releases again.
 */
#include "combat/camera/FPS.h"
#include "compose/diagnostics/BanadObj.h"
#include "compose/diagnostics/InfoText.h"
#include "compose/diagnostics/SizeFilter.h"
#include "core/time/DeviceClock.h"
#include "host/loop/Application.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

using namespace NuroGame;
using host::Object;
using host::RectTransform;
using host::Vec2;

namespace {

class DiagnosticsTest : public nurotest::HostTest {
protected:
    // The pin would otherwise stay in place and hold the device time for the tests that follow.
    ~DiagnosticsTest() override { DeviceClock::Unpin(); }
    static RectTransform *Rect(Object *parent, const std::string &name, Vec2 size) {
        auto *rt = Object::Create(name, parent)->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
};

// One row of settings. The delta is added first, then the maximum applies, then the minimum: 300 +
// 40 = 340 is cut to 320, and a minimum of 400 lifts that to 400. A limit of 0 means none.
struct SizeCase {
    const char *what;
    bool setWidth, setHeight;
    float minW, maxW, deltaW, minH, maxH, deltaH;
    Vec2 expected;
};

TEST_F(DiagnosticsTest, SizeFilterFollowsTheSourceWithinItsLimits) {
    // Source 300 x 200, target starts at 10 x 20.
    const SizeCase cases[] = {
        {"width capped", true, false, 0, 320, 40, 0, 0, 0, {320, 20}},
        {"minimum beats a smaller maximum", true, false, 400, 320, 40, 0, 0, 0, {400, 20}},
        {"no limits", true, false, 0, 0, -50, 0, 0, 0, {250, 20}},
        {"height only, raised to its minimum", false, true, 0, 0, 0, 260, 0, 10, {10, 260}},
        {"both", true, true, 0, 280, 0, 0, 150, 0, {280, 150}},
        {"neither", false, false, 500, 500, 5, 500, 500, 5, {10, 20}},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.what);
        Object *o = Object::Create("panel");
        // Inactive while the fields are filled, so that the component first runs with all of them
        // set. Switching it on must fit the rect at once, without a frame step.
        o->SetActive(false);
        auto *f = o->AddComponent<SizeFilter>();
        f->fromrect = Rect(o, "from", {300, 200});
        f->torect = Rect(o, "to", {10, 20});
        f->SetWidth = c.setWidth;
        f->SetHeight = c.setHeight;
        f->MinWidth = c.minW;
        f->MaxWidth = c.maxW;
        f->deltaWidth = c.deltaW;
        f->MinHeight = c.minH;
        f->MaxHeight = c.maxH;
        f->deltaHeight = c.deltaH;
        o->SetActive(true); // fitted at creation
        EXPECT_EQ(f->torect->Size(), c.expected);
    }
}

TEST_F(DiagnosticsTest, SizeFilterFollowsEveryFrameAndSurvivesMissingRects) {
    // The height is 50 + 20 = 70 at first; later 900 + 20 = 920 is held at 500. SetWidth is not
    // given, so the width of 120 is left alone.
    nlohmann::json t = {{"name", "panel"},
                        {"components",
                         {{{"type", "SizeFilter"},
                           {"fromrect", "text"},
                           {"torect", "bg"},
                           {"SetHeight", true},
                           {"deltaHeight", 20},
                           {"MaxHeight", 500}}}},
                        {"children",
                         {{{"name", "text"}, {"rect", {{"sizeDelta", {100, 50}}}}},
                          {{"name", "bg"}, {"rect", {{"sizeDelta", {120, 10}}}}}}}};
    Object *o = host::Templates::InstantiateJson(std::make_shared<const nlohmann::json>(t), nullptr);
    ASSERT_NE(o, nullptr);
    auto *bg = o->Find("bg")->GetComponent<RectTransform>();
    EXPECT_EQ(bg->Size(), (Vec2{120, 70}));
    o->Find("text")->GetComponent<RectTransform>()->SetSizeDelta({100, 900});
    Step();
    EXPECT_EQ(bg->Size(), (Vec2{120, 500}));

    // Both rects are unset here. The frame step only has to pass without a crash, so nothing is
    // compared.
    Object *broken = Object::Create("broken");
    broken->AddComponent<SizeFilter>()->SetWidth = true;
    Step();
}

TEST_F(DiagnosticsTest, FpsOverlayRefreshesEverySeventhFrameWithTheAverages) {
    DeviceClock::Pin(1'700'000'000'000);
    host::Application::SetTargetFrameRate(60);
    Object *o = Object::Create("fps");
    o->SetActive(false);
    auto *fps = o->AddComponent<FPS>();
    fps->fpstext = Object::Create("logic", o)->AddComponent<host::Text>();
    fps->camerafpstext = Object::Create("camera", o)->AddComponent<host::Text>();
    fps->designtext = Object::Create("design", o)->AddComponent<host::Text>();
    o->SetActive(true);
    fps->Init();
    std::vector<int> refreshed;
    for (int frame = 1; frame <= 21; ++frame) {
        // A marker, since the refreshed text can be the same number as before and a rewrite would
        // go unnoticed.
        fps->fpstext->SetText("-");
        Step(0.02);
        if (fps->fpstext->GetText() != "-")
            refreshed.push_back(frame);
        // One logic update per 0.02 s step gives 1 / 0.02 = 50.00, and a camera update on every
        // second frame gives half of it, 25.00.
        fps->LogicUpdate();
        // The camera moves every other frame only.
        if (frame % 2 == 0)
            fps->CameraUpdate();
        if (frame == 7) {
            EXPECT_EQ(fps->fpstext->GetText(), "50.00");
            EXPECT_EQ(fps->designtext->GetText(), "60");
        }
    }
    EXPECT_EQ(refreshed, (std::vector<int>{7, 14, 21}));
    EXPECT_EQ(fps->fpstext->GetText(), "50.00");
    EXPECT_EQ(fps->camerafpstext->GetText(), "25.00");
    // With no elapsed time there is nothing to divide by; the text is 0.00 instead.
    EXPECT_EQ(FPS::RateText(host::TimeSpan(), 0), "0.00");
}

TEST_F(DiagnosticsTest, HiddenLabels) {
    nlohmann::json t = {
        {"name", "ad"},
        {"active", true},
        {"components", {{{"type", "BanadObj"}}}},
        {"children", {{{"name", "info"}, {"components", {{{"type", "Text"}}, {{"type", "InfoText"}}}}}}}};
    Object *o = host::Templates::InstantiateJson(std::make_shared<const nlohmann::json>(t), nullptr);
    ASSERT_NE(o, nullptr);
    // The template marks the object active, so it is the component that has turned it off while
    // the tree was built.
    EXPECT_FALSE(o->ActiveSelf());
    Object *label = Object::Create("label");
    label->SetActive(false);
    label->AddComponent<host::Text>();
    label->AddComponent<InfoText>();
    label->SetActive(true);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(InfoText::Compose("1.2.0", "2024/5/1 8:00:00", "g42"), "测试版1.2.0 2024/5/1 8:00:00 g42");
}

} // namespace
