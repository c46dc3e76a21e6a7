/*
 * Builds a NuroBlockScroll from a JSON template and checks the items it makes and the range it
 * scrolls in. Init makes one item for each index from 0 to the highest shown one, so
 * SetMaxShowIndex comes first. TestLevelItem records the index it is given, which lets the test
 * match items to positions.
 */
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/RectTransform.h"
#include "kit/widgets/BSBlockItem.h"
#include "kit/widgets/BSNotice.h"
#include "kit/widgets/NuroBlockScroll.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace NuroGame {

// A level item that remembers the index it was given.
class TestLevelItem : public BSBlockItem {
public:
    // Starts at -1 so that an item whose Init never ran cannot pass for item 0.
    int index = -1;
    void Init(int i) override { index = i; }
};
// The registration lets the JSON template below name this class as a component "type".
NURO_COMPONENT(TestLevelItem);

} // namespace NuroGame

using namespace NuroGame;
using host::Object;

namespace {

class BlockScrollTest : public nurotest::HostTest {};

TEST_F(BlockScrollTest, BuildsOneItemPerShownIndexFromTheHiddenTemplate) {
    nlohmann::json t = {
        {"name", "levels"},
        {"layer", 5},
        {"rect", {{"sizeDelta", {400, 100}}}},
        {"components",
         {{{"type", "ScrollRect"}, {"content", "content"}},
          {{"type", "NuroBlockScroll"}, {"template", "content/item"}, {"focus", "focus"}, {"scrollrect", ""}}}},
        {"children",
         {{{"name", "content"},
           {"rect", {{"sizeDelta", {1000, 100}}}},
           {"children",
            {{{"name", "item"}, {"rect", {{"sizeDelta", {80, 80}}}}, {"components", {{{"type", "TestLevelItem"}}}}}}}},
          {{"name", "focus"}, {"rect", {{"sizeDelta", {10, 100}}}}}}}};
    Object *o = host::Templates::InstantiateJson(std::make_shared<const nlohmann::json>(t), nullptr);
    ASSERT_NE(o, nullptr);
    auto *scroll = o->GetComponent<NuroBlockScroll>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(scroll->template_);
    scroll->SetMaxShowIndex(4);
    scroll->Init();
    EXPECT_FALSE(o->Find("content/item")->ActiveSelf());
    // The highest index is inclusive, so 4 gives the five items 0 to 4.
    ASSERT_EQ(scroll->items.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        auto *item = static_cast<TestLevelItem *>(scroll->items[i].Get());
        EXPECT_EQ(item->index, i);
        EXPECT_TRUE(item->GetObject()->ActiveSelf());
        EXPECT_EQ(item->GetObject()->Parent(), o->Find("content"));
        EXPECT_NE(item->GetObject()->GetComponent<host::LayoutElement>(), nullptr);
    }
    // Content width less view width: 1000 - 400 = 600. Positions therefore run from 0 at the start
    // of the row to -600 at its end.
    EXPECT_FLOAT_EQ(scroll->ScrollableWidth(), 600);
    // The position stays inside the row.
    scroll->SetPosX(-900);
    EXPECT_FLOAT_EQ(scroll->PosX(), -600);
    scroll->SetPosX(50);
    EXPECT_FLOAT_EQ(scroll->PosX(), 0);
}

TEST_F(BlockScrollTest, NothingShownBuildsNothing) {
    Object *o = Object::Create("empty");
    auto *scroll = o->AddComponent<NuroBlockScroll>();
    // The empty row needs -1, as 0 would already show one item. No template is set either, so Init
    // has to manage without one.
    scroll->SetMaxShowIndex(-1);
    scroll->Init();
    EXPECT_TRUE(scroll->items.empty());
}

} // namespace
