#pragma once
#include <string>
#include "tables/framework/TableRow.h"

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
