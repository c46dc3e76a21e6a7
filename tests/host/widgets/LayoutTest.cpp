/*
 * Checks where rect transforms land on screen against pixel positions worked out by hand, on the
 * design screen of 750 x 1334 and on 1080 x 1920. The rects hang under the fixture's canvas; a
 * test sets them up, runs a frame with Step and then reads corners or sizes back. The canvas
 * scales with the screen's width, so on the wider screen one design unit covers 1.44 pixels.
 */
#include "WidgetFixture.h"

#include "host/scene/Templates.h"

using host::Vec2;
using host::Vec3;

namespace {

class LayoutTest : public widgettest::WidgetTest {};

// One rect and the pixels its corners must reach. On an axis where the anchors differ, sizeDelta
// is added to the span between them: the lower half of the design screen is 750 x 667, and -20 on
// both axes leaves 730 x 647, from 10, 10 to 740, 657.
struct Case {
    const char *name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    int screenW, screenH;
    Vec2 bottomLeft, topRight; // screen pixels, y up
};

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectsOnTwoScreens) {
    const Case cases[] = {
        {"top-right corner, design screen",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         750,
         1334,
         {640, 1264},
         {740, 1314}},
        {"top-right corner, 1080 x 1920",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         1080,
         1920,
         {921.6f, 1819.2f},
         {1065.6f, 1891.2f}},
        {"lower half stretched, design screen",
         {0, 0},
         {1, 0.5f},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         750,
         1334,
         {10, 10},
         {740, 657}},
        {"lower half stretched, 1080 x 1920",
         {0, 0},
         {1, 0.5f},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         1080,
         1920,
         {14.4f, 14.4f},
         {1065.6f, 945.6f}},
        {"centre, pivot bottom-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {0, 0},
         1080,
         1920,
         {540, 960},
         {828, 1104}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host::Screen::SetSize(c.screenW, c.screenH);
        host::Object *o = host::Object::Create("r", canvasObject);
        auto *rt = o->AddComponent<host::RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        Step();
        // Corner 0 is the bottom left and corner 2 the top right, so these two fix the whole rect.
        Vec3 w[4];
        rt->GetWorldCorners(w);
        EXPECT_NEAR(w[0].x, c.bottomLeft.x, 0.05f);
        EXPECT_NEAR(w[0].y, c.bottomLeft.y, 0.05f);
        EXPECT_NEAR(w[2].x, c.topRight.x, 0.05f);
        EXPECT_NEAR(w[2].y, c.topRight.y, 0.05f);
        // A failed EXPECT does not leave the loop, so the rect is removed before the next case
        // even when a corner is off.
        host::Object::DestroyImmediate(o);
    }
}

TEST_F(LayoutTest, CanvasScalesToTheScreenWidth) {
    host::Screen::SetSize(1080, 1920);
    Step();
    auto *rt = canvas->GetRectTransform();
    // 1080 / 750 = 1.44. The height in canvas units follows from the same factor, 1920 / 1.44 =
    // 1333.333, and so differs slightly from the design's 1334.
    EXPECT_NEAR(canvas->ScaleFactor(), 1.44f, 1e-4f);
    EXPECT_NEAR(rt->Size().x, 750, 1e-3f);
    EXPECT_NEAR(rt->Size().y, 1333.333f, 1e-2f);
}

TEST_F(LayoutTest, StretchedChildFollowsItsParentAndTransformMovesShiftTheAnchoredPosition) {
    host::Object *parent = AddRect("panel", nullptr, {0, 0}, {400, 200});
    host::Object *child = host::Object::Create("fill", parent);
    auto *crt = child->AddComponent<host::RectTransform>();
    crt->SetAnchors({0, 0}, {1, 1});
    crt->SetSizeDelta({-40, -40});
    RT(parent)->SetSizeDelta({600, 300});
    Step();
    // The anchors span the whole parent, so the child is the parent's new size less 40 on each
    // axis.
    EXPECT_EQ(crt->Size(), (Vec2{560, 260}));
    // A window script moving the transform directly keeps the anchors' sense of where it is.
    child->GetTransform().SetLocalPosition({30, -10, 0});
    EXPECT_EQ(crt->AnchoredPosition(), (Vec2{30, -10}));
    // Another resize must leave the offset from the anchors alone while the width follows: 800 -
    // 40 = 760.
    RT(parent)->SetSizeDelta({800, 300});
    Step();
    EXPECT_EQ(child->GetTransform().LocalPosition().XY(), (Vec2{30, -10}));
    EXPECT_EQ(crt->Size().x, 760);
}

TEST_F(LayoutTest, TemplateRectObjectsGetARectTransform) {
    auto node = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Tips", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                 "sizeDelta": [120, 40], "anchoredPosition": [5, -5]},
        "components": [{"type": "Image", "color": "#FF000080"}, {"type": "Button"}]})"));
    host::Object *o = host::Templates::InstantiateJson(node, canvasObject);
    ASSERT_NE(o, nullptr);
    auto *rt = RT(o);
    ASSERT_NE(rt, nullptr);
    Step();
    Vec3 w[4];
    rt->GetWorldCorners(w);
    // Corner 1 is the top left, where the anchors and the pivot both sit, so the offset 5, -5 is
    // measured straight from the screen's top-left corner.
    EXPECT_NEAR(w[1].x, 5, 1e-3f);
    EXPECT_NEAR(w[1].y, 1334 - 5, 1e-3f);
    EXPECT_FALSE(log.HasError("unknown component"));
}

} // namespace
