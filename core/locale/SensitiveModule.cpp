#include "core/locale/SensitiveModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/resources/CacheModule.h"

#include <utf8.h>

namespace NuroGame {

namespace {

// Damaged bytes read as U+FFFD, so a bad list line or a bad name never throws out of the filter.
std::u32string Decode(const std::string &text, bool &damaged) {
    damaged = !utf8::is_valid(text.begin(), text.end());
    std::string clean = damaged ? utf8::replace_invalid(text) : text;
    return utf8::utf8to32(clean);
}

std::string Encode(const std::u32string &text) {
    return utf8::utf32to8(text);
}

} // namespace

SensitiveModule *SensitiveModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<SensitiveModule>() : nullptr;
}

void SensitiveModule::Init() {
    sensitiveWordsArray.clear();
    keyDict.clear();
    hasList_ = false;
    CacheModule *cache = CacheModule::Instance();
    std::shared_ptr<TextAsset> asset = cache ? cache->Load<TextAsset>("sensitivewords") : nullptr;
    if (!asset)
        return; // no list shipped: every name passes
    ReadList(asset->text());
}

void SensitiveModule::ReadList(const std::string &listText) {
    sensitiveWordsArray.clear();
    keyDict.clear();
    hasList_ = false;
    if (listText.empty())
        return;
    bool damaged = false;
    std::u32string all = Decode(listText, damaged);
    if (damaged)
        DebugTool::LogError("sensitivewords: the word list is not valid UTF-8; damaged bytes read as U+FFFD");
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos)
            end = all.size();
        std::u32string line = all.substr(start, end - start);
        sensitiveWordsArray.push_back(Encode(line));
        start = end + 1;
        if (line.empty())
            continue;
        // The group is the line's first character as read, before the carriage returns come off.
        char32_t group = line.front();
        size_t first = line.find_first_not_of(U'\r');
        size_t last = line.find_last_not_of(U'\r');
        std::u32string word = first == std::u32string::npos ? std::u32string() : line.substr(first, last - first + 1);
        keyDict[group].push_back(std::move(word));
    }
    hasList_ = true;
}

bool SensitiveModule::IsContainSensitiveWords(std::string &text, std::string &found) {
    found.clear();
    if (!hasList_ || text.empty())
        return false;
    bool damaged = false;
    std::u32string chars = Decode(text, damaged);
    std::u32string output;
    output.reserve(chars.size());
    bool matched = false;
    size_t i = 0;
    while (i < chars.size()) {
        auto group = keyDict.find(chars[i]);
        if (group == keyDict.end()) {
            output.push_back(chars[i++]);
            continue;
        }
        const std::u32string *hit = nullptr;
        for (const std::u32string &word : group->second) {
            // An empty word (a line of carriage returns) matches nothing, so the walk always moves on.
            if (word.empty() || word.size() > chars.size() - i)
                continue;
            if (chars.compare(i, word.size(), word) == 0) {
                hit = &word;
                break; // list order decides, not length
            }
        }
        if (!hit) {
            output.push_back(chars[i++]);
            continue;
        }
        matched = true;
        found = Encode(*hit);
        output.append(hit->size(), U'*');
        i += hit->size();
    }
    if (!matched)
        return false;
    text = Encode(output);
    return true;
}

} // namespace NuroGame
