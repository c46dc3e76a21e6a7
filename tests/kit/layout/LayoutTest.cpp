/*
 * Pins down how the layout components size and place UI rects on the design phone, a tall phone
 * and a square tablet. The tests set a screen size, usually wake a scale root with a layout root
 * under it, then activate objects whose layout fields are already filled in and compare the rects
 * with hand-worked numbers. The scale root publishes its measurements as statics that the adapters
 * and fitted elements depend on, so the screen has to be set before the roots are made. The
 * fixture clears those statics around each test and counts layout notices through a free function.
 */
#include "base/bus/NoticeUI.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "kit/layout/ControlRectAdapter.h"
#include "kit/layout/FrameWithHeroDescAdapter.h"
#include "kit/layout/FullScreenAdapter.h"
#include "kit/layout/MakeweaponWhiteAdapter.h"
#include "kit/layout/NuroLayout.h"
#include "kit/layout/NuroLayoutRoot.h"
#include "kit/layout/NuroScaleRoot.h"
#include "kit/layout/PracticeWhiteAdapter.h"
#include "kit/layout/SelectRectAdapter.h"
#include "kit/layout/TopbarRectAdapter.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

using namespace NuroGame;
using host::Object;
using host::RectTransform;
using host::Vec2;

namespace {

// File-wide because the notice callback is a plain function with no fixture to write to; the
// fixture constructor zeroes it for each test.
int g_layoutNotices = 0;
void CountLayoutNotice(NoticeID, Args *) {
    ++g_layoutNotices;
}

class LayoutTest : public nurotest::HostTest {
protected:
    // Statics are cleared before any object exists, so a test that makes no roots runs with the
    // scale root uninitialised. The callback is registered here, ahead of MakeRoots, so the notice
    // the design root sends on start-up is counted too.
    LayoutTest() {
        NuroScaleRoot::ResetStatics();
        NuroLayoutRoot::ResetStatics();
        g_layoutNotices = 0;
        NoticeUI::RegisterNotice(NoticeID::NOTICE_LAYOUT_CHANGED, NoticeCall::Of<&CountLayoutNotice>());
    }
    // The notice registration, the screen size and the root statics outlive the fixture object, so
    // each is undone here; otherwise the next test would start on this test's screen and scale.
    ~LayoutTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::NOTICE_LAYOUT_CHANGED, NoticeCall::Of<&CountLayoutNotice>());
        host::Screen::SetSize(750, 1334);
        NuroScaleRoot::ResetStatics();
        NuroLayoutRoot::ResetStatics();
    }
    // An inactive object with a rect of the given size; the caller adds and fills components, then Wake()s it.
    static Object *Rect(const std::string &name, Vec2 size, Object *parent = nullptr) {
        Object *o = Object::Create(name, parent);
        // Deactivated before any component is added, so components wake only once the caller has
        // set their fields and calls SetActive(true).
        o->SetActive(false);
        o->AddComponent<RectTransform>()->SetSizeDelta(size);
        return o;
    }
    // Does no null check: pass an existing object, such as one made by Rect, which always has a
    // RectTransform.
    static RectTransform *RT(Object *o) { return o->GetComponent<RectTransform>(); }
    // The canvas root and the design canvas of a window layer on the current screen.
    void MakeRoots() {
        // The canvas root is activated before the design root is created, so the scale is measured
        // by the time the layout root wakes. Call it after Screen::SetSize, since the scale is
        // taken from the screen at that moment.
        Object *root = Rect("UIRoot", {750, 1334});
        root->AddComponent<NuroScaleRoot>();
        root->SetActive(true);
        Object *design = Rect("Design", {750, 1334}, root);
        design->AddComponent<NuroLayoutRoot>();
        design->SetActive(true);
    }
    // Rule and type are set while the object is still inactive, so the first fit on activation
    // uses them and callers can check the result without stepping a frame. The element has no
    // parent, so its local scale is exactly what the fit wrote.
    NuroLayout *Fitted(NuroLayout::LayoutEnum rule, NuroLayout::LayoutType type, Vec2 size = {750, 1334}) {
        Object *o = Rect("fitted", size);
        auto *l = o->AddComponent<NuroLayout>();
        l->layoutEnum = rule;
        l->layoutType = type;
        o->SetActive(true);
        return l;
    }
};

TEST_F(LayoutTest, ScaleRootFillsTheScreenWidthAndMeasuresTheHeightInDesignUnits) {
    host::Screen::SetSize(1080, 1920);
    Object *root = Rect("UIRoot", {750, 1334});
    root->AddComponent<NuroScaleRoot>();
    root->SetActive(true);
    // The statics are ready on activation, before any frame runs; the root's own rect and scale
    // are checked after a step. Here the scale is 1080 / 750 = 1.44 and the height 1920 / 1.44 =
    // 1333.33, slightly under the design's 1334.
    EXPECT_TRUE(NuroScaleRoot::inited);
    EXPECT_FLOAT_EQ(NuroScaleRoot::scale, 1.44f);
    EXPECT_FLOAT_EQ(NuroScaleRoot::Width, 750);
    EXPECT_NEAR(NuroScaleRoot::Height, 1333.333f, 1e-3);
    EXPECT_FLOAT_EQ(NuroScaleRoot::Yscale, 1920.0f / 1334.0f);
    Step();
    EXPECT_NEAR(RT(root)->Size().x, 750, 1e-3);
    EXPECT_NEAR(RT(root)->Size().y, 1333.333f, 1e-3);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1.44f);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().z, 1.44f);
}

// Expected factors worked out by hand for a 750 x 1334 design: the design phone, a tall phone (height limited
// to twice the width) and a square tablet (width limited to three quarters of the height).
struct FitCase {
    // Screen size in pixels and the rule to apply; x and y are the expected screen factors, before
    // the canvas scale is divided out.
    int w, h;
    NuroLayout::LayoutEnum rule;
    float x, y;
};

TEST_F(LayoutTest, EveryRuleOnTallWideAndDesignScreens) {
    using E = NuroLayout::LayoutEnum;
    // The tall phone's height counts only up to 2 x 1080 = 2160 pixels, so tallLimit is 2160 /
    // 1334 = 1.619 while the unlimited tallY is 1.754. On the square tablet the width counts only
    // up to 0.75 x 1600 = 1200, giving 1200 / 750 = 1.6 instead of sqX at 2.133.
    const float tallX = 1.44f, tallY = 2340.0f / 1334.0f, tallLimit = 2 * 750.0f / 1334.0f * 1.44f;
    const float sqX = 1600.0f / 750.0f, sqY = 1600.0f / 1334.0f;
    // FullUnlock uses the limited factors per axis and FullLock the larger of them on both axes.
    // FullAbsolute ignores the limits; RateShowall takes the smaller unlimited factor and
    // RateCover the larger. The value 9 matches no rule and must give 1, 1.
    const FitCase cases[] = {
        {750, 1334, E::RelayWidth, 1, 1},
        {750, 1334, E::FullUnlock, 1, 1},
        {750, 1334, E::FullLock, 1, 1},
        {750, 1334, E::RateCover, 1, 1},
        {1080, 2340, E::RelayWidth, tallX, tallX},
        {1080, 2340, E::RelayHeight, tallY, tallY},
        {1080, 2340, E::FullUnlock, tallX, tallLimit},
        {1080, 2340, E::FullLock, tallLimit, tallLimit},
        {1080, 2340, E::FullAbsolute, tallX, tallY},
        {1080, 2340, E::RateShowall, tallX, tallX},
        {1080, 2340, E::RateCover, tallY, tallY},
        {1600, 1600, E::FullUnlock, 1.6f, sqY},
        {1600, 1600, E::FullLock, 1.6f, 1.6f},
        {1600, 1600, E::RateShowall, sqY, sqY},
        {1600, 1600, E::FullAbsolute, sqX, sqY},
        {1600, 1600, static_cast<E>(9), 1, 1},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " rule " + std::to_string(int(c.rule)));
        // Roots from earlier cases stay in the scene, so the statics are cleared before the new
        // size is set, and each case begins with an uninitialised scale root.
        NuroScaleRoot::ResetStatics();
        host::Screen::SetSize(c.w, c.h);
        MakeRoots();
        NuroLayout *l = Fitted(c.rule, NuroLayout::LayoutType::Scale);
        auto [x, y] = l->Factors();
        EXPECT_NEAR(x, c.x, 1e-4);
        EXPECT_NEAR(y, c.y, 1e-4);
        // The canvas scale is divided out, so the element ends up scaled by the screen factors.
        const float s = static_cast<float>(c.w) / 750.0f;
        EXPECT_NEAR(l->GetTransform().LocalScale().x, c.x / s, 1e-4);
        EXPECT_NEAR(l->GetTransform().LocalScale().y, c.y / s, 1e-4);
        // Depth gets no screen factor, only the inverse of the canvas scale.
        EXPECT_NEAR(l->GetTransform().LocalScale().z, 1 / s, 1e-4);
    }
}

TEST_F(LayoutTest, FullFitWritesTheScreenToTheLogAndNotesASquareScreen) {
    host::Screen::SetSize(1600, 1600);
    MakeRoots();
    // At 1600 x 1600 the width is over three quarters of the height, the case where the width
    // limit applies. Activation alone has to write both log entries; no frame is stepped.
    Fitted(NuroLayout::LayoutEnum::FullUnlock, NuroLayout::LayoutType::Scale);
    EXPECT_TRUE(log.HasInfo("Screen(1600,1600)1"));
    EXPECT_TRUE(log.HasInfo("<min"));
}

TEST_F(LayoutTest, RectModeResizesTheRectAndKeepsTheScaleAtTheCanvasInverse) {
    host::Screen::SetSize(1080, 2340);
    MakeRoots();
    NuroLayout *l = Fitted(NuroLayout::LayoutEnum::FullUnlock, NuroLayout::LayoutType::Rect, {200, 100});
    Vec2 size = l->GetObject()->GetComponent<RectTransform>()->Size();
    // Rect mode puts the factors into the size: 200 x 1.44 = 288 wide and 100 x 1.619 = 161.9
    // high. The local scale then holds only 1 / 1.44, and origensize still holds the authored 200
    // x 100.
    EXPECT_NEAR(size.x, 200 * 1.44f, 1e-3);
    EXPECT_NEAR(size.y, 100 * 2 * 750.0f / 1334.0f * 1.44f, 1e-3);
    EXPECT_NEAR(l->GetTransform().LocalScale().x, 1 / 1.44f, 1e-5);
    EXPECT_NEAR(l->GetTransform().LocalScale().y, 1 / 1.44f, 1e-5);
    EXPECT_EQ(l->origensize, (Vec2{200, 100}));
}

TEST_F(LayoutTest, ResizeRefitsEnabledElementsThroughOneNoticeAndLeavesTheScaleRoot) {
    host::Screen::SetSize(750, 1334);
    MakeRoots();
    EXPECT_EQ(g_layoutNotices, 1); // the design root announces itself once
    // RelayHeight makes a missed refit visible, because its factor goes from 1 to 1.754 on the new
    // screen. Both elements are fitted once at 1 before the second is disabled.
    NuroLayout *on = Fitted(NuroLayout::LayoutEnum::RelayHeight, NuroLayout::LayoutType::Scale);
    NuroLayout *off = Fitted(NuroLayout::LayoutEnum::RelayHeight, NuroLayout::LayoutType::Scale);
    off->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(g_layoutNotices, 1);

    host::Screen::SetSize(1080, 2340);
    StepFrames(3);
    // Exactly one more notice over three frames: a resize is announced once, not on every frame
    // that follows it.
    EXPECT_EQ(g_layoutNotices, 2);
    EXPECT_NEAR(NuroLayoutRoot::ScaleX, 1.44f, 1e-5);
    EXPECT_NEAR(on->GetTransform().LocalScale().y, 2340.0f / 1334.0f, 1e-4); // canvas scale still 1
    EXPECT_FLOAT_EQ(off->GetTransform().LocalScale().y, 1);
    // The layout root follows the new screen, but the scale root keeps its first measurement. That
    // is why the refitted element above is divided by 1 and not by 1.44.
    EXPECT_FLOAT_EQ(NuroScaleRoot::scale, 1);
    EXPECT_FLOAT_EQ(NuroScaleRoot::Height, 1334);
}

TEST_F(LayoutTest, AdaptersThatNeedTheScaleRootLogAndChangeNothingWithoutIt) {
    Object *bar = Rect("bar", {100, 100});
    bar->SetActive(true);
    bar->GetTransform().SetLocalPosition({5, 6, 0});
    Object *w = Rect("topbar", {750, 100});
    // Both adapters are given the same bar, so a move by either one would show in its position.
    w->AddComponent<TopbarRectAdapter>()->topbar = RT(bar);
    w->AddComponent<ControlRectAdapter>()->control = RT(bar);
    w->SetActive(true);
    Object *select = Rect("select", {300, 300});
    select->AddComponent<SelectRectAdapter>();
    select->SetActive(true);
    Step();
    Step();
    EXPECT_EQ(bar->GetTransform().LocalPosition().y, 6);
    EXPECT_EQ(RT(select)->Size(), (Vec2{300, 300}));
    int uninited = 0;
    for (auto &e : log.errors)
        uninited += e.find("Uninited ScaleRoot") != std::string::npos;
    EXPECT_EQ(uninited, 4); // top bar and controller once, the selection window on both frames
}

TEST_F(LayoutTest, TopbarAndControlAdaptersPlaceByTheCanvasSize) {
    host::Screen::SetSize(1080, 2340);
    MakeRoots();
    Object *bar = Rect("bar", {750, 120});
    bar->SetActive(true);
    Object *control = Rect("control", {400, 400});
    control->SetActive(true);
    control->GetTransform().SetLocalPosition({12, 0, 0});
    Object *fire = Rect("fire", {750, 700});
    fire->SetActive(true);
    Object *w = Rect("win", {750, 1334});
    w->GetTransform().SetLocalPosition({3, 0, 4});
    w->AddComponent<TopbarRectAdapter>()->topbar = RT(bar);
    auto *c = w->AddComponent<ControlRectAdapter>();
    c->control = RT(control);
    c->fireRect = RT(fire);
    w->SetActive(true);
    Step();
    const float h = 2340.0f / 1.44f;
    EXPECT_NEAR(bar->GetTransform().LocalPosition().x, 3, 1e-4);
    // The bar goes to half the canvas height, 1625 / 2 = 812.5, and takes x and z from the
    // window's own position.
    EXPECT_NEAR(bar->GetTransform().LocalPosition().y, 2340.0f / 1080.0f * 750 * 0.5f, 1e-2);
    EXPECT_NEAR(bar->GetTransform().LocalPosition().z, 4, 1e-4);
    // The control keeps its own x of 12 and only its y is set, to -0.3 x 1625 = -487.5. The fire
    // area goes to the canvas's lower left corner, (-375, -812.5).
    EXPECT_NEAR(control->GetTransform().LocalPosition().x, 12, 1e-4);
    EXPECT_NEAR(control->GetTransform().LocalPosition().y, -0.3f * h, 1e-2);
    EXPECT_NEAR(fire->GetTransform().LocalPosition().x, -375, 1e-3);
    EXPECT_NEAR(fire->GetTransform().LocalPosition().y, -h / 2, 1e-2);
}

TEST_F(LayoutTest, SelectAdapterStretchesTheListWithTheScreenWidth) {
    host::Screen::SetSize(1080, 1920);
    MakeRoots();
    Object *w = Rect("select", {100, 100});
    auto *a = w->AddComponent<SelectRectAdapter>();
    Object *bg = Rect("bg", {600, 10}, w), *title = Rect("title", {100, 50}, w), *list = Rect("list", {500, 10}, w);
    for (Object *o : {bg, title, list})
        o->SetActive(true);
    a->bgframe = RT(bg);
    a->title = RT(title);
    a->tableview = RT(list);
    w->SetActive(true);
    Step();
    // The ratio of screen width to design width. The list becomes 380 x 1.44 = 547.2 high, the
    // background adds 570 to that for 1117.2, and the title sits at 547.2 + 490 = 1037.2. The
    // background's width stays as authored.
    const float u = 1.44f;
    EXPECT_NEAR(RT(w)->Size().x, 750, 1e-3);
    EXPECT_NEAR(RT(w)->Size().y, 1920 / u, 1e-2);
    EXPECT_NEAR(RT(bg)->Size().y, 380 * u + 570, 1e-3);
    EXPECT_FLOAT_EQ(RT(bg)->Size().x, 600);
    EXPECT_NEAR(RT(title)->AnchoredPosition().y, 380 * u + 490, 1e-3);
    EXPECT_NEAR(RT(list)->Size().y, 380 * u, 1e-3);
}

TEST_F(LayoutTest, HeroDescFrameReachesTheCanvasBottomButNeverBelowTheDesignFrame) {
    host::Screen::SetSize(1080, 2340);
    MakeRoots();
    Object *w = Rect("w", {750, 1334});
    auto *a = w->AddComponent<FrameWithHeroDescAdapter>();
    Object *desc = Rect("desc", {700, 200}, w), *frame = Rect("frame", {700, 900}, w);
    desc->SetActive(true);
    frame->SetActive(true);
    RT(desc)->SetAnchoredPosition({0, -300});
    a->Desc = RT(desc);
    a->Frame = RT(frame);
    w->SetActive(true);
    const float h = 2340.0f / 1.44f;
    // 1625 - 300 - 15 - 100 = 1210, already in place on activation. The frame is also widened from
    // 700 to the design's 750.
    EXPECT_NEAR(RT(frame)->Size().y, h - 300 - 15 - 100, 1e-2);
    EXPECT_FLOAT_EQ(RT(frame)->Size().x, 750);
    // With the summary this low the same sum gives 510, so the 932 floor takes over. The change is
    // picked up on the next frame without re-enabling the adapter.
    RT(desc)->SetAnchoredPosition({0, -1000});
    Step();
    EXPECT_FLOAT_EQ(RT(frame)->Size().y, 932);
}

TEST_F(LayoutTest, FullScreenAdapterCoversTheCanvas) {
    host::Screen::SetSize(1080, 1920);
    MakeRoots();
    NuroScaleRoot::TopStatusHeight = 40;
    Object *w = Rect("w", {10, 10});
    w->GetTransform().SetLocalPosition({7, 9, 3});
    w->AddComponent<FullScreenAdapter>()->LeaveTopNorch = true;
    w->SetActive(true);
    // With LeaveTopNorch set, the status height comes off the canvas: 1333.33 - 40 = 1293.33. Of
    // the window's position only x survives; y becomes -0.2 and z becomes 0.
    EXPECT_NEAR(RT(w)->Size().y, 1920 / 1.44f - 40, 1e-2);
    EXPECT_NEAR(w->GetTransform().LocalPosition().x, 7, 1e-4);
    EXPECT_NEAR(w->GetTransform().LocalPosition().y, -0.2f, 1e-5);
    EXPECT_EQ(w->GetTransform().LocalPosition().z, 0);
}

TEST_F(LayoutTest, WhitePanelsAtTheDesignFrameAndTallerFrames) {
    // No roots are made: these two adapters work from the frame's height alone.
    Object *w = Rect("w", {750, 1334});
    auto *p = w->AddComponent<PracticeWhiteAdapter>();
    auto *m = w->AddComponent<MakeweaponWhiteAdapter>();
    Object *frame = Rect("frame", {700, 932}, w), *white = Rect("white", {700, 10}, w),
           *bottom = Rect("bottom", {700, 10}, w), *mask = Rect("mask", {700, 10}, w);
    Object *white2 = Rect("white2", {700, 10}, w), *mask2 = Rect("mask2", {700, 10}, w);
    for (Object *o : {frame, white, bottom, mask, white2, mask2})
        o->SetActive(true);
    p->frame = RT(frame);
    p->white = RT(white);
    p->bottom = RT(bottom);
    p->mask = RT(mask);
    m->frame = RT(frame);
    m->white = RT(white2);
    m->mask = RT(mask2);
    w->SetActive(true);
    EXPECT_EQ(RT(white)->AnchoredPosition(), (Vec2{0, -410}));
    EXPECT_FLOAT_EQ(RT(white)->Size().y, 512);
    EXPECT_EQ(RT(bottom)->AnchoredPosition(), (Vec2{0, 148}));
    EXPECT_FLOAT_EQ(RT(bottom)->Size().y, 214);
    EXPECT_EQ(RT(mask)->AnchoredPosition(), (Vec2{0, 46}));
    EXPECT_EQ(RT(white2)->AnchoredPosition(), (Vec2{0, -526}));
    EXPECT_EQ(RT(mask2)->AnchoredPosition(), (Vec2{0, 46}));

    RT(frame)->SetSize({700, 1232}); // 300 taller
    Step();
    // Each part moves by a fixed share of the extra 300. The practice panel drops by a quarter
    // (75) and grows by 0.17 (51); its bottom rises by 0.47 (141) and grows by 0.047 (14.1). Both
    // masks rise by a third (100), and the other white panel drops by a third.
    EXPECT_NEAR(RT(white)->AnchoredPosition().y, -485, 1e-3);
    EXPECT_NEAR(RT(white)->Size().y, 563, 1e-3);
    EXPECT_NEAR(RT(bottom)->AnchoredPosition().y, 289, 1e-3);
    EXPECT_NEAR(RT(bottom)->Size().y, 228.1f, 1e-3);
    EXPECT_NEAR(RT(mask)->AnchoredPosition().y, 146, 1e-3);
    EXPECT_NEAR(RT(white2)->AnchoredPosition().y, -626, 1e-3);
    EXPECT_NEAR(RT(mask2)->AnchoredPosition().y, 146, 1e-3);
}

TEST_F(LayoutTest, TemplatePropertiesNameTheFittedParts) {
    host::Screen::SetSize(1080, 2340);
    MakeRoots();
    nlohmann::json t = {
        {"name", "win"},
        {"rect", {{"size", {750, 1334}}}},
        {"components",
         {{{"type", "NuroLayout"}, {"layoutEnum", 3}, {"layoutType", 1}},
          {{"type", "MakeweaponWhiteAdapter"}, {"frame", "frame"}, {"white", "white"}, {"mask", "nothing/here"}}}},
        {"children",
         {{{"name", "frame"}, {"rect", {{"size", {700, 1232}}}}},
          {{"name", "white"}, {"rect", {{"size", {10, 10}}}}}}}};
    // No step follows, so the part names must be resolved to rects and the adapter run by the time
    // the call returns.
    Object *o = host::Templates::InstantiateJson(std::make_shared<const nlohmann::json>(t), nullptr);
    ASSERT_NE(o, nullptr);
    auto *m = o->GetComponent<MakeweaponWhiteAdapter>();
    ASSERT_NE(m, nullptr);
    // A path that matches no child leaves the reference empty, and the adapter still places the
    // white panel: the 1232 frame is 300 over the design, so -526 - 100 = -626.
    EXPECT_FALSE(m->mask);
    EXPECT_NEAR(o->Find("white")->GetComponent<RectTransform>()->AnchoredPosition().y, -626, 1e-3);
    auto *l = o->GetComponent<NuroLayout>();
    // Templates store the enums as plain numbers, so 3 and 1 must keep meaning FullLock and Rect;
    // renumbering either enum would change what existing templates do.
    EXPECT_EQ(l->layoutEnum, NuroLayout::LayoutEnum::FullLock);
    EXPECT_EQ(l->layoutType, NuroLayout::LayoutType::Rect);
}

} // namespace
