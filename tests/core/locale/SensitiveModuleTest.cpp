#include "core/locale/SensitiveModule.h"
#include "core/resources/CacheModule.h"
#include "host/scene/Resources.h"
#include "support/HostFixture.h"

#include <fstream>

using namespace NuroGame;

namespace {

class SensitiveModuleTest : public nurotest::HostTest {
protected:
    ~SensitiveModuleTest() override { host::Resources::ResetRoots(); }
    // A word list resource of our own in a fresh root, read by a fresh module.
    SensitiveModule &WithList(const std::string &list) {
        auto root = dataDir.Path() / "res";
        std::filesystem::create_directories(root);
        std::ofstream(root / "sensitivewords.txt", std::ios::binary) << list;
        host::Resources::SetRoots({root});
        return *SensitiveModule::Instance();
    }
    struct Outcome {
        bool hit;
        std::string text;
        std::string found;
    };
    static Outcome Check(SensitiveModule &filter, std::string text) {
        std::string found = "stale";
        bool hit = filter.IsContainSensitiveWords(text, found);
        return {hit, text, found};
    }
};

TEST_F(SensitiveModuleTest, MatchingRules) {
    struct Case {
        const char *list;
        const char *text;
        bool hit;
        const char *masked;
        const char *found;
    } cases[] = {
        {"ab\nabc", "xabcx", true, "x**cx", "ab"}, // first listed word wins over a longer one
        {"abc\nab", "xabcx", true, "x***x", "abc"},
        {"abc\nab", "xabx", true, "x**x", "ab"},
        {"end", "the end", true, "the ***", "end"},       // a word at the very end
        {"ends", "the end", false, "the end", ""},        // longer than the rest of the text
        {"Bad", "bad BAD", false, "bad BAD", ""},         // exact and case-sensitive
        {"ab\ncd", "abxcdab", true, "**x****", "ab"},     // found is the last word that matched
        {"坏蛋\n坏", "大坏蛋好", true, "大**好", "坏蛋"}, // one mask per character, not per byte
        {"坏\n坏蛋", "大坏蛋好", true, "大*蛋好", "坏"},
        {"fo\r\n\r\nbar\r\n", "foobar", true, "**o***", "bar"}, // carriage returns come off the words
        {"aa", "aaa", true, "**a", "aa"},                       // the walk jumps past a match
        {"x", "", false, "", ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.list) + " / " + k.text);
        SensitiveModule module;
        module.ReadList(k.list);
        Outcome got = Check(module, k.text);
        EXPECT_EQ(got.hit, k.hit);
        EXPECT_EQ(got.text, k.masked);
        EXPECT_EQ(got.found, k.found);
    }
}

TEST_F(SensitiveModuleTest, ListIsReadFromTheResourceInFileOrder) {
    SensitiveModule &filter = WithList("badword\nbad\n\nbadder\nrude\n");
    EXPECT_TRUE(filter.HasList());
    ASSERT_EQ(filter.keyDict.count(U'b'), 1u);
    EXPECT_EQ(filter.keyDict.at(U'b'), (std::vector<std::u32string>{U"badword", U"bad", U"badder"}));
    EXPECT_EQ(filter.sensitiveWordsArray.size(), 6u); // the empty lines are kept as read, only skipped as words
    Outcome got = Check(filter, "so rude and badder");
    EXPECT_TRUE(got.hit);
    EXPECT_EQ(got.text, "so **** and ***der");
    EXPECT_EQ(got.found, "bad");
}

TEST_F(SensitiveModuleTest, NoListOrEmptyListLetsEverythingPass) {
    {
        SensitiveModule &filter = WithList("");
        EXPECT_FALSE(filter.HasList());
        Outcome got = Check(filter, "anything");
        EXPECT_FALSE(got.hit);
        EXPECT_EQ(got.text, "anything");
        EXPECT_EQ(got.found, "");
    }
    host::Resources::SetRoots({dataDir.Path() / "nothing-here"});
    SensitiveModule module;
    module.Init();
    EXPECT_FALSE(module.HasList());
    EXPECT_FALSE(Check(module, "bad").hit);
    EXPECT_TRUE(log.errors.empty()) << "a missing list is not an error";
}

TEST_F(SensitiveModuleTest, DamagedBytesNeverThrow) {
    SensitiveModule &filter = WithList("ok\nb\xff\xfe"
                                       "d\n");
    EXPECT_TRUE(log.HasError("not valid UTF-8"));
    Outcome clean = Check(filter, std::string("x\xc3"));
    EXPECT_FALSE(clean.hit);
    EXPECT_EQ(clean.text, std::string("x\xc3")) << "an unmatched text is handed back byte for byte";
    Outcome hit = Check(filter, std::string("ok\xc3"));
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.text.substr(0, 2), "**");
}

} // namespace
