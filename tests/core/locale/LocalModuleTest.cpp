/*
 * Checks that texts and pictures follow the device language. The suite writes one language table
 * and two pictures into a temporary resource root, then loads the table from there. Text tests go
 * through Under, which sets the language and rebuilds the module, because a living module keeps
 * the column it started with. Picture tests set the language themselves, let LocalImage turn its
 * key into a path, and look at the sprite and size the image ends up with.
 */
#include "core/locale/LocalModule.h"
#include "base/registry/RootModule.h"
#include "core/locale/LocalImage.h"
#include "host/loop/Application.h"
#include "host/render/Sprite.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/widgets/RectTransform.h"
#include "kit/widgets/TextEx.h"
#include "support/HostFixture.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/texts/LanguageData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

using namespace NuroGame;

namespace {

LanguageData Row(std::string key, std::string english, std::string chinese, std::string traditional) {
    LanguageData row;
    row.key = std::move(key);
    row.english = std::move(english);
    row.chinese = std::move(chinese);
    row.traditionalchinese = std::move(traditional);
    return row;
}

// The table reader loads once per process, so every test here reads this one fixture table (with its own
// resource root, where the localised pictures live too).
class LocalModuleTest : public nurotest::HostTest {
protected:
    // Runs once, before the first test of the suite. The order matters: the files must exist and
    // the roots must point at them before GetNum loads the table.
    static void SetUpTestSuite() {
        root_ = new nurotest::TempDir();
        auto data = root_->Path() / "data";
        std::filesystem::create_directories(data);
        // The stream is a temporary, so it closes and flushes at the end of this statement and the
        // table is complete on disk before anything reads it.
        std::ofstream(data / "LanguageData", std::ios::binary) << LanguageData::Encode({
            Row("no_gold", "Not enough gold", "金币不足", "金幣不足"),
            Row("left{0}today", "{0} left today", "今日剩余{0}次", "今日剩餘{0}次"),
            Row("only_english", "Only here", "", ""),
            Row("logo_path", "Images/logo_en", "Images/logo_zh", "Images/logo_tw"),
        });
        // Every lookup asks the talent overrides first, and their module loads its own table.
        std::ofstream(data / "ModifyExcelData", std::ios::binary) << ModifyExcelData::Encode({});
        // The two pictures differ in both sides, 64x32 and 48x20, so a size alone tells which
        // language's picture was taken.
        WritePng(root_->Path() / "Images" / "logo_zh.png", 64, 32);
        WritePng(root_->Path() / "Images" / "logo_en.png", 48, 20);
        host::Resources::SetRoots({root_->Path()});
        LanguageData::GetNum(); // loaded now, from the fixture root
    }
    // The roots are reset first, so the resources no longer point at the directory when its owner
    // is deleted.
    static void TearDownTestSuite() {
        host::Resources::ResetRoots();
        delete root_;
        root_ = nullptr;
    }
    // Sets the root again for each test, so none depends on the roots the one before it left
    // behind.
    LocalModuleTest() { host::Resources::SetRoots({root_->Path()}); }
    // Language and sprite cache are process-wide, so both are put back here; otherwise a test's
    // language would leak into the next one.
    ~LocalModuleTest() override {
        host::Application::SetSystemLanguage(savedLanguage_);
        host::Sprite::ClearCache();
    }
    // Creates the parent folder first, since saving a PNG does not. The fill is a plain colour;
    // the tests look only at the picture's size.
    static void WritePng(const std::filesystem::path &path, int w, int h) {
        std::filesystem::create_directories(path.parent_path());
        SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0xff00ff00);
        IMG_SavePNG(s, path.string().c_str());
        SDL_FreeSurface(s);
    }
    // A module made under the given device language.
    LocalModule &Under(const std::string &language) {
        // The language is set before the old module goes, so the module that Instance creates next
        // reads the new one. A reference from an earlier call is dead after this.
        host::Application::SetSystemLanguage(language);
        RootModule::DestroyInstance();
        return *LocalModule::Instance();
    }

    static nurotest::TempDir *root_;
    // Initialised before the test body runs, so it holds the language from before the test changed
    // it.
    std::string savedLanguage_ = host::Application::SystemLanguage();
};
nurotest::TempDir *LocalModuleTest::root_ = nullptr;

// Both plain and simplified Chinese take the simplified column; a language without a column, and
// an empty one, take English.
TEST_F(LocalModuleTest, ColumnFollowsTheDeviceLanguage) {
    struct Case {
        const char *language;
        const char *text;
    } cases[] = {{"Chinese", "金币不足"},        {"ChineseSimplified", "金币不足"}, {"ChineseTraditional", "金幣不足"},
                 {"English", "Not enough gold"}, {"Japanese", "Not enough gold"},   {"", "Not enough gold"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.language);
        EXPECT_EQ(Under(k.language).GetValue("no_gold"), k.text);
    }
}

TEST_F(LocalModuleTest, LanguageIsReadOncePerModuleLife) {
    LocalModule &first = Under("ChineseTraditional");
    host::Application::SetSystemLanguage("English");
    EXPECT_EQ(first.GetValue("no_gold"), "金幣不足");
    EXPECT_EQ(LocalModule::Local("no_gold"), "金幣不足");
    // This call destroys the module behind first, which must not be used from here on.
    EXPECT_EQ(Under("English").GetValue("no_gold"), "Not enough gold") << "a new module reads the language again";
}

// Without a second argument a miss returns the key itself; with one it returns that argument, even
// when it is empty.
TEST_F(LocalModuleTest, MissingKeysShowTheFallbackOrThemselves) {
    LocalModule &local = Under("Chinese");
    EXPECT_EQ(local.GetValue("no_such_key"), "no_such_key");
    EXPECT_EQ(local.GetValue("no_such_key", ""), "");
    EXPECT_EQ(local.GetValue("no_such_key", "fallback"), "fallback");
    EXPECT_EQ(local.GetValue("only_english"), "") << "a stored empty text is the answer, not a miss";
    EXPECT_EQ(local.GetValue("only_english", "fallback"), "");
    // The braces are part of the key and of the text: the lookup is literal and fills in no
    // number.
    EXPECT_EQ(local.GetValue("left{0}today"), "今日剩余{0}次");
    EXPECT_EQ(LocalModule::Local("no_such_key", "x"), "x");
    EXPECT_TRUE(log.errors.empty()) << "a miss is not logged";
}

TEST_F(LocalModuleTest, TheTextWidgetTranslatesThroughTheLiveModule) {
    Under("English");
    EXPECT_EQ(TextEx::Translate("no_gold"), "Not enough gold");
    EXPECT_EQ(TextEx::Translate("no_such_key"), "no_such_key");
    // A module made later under another language answers for the widget from then on.
    Under("Chinese");
    EXPECT_EQ(TextEx::Translate("no_gold"), "金币不足");
}

TEST_F(LocalModuleTest, LocalisedImageTakesThePictureAndItsSize) {
    host::Application::SetSystemLanguage("Chinese");
    host::Object *o = host::Object::Create("Logo");
    auto *rect = o->AddComponent<host::RectTransform>();
    auto *image = o->AddComponent<host::Image>();
    auto *local = o->AddComponent<LocalImage>(); // Awake ran already, with no key
    EXPECT_EQ(image->GetSprite(), nullptr);
    local->filepathkey = "logo_path";
    // Called by hand because the key was set after AddComponent had already run Awake.
    local->Awake();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->SpritePath(), "Images/logo_zh");
    EXPECT_EQ(rect->SizeDelta().x, 64);
    EXPECT_EQ(rect->SizeDelta().y, 32);
}

TEST_F(LocalModuleTest, LocalisedImageFromATemplate) {
    host::Application::SetSystemLanguage("English");
    std::ofstream(root_->Path() / "LogoTemplate.json") << R"({"name": "Panel", "children": [
        {"name": "Pic", "rect": {}, "components": [{"type": "Image"}]}],
        "components": [{"type": "LocalImage", "filepathkey": "logo_path", "image": "Pic"}]})";
    // Cleared before, so the file just written is the one read, and again at the end, so this
    // template does not stay cached for later tests.
    host::Templates::ClearCache();
    host::Object *panel = host::Templates::Instantiate("LogoTemplate", nullptr);
    ASSERT_NE(panel, nullptr);
    auto *image = panel->Find("Pic")->GetComponent<host::Image>();
    EXPECT_EQ(image->SpritePath(), "Images/logo_en");
    host::Templates::ClearCache();
}

TEST_F(LocalModuleTest, MissingPictureLeavesTheImageEmpty) {
    host::Application::SetSystemLanguage("ChineseTraditional"); // Images/logo_tw has no file
    host::Object *o = host::Object::Create("Logo");
    o->AddComponent<host::RectTransform>();
    auto *image = o->AddComponent<host::Image>();
    image->SetSprite("Images/old");
    auto *local = o->AddComponent<LocalImage>();
    local->filepathkey = "logo_path";
    local->Awake();
    EXPECT_EQ(image->GetSprite(), nullptr);
}

} // namespace
