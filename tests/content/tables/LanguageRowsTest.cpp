#include "core/locale/StringConfig.h"
#include "support/HostFixture.h"
#include "tables/rows/texts/LanguageData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

using namespace NuroGame;

namespace {

// The format items of a text ("{0}", "{0:P0}"), sorted, so a translation that drops, adds or changes one shows.
std::vector<std::string> Placeholders(const std::string &text) {
    static const std::regex item(R"(\{[^{}]*\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

// A shared key without a row shows the raw key to the player, in every language.
TEST(LanguageRows, EveryStringConfigKeyAndStateTextHasARow) {
    nurotest::LogCapture log;
    std::vector<std::string> keys = LanguageData::GetKeys();
    std::set<std::string> have(keys.begin(), keys.end());
    for (const auto &constant : StringConfig::AllKeys()) {
        if (std::string(constant.key).empty())
            continue; // the empty text shows as nothing, with or without a row
        EXPECT_TRUE(have.count(constant.key))
            << "StringConfig::" << constant.name << " \"" << constant.key << "\" has no LanguageData row";
    }
    for (size_t state = 0; state < StringConfig::StateDesc.size(); ++state)
        EXPECT_TRUE(have.count(StringConfig::StateDesc[state]))
            << "load state " << state << " \"" << StringConfig::StateDesc[state] << "\" has no LanguageData row";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Each text is shown as it is or used as a format text, so no column may be empty or lose a format item.
TEST(LanguageRows, EveryColumnIsWrittenAndKeepsTheKeysFormatItems) {
    for (const std::string &key : LanguageData::GetKeys()) {
        SCOPED_TRACE(key);
        auto row = LanguageData::GetData(key);
        ASSERT_TRUE(row);
        for (const std::string *text : {&row->english, &row->chinese, &row->traditionalchinese}) {
            EXPECT_FALSE(text->empty());
            EXPECT_EQ(Placeholders(*text), Placeholders(key)) << *text;
        }
    }
}
