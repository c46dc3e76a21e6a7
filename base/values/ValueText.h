#pragma once
#include <string>
#include <string_view>

namespace NuroGame {

// The text rules the holders share: the white space their parsers skip and the float text form.
class ValueText {
public:
    // Skips the white space a number parser of the original runtime skips on both ends.
    static std::string_view Trim(std::string_view text);
    // The general format with up to 7 significant digits: "0.1", "1234567", "1.234568E+07", "1E-05",
    // "NaN", "Infinity", "-Infinity".
    static std::string FloatG7(float value);
};

} // namespace NuroGame
