/*
 * Drives the interactive controls and layout groups through injected pointer, key and text input.
 * Tests build rects under the fixture's canvas, add the component to be tested, inject input and
 * step so that it takes effect. Expected positions are worked out from the canvas centre at (375,
 * 667). The controls report back through listeners that write to test locals.
 */
#include "WidgetFixture.h"

#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/ContentSizeFitter.h"
#include "host/widgets/GridLayoutGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"
#include "host/widgets/VerticalLayoutGroup.h"

using host::Object;
using host::Vec2;
using host::Vec3;

namespace {

class ControlsTest : public widgettest::WidgetTest {
protected:
    // Takes a position relative to the canvas centre, so {50, 0} is pressed at (425, 667). Press
    // and release share that point, which makes a click and not a drag.
    void Tap(Vec2 canvasPos) {
        Vec2 p{375 + canvasPos.x, 667 + canvasPos.y};
        Press(0, p);
        Release(0, p);
        Step();
    }
    Object *Pressable(const std::string &name, Vec2 pos, Vec2 size) {
        Object *o = AddRect(name, nullptr, pos, size);
        o->AddComponent<host::Image>();
        return o;
    }
};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
    Object *o = Pressable("ok", {0, 0}, {100, 100});
    auto *b = o->AddComponent<host::Button>();
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    Tap({0, 0});
    // The button's own flag is restored first, so only the CanvasGroup can be what blocks the next
    // tap.
    b->interactable = true;
    o->AddComponent<host::CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneLitAndTellsBoth) {
    auto *group = canvasObject->AddComponent<host::ToggleGroup>();
    std::vector<std::string> told;
    host::Toggle *t[2];
    for (int i = 0; i < 2; ++i) {
        // The toggles are 100 wide and 200 apart, so a tap can hit only one of them.
        Object *o = Pressable("t" + std::to_string(i), {i * 200.0f, 0}, {100, 100});
        t[i] = o->AddComponent<host::Toggle>();
        // Joining the group comes before the listener is added, so anything it changes is not
        // recorded in told.
        t[i]->SetGroup(group);
        t[i]->AddListener([&told, i](bool on) { told.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    Tap({0, 0});
    Tap({200, 0});
    // The group puts out the old one before the new one tells its listeners.
    EXPECT_EQ(told, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_FALSE(t[0]->IsOn());
    EXPECT_TRUE(t[1]->IsOn());
    Tap({200, 0}); // no switching off the lit one
    EXPECT_TRUE(t[1]->IsOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndClamps) {
    Object *o = Pressable("volume", {0, 0}, {200, 20});
    auto *s = o->AddComponent<host::Slider>();
    Object *fill = Object::Create("fill", o);
    auto *frt = fill->AddComponent<host::RectTransform>();
    // With no size of its own, the fill is as wide as its anchors make it, and the slider moves it
    // through them.
    frt->SetSizeDelta({0, 0});
    s->fillRect = frt;
    s->SetMaxValue(10);
    float told = -1;
    s->AddListener([&](float v) { told = v; });
    // The track runs from -100 to 100, so 50 is (50 + 100) / 200 = 0.75 of the way, or 7.5 with a
    // maximum of 10.
    Tap({50, 0}); // three quarters along
    EXPECT_NEAR(s->Value(), 7.5f, 1e-3f);
    EXPECT_NEAR(told, 7.5f, 1e-3f);
    EXPECT_NEAR(frt->AnchorMax().x, 0.75f, 1e-4f);
    s->wholeNumbers = true;
    // Beyond the maximum, so the value is clamped to 10.
    s->SetValue(42);
    EXPECT_EQ(s->Value(), 10);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextUpToItsLimitInCodePoints) {
    Object *o = Pressable("name", {0, 0}, {300, 60});
    auto *field = o->AddComponent<host::InputField>();
    Object *label = AddRect("text", o, {0, 0}, {300, 60});
    field->textComponent = label->AddComponent<host::Text>();
    Object *hint = AddRect("hint", o, {0, 0}, {300, 60});
    field->placeholder = hint->AddComponent<host::Text>();
    field->characterLimit = 4;
    std::string ended;
    field->AddEndEditListener([&](const std::string &t) { ended = t; });
    host::Input::InjectText("lost"); // typed before focus: dropped
    Step();
    Tap({0, 0});
    EXPECT_TRUE(field->IsFocused());
    // Five code points against a limit of four: the "c" is dropped. The kept text is 8 bytes in
    // UTF-8, so a limit counted in bytes would cut it shorter.
    host::Input::InjectText("勇者abc");
    Step();
    EXPECT_EQ(field->GetText(), "勇者ab");
    EXPECT_EQ(field->textComponent->GetText(), "勇者ab");
    EXPECT_FALSE(field->placeholder->Enabled());
    // Three presses in one frame must all count, and each removes a whole code point: four minus
    // three leaves the first character intact.
    host::Input::InjectKey(host::Key::Backspace);
    host::Input::InjectKey(host::Key::Backspace);
    host::Input::InjectKey(host::Key::Backspace);
    Step();
    EXPECT_EQ(field->GetText(), "勇");
    // Return ends the edit: the listener gets the text and the field loses focus.
    host::Input::InjectKey(host::Key::Return);
    Step();
    EXPECT_EQ(ended, "勇");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(ControlsTest, InputFieldEditsAtTheCaretAndReplacesTheSelection) {
    using host::Key;
    Object *o = Pressable("code", {0, 0}, {300, 60});
    auto *field = o->AddComponent<host::InputField>();
    field->textComponent = AddRect("text", o, {0, 0}, {300, 60})->AddComponent<host::Text>();
    field->characterLimit = 6;
    field->SetText("GIFT");
    EXPECT_EQ(field->CaretPosition(), 4u) << "set from outside, the caret waits at the end";
    Tap({0, 0});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(field->SelectedText(), "GIFT") << "focusing selects what the field holds";
    // Keys are injected before the text and both are handled in one step; the rows below rely on
    // the caret having moved by the time the text goes in.
    auto keys = [&](std::initializer_list<Key> ks, const std::string &typed = "") {
        for (Key k : ks)
            host::Input::InjectKey(k);
        if (!typed.empty())
            host::Input::InjectText(typed);
        Step();
    };
    keys({}, "码");
    EXPECT_EQ(field->GetText(), "码") << "typing replaces the selection";
    // The rows form one running session: each starts from the text, caret and selection the row
    // before it left, so adding or reordering rows changes the later expectations. Caret positions
    // count code points, which is why the caret after "码AB" is 3.
    struct Case {
        std::initializer_list<Key> keys;
        std::string typed;
        std::string text;
        size_t caret;
        std::string selected;
    } cases[] = {
        {{}, "AB", "码AB", 3, ""},
        {{Key::Left, Key::Left}, "x", "码xAB", 2, ""}, // typed at the caret, not at the end
        {{Key::Backspace}, "", "码AB", 1, ""},         // the character before the caret
        {{Key::Delete}, "", "码B", 1, ""},             // the one after it
        {{Key::Home, Key::SelectRight, Key::SelectRight}, "", "码B", 2, "码B"},
        {{Key::Right}, "", "码B", 2, ""}, // an arrow drops the selection at its side
        {{Key::SelectLeft}, "", "码B", 1, "B"},
        {{Key::Left}, "", "码B", 1, ""},
        {{Key::End}, "12345", "码B1234", 6, ""}, // what passes the limit is dropped
        {{Key::Home}, "z", "码B1234", 0, ""},    // full: nothing goes in at the start either
        {{Key::SelectAll, Key::Backspace}, "", "", 0, ""},
    };
    for (const Case &c : cases) {
        keys(c.keys, c.typed);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(field->CaretPosition(), c.caret);
        EXPECT_EQ(field->SelectedText(), c.selected);
    }
}

TEST_F(ControlsTest, VerticalGroupStacksChildrenAndTheFitterGrowsToThem) {
    Object *list = AddRect("list", nullptr, {0, 0}, {200, 10});
    auto *group = list->AddComponent<host::VerticalLayoutGroup>();
    // The first two values pad the sides and the last two the top and bottom, as the sums below
    // show.
    group->padding = {5, 5, 10, 10};
    group->spacing = 4;
    // Keeps the rows at their own height of 30.
    group->childForceExpandHeight = false;
    list->AddComponent<host::ContentSizeFitter>()->verticalFit = host::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        AddRect("row" + std::to_string(i), list, {0, 0}, {100, 30});
    AddRect("skipped", list, {0, 0}, {100, 500})->AddComponent<host::LayoutElement>()->ignoreLayout = true;
    Step();
    // Comes to 118. The ignored child would have added its 500 and another gap.
    EXPECT_NEAR(RT(list)->Size().y, 10 + 3 * 30 + 2 * 4 + 10, 1e-3f);
    Vec3 w[4];
    RT(list->Find("row1"))->GetWorldCorners(w);
    // The list grows evenly about its centre, so its top moves up to 667 + 59 = 726, and row1
    // begins at 682. Corner 1 is the top left.
    float top = 667 + RT(list)->Size().y / 2;
    EXPECT_NEAR(w[1].y, top - 10 - 30 - 4, 1e-3f);
    EXPECT_NEAR(w[1].x, 375 - 100 + 5, 1e-3f);
}

TEST_F(ControlsTest, GridFillsRowsFromTheTopLeft) {
    Object *grid = AddRect("grid", nullptr, {0, 0}, {330, 400});
    auto *g = grid->AddComponent<host::GridLayoutGroup>();
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 330 available and a fourth would not fit,
    // so c4 starts 110 to the right and 60 down from the grid's corner, at (320, 807). The cell
    // size replaces the children's own 1 x 1.
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    for (int i = 0; i < 5; ++i)
        AddRect("c" + std::to_string(i), grid, {0, 0}, {1, 1});
    Step();
    Vec3 w[4];
    RT(grid->Find("c4"))->GetWorldCorners(w); // second row, second column
    EXPECT_NEAR(w[1].x, 375 - 165 + 110, 1e-3f);
    EXPECT_NEAR(w[1].y, 667 + 200 - 60, 1e-3f);
    EXPECT_EQ(RT(grid->Find("c4"))->Size(), (Vec2{100, 50}));
}

} // namespace
