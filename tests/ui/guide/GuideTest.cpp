#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/guide/GuideConditionType.h"
#include "gear/guide/GuideModule.h"
#include "gear/guide/GuideRoot.h"
#include "gear/guide/GuideTag.h"
#include "gear/weapons/BagModule.h"
#include "host/loop/Time.h"
#include "host/render/Screen.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"
#include "tables/rows/windows/GuideData.h"
#include "tables/rows/windows/TutorialData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace NuroGame;
using host::Object;
using host::Vec2;
using Dict = tsl::ordered_map<std::string, int>;

namespace {

GuideData Row(int id, std::vector<std::string> names, std::vector<int> values, std::vector<std::string> activeNames,
              std::vector<int> activeValues, std::string note = "") {
    GuideData row;
    row.LogicID = id;
    row.ConditionNameArray = std::move(names);
    for (int v : values)
        row.ConditionValueArray.push_back(Xint(v));
    row.ActiveNameArray = std::move(activeNames);
    for (int v : activeValues)
        row.ActiceValueArray.push_back(Xint(v));
    row.Template = "Guide/finger";
    row.note = note.empty() ? "note" + std::to_string(id) : note;
    return row;
}

// Table readers load once per process, so the whole program reads one fixture root, searched before the
// build's resources (the window shell and its templates come from there).
class GuideTables : public ::testing::Environment {
public:
    void SetUp() override {
        root = new nurotest::TempDir();
        const auto &r = root->Path();
        std::filesystem::create_directories(r / "data");
        std::filesystem::create_directories(r / "Guide");
        std::ofstream(r / "data" / "GuideData", std::ios::binary) << GuideData::Encode({
            Row(10, {"EQUIP_WEAR"}, {0}, {}, {}),
            Row(11, {"EQUIP_WEAR"}, {1}, {}, {}),
            Row(12, {"", "EQUIP_WEAR"}, {5, 0}, {}, {}),
            Row(13, {}, {}, {}, {}),
            Row(14, {"MORETHAN_1_EQUIP", "custom_flag"}, {1, 2}, {}, {}),
            // A two-step chain: tapping the first opens the second.
            Row(201, {"MORETHAN_1_EQUIP", "EQUIP_WEAR"}, {1, 0}, {"EQUIP_WEAR", "", "seen_bag"}, {1, 9, 3},
                "tap to wear"),
            Row(202, {"EQUIP_WEAR", "EQUIP_UPGRADE"}, {1, 0}, {"EQUIP_UPGRADE"}, {1}, "tap to upgrade"),
            Row(300, {}, {}, {}, {}),
        });
        auto tutorial = [](int id, std::vector<std::string> pages) {
            TutorialData t;
            t.TutorialID = id;
            t.Template = std::move(pages);
            return t;
        };
        std::ofstream(r / "data" / "TutorialData", std::ios::binary) << TutorialData::Encode({
            tutorial(1, {"Guide/page1"}),
            tutorial(90, {"Guide/page1", "Guide/page2", "", "Guide/page1"}),
            tutorial(91, {""}),
        });
        std::ofstream(r / "Guide" / "finger.json") << R"({ "name": "finger", "rect": { "sizeDelta": [80, 80] },
                    "components": [ { "type": "Image", "raycastTarget": false } ] })";
        for (const char *page : {"page1", "page2"})
            std::ofstream(r / "Guide" / (std::string(page) + ".json"))
                << R"({ "name": ")" << page << R"(", "rect": { "sizeDelta": [600, 800] } })";
        host::Resources::ResetRoots();
        auto roots = host::Resources::Roots();
        roots.insert(roots.begin(), r);
        host::Resources::SetRoots(roots);
    }
    void TearDown() override {
        host::Resources::ResetRoots();
        delete root;
        root = nullptr;
    }
    static inline nurotest::TempDir *root = nullptr;
};
const auto *g_tables = ::testing::AddGlobalTestEnvironment(new GuideTables);

class GuideTest : public nurotest::HostTest {
protected:
    GuideTest() {
        host::KeyValueStore::Default().DeleteAll();
        NoticeUI::RegisterNotice(NoticeID::GUIDE_UPDATE, Counter());
    }
    ~GuideTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::GUIDE_UPDATE, Counter());
        RootModule::DestroyInstance();
        host::Time::SetTimeScale(1);
    }
    NoticeCall Counter() {
        static const char key = 0;
        return NoticeCall::Bind(this, &key, [this](NoticeID, Args *) { ++updates; });
    }
    static Dict Stored() { return StorageModule::LoadStruct<Dict>(StorageKey::GuideDict); }
    static GuideModule *Guide() { return GuideModule::Instance(); }

    int updates = 0;
};

TEST_F(GuideTest, ReadinessFollowsTheStoredFlags) {
    GuideModule *g = Guide();
    struct Case {
        int id;
        bool fresh, afterZero, afterOne;
    };
    // EQUIP_WEAR never written, then written as 0, then as 1.
    const Case cases[] = {
        {10, true, true, false}, // wants 0: absent counts as 0
        {11, false, false, true},
        {12, true, true, false}, // the empty name is ignored whatever it wants
        {13, true, true, true},  // no conditions: always ready
    };
    for (const Case &c : cases)
        EXPECT_EQ(g->IsPrepared(c.id), c.fresh) << c.id;
    g->ChangeDictValue(GuideConditionType::EQUIP_WEAR, 0);
    for (const Case &c : cases)
        EXPECT_EQ(g->IsPrepared(c.id), c.afterZero) << c.id;
    g->ChangeDictValue(GuideConditionType::EQUIP_WEAR, 1);
    for (const Case &c : cases)
        EXPECT_EQ(g->IsPrepared(c.id), c.afterOne) << c.id;

    // Every condition must hold, plain names as well as members.
    EXPECT_FALSE(g->IsPrepared(14));
    g->ChangeDictValue(GuideConditionType::MORETHAN_1_EQUIP, 1);
    EXPECT_FALSE(g->IsPrepared(14));
    g->guidedict["custom_flag"] = 2;
    EXPECT_TRUE(g->IsPrepared(14));

    EXPECT_FALSE(g->IsPrepared(0));
    EXPECT_FALSE(log.HasError("GuideData"));
    EXPECT_FALSE(g->IsPrepared(999)); // no row: never ready, and the table says so
    EXPECT_TRUE(log.HasError("999"));
}

TEST_F(GuideTest, ChangesAreSavedWholeAndAnnouncedEveryTime) {
    GuideModule *g = Guide();
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::GuideDict)); // creating the module writes nothing
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(g->GetDictValue(GuideConditionType::MORETHAN_1_EQUIP), 0);

    // A second and third equipment grant write the same 1 again, each saved and announced.
    for (int i = 0; i < 3; ++i)
        g->ChangeDictValue(GuideConditionType::MORETHAN_1_EQUIP, 1);
    EXPECT_EQ(updates, 3);
    g->ChangeDictValue(GuideConditionType::MORETHAN_1_MATERIAL, 0); // the last stack went
    EXPECT_EQ(Stored(), (Dict{{"MORETHAN_1_EQUIP", 1}, {"MORETHAN_1_MATERIAL", 0}}));

    // Activation writes the named flags (plain names too), skips empty names, and announces once.
    updates = 0;
    g->Active(201);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Stored(),
              (Dict{{"MORETHAN_1_EQUIP", 1}, {"MORETHAN_1_MATERIAL", 0}, {"EQUIP_WEAR", 1}, {"seen_bag", 3}}));
    EXPECT_FALSE(g->IsPrepared(201));
    EXPECT_TRUE(g->IsPrepared(202));
    // A step that writes nothing still saves and announces; guide 0 does neither.
    g->Active(300);
    EXPECT_EQ(updates, 2);
    g->Active(0);
    EXPECT_EQ(updates, 2);

    // The flags survive a restart of the registry.
    RootModule::DestroyInstance();
    EXPECT_EQ(Guide()->GetDictValue(GuideConditionType::EQUIP_WEAR), 1);
    EXPECT_EQ(Guide()->GetDictValue("seen_bag"), 3);
}

TEST_F(GuideTest, CreationRaisesGearFlagsButNeverLowersThem) {
    StorageModule::SaveStruct(StorageKey::GuideDict, Dict{{"MORETHAN_1_MATERIAL", 1}});
    // One owned piece of equipment and an empty material bag, in the gear modules themselves.
    EquipModule *equip = EquipModule::Instance();
    const std::vector<int> pieces = equip->GetEquiplist({true, true, true, true}, false);
    ASSERT_FALSE(pieces.empty());
    DataModule::Instance()->SetEquipHave(pieces.back(), true);
    ASSERT_EQ(BagModule::Instance()->GetMaterialBagNumber(), 0);
    GuideModule *g = Guide();
    EXPECT_EQ(g->GetDictValue(GuideConditionType::MORETHAN_1_EQUIP), 1);
    EXPECT_EQ(g->GetDictValue(GuideConditionType::MORETHAN_1_MATERIAL), 1); // an empty bag writes no 0
    EXPECT_EQ(Stored(), (Dict{{"MORETHAN_1_MATERIAL", 1}, {"MORETHAN_1_EQUIP", 1}}));
}

TEST_F(GuideTest, CreationRaisesTheMaterialFlagFromTheBagAndLeavesTheEquipmentFlagWithoutEquipment) {
    BagModule::Instance()->AddMaterialToBag(1, 2);
    ASSERT_EQ(BagModule::Instance()->GetMaterialBagNumber(), 1);
    GuideModule *g = Guide();
    EXPECT_EQ(g->GetDictValue(GuideConditionType::MORETHAN_1_MATERIAL), 1);
    EXPECT_EQ(Stored(), (Dict{{"MORETHAN_1_MATERIAL", 1}})) << "no equipment owned: no equipment flag";
}

TEST_F(GuideTest, DamagedFlagsReadAsNoneAndStayStoredUntilTheNextChange) {
    host::KeyValueStore::Default().SetString("GuideDict", "not a stream");
    GuideModule *g = Guide();
    EXPECT_TRUE(log.HasError("GuideDict"));
    EXPECT_TRUE(g->guidedict.empty());
    EXPECT_TRUE(g->IsPrepared(10));
    EXPECT_EQ(host::KeyValueStore::Default().GetString("GuideDict"), "not a stream");
}

// ---- tags and the overlay

class GuideTagTest : public GuideTest {
protected:
    GuideTagTest() {
        host::Screen::SetSize(750, 1334);
        canvas = Object::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::CanvasScaler>();
        overlay = Rect("GuideRoot", canvas, {0, 0}, {0, 0});
        auto *ort = overlay->GetComponent<host::RectTransform>();
        ort->SetAnchors({0, 0}, {1, 1});
        Object *tip = Rect("tip", overlay, {0, 0}, {300, 100});
        Rect("label", tip, {0, 0}, {300, 100})->AddComponent<host::Text>();
        guideRoot = overlay->AddComponent<GuideRoot>();
    }
    Object *Rect(const char *name, Object *parent, Vec2 pos, Vec2 size) {
        Object *o = Object::Create(name, parent);
        auto *rt = o->AddComponent<host::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return o;
    }
    // A button at a canvas position (origin at the screen centre) carrying a tag for the guide.
    GuideTag *Tagged(int guideID, Vec2 pos, bool withRoot = true) {
        Object *b = Rect("button", canvas, pos, {120, 60});
        b->AddComponent<host::Image>();
        auto *button = b->AddComponent<host::Button>();
        // Added at run time, the tag wakes before its owner fills it in, as a list cell's does.
        auto *tag = b->AddComponent<GuideTag>();
        tag->guideID = guideID;
        tag->button = button;
        if (withRoot)
            tag->fingerroot = b;
        tag->UpdateUI();
        return tag;
    }
    Object *Tip() const { return guideRoot->tip.Get(); }
    std::string TipText() const { return guideRoot->tipText->GetText(); }

    Object *canvas = nullptr;
    Object *overlay = nullptr;
    GuideRoot *guideRoot = nullptr;
};

TEST_F(GuideTagTest, OverlayLinesComeFromItsParentsRect) {
    EXPECT_EQ(GuideRoot::Instance.Get(), guideRoot);
    EXPECT_FLOAT_EQ(guideRoot->buttomLine, 200 - 1334 / 2.0f);
    EXPECT_FLOAT_EQ(guideRoot->rightLine, 750 / 2.0f - 150);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_FALSE(Tip()->ActiveSelf());
}

TEST_F(GuideTagTest, FingerSitsOnTheButtonThenMovesToTheOverlayAndGoesWhenTheStepIsDone) {
    Guide()->ChangeDictValue(GuideConditionType::MORETHAN_1_EQUIP, 1);
    GuideTag *wear = Tagged(201, {-100, 200});
    GuideTag *upgrade = Tagged(202, {100, 0});
    Object *button = wear->GetObject();
    ASSERT_TRUE(wear->finger);
    EXPECT_FALSE(upgrade->finger); // not ready yet
    Object *finger = wear->finger.Get();
    EXPECT_EQ(finger->Parent(), button);
    EXPECT_EQ(wear->note, "tap to wear");
    StepFrames(2);
    const Vec2 onScreen = finger->GetTransform().Position().XY();

    // Asking again with a finger present makes no second one.
    wear->UpdateUI();
    EXPECT_EQ(wear->finger.Get(), finger);

    // The hand-over waits 0.3 s of game time: nothing moves while the game is paused.
    host::Time::SetTimeScale(0);
    StepSeconds(1.0);
    EXPECT_EQ(finger->Parent(), button);
    host::Time::SetTimeScale(1);
    StepSeconds(0.35);
    EXPECT_EQ(finger->Parent(), overlay);
    EXPECT_NEAR(finger->GetTransform().Position().x, onScreen.x, 1e-3f);
    EXPECT_NEAR(finger->GetTransform().Position().y, onScreen.y, 1e-3f);
    EXPECT_TRUE(Tip()->ActiveSelf());
    EXPECT_EQ(TipText(), "tap to wear");
    EXPECT_EQ(guideRoot->curFinger.Get(), finger);

    // The tap activates the step: this finger goes at once, the next step's finger appears on its button.
    button->GetComponent<host::Button>()->Click();
    Step();
    EXPECT_FALSE(wear->finger);
    EXPECT_FALSE(Tip()->ActiveSelf());
    ASSERT_TRUE(upgrade->finger);
    EXPECT_EQ(upgrade->finger->Parent(), upgrade->GetObject());
    StepSeconds(0.35);
    EXPECT_TRUE(Tip()->ActiveSelf());
    EXPECT_EQ(TipText(), "tap to upgrade");

    // A tap on a step that is no longer ready writes nothing.
    updates = 0;
    button->GetComponent<host::Button>()->Click();
    EXPECT_EQ(updates, 0);
}

TEST_F(GuideTagTest, TipGoesAboveLowFingersAndRightFingersAreMirrored) {
    struct Case {
        Vec2 button;
        bool mirrored;
        float tipOffset;
    };
    const Case cases[] = {
        {{0, 0}, false, -150},      // the middle: tip below
        {{300, 100}, true, -150},   // right of the line (225): mirrored
        {{-300, -550}, false, 150}, // in the bottom 200 (below -467): tip above
        {{260, -600}, true, 150},
    };
    for (const Case &c : cases) {
        GuideTag *tag = Tagged(300, c.button);
        StepSeconds(0.35);
        Object *finger = tag->finger.Get();
        ASSERT_NE(finger, nullptr);
        ASSERT_EQ(finger->Parent(), overlay);
        EXPECT_FLOAT_EQ(finger->GetTransform().LocalPosition().x, c.button.x);
        EXPECT_EQ(finger->GetTransform().LocalScale().x, c.mirrored ? -1.0f : 1.0f) << c.button.x;
        EXPECT_FLOAT_EQ(Tip()->GetTransform().LocalPosition().x, 0);
        EXPECT_FLOAT_EQ(Tip()->GetTransform().LocalPosition().y, c.button.y + c.tipOffset) << c.button.y;
        Object::DestroyImmediate(tag->GetObject());
        Object::DestroyImmediate(finger);
    }
}

TEST_F(GuideTagTest, HiddenButtonKeepsItsFingerAndSendsNoTip) {
    GuideTag *tag = Tagged(13, {0, 0});
    Object *finger = tag->finger.Get();
    ASSERT_NE(finger, nullptr);
    // Hide the button's content but not the tag: the finger waits under the button.
    Object *holder = Rect("holder", canvas, {0, 0}, {10, 10});
    holder->SetActive(false);
    tag->button = Rect("hiddenbutton", holder, {0, 0}, {10, 10})->AddComponent<host::Button>();
    StepSeconds(2);
    EXPECT_EQ(finger->Parent(), tag->GetObject());
    EXPECT_FALSE(Tip()->ActiveSelf());
    EXPECT_EQ(guideRoot->curFinger.Get(), nullptr);
    // Once it shows, the tip follows.
    holder->SetActive(true);
    Step();
    EXPECT_EQ(finger->Parent(), overlay);
    EXPECT_TRUE(Tip()->ActiveSelf());
}

TEST_F(GuideTagTest, DisablingATagHidesItsFingerAndTipAndEnablingShowsTheFingerAgain) {
    GuideTag *tag = Tagged(13, {0, 0});
    StepSeconds(0.35);
    Object *finger = tag->finger.Get();
    ASSERT_TRUE(Tip()->ActiveSelf());
    tag->SetEnabled(false);
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_FALSE(Tip()->ActiveSelf());
    tag->SetEnabled(true);
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_FALSE(Tip()->ActiveSelf()); // the tip waits for the next hand-over notice
    EXPECT_EQ(tag->finger.Get(), finger);

    // Without an overlay on screen disabling still works (the overlay takes the handed-over finger with it).
    GuideTag *waiting = Tagged(13, {100, 100});
    ASSERT_TRUE(waiting->finger);
    Object::DestroyImmediate(overlay);
    EXPECT_EQ(GuideRoot::Instance.Get(), nullptr);
    waiting->SetEnabled(false);
    EXPECT_FALSE(waiting->finger->ActiveSelf());
}

TEST_F(GuideTagTest, TagsWithoutAGuideOrARootShowNoFinger) {
    GuideTag *none = Tagged(0, {0, 0});
    EXPECT_FALSE(none->finger);
    updates = 0;
    none->button->Click();
    EXPECT_EQ(updates, 0);

    // No finger without a root, but a tap on its ready step still activates it.
    Guide()->ChangeDictValue(GuideConditionType::MORETHAN_1_EQUIP, 1);
    GuideTag *rootless = Tagged(201, {0, 0}, false);
    Step();
    EXPECT_FALSE(rootless->finger);
    rootless->button->Click();
    EXPECT_EQ(Guide()->GetDictValue(GuideConditionType::EQUIP_WEAR), 1);
}

TEST_F(GuideTagTest, TagInAWindowTemplateFindsItsParts) {
    const auto dir = GuideTables::root->Path() / "Guide";
    std::ofstream(dir / "window.json") << R"({ "name": "window", "rect": { "sizeDelta": [400, 400] },
        "children": [ { "name": "bag", "rect": { "sizeDelta": [100, 60] },
          "components": [ { "type": "Image" }, { "type": "Button" },
                          { "type": "GuideTag", "guideID": 13, "fingerroot": ".", "button": "." } ] } ] })";
    Object *w = host::Templates::Instantiate("Guide/window", canvas);
    ASSERT_NE(w, nullptr);
    auto *tag = w->Find("bag")->GetComponent<GuideTag>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->guideID, 13);
    EXPECT_EQ(tag->button.Get(), w->Find("bag")->GetComponent<host::Button>());
    ASSERT_TRUE(tag->finger); // its enable step already saw the filled fields
    StepSeconds(0.35);
    EXPECT_EQ(TipText(), "note13");
}

} // namespace
