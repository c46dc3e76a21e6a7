#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per localised text.
struct LanguageData : TableRow<LanguageData, std::string> {
    std::string key;
    std::string def;
    std::string english;
    std::string chinese;
    std::string traditionalchinese;
};

} // namespace NuroGame
