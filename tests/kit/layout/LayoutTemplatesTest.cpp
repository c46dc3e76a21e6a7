// The shipped hero windows fit the screen they open on: the window and its shade cover the canvas, and the
// panel's backdrop grows with a tall screen up to the allowed aspect, refitting when the screen changes.
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/BagRectAdapter.h"
#include "kit/layout/FullScreenAdapter.h"
#include "kit/layout/NuroLayout.h"
#include "kit/layout/NuroLayoutRoot.h"
#include "kit/layout/NuroScaleRoot.h"
#include "support/HostFixture.h"

#include <string>

using namespace NuroGame;
using host::Object;
using host::RectTransform;
using host::Vec2;

namespace {

struct HeroWindow {
    const char *path;
    const char *panel; // the part that holds the window's content, its backdrop first
    Vec2 backdrop;     // the backdrop's size on the template
};

const HeroWindow kWindows[] = {
    {"Prefabs/BagFrame", "Panel", {710, 1240}},
    {"Prefabs/SynthesisFrame", "Panel", {710, 1240}},
    {"Prefabs/PracticeFrame", "Box", {710, 1130}},
};

class LayoutTemplatesTest : public nurotest::HostTest {
protected:
    LayoutTemplatesTest() {
        NuroScaleRoot::ResetStatics();
        NuroLayoutRoot::ResetStatics();
    }
    ~LayoutTemplatesTest() override {
        host::Screen::SetSize(750, 1334);
        NuroScaleRoot::ResetStatics();
        NuroLayoutRoot::ResetStatics();
    }
    static RectTransform *RT(Object *o) { return o ? o->GetComponent<RectTransform>() : nullptr; }
    // The window canvas as the home scene has it: the scaled canvas root and the design rect the windows open in.
    Object *Canvas() {
        Object *root = Object::Create("Canvas");
        root->SetActive(false);
        root->AddComponent<RectTransform>()->SetSizeDelta({750, 1334});
        root->AddComponent<NuroScaleRoot>();
        Object *ui = Object::Create("UI", root);
        ui->AddComponent<RectTransform>()->SetSizeDelta({750, 1334});
        ui->AddComponent<NuroLayoutRoot>();
        root->SetActive(true);
        Step();
        return ui;
    }
    // The backdrop's size as drawn on the canvas: its rect through its own scale.
    static Vec2 Drawn(Object *back) {
        Vec2 size = RT(back)->Size();
        host::Vec3 s = back->GetTransform().LocalScale();
        return {size.x * s.x, size.y * s.y};
    }
};

TEST_F(LayoutTemplatesTest, AtTheDesignSizeTheWindowsLookAsAuthored) {
    host::Screen::SetSize(750, 1334);
    Object *ui = Canvas();
    for (const HeroWindow &w : kWindows) {
        SCOPED_TRACE(w.path);
        Object *win = host::Templates::Instantiate(w.path, ui);
        ASSERT_TRUE(win);
        Step();
        EXPECT_EQ(RT(win)->Size(), (Vec2{750, 1334}));
        Object *back = win->Find(std::string(w.panel) + "/Back");
        ASSERT_TRUE(back);
        EXPECT_EQ(RT(back)->Size(), w.backdrop);
        EXPECT_EQ(back->GetTransform().LocalScale(), (host::Vec3{1, 1, 1}));
        EXPECT_EQ(RT(win->Find("Mask"))->Size(), (Vec2{750, 1334}));
    }
}

TEST_F(LayoutTemplatesTest, OnATallPhoneTheShadeCoversTheScreenAndTheBackdropGrowsToTheAspectLimit) {
    host::Screen::SetSize(1080, 2340);
    Object *ui = Canvas();
    const float canvasH = 2340 / 1.44f;
    const float grow = 2 * 750.0f / 1334.0f; // the height stops at twice the width against the design
    for (const HeroWindow &w : kWindows) {
        SCOPED_TRACE(w.path);
        Object *win = host::Templates::Instantiate(w.path, ui);
        ASSERT_TRUE(win);
        Step();
        ASSERT_TRUE(win->GetComponent<FullScreenAdapter>());
        EXPECT_NEAR(RT(win)->Size().y, canvasH, 1e-2);
        EXPECT_NEAR(RT(win->Find("Mask"))->Size().y, canvasH, 1e-2);
        Object *back = win->Find(std::string(w.panel) + "/Back");
        ASSERT_TRUE(back && back->GetComponent<NuroLayout>());
        Vec2 drawn = Drawn(back);
        EXPECT_NEAR(drawn.x, w.backdrop.x, 1e-2);
        EXPECT_NEAR(drawn.y, w.backdrop.y * grow, 1e-2);
        // The content keeps its place around the centre; only the backdrop stretches.
        EXPECT_EQ(win->Find(w.panel)->GetTransform().LocalScale(), (host::Vec3{1, 1, 1}));
    }
}

TEST_F(LayoutTemplatesTest, AnOpenWindowsBackdropRefitsWhenTheScreenChanges) {
    host::Screen::SetSize(750, 1334);
    Object *ui = Canvas();
    Object *win = host::Templates::Instantiate("Prefabs/SynthesisFrame", ui);
    ASSERT_TRUE(win);
    Step();
    Object *back = win->Find("Panel/Back");
    ASSERT_TRUE(back);
    EXPECT_EQ(RT(back)->Size(), (Vec2{710, 1240}));

    // A screen squarer than the design: the backdrop keeps the design's height and its width stops at three
    // quarters of the height. The canvas scale stays as it was made (1), so the factors land as they are.
    host::Screen::SetSize(1600, 1600);
    StepFrames(2);
    const float sy = 1600.0f / 1334.0f, m = 4.0f / 3.0f * 750.0f / 1334.0f;
    EXPECT_NEAR(Drawn(back).x, 710 * sy / m, 1e-2);
    EXPECT_NEAR(Drawn(back).y, 1240 * sy, 1e-2);
}

TEST_F(LayoutTemplatesTest, TheBagWindowNamesItsPartsForItsAdapter) {
    Object *ui = Canvas();
    Object *win = host::Templates::Instantiate("Prefabs/BagFrame", ui);
    ASSERT_TRUE(win);
    auto *a = win->GetComponent<BagRectAdapter>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->bgframe.Get(), RT(win->Find("Panel")));
    EXPECT_EQ(a->title.Get(), RT(win->Find("Panel/Title")));
    EXPECT_EQ(a->back.Get(), RT(win->Find("Panel/BagClose")));
    EXPECT_EQ(a->tableview.Get(), RT(win->Find("Panel/WeaponPage")));
    Step();
    EXPECT_EQ(RT(win->Find("Panel/WeaponPage"))->AnchoredPosition(), (Vec2{0, -210}));
}

} // namespace
