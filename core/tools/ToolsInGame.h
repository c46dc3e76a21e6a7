#pragma once
#include "core/values/Xint.h"

#include <string>
#include <vector>

namespace NuroGame {

// Helpers the fight and the live features share: units, picks from table id arrays, key-value records.
class ToolsInGame {
public:
    // Table pixels per world unit.
    static constexpr float LengthPixel = 100.0f;

    // A uniform index among the leading entries of 1 or more (the first entry below 1 ends the pool); 0 when
    // the pool is empty.
    static int GetRandomFromDataArray(const std::vector<Xint> &array);
    static int GetRandomFromDataArray(const std::vector<int> &array);

    // The value after key (which carries its colon) up to the next ",", in texts like "mailid:17,minversion:3,";
    // "" for an empty text or a missing key. A last value written without its comma runs to the end.
    static std::string getKVString(const std::string &text, const std::string &key);
};

} // namespace NuroGame
