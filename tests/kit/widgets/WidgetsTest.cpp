/*
 * Runs the bar, counter, text, lock and animation widgets frame by frame and checks what they show
 * on the host components they drive. A fixture root, written once per suite, holds the language
 * and style tables and one armature, and each test points the resource roots at it. Many tests add
 * a widget to an inactive object, set its fields and only then activate it, so that it starts
 * fully wired. Bars and counters change over frames, so their tests step time between setting a
 * value and reading the label.
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/tools/FrameTools.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "kit/widgets/ButtonFastLock.h"
#include "kit/widgets/NuroAnim.h"
#include "kit/widgets/NuroCoinText.h"
#include "kit/widgets/NuroMultiprogressbar.h"
#include "kit/widgets/NuroTextStyle.h"
#include "kit/widgets/TextEx.h"
#include "support/HostFixture.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/windows/StyleData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace NuroGame;
using host::Object;

namespace {

// "start" loops with one "change_value" in the middle of each 0.1 s loop, so a frame of 0.1 s counts one step.
const char *kCoinArmature = R"({
  "name": "coin",
  "armatures": [ { "name": "coin", "slots": [ { "name": "s" } ],
    "animations": [
      { "name": "normal", "duration": 1.0, "playTimes": 0 },
      { "name": "start", "duration": 0.1, "playTimes": 0, "events": [ { "time": 0.05, "name": "change_value" } ] },
      { "name": "action", "duration": 0.2, "playTimes": 1, "events": [ { "time": 0.1, "name": "FinishObserver" } ] }
    ] } ]
})";

// All three language columns get the same text, so the expected strings hold whichever of them the
// device language selects.
LanguageData Lang(std::string key, std::string english) {
    LanguageData row;
    row.key = std::move(key);
    row.english = std::move(english);
    row.chinese = row.english;
    row.traditionalchinese = row.english;
    return row;
}

// Colours are eight hex digits with alpha first: "FFFF0000" is opaque red and "FF00FF00" opaque
// green, which the style test relies on.
StyleData Style(int id, int size, std::string color, std::string outline, std::string shadow = "", float spread = 0) {
    StyleData row;
    row.styleID = id;
    row.FontSize = size;
    row.FontName = "Fonts/main";
    row.FontStyle = 1;
    row.Color = std::move(color);
    row.OutlineColor = std::move(outline);
    row.SoftShadowColor = std::move(shadow);
    row.SoftShadowSpread = spread;
    return row;
}

// Table readers load once per process, so the whole program reads one fixture root.
class WidgetsTest : public nurotest::HostTest {
protected:
    // GoogleTest calls this for WidgetsTest and again for the derived BarTest and CoinTest suites,
    // each time with a new folder. The contents are the same, so it makes no difference which
    // folder the tables were read from.
    static void SetUpTestSuite() {
        root_ = new nurotest::TempDir();
        auto data = root_->Path() / "data";
        std::filesystem::create_directories(data);
        // Binary mode keeps the encoded bytes unchanged on platforms that translate line ends. The
        // stream is a temporary, so the file is complete and closed at the end of the statement.
        std::ofstream(data / "LanguageData", std::ios::binary)
            << LanguageData::Encode({Lang("no_gold", "Not enough gold"), Lang("get_item", "Rewards")});
        std::ofstream(data / "StyleData", std::ios::binary) << StyleData::Encode({
            Style(1, 30, "FFFF0000", "FF000000", "80000000", 2),
            Style(2, 0, "FF00FF00", ""),
        });
        std::ofstream(data / "ModifyExcelData", std::ios::binary) << ModifyExcelData::Encode({});
        std::filesystem::create_directories(root_->Path() / "Armatures");
        std::ofstream(root_->Path() / "Armatures" / "coin_Data.json") << kCoinArmature;
    }
    static void TearDownTestSuite() {
        // The roots are reset before the folder goes, so that none of them points at a deleted
        // directory.
        host::Resources::ResetRoots();
        delete root_;
        root_ = nullptr;
    }
    WidgetsTest() {
        host::Resources::SetRoots({root_->Path()});
        host::ArmatureData::ClearCache();
    }
    ~WidgetsTest() override {
        RootModule::DestroyInstance();
        host::Time::SetTimeScale(1);
        host::ArmatureData::ClearCache();
    }
    // Adding components to an inactive object delays their start, which lets the caller set their
    // fields first. The caller has to activate the object afterwards.
    static Object *Inactive(const std::string &name, Object *parent = nullptr) {
        Object *o = Object::Create(name, parent);
        o->SetActive(false);
        return o;
    }

    static nurotest::TempDir *root_;
};
nurotest::TempDir *WidgetsTest::root_ = nullptr;

// ---- progress bar

class BarTest : public WidgetsTest {
protected:
    // Each call overwrites front, back and label, so they belong to the bar made last. A test with
    // two bars has to finish with the first before making the second.
    NuroMultiprogressbar *Bar(NuroMultiprogressbar::BARType type, NuroMultiprogressbar::TextType textType) {
        Object *o = Inactive("bar");
        front = Object::Create("front", o)->AddComponent<host::Slider>();
        back = Object::Create("back", o)->AddComponent<host::Slider>();
        label = Object::Create("label", o)->AddComponent<host::Text>();
        auto *b = o->AddComponent<NuroMultiprogressbar>();
        b->frontbar = front;
        b->backbar = back;
        b->text = label;
        b->bartype = type;
        b->indextype = textType;
        o->SetActive(true);
        return b;
    }
    host::Slider *front = nullptr, *back = nullptr;
    host::Text *label = nullptr;
};

TEST_F(BarTest, ShadowBarJumpsUpAndEasesDownSixPercentOfTheGapPerFrame) {
    using B = NuroMultiprogressbar;
    auto *bar = Bar(B::BARType::SHADOW_MOVE, B::TextType::MULTI);
    bar->SetFrontValue(100);
    Step();
    EXPECT_FLOAT_EQ(bar->BackValue(), 100);
    EXPECT_FLOAT_EQ(front->MaxValue(), 100);
    EXPECT_FLOAT_EQ(front->Value(), 100);
    EXPECT_EQ(label->GetText(), "100/100");

    bar->SetFrontValue(40);
    Step();
    // The gap is 100 - 40 = 60 and 6% of it is 3.6, giving 96.4. The next frame takes 6% of the
    // remaining 56.4, or 3.384, giving 93.016.
    EXPECT_NEAR(bar->BackValue(), 96.4f, 1e-4);
    EXPECT_NEAR(back->Value(), 96.4f, 1e-4);
    EXPECT_FLOAT_EQ(front->Value(), 40);
    Step();
    EXPECT_NEAR(bar->BackValue(), 93.016f, 1e-3);
    int frames = 0;
    // The exact comparison relies on the bar setting itself to the target at the end instead of
    // nearing it forever. The frame limit keeps a bar that never arrives from hanging the test.
    while (bar->BackValue() != 40 && frames < 1000) {
        float before = bar->BackValue();
        Step();
        ++frames;
        // Until the very last frame, each frame closes 6% of the gap.
        if (bar->BackValue() != 40) {
            EXPECT_NEAR(before - bar->BackValue(), (before - 40) * 0.06f, 1e-3);
        } else {
            // The jump to the target may only come when a step is under 0.1, so with a gap below
            // about 1.67. Easing down to that from 60 takes about 58 frames, well inside the limit
            // of 200.
            EXPECT_LT((before - 40) * 0.06f, 0.1f);
        }
    }
    EXPECT_FLOAT_EQ(bar->BackValue(), 40);
    EXPECT_LT(frames, 200);
}

TEST_F(BarTest, PredictBarMovesOnlyWhenSetAndSingleBarHidesTheBack) {
    using B = NuroMultiprogressbar;
    auto *predict = Bar(B::BARType::PREDICT_MOVE, B::TextType::SINGLE);
    predict->SetFrontValue(30);
    StepFrames(5);
    EXPECT_FLOAT_EQ(predict->BackValue(), 0);
    EXPECT_EQ(label->GetText(), "30");
    predict->SetBackValue(70);
    Step();
    EXPECT_FLOAT_EQ(back->Value(), 70);

    auto *single = Bar(B::BARType::SINGLE, B::TextType::SINGLE);
    // This is the second bar's slider, since Bar() replaced the member. It is hidden on
    // activation, before any frame runs.
    EXPECT_FALSE(back->GetObject()->ActiveSelf());
    single->SetFrontValue(20);
    StepFrames(3);
    EXPECT_FLOAT_EQ(single->BackValue(), 0);
}

TEST_F(BarTest, TextFormsAndRedrawOnlyOnChange) {
    using B = NuroMultiprogressbar;
    // The cases cover rounding with a thousands separator (123456 / 1000 is 12345.6%, shown as
    // "12,346%"), a value above the maximum, which is not cut off, and a maximum of 0, which gives
    // "0%".
    struct Case {
        B::TextType type;
        float front, max;
        const char *text;
    } cases[] = {
        {B::TextType::PERCENT, 1, 3, "33%"},        {B::TextType::PERCENT, 123456, 1000, "12,346%"},
        {B::TextType::PERCENT, 5, 0, "0%"},         {B::TextType::MULTI, 2.5f, 10, "2.5/10"},
        {B::TextType::MULTI, 0.1f, 100, "0.1/100"}, {B::TextType::SINGLE, 7, 100, "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto *bar = Bar(B::BARType::PREDICT_MOVE, c.type);
        bar->SetMaxValue(c.max);
        bar->SetFrontValue(c.front);
        Step();
        EXPECT_EQ(label->GetText(), c.text);
        // The same value again marks nothing, so the text is not rewritten.
        label->SetText("untouched");
        bar->SetFrontValue(c.front);
        bar->SetMaxValue(c.max);
        Step();
        EXPECT_EQ(label->GetText(), "untouched");
    }
}

TEST_F(BarTest, MissingPartsAreSkipped) {
    Object *o = Inactive("bare");
    auto *b = o->AddComponent<NuroMultiprogressbar>();
    o->SetActive(true);
    b->SetFrontValue(50);
    StepFrames(2);
    // The value still follows to 50 with no slider or label set: the logic runs on its own and
    // only the drawing is skipped.
    EXPECT_FLOAT_EQ(b->BackValue(), 50);
    EXPECT_TRUE(log.errors.empty());
}

// ---- coin counter

class CoinTest : public WidgetsTest {
protected:
    NuroCoinText *Coin() {
        Object *o = Inactive("coin");
        label = Object::Create("label", o)->AddComponent<host::Text>();
        armature = host::Armature::Build("Armatures/coin_Data", "coin", o, true);
        auto *c = o->AddComponent<NuroCoinText>();
        c->text = label;
        c->armatureComponent = armature;
        o->SetActive(true);
        return c;
    }
    // The shown value after each 0.1 s frame until the count ends.
    std::vector<std::string> Run(NuroCoinText *c, int maxFrames = 100) {
        std::vector<std::string> shown;
        // The loop ends at once when no count is running, so an empty list means that nothing
        // changed. Only changes of the label are recorded, and the frame limit ends a count that
        // never finishes.
        for (int i = 0; i < maxFrames && c->IsChanging(); ++i) {
            std::string before = label->GetText();
            Step(0.1);
            if (label->GetText() != before)
                shown.push_back(label->GetText());
        }
        return shown;
    }
    host::Text *label = nullptr;
    host::Armature *armature = nullptr;
};

TEST_F(CoinTest, CountsUpInGrowingStepsOneStepPerEvent) {
    NuroCoinText *c = Coin();
    EXPECT_EQ(armature->LastAnimationName(), "normal");
    c->SetValue(0);
    // Even 0 starts a change here, as a new counter is not taken to show 0 already. Setting a
    // value that has been shown, like the second 40 in the next test, starts nothing.
    EXPECT_TRUE(c->IsChanging());
    EXPECT_EQ(Run(c), (std::vector<std::string>{"0"})); // the first value shows at once, at the first event
    EXPECT_EQ(armature->LastAnimationName(), "normal");

    c->SetValue(1000);
    EXPECT_EQ(armature->LastAnimationName(), "start");
    // The steps are 371 twice, 49 five times, then 7 and 6. Each size is repeated while it fits
    // the gap: at 742 only 258 are left, so 49 takes over; at 987 only 13 are left, so 7 follows;
    // the last 6 land exactly on 1000.
    EXPECT_EQ(Run(c), (std::vector<std::string>{"371", "742", "791", "840", "889", "938", "987", "994", "1000"}));
    EXPECT_FALSE(c->IsChanging());
    EXPECT_EQ(armature->LastAnimationName(), "normal");
    EXPECT_EQ(c->current, 1000);
}

TEST_F(CoinTest, SmallGapsLowerTargetsAndValuesAlreadyShown) {
    NuroCoinText *c = Coin();
    c->SetValue(95);
    // The count has to end before the next SetValue, which during a count would only move the
    // target.
    Run(c);
    c->SetValue(100);
    EXPECT_EQ(Run(c), (std::vector<std::string>{"100"}));

    // Never counts down: a lower target shows at the next event.
    c->SetValue(40);
    EXPECT_EQ(Run(c), (std::vector<std::string>{"40"}));

    c->SetValue(40);
    EXPECT_FALSE(c->IsChanging());
    EXPECT_EQ(armature->LastAnimationName(), "normal");
}

TEST_F(CoinTest, ATargetGivenDuringACountOnlyMovesTheTarget) {
    NuroCoinText *c = Coin();
    c->SetValue(0);
    Run(c);
    c->SetValue(10);
    Step(0.1); // 7
    EXPECT_EQ(label->GetText(), "7");
    c->SetValue(11);
    // The 7 was on the label before Run started, so it is not in the list. The four left to 11 go
    // by ones.
    EXPECT_EQ(Run(c), (std::vector<std::string>{"8", "9", "10", "11"}));
}

// ---- localised text

TEST_F(WidgetsTest, LocalisedTextShowsKeysInTheDeviceLanguage) {
    Object *o = Inactive("t");
    auto *t = o->AddComponent<TextEx>();
    t->SetLocalization(true);
    // The qualified call bypasses TextEx::SetText, so the raw key is left in the text. Activation
    // then takes it as the key and translates it.
    t->host::Text::SetText("get_item"); // as a template leaves it
    o->SetActive(true);
    EXPECT_EQ(t->storekey, "get_item");
    EXPECT_EQ(t->GetText(), "Rewards");

    t->SetText("no_gold");
    EXPECT_EQ(t->GetText(), "Not enough gold");
    // The same key again is not translated again.
    t->host::Text::SetText("drawn by hand");
    t->SetText("no_gold");
    // The text written past TextEx survives because the widget compares keys, not what is shown.
    // Setting the same key again therefore cannot restore a text that was overwritten directly.
    EXPECT_EQ(t->GetText(), "drawn by hand");

    t->SetText("");
    EXPECT_EQ(t->storekey, "");
    EXPECT_EQ(t->GetText(), "");

    t->SetText("not_a_key");
    EXPECT_EQ(t->GetText(), "not_a_key");

    t->SetLocalization(false);
    t->SetText("no_gold");
    EXPECT_EQ(t->GetText(), "no_gold");
}

TEST_F(WidgetsTest, LocalisedTextFromATemplateTakesItsTextAsTheKey) {
    nlohmann::json t = {{"name", "label"},
                        {"components", {{{"type", "TextEx"}, {"Localization", true}, {"text", "no_gold"}}}}};
    Object *o = host::Templates::InstantiateJson(std::make_shared<const nlohmann::json>(t), nullptr);
    ASSERT_NE(o, nullptr);
    auto *text = o->GetComponent<host::Text>();
    // Looking up host::Text also finds the derived TextEx; the cast confirms that the type named
    // in the JSON was built.
    ASSERT_NE(dynamic_cast<TextEx *>(text), nullptr);
    EXPECT_EQ(text->GetText(), "Not enough gold");
    EXPECT_EQ(static_cast<TextEx *>(text)->storekey, "no_gold");
}

// ---- text style

TEST_F(WidgetsTest, TextStyleAppliesRowsAndTurnsOffEffectsALaterRowLacks) {
    Object *o = Object::Create("t");
    auto *text = o->AddComponent<host::Text>();
    text->fontSize = 18;
    FrameTools::SetTextStyle(text, 1);
    auto *style = o->GetComponent<NuroTextStyle>();
    ASSERT_NE(style, nullptr); // the helper adds the component
    EXPECT_EQ(style->StyleID, 1);
    EXPECT_EQ(text->fontSize, 30);
    EXPECT_EQ(text->fontStyle, host::FontStyle::Bold);
    EXPECT_FLOAT_EQ(text->color.r, 1);
    auto *outline = o->GetComponent<host::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->Enabled());
    auto *shadow = o->GetComponent<host::SoftShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->blurSpread, 2);

    style->Active(2);
    EXPECT_EQ(text->fontSize, 30); // size 0 keeps the widget's
    EXPECT_FLOAT_EQ(text->color.g, 1);
    // The effects are switched off and not removed, so the outline and shadow pointers fetched for
    // style 1 can still be read here.
    EXPECT_FALSE(outline->Enabled());
    EXPECT_FALSE(shadow->Enabled());

    style->Active(99);
    // An unknown style is logged with its id and leaves the text as the last row set it.
    EXPECT_TRUE(log.HasError("99"));
    EXPECT_EQ(text->fontSize, 30);
}

TEST_F(WidgetsTest, TextStyleSetOnTheTemplateAppliesAtCreation) {
    Object *o = Inactive("t");
    auto *text = o->AddComponent<host::Text>();
    // StyleID has to be set before activation, since the style is applied then and no frame is
    // stepped.
    o->AddComponent<NuroTextStyle>()->StyleID = 1;
    o->SetActive(true);
    EXPECT_EQ(text->fontSize, 30);
}

// ---- tap guard

TEST_F(WidgetsTest, TapGuardLocksForHalfASecondOfGameTime) {
    Object *o = Object::Create("btn");
    auto *lock = o->AddComponent<ButtonFastLock>();
    EXPECT_FALSE(lock->IsLock());
    lock->SetIsLock(true);
    // The totals of 0.45 s and 0.55 s lie on either side of the half second, each a full frame
    // away from it, so rounding in the summed frames cannot tip the result.
    StepSeconds(0.45, 0.05);
    EXPECT_TRUE(lock->IsLock());
    StepSeconds(0.1, 0.05);
    EXPECT_FALSE(lock->IsLock());

    lock->SetIsLock(true);
    host::Time::SetTimeScale(0);
    StepSeconds(2, 0.05);
    EXPECT_TRUE(lock->IsLock()); // a pause does not run the lock down
    host::Time::SetTimeScale(1);
    lock->SetIsLock(false);
    EXPECT_FALSE(lock->IsLock());
    EXPECT_FLOAT_EQ(lock->locktime, -1);
}

// ---- animation end

int g_finished = -1;
// A plain function, because NoticeCall::Of takes it as a template argument, so the result goes
// into a global: -1 for nothing heard, -2 for a notice without arguments, otherwise the first
// argument.
void OnFinish(NoticeID, Args *args) {
    g_finished = args && !args->empty() ? std::any_cast<int>((*args)[0]) : -2;
}

TEST_F(WidgetsTest, AnimPlaysItsActionAndAnnouncesTheEndFromTheFrameEvent) {
    g_finished = -1;
    NoticeUI::RegisterNotice(NoticeID::FINISH_ANIM, NoticeCall::Of<&OnFinish>());
    Object *o = Inactive("anim");
    auto *a = host::Armature::Build("Armatures/coin_Data", "coin", o, true);
    auto *anim = o->AddComponent<NuroAnim>();
    anim->anim = a;
    // The id is set before activation, as the action starts then; the end notice carries this id.
    anim->SetRequestID(7);
    o->SetActive(true);
    Step(0.05);
    EXPECT_EQ(a->LastAnimationName(), "action");
    EXPECT_EQ(g_finished, -1);
    // The event sits 0.1 s into "action". One frame of 0.05 s has not reached it; three more bring
    // the total to 0.2 s, which passes it.
    StepFrames(3, 0.05);
    EXPECT_EQ(g_finished, 7);
    // The callback has to be removed or it would stay registered after the test. The checks above
    // are all EXPECT, so a failed one does not return before this line.
    NoticeUI::UnRegisterNotice(NoticeID::FINISH_ANIM, NoticeCall::Of<&OnFinish>());
}

} // namespace
