// The shipped hero windows fit the screen they open on: the window and its shade cover the canvas and the
// backdrop fills it but a margin, at the design size as authored (their frames and panels follow the screen
// through their adapters, AdapterTemplatesTest).
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/BagRectAdapter.h"
#include "kit/layout/FrameWithHeroDescAdapter.h"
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
};

// The windows with a hero summary; the backdrop is the screen less 20 at the sides and the bottom and 47 at the
// top, where the title plate sits.
const HeroWindow kWindows[] = {
    {"Prefabs/BagFrame", "Panel"},      {"Prefabs/SynthesisFrame", "Panel"}, {"Prefabs/PracticeFrame", "Box"},
    {"Prefabs/EquipBagFrame", "Panel"}, {"Prefabs/TalentFrame", "Panel"},    {"Prefabs/RandAttrFrame", "Panel"},
    {"Prefabs/ScrollFrame", "Panel"},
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
        EXPECT_EQ(RT(back)->Size(), (Vec2{710, 1267}));
        EXPECT_EQ(back->GetTransform().LocalScale(), (host::Vec3{1, 1, 1}));
        EXPECT_EQ(RT(win->Find("Mask"))->Size(), (Vec2{750, 1334}));
        // The frame under the summary at its design height.
        ASSERT_TRUE(win->GetComponent<FrameWithHeroDescAdapter>());
        EXPECT_EQ(RT(win->Find(std::string(w.panel) + "/Frame"))->Size(), (Vec2{750, 932}));
    }
}

TEST_F(LayoutTemplatesTest, OnATallPhoneTheShadeAndTheBackdropCoverTheScreen) {
    host::Screen::SetSize(1080, 2340);
    Object *ui = Canvas();
    const float canvasH = 2340 / 1.44f;
    for (const HeroWindow &w : kWindows) {
        SCOPED_TRACE(w.path);
        Object *win = host::Templates::Instantiate(w.path, ui);
        ASSERT_TRUE(win);
        Step();
        ASSERT_TRUE(win->GetComponent<FullScreenAdapter>());
        EXPECT_NEAR(RT(win)->Size().y, canvasH, 1e-2);
        EXPECT_NEAR(RT(win->Find("Mask"))->Size().y, canvasH, 1e-2);
        Object *back = win->Find(std::string(w.panel) + "/Back");
        ASSERT_TRUE(back);
        // The backdrop stretches with the window, sliced so its title plate and border keep their size.
        EXPECT_FALSE(back->GetComponent<NuroLayout>());
        EXPECT_NEAR(Drawn(back).x, 710, 1e-2);
        EXPECT_NEAR(Drawn(back).y, canvasH - 67, 1e-2);
        EXPECT_EQ(win->Find(w.panel)->GetTransform().LocalScale(), (host::Vec3{1, 1, 1}));
    }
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
    EXPECT_EQ(a->tableview.Get(), RT(win->Find("Panel/Frame/WeaponPage")));
    Step();
    // The bag lays itself out: the adapter leaves the page where the template puts it.
    EXPECT_EQ(RT(win->Find("Panel/Frame/WeaponPage"))->AnchoredPosition(), (Vec2{0, -9}));
}

} // namespace
