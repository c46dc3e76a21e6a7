#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace NuroGame {

// The nickname word filter: finds listed words in a text and masks each of their characters with "*".
class SensitiveModule : public host::Component, public BaseModule {
public:
    static SensitiveModule *Instance();
    void Init() override;

    // True when a listed word occurs: text becomes the masked text and found the last word that matched.
    // False (text unchanged, found empty) when nothing matched, the text is empty or no list was read.
    bool IsContainSensitiveWords(std::string &text, std::string &found);

    // Builds the groups from a word list text, one word a line; an empty text leaves the filter inactive.
    void ReadList(const std::string &listText);
    bool HasList() const { return hasList_; }

    std::vector<std::string> sensitiveWordsArray;
    std::string fileName = "sensitivewords.u";
    std::string ReplaceValue = "*";
    // Words grouped by the code point that begins their line, in file order; kept as code points so the walk
    // compares characters, not bytes.
    std::unordered_map<char32_t, std::vector<std::u32string>> keyDict;

private:
    bool hasList_ = false;
};

} // namespace NuroGame
