// The one slot rule every window component reads its template by (FrameParts, and TemplateRefs and GearUI
// which hand their reads to it): what a slot binds, and that a missing slot binds nothing.
#include "kit/frame/FrameParts.h"

#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

using host::Object;
using NuroGame::FrameParts;

// Builds Window > Box > Title, with a button on Window and a text on Title. Box carries neither,
// which makes it the part that exists but lacks the wanted component.
class FramePartsTest : public nurotest::HostTest {
protected:
    FramePartsTest() {
        root = Object::Create("Window");
        rootButton = root->AddComponent<host::Button>();
        box = Object::Create("Box", root);
        title = Object::Create("Title", box);
        titleText = title->AddComponent<host::Text>();
    }
    Object *root = nullptr;
    Object *box = nullptr;
    Object *title = nullptr;
    host::Button *rootButton = nullptr;
    host::Text *titleText = nullptr;
};

TEST_F(FramePartsTest, ASlotNamesAPathBelowTheObjectOrTheObjectItselfAndAMissingOneNothing) {
    struct Case {
        const char *name;
        nlohmann::json props;
        Object *expected; // what the slot "part" names
    };
    // An empty path and "." both give the root, while an absent property gives null, so leaving a
    // slot out differs from leaving it blank.
    const Case cases[] = {
        {"a path", {{"part", "Box/Title"}}, title},
        {"one step", {{"part", "Box"}}, box},
        {"dot is the object itself", {{"part", "."}}, root},
        {"empty is the object itself", {{"part", ""}}, root},
        {"no such path", {{"part", "Box/Nothing"}}, nullptr},
        {"no property", {{"other", "Box"}}, nullptr},
        {"not a text", {{"part", 3}}, nullptr},
        {"props not an object", nlohmann::json::array({"Box"}), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameParts::FindObject(root, c.props, "part"), c.expected);
    }
    // Even "." needs an object to start from; a null root yields null instead of being
    // dereferenced.
    EXPECT_EQ(FrameParts::FindObject(nullptr, {{"part", "."}}, "part"), nullptr);
}

TEST_F(FramePartsTest, BindingFillsAReferenceAndAMissingSlotOrPartLeavesItAsItWas) {
    host::Ref<host::Text> text;
    FrameParts::Bind(text, root, {{"text", "Box/Title"}}, "text");
    EXPECT_EQ(text.Get(), titleText);
    // The same reference goes through the three calls, so it still holds Title's text from the
    // first and shows whether a failed bind cleared it.
    FrameParts::Bind(text, root, {{"text", "Box/Nothing"}}, "text");
    EXPECT_EQ(text.Get(), titleText);
    FrameParts::Bind(text, root, {{"text", "Box"}}, "text"); // the object has no text
    EXPECT_EQ(text.Get(), titleText);

    host::Ref<host::Button> button;
    FrameParts::Bind(button, root, {{"button", "."}}, "button");
    EXPECT_EQ(button.Get(), rootButton);

    host::Ref<Object> object;
    FrameParts::Bind(object, root, {{"node", "Box"}}, "node");
    EXPECT_EQ(object.Get(), box);
}

TEST_F(FramePartsTest, ABoundArrayKeepsEachEntrysPlaceAndStartsAfresh) {
    // Starts with one entry, so appending instead of replacing would give 5 entries below, not 4.
    std::vector<host::Ref<host::Text>> texts{host::Ref<host::Text>(titleText)};
    FrameParts::BindAll(texts, root, {{"texts", {"Box/Title", "Box/Nothing", 7, "Box"}}}, "texts");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].Get(), titleText);
    // Failed entries stay as empty references and are not skipped, so index i in the template
    // remains index i here. Callers must therefore expect nulls within the array.
    EXPECT_EQ(texts[1].Get(), nullptr);
    EXPECT_EQ(texts[2].Get(), nullptr);
    EXPECT_EQ(texts[3].Get(), nullptr);

    // A single path is not taken as a list of one. The four earlier entries are dropped as well,
    // unlike Bind, which keeps the old value when its slot fails.
    FrameParts::BindAll(texts, root, {{"texts", "Box/Title"}}, "texts"); // not an array: nothing
    EXPECT_TRUE(texts.empty());
}

} // namespace
