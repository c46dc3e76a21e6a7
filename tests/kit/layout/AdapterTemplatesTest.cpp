// The four window adapters on the shipped windows they are named after, on the canvas the game builds, on three
// phones of the 750 x 1334 design: each is bound to its window's real parts, places them by its formula, and
// what it placed lies within the screen and its frame without covering what it must not.
#include "../frame/WindowFixture.h"

#include "core/tools/FrameTools.h"
#include "host/scene/Templates.h"
#include "kit/layout/FrameWithHeroDescAdapter.h"
#include "kit/layout/MakeweaponWhiteAdapter.h"
#include "kit/layout/NuroScaleRoot.h"
#include "kit/layout/PracticeWhiteAdapter.h"
#include "kit/layout/SelectRectAdapter.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace NuroGame;
using host::Object;
using host::RectTransform;
using host::Vec2;

namespace {

struct Phone {
    const char *name;
    int width, height;
};

const Phone kPhones[] = {{"design", 750, 1334}, {"tall", 1080, 1920}, {"taller", 1080, 2340}};

// A rect on the canvas in design units, from the canvas's bottom-left.
struct Box {
    float x0, y0, x1, y1;
    std::string Text() const {
        std::ostringstream s;
        s << "(" << x0 << ", " << y0 << ") - (" << x1 << ", " << y1 << ")";
        return s.str();
    }
};

class AdapterTemplatesTest : public uitest::WindowTest, public ::testing::WithParamInterface<Phone> {
protected:
    AdapterTemplatesTest() {
        host::Screen::SetSize(GetParam().width, GetParam().height);
        BuildCanvas();
    }
    ~AdapterTemplatesTest() override { host::Screen::SetSize(750, 1334); }

    Object *Open(const char *path) {
        Object *w = host::Templates::Instantiate(path, ui);
        StepFrames(2);
        return w;
    }
    static RectTransform *RT(Object *o) { return o ? o->GetComponent<RectTransform>() : nullptr; }
    static float W() { return NuroScaleRoot::Width; }
    static float H() { return NuroScaleRoot::Height; }
    static Box Screen() { return {0, 0, W(), H()}; }
    static Box Of(Object *o) {
        host::Vec3 c[4];
        RT(o)->GetWorldCorners(c);
        const float s = NuroScaleRoot::scale;
        return {std::min(c[0].x, c[2].x) / s, std::min(c[0].y, c[2].y) / s, std::max(c[0].x, c[2].x) / s,
                std::max(c[0].y, c[2].y) / s};
    }
    // The height the hero-summary frame takes: from 15 under the summary (237 below the top, 300 high) to the
    // canvas bottom, never under the design's 932.
    static float FrameHeight() { return std::max(932.0f, H() - 237 - 150 - 15); }

    Object *Part(Object *win, const std::string &path) {
        Object *o = win->Find(path);
        EXPECT_TRUE(o && RT(o)) << path;
        return o;
    }
    // Half a unit of slack for the float sums of anchors, pivots and scales.
    void ExpectInside(Object *win, const std::string &part, const Box &outer, const std::string &outerName) {
        Object *o = Part(win, part);
        if (!o)
            return;
        const Box b = Of(o);
        EXPECT_TRUE(b.x0 >= outer.x0 - 0.5f && b.y0 >= outer.y0 - 0.5f && b.x1 <= outer.x1 + 0.5f &&
                    b.y1 <= outer.y1 + 0.5f)
            << part << " " << b.Text() << " is not inside " << outerName << " " << outer.Text();
    }
    void ExpectInside(Object *win, const std::string &part, const std::string &outer) {
        if (Object *o = Part(win, outer))
            ExpectInside(win, part, Of(o), outer);
    }
    void ExpectOnScreen(Object *win, const std::vector<std::string> &parts) {
        for (const std::string &p : parts)
            ExpectInside(win, p, Screen(), "the screen");
    }
    void ExpectApart(Object *win, const std::string &a, const std::string &b) {
        Object *oa = Part(win, a), *ob = Part(win, b);
        if (!oa || !ob)
            return;
        const Box x = Of(oa), y = Of(ob);
        const float across = std::min(x.x1, y.x1) - std::max(x.x0, y.x0);
        const float down = std::min(x.y1, y.y1) - std::max(x.y0, y.y0);
        EXPECT_FALSE(across > 0.5f && down > 0.5f) << a << " " << x.Text() << " covers " << b << " " << y.Text();
    }
    static void ExpectCovers(Object *o, const Box &screen) {
        ASSERT_TRUE(o && RT(o));
        const Box b = Of(o);
        EXPECT_TRUE(b.x0 <= screen.x0 + 0.5f && b.y0 <= screen.y0 + 0.5f && b.x1 >= screen.x1 - 0.5f &&
                    b.y1 >= screen.y1 - 0.5f)
            << o->Name() << " " << b.Text() << " does not cover " << screen.Text();
    }
    // Every part under o shown, alternatives that take turns at one place included, so each is laid out.
    static void ShowAll(Object *o) {
        o->SetActive(true);
        for (size_t i = 0; i < o->ChildCount(); ++i)
            ShowAll(o->Child(i));
    }
    void ExpectNoUninitedRoot() {
        EXPECT_FALSE(log.HasError("Uninited ScaleRoot")) << "the windows open on the scaled canvas";
    }
};

// The pickers: the panel (bgframe) and its list (tableview) grow with the screen width, the title and the close
// button keep 80 under the panel's top, and the body under them (scrollbar) holds the list, the board and the
// choose button.
struct Picker {
    const char *path;
    const char *close;
    std::vector<std::string> body;  // the body's parts under the list, top to bottom
    std::vector<std::string> above; // the body's parts above the list
};

const Picker kPickers[] = {
    {"Prefabs/SelectWeaponFrame", "SelectWeaponClose", {"Board", "SelectWeaponChoose"}, {}},
    {"Prefabs/SelectMaterialFrame", "SelectMaterialClose", {"Board", "SelectMaterialChoose"}, {}},
    {"Prefabs/SelectEquipFrame",
     "SelectEquipClose",
     {"Board", "SelectEquipChoose"},
     {"PickerSlotOn0", "PickerSlotOn1", "PickerSlotOn2", "PickerSlotOn3"}},
};

TEST_P(AdapterTemplatesTest, ThePickersPanelAndListGrowWithTheScreenWidthAndHoldTheirParts) {
    const float u = FrameTools::UIScale();
    EXPECT_FLOAT_EQ(u, GetParam().width / 750.0f);
    for (const Picker &p : kPickers) {
        SCOPED_TRACE(p.path);
        Object *win = Open(p.path);
        ASSERT_TRUE(win);
        auto *a = win->GetComponent<SelectRectAdapter>();
        ASSERT_TRUE(a);
        const std::string close = std::string("Panel/") + p.close;
        EXPECT_EQ(a->bgframe.Get(), RT(win->Find("Panel")));
        EXPECT_EQ(a->title.Get(), RT(win->Find("Panel/Title")));
        EXPECT_EQ(a->back.Get(), RT(win->Find(close)));
        EXPECT_EQ(a->tableview.Get(), RT(win->Find("Panel/Body/Scroll")));
        EXPECT_EQ(a->scrollbar.Get(), RT(win->Find("Panel/Body")));
        // The board shows once a cell is tapped; it is laid out for then.
        win->Find("Panel/Body/Board")->SetActive(true);
        StepFrames(2);

        EXPECT_NEAR(RT(win)->Size().x, W(), 1e-2);
        EXPECT_NEAR(RT(win)->Size().y, H(), 1e-2);
        EXPECT_NEAR(a->bgframe->Size().y, 380 * u + 570, 1e-2);
        EXPECT_NEAR(a->title->AnchoredPosition().y, 380 * u + 490, 1e-2);
        EXPECT_NEAR(a->back->AnchoredPosition().y, 380 * u + 490, 1e-2);
        EXPECT_NEAR(a->tableview->Size().y, 380 * u, 1e-2);
        EXPECT_NEAR(a->scrollbar->Size().y, 380 * u + 415, 1e-2);

        // The shade covers the whole screen, the panel lies within it.
        ExpectCovers(win, Screen());
        ExpectCovers(win->Find("Mask"), Screen());
        ExpectOnScreen(win, {"Panel", "Panel/Back", "Panel/Title", close});
        for (const char *part : {"Panel/Title", "Panel/Body", "Panel/Back"})
            ExpectInside(win, part, "Panel");
        ExpectInside(win, close, "Panel");
        ExpectInside(win, "Panel/Body", "Panel/Back");
        ExpectApart(win, "Panel/Title", "Panel/Body");
        ExpectApart(win, close, "Panel/Body");
        ExpectInside(win, "Panel/Body/Scroll", "Panel/Body");
        std::string previous = "Panel/Body/Scroll";
        for (const std::string &part : p.body) {
            const std::string path = "Panel/Body/" + part;
            ExpectInside(win, path, "Panel/Body");
            ExpectApart(win, path, previous);
            ExpectApart(win, path, "Panel/Body/Scroll");
            // Lower than the part before it.
            EXPECT_LE(Of(win->Find(path)).y1, Of(win->Find(previous)).y0 + 0.5f) << path << " under " << previous;
            previous = path;
        }
        for (const std::string &part : p.above) {
            const std::string path = "Panel/Body/" + part;
            ExpectInside(win, path, "Panel/Body");
            ExpectApart(win, path, "Panel/Body/Scroll");
            EXPECT_GE(Of(win->Find(path)).y0, Of(win->Find("Panel/Body/Scroll")).y1 - 0.5f) << path;
        }
        Object::DestroyImmediate(win);
    }
    ExpectNoUninitedRoot();
}

// The gear windows with a hero summary: the summary hangs from the top, the frame under it reaches the canvas
// bottom, full width, never lower than the design's 932, and the window's content lies in it.
struct GearWindow {
    const char *path;
    const char *holder; // the full-screen part holding the summary and the frame
    const char *close;
    std::vector<std::string> content;                 // under the frame
    std::vector<std::pair<std::string, float>> lists; // under the frame: the lists that take its extra height
};

const GearWindow kGearWindows[] = {
    {"Prefabs/SynthesisFrame", "Panel", "ForgeClose", {"WeaponPage/Hint", "WeaponPage/ForgeChooseWeapon"}, {}},
    {"Prefabs/PracticeFrame", "Box", "Close", {"Level", "White", "Slots", "Bottom"}, {}},
    {"Prefabs/BagFrame",
     "Panel",
     "BagClose",
     {"BagWeaponTab", "BagMaterialTab", "WeaponPage", "MaterialPage", "MaterialPage/Board"},
     {{"WeaponPage/Scroll", 760}, {"MaterialPage/Scroll", 450}}},
    {"Prefabs/EquipBagFrame",
     "Panel",
     "EquipBagClose",
     {"EquipSlotOn0", "EquipSlotOn1", "EquipSlotOn2", "EquipSlotOn3", "EquipBagEye", "Scroll"},
     {{"Scroll", 748}}},
    {"Prefabs/TalentFrame", "Panel", "TalentClose", {"Points", "TalentReset", "Tree", "Desc", "HeroLevel"}, {}},
    {"Prefabs/RandAttrFrame",
     "Panel",
     "RerollClose",
     {"ChoosePage/Hint", "ChoosePage/RerollChoose", "RerollPage/Piece", "RerollPage/CurTitle", "RerollPage/Pool",
      "RerollPage/Dice", "RerollPage/RerollRoll"},
     {}},
    {"Prefabs/ScrollFrame", "Panel", "Close", {"List", "Board"}, {{"List", 540}}},
};

TEST_P(AdapterTemplatesTest, TheFrameUnderTheHeroSummaryReachesTheBottomOfTheScreen) {
    for (const GearWindow &g : kGearWindows) {
        SCOPED_TRACE(g.path);
        Object *win = Open(g.path);
        ASSERT_TRUE(win);
        auto *a = win->GetComponent<FrameWithHeroDescAdapter>();
        ASSERT_TRUE(a);
        const std::string holder = g.holder;
        EXPECT_EQ(a->Desc.Get(), RT(win->Find(holder + "/Hero")));
        EXPECT_EQ(a->Frame.Get(), RT(win->Find(holder + "/Frame")));
        EXPECT_FLOAT_EQ(a->spacing, 15);
        EXPECT_FLOAT_EQ(a->frame_min_height, 932);

        EXPECT_NEAR(a->Frame->Size().x, W(), 1e-2);
        EXPECT_NEAR(a->Frame->Size().y, FrameHeight(), 1e-2);
        const Box frame = Of(win->Find(holder + "/Frame")), desc = Of(win->Find(holder + "/Hero"));
        EXPECT_NEAR(frame.y0, 0, 0.5f) << "the frame stands on the bottom of the screen";
        EXPECT_NEAR(desc.y1, H() - 87, 0.5f) << "the summary hangs from the top";
        EXPECT_NEAR(desc.y0 - frame.y1, std::min(15.0f, H() - 402 - 932 + 15), 0.5f) << "15 under the summary";
        ExpectOnScreen(win, {holder, holder + "/Back", holder + "/Title", holder + "/" + g.close, holder + "/Hero",
                             holder + "/Frame"});
        ExpectInside(win, holder + "/Hero", holder + "/Back");
        ExpectApart(win, holder + "/Hero", holder + "/Frame");
        ExpectApart(win, holder + "/Hero", holder + "/Title");
        // The close button sits on the summary's corner, drawn over it.
        EXPECT_GT(win->Find(holder + "/" + g.close)->SiblingIndex(), win->Find(holder + "/Hero")->SiblingIndex());
        // The backdrop fills the screen but a margin: nothing of the city shows above or below the window.
        const Box back = Of(win->Find(holder + "/Back"));
        EXPECT_NEAR(back.y0, 20, 0.5f);
        EXPECT_NEAR(back.y1, H() - 47, 0.5f);
        // Every page of the content laid out, each in the frame, within the backdrop and clear of the summary.
        ShowAll(win->Find(holder + "/Frame"));
        StepFrames(2);
        for (const std::string &c : g.content) {
            const std::string part = holder + "/Frame/" + c;
            ExpectInside(win, part, holder + "/Frame");
            ExpectInside(win, part, holder + "/Back");
            ExpectApart(win, part, holder + "/Hero");
        }
        for (const auto &[list, design] : g.lists) {
            ExpectInside(win, holder + "/Frame/" + list, holder + "/Frame");
            EXPECT_NEAR(RT(win->Find(holder + "/Frame/" + list))->Size().y, design + FrameHeight() - 932, 0.5f) << list;
        }
        Object::DestroyImmediate(win);
    }
    ExpectNoUninitedRoot();
}

// Practice: the white panel, the slots (mask) and the bottom share out how much taller than the design the
// frame is; the level stands above the white panel, the practice lines and the bar in it around the slots, the
// buttons in the bottom.
TEST_P(AdapterTemplatesTest, PracticesPanelsShareOutTheFramesExtraHeight) {
    Object *win = Open("Prefabs/PracticeFrame");
    ASSERT_TRUE(win);
    auto *p = win->GetComponent<PracticeWhiteAdapter>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->frame.Get(), RT(win->Find("Box/Frame")));
    EXPECT_EQ(p->white.Get(), RT(win->Find("Box/Frame/White")));
    EXPECT_EQ(p->mask.Get(), RT(win->Find("Box/Frame/Slots")));
    EXPECT_EQ(p->bottom.Get(), RT(win->Find("Box/Frame/Bottom")));

    const float a = FrameHeight() - 932;
    EXPECT_NEAR(p->white->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(p->white->AnchoredPosition().y, -0.25f * a - 410, 1e-2);
    EXPECT_NEAR(p->white->Size().y, 0.17f * a + 512, 1e-2);
    EXPECT_NEAR(p->bottom->AnchoredPosition().y, 0.47f * a + 148, 1e-2);
    EXPECT_NEAR(p->bottom->Size().y, 0.047f * a + 214, 1e-2);
    EXPECT_NEAR(p->mask->AnchoredPosition().y, a / 3 + 46, 1e-2);

    const std::vector<std::string> parts = {"Box/Frame/Level",
                                            "Box/Frame/White",
                                            "Box/Frame/Slots",
                                            "Box/Frame/Bottom",
                                            "Box/Frame/White/BottomLevel",
                                            "Box/Frame/White/BottomAtk",
                                            "Box/Frame/White/Bar",
                                            "Box/Frame/Bottom/AutoFill",
                                            "Box/Frame/Bottom/Upgrade"};
    ExpectOnScreen(win, parts);
    for (const std::string &part : parts) {
        ExpectInside(win, part, "Box/Frame");
        ExpectInside(win, part, "Box/Back");
    }
    for (int i = 0; i < 5; ++i)
        ExpectInside(win, "Box/Frame/Slots/S" + std::to_string(i), "Box/Frame/White");
    for (const char *part : {"BottomLevel", "BottomAtk", "Bar"})
        ExpectApart(win, std::string("Box/Frame/White/") + part, "Box/Frame/Slots");
    ExpectApart(win, "Box/Frame/Level", "Box/Frame/White");
    ExpectApart(win, "Box/Frame/Level", "Box/Hero");
    ExpectApart(win, "Box/Frame/White", "Box/Frame/Bottom");
    ExpectApart(win, "Box/Frame/Bottom/AutoFill", "Box/Frame/Bottom/Upgrade");
    ExpectApart(win, "Box/Frame/White/BottomLevel", "Box/Frame/White/BottomAtk");
    ExpectNoUninitedRoot();
}

// The forge: the fire rows (white) move down and the foot (mask) up by a third each of how much taller than the
// design the frame is; the weapon's card stays under the summary. The foot stays inside the frame.
TEST_P(AdapterTemplatesTest, TheForgesFireRowsAndFootShareOutTheFramesExtraHeight) {
    Object *win = Open("Prefabs/SynthesisFrame");
    ASSERT_TRUE(win);
    auto *m = win->GetComponent<MakeweaponWhiteAdapter>();
    ASSERT_TRUE(m);
    const std::string page = "Panel/Frame/MaterialPage";
    EXPECT_EQ(m->frame.Get(), RT(win->Find("Panel/Frame")));
    EXPECT_EQ(m->white.Get(), RT(win->Find(page + "/Fires")));
    EXPECT_EQ(m->mask.Get(), RT(win->Find(page + "/Foot")));

    // The weapon page first (no weapon chosen), then the material page with every part of it shown.
    ExpectOnScreen(win, {"Panel/Frame/WeaponPage/Hint", "Panel/Frame/WeaponPage/ForgeChooseWeapon"});
    ExpectInside(win, "Panel/Frame/WeaponPage", "Panel/Frame");
    ExpectApart(win, "Panel/Frame/WeaponPage/Hint", "Panel/Frame/WeaponPage/ForgeChooseWeapon");
    win->Find("Panel/Frame/WeaponPage")->SetActive(false);
    ShowAll(win->Find(page));
    StepFrames(2);

    const float b = (FrameHeight() - 932) / 3;
    EXPECT_NEAR(m->white->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(m->white->AnchoredPosition().y, -526 - b, 1e-2);
    EXPECT_NEAR(m->mask->AnchoredPosition().y, b + 46, 1e-2);

    std::vector<std::string> parts = {page + "/Desc",
                                      page + "/ForgeChangeWeapon",
                                      page + "/Fires",
                                      page + "/Foot",
                                      page + "/Foot/ForgeSplit",
                                      page + "/Foot/Ready/ForgeCombine",
                                      page + "/Foot/Ready/Percent",
                                      page + "/Foot/Cant/T"};
    for (int i = 0; i < 3; ++i)
        for (const char *row : {"Light", "Input", "Bg"})
            parts.push_back(page + "/Fires/" + row + std::to_string(i));
    for (const char *node : {"MaterialNode", "SelectNode", "Link"})
        parts.push_back(page + "/Fires/" + node);
    ExpectOnScreen(win, parts);
    for (const std::string &part : parts) {
        ExpectInside(win, part, "Panel/Frame");
        ExpectInside(win, part, "Panel/Back");
    }
    // The tag that points at the new fire's row stands on the window's edge, as it always has.
    ExpectOnScreen(win, {page + "/Fires/IndexTag"});
    ExpectInside(win, page + "/Fires/IndexTag", "Panel/Frame");
    for (const char *part : {"ForgeSplit", "Ready/ForgeCombine", "Ready/Percent", "Cant/T"})
        ExpectInside(win, page + "/Foot/" + part, page + "/Foot");
    ExpectApart(win, page + "/Desc", page + "/Fires");
    ExpectApart(win, page + "/Fires", page + "/Foot");
    ExpectApart(win, page + "/Foot/ForgeSplit", page + "/Foot/Ready/ForgeCombine");
    ExpectApart(win, page + "/Foot/Ready/Percent", page + "/Foot/Ready/ForgeCombine");
    ExpectApart(win, page + "/ForgeChangeWeapon", "Panel/Hero");
    for (int i = 0; i < 3; ++i)
        ExpectApart(win, page + "/Fires/Light" + std::to_string(i), page + "/Fires/MaterialNode");
    ExpectNoUninitedRoot();
}

// The world map is drawn for the design's aspect: it follows the screen's height on a phone near 9:16 and, on a
// taller one, grows up to the tallest aspect it allows (twice its width), keeping its width, so it fills more of
// the screen and its points stay on the picture they mark.
TEST_P(AdapterTemplatesTest, TheWorldMapGrowsInHeightOnATallerPhoneUpToItsTallestAspect) {
    Object *win = Open("Prefabs/WorldMapFrame");
    ASSERT_NE(win, nullptr);
    Object *map = Part(win, "Map");
    ASSERT_NE(map, nullptr);
    const Box b = Of(map);
    const float aspect = (H() / W()) / (1334.0f / 750.0f);
    const float g = 2.0f * 750.0f / 1334.0f;
    const float height = 1334.0f * std::min(aspect, g);
    EXPECT_NEAR(b.x1 - b.x0, 750.0f, 0.5f);
    EXPECT_NEAR(b.y1 - b.y0, height, 0.5f);
    EXPECT_NEAR((b.y0 + b.y1) / 2, H() / 2, 0.5f) << "the map stays centred";
}

INSTANTIATE_TEST_SUITE_P(Phones, AdapterTemplatesTest, ::testing::ValuesIn(kPhones),
                         [](const ::testing::TestParamInfo<Phone> &info) { return std::string(info.param.name); });

} // namespace
