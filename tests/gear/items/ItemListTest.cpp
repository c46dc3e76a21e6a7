/*
 * Builds item widgets from JSON templates and checks what they show and where they sit. Item
 * values go in through ShowItem, InitShow or SetIcon, and the tests read back texts, sprite paths,
 * active flags and positions from the resulting objects. Each test instantiates its own widget
 * tree, and the fixture tears down the module registry afterwards.
 */
#include "gear/items/ItemList.h"
#include "base/registry/RootModule.h"
#include "gear/items/CrystalIcon.h"
#include "gear/items/Item.h"
#include "gear/items/ItemBar.h"
#include "gear/items/Itemicon.h"
#include "gear/items/ValueIcon.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

using namespace NuroGame;
using host::Object;
using nlohmann::json;

namespace {

// One list row of 280 by 50, anchored at the top left so that its position is a plain offset from
// the content's corner. It starts inactive because it is the pattern for the copies and must not
// appear as a row itself. The component finds its icon and text by child name.
json Row(const std::string &name) {
    return {{"name", name},
            {"active", false},
            {"rect", {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}}, {"sizeDelta", {280, 50}}}},
            {"components", {{{"type", "ItemBar"}, {"icon", "Icon"}, {"text", "Text"}}}},
            {"children",
             {{{"name", "Icon"}, {"rect", {{"sizeDelta", {44, 44}}}}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Text"}, {"rect", {{"sizeDelta", {200, 44}}}}, {"components", {{{"type", "Text"}}}}}}}};
}

// The shipped item types (gold, diamonds, materials ...) draw from the packed ItemData table.
class ItemListTest : public nurotest::HostTest {
protected:
    ~ItemListTest() override { RootModule::DestroyInstance(); }

    // The list is 560 wide, room for two rows of 280 side by side. The content is stretched to the
    // parent's width with no extra size, so the list needs to set its height alone. The result is
    // null when the template can't be built, and callers assert on that first.
    ItemList *MakeList() {
        json t = {
            {"name", "Loot"},
            {"rect", {{"sizeDelta", {560, 200}}}},
            {"components", {{{"type", "ItemList"}, {"content", "Content"}, {"template", "Content/Row"}}}},
            {"children",
             {{{"name", "Content"},
               {"rect", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 0}}}},
               {"children", {Row("Row")}}}}}};
        Object *o = host::Templates::InstantiateJson(std::make_shared<const json>(t), nullptr);
        return o ? o->GetComponent<ItemList>() : nullptr;
    }
    static std::string TextOf(ItemBar *bar) { return bar->text.Get()->GetText(); }
    static std::string IconOf(ItemBar *bar) { return bar->icon.Get()->SpritePath(); }
};

TEST_F(ItemListTest, RowsFillTwoColumnsDownwardsAndTheContentGrowsByLines) {
    ItemList *list = MakeList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->template_.Get()->GetObject()->ActiveSelf());
    EXPECT_EQ(list->itemcount, 0);
    for (int i = 0; i < 5; ++i)
        list->ShowItem(ItemObj(Item::Gold, 0, 10 + i), 0);
    ASSERT_EQ(list->Rows().size(), 5u);
    // Row i sits at x = (i % 2) * 280 and y = -(i / 2) * 50, so the fifth one starts a third line
    // at (0, -100).
    const host::Vec2 expected[] = {{0, 0}, {280, 0}, {0, -50}, {280, -50}, {0, -100}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ItemBar *row = list->Rows()[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->GetObject()->ActiveSelf());
        EXPECT_EQ(row->GetObject()->Parent(), list->content.Get()->GetObject());
        auto *rect = row->GetObject()->GetComponent<host::RectTransform>();
        EXPECT_EQ(rect->AnchoredPosition().x, expected[i].x);
        EXPECT_EQ(rect->AnchoredPosition().y, expected[i].y);
        // Each copy shows its own item, not the last one written.
        EXPECT_EQ(TextOf(row), std::to_string(10 + i));
    }
    // Five rows take three lines, the last half empty: 3 * 50 = 150.
    EXPECT_EQ(list->content.Get()->Size().y, 150.0f);
    EXPECT_EQ(list->content.Get()->Size().x, 560.0f); // the width stays the parent's
}

TEST_F(ItemListTest, InitShowMergesAmountsSortsByTypeAndChangesTheCallersList) {
    ItemList *list = MakeList();
    ASSERT_NE(list, nullptr);
    // The two gold entries are separated and the highest type comes first, so both merging and
    // sorting have work to do: 10 + 5 becomes a single 15, and diamonds move ahead of gold and the
    // weapon.
    ItemObjList items{MakeItem(Item::Weapon, 1001, 0), MakeItem(Item::Gold, 0, 10), MakeItem(Item::Diamond, 0, 3),
                      MakeItem(Item::Gold, 0, 5)};
    list->InitShow(items, 0);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(*items[0], ItemObj(Item::Diamond, 0, 3));
    EXPECT_EQ(*items[1], ItemObj(Item::Gold, 0, 15));
    EXPECT_EQ(items[2]->itemType, Item::Weapon);
    ASSERT_EQ(list->Rows().size(), 3u);
    EXPECT_EQ(TextOf(list->Rows()[0].Get()), "3");
    EXPECT_EQ(IconOf(list->Rows()[0].Get()), "Image/Item/diamond");
    EXPECT_EQ(TextOf(list->Rows()[1].Get()), "15");
    EXPECT_EQ(IconOf(list->Rows()[1].Get()), "Image/Item/gold");
    EXPECT_EQ(list->content.Get()->Size().y, 100.0f);

    // A second list adds its rows after the first one's.
    ItemObjList more{MakeItem(Item::Exp, 0, 7)};
    list->InitShow(more, 0);
    ASSERT_EQ(list->Rows().size(), 4u);
    // The fourth row continues the layout at index 3: second column, second line. It does not
    // start a new line for the new list.
    auto *rect = list->Rows()[3].Get()->GetObject()->GetComponent<host::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition().x, 280.0f);
    EXPECT_EQ(rect->AnchoredPosition().y, -50.0f);
}

TEST_F(ItemListTest, AnIconSlotShowsOnlyTheWidgetOfTheItemsType) {
    // Sets both "icon" and "image" to the same child, so one shape serves ItemBar as well as
    // ValueIcon.
    auto slot = [](const std::string &name, const std::string &type) {
        return json{{"name", name},
                    {"components", {{{"type", type}, {"icon", "P"}, {"image", "P"}, {"text", "T"}}}},
                    {"children",
                     {{{"name", "P"}, {"components", {{{"type", "Image"}}}}},
                      {{"name", "T"}, {"components", {{{"type", "Text"}}}}}}}};
    };
    json t = {{"name", "Icon"},
              {"components",
               {{{"type", "Itemicon"},
                 {"equipicon", "E"},
                 {"weaponicon", "W"},
                 {"materialicon", "M"},
                 {"scrollicon", "S"},
                 {"valueicon", "V"}}}},
              {"children",
               {slot("E", "ItemBar"), slot("W", "ItemBar"), slot("M", "ItemBar"), slot("S", "ItemBar"),
                slot("V", "ValueIcon")}}};
    Object *o = host::Templates::InstantiateJson(std::make_shared<const json>(t), nullptr);
    auto *icon = o->GetComponent<Itemicon>();
    ASSERT_NE(icon, nullptr);
    struct Case {
        int type;
        const char *shown;
    } cases[] = {{Item::Weapon, "W"}, {Item::Equip, "E"}, {Item::Material, "M"},
                 {Item::Scroll, "S"}, {Item::Gold, "V"},  {Item::TalentExp, "V"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // The same widget is reused for each case, so SetIcon has to hide the slot shown before as
        // well as show the new one. Gold and talent experience are amounts and share the slot V.
        icon->SetIcon(ItemObj(c.type, 0, 25));
        for (const char *name : {"E", "W", "M", "S", "V"})
            EXPECT_EQ(o->Find(name)->ActiveSelf(), std::string(name) == c.shown) << name;
    }
    // An amount is written as the type's name with its amount, on the type's big picture.
    icon->SetIcon(ItemObj(Item::Gold, 0, 25));
    EXPECT_EQ(o->Find("V/T")->GetComponent<host::Text>()->GetText(), "Gold+25");
    EXPECT_EQ(o->Find("V/P")->GetComponent<host::Image>()->SpritePath(), "Image/Item/gold_big");
}

TEST_F(ItemListTest, AnItemLineNamesTheItemAndItsAmount) {
    json t = {{"name", "Line"},
              {"components", {{{"type", "CrystalIcon"}, {"Name", "N"}, {"Num", "V"}}}},
              {"children",
               {{{"name", "N"}, {"components", {{{"type", "Text"}}}}},
                {{"name", "V"}, {"components", {{{"type", "Text"}}}}}}}};
    Object *o = host::Templates::InstantiateJson(std::make_shared<const json>(t), nullptr);
    auto *line = o->GetComponent<CrystalIcon>();
    ASSERT_NE(line, nullptr);
    line->SetIcon(ItemObj(Item::Diamond, 0, 40));
    EXPECT_EQ(line->Name.Get()->GetText(), "Diamonds");
    // The number is preceded by the type's own text from ItemTypeToStr, whereas Name carries the
    // readable name.
    EXPECT_EQ(line->Num.Get()->GetText(), Item::ItemTypeToStr(Item::Diamond) + "+40");
}

} // namespace
